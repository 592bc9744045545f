/// \file
/// The child widgets a control is built from: their design rows, colours and fonts, and the
/// interface each kind of widget offers the control.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/core_export.h"
#include "ryx/events.h"

namespace ryx {

/// 0x00BBGGRR for a plain colour; 0x800000nn names a system colour and passes through.
using Color = int32_t;
/// Sizes and positions in twips (1440 to the inch; 15 to a pixel at 96 dpi).
using Twips = float;

/// The common palette of the four controls.
///@{
inline constexpr Color kTitleColor = 0x000000C0;      ///< dark red frame caption
inline constexpr Color kFrameBackColor = 0x00C0FFFF;  ///< pale yellow frame and check boxes
inline constexpr Color kEntryBackColor = 0x00E6FEFF;  ///< very pale yellow entry area
inline constexpr Color kBlack = 0x00000000;           ///< text
///@}
/// System colour 22: the light face of three-dimensional elements (used for grey text).
inline constexpr Color kSystemLight3D = static_cast<Color>(0x80000016);

/// A font of the design: its family name, size in points and weight.
struct Font {
    std::string_view name = "MS Sans Serif";  ///< the family
    float size = 8.25f;                       ///< in points
    bool bold = false;                        ///< bold or regular weight
};
/// The design's bold font: frame captions.
inline constexpr Font kBoldFont{"MS Sans Serif", 8.25f, true};
/// The design's fixed-pitch font.
inline constexpr Font kFixedFont{"Fixedsys", 9.0f, false};

/// The kinds of child widget a control is built from.
enum class WidgetKind {
    Frame,
    Label,
    CheckBox,
    ListBox,
    TextBox,
    CommandButton,
    Image,
    MaskedEdit
};

/// One row of a control's form design: a child widget as the control creates it.
struct WidgetDesign {
    WidgetKind kind{};        ///< what the widget is
    std::string_view name{};  ///< its name in the design ("MskDate", "ChkAll")
    int16_t index = -1;       ///< -1: a single widget; 0 or 1: one of a pair sharing the name
    /// Its place and size in twips, within the frame or the surface.
    ///@{
    Twips left{}, top{}, width{}, height{};
    ///@}
    std::string_view caption{};         ///< the text it shows, "&" marking the access letter
    Color backColor = kFrameBackColor;  ///< its background
    Color foreColor = kBlack;           ///< its text
    Font font{};                        ///< its font
    int tabIndex = -1;                  ///< -1: takes no focus
    bool inFrame = true;                ///< inside the control's frame, or straight on the surface
    std::string_view mask{};            ///< masked edit only
    std::string_view toolTip{};  ///< the tip shown when the mouse rests on it; empty for none
    std::string_view picture{};  ///< a named picture of the design: "calendar", "popup"
    std::span<const std::string_view> items{};  ///< list box rows of the design
};

/// Every widget: the control wires its notifications to its own handlers.
class RYX_CORE_EXPORT Widget {
  public:
    virtual ~Widget() = default;
    /// Where the widget's notifications go from now on, in place of the last handler.
    virtual void setHandler(NotifyHandler handler) = 0;
    /// Moves and sizes the widget, in twips within the frame or the surface: the controls lay
    /// out their children again when a layout property asks for it.
    virtual void setBounds(Twips left, Twips top, Twips width, Twips height) = 0;
};

/// The frame around a control's widgets, with the control's caption on its border.
class RYX_CORE_EXPORT Frame : public Widget {
  public:
    /// The caption; "&" marks the access-key letter.
    ///@{
    virtual std::string caption() const = 0;
    virtual void setCaption(std::string_view text) = 0;
    ///@}
    /// The background colour.
    ///@{
    virtual Color backColor() const = 0;
    virtual void setBackColor(Color c) = 0;
    ///@}
    /// The caption colour.
    ///@{
    virtual Color foreColor() const = 0;
    virtual void setForeColor(Color c) = 0;
    ///@}
    /// A disabled frame passes no input to the widgets inside it; they keep their own look.
    virtual void setEnabled(bool v) = 0;
    /// The size in twips.
    ///@{
    virtual Twips width() const = 0;
    virtual void setWidth(Twips w) = 0;
    virtual void setHeight(Twips h) = 0;
    ///@}
};

/// A line of text: a box's caption or a footer.
class RYX_CORE_EXPORT Label : public Widget {
  public:
    /// The text shown.
    ///@{
    virtual std::string caption() const = 0;
    virtual void setCaption(std::string_view text) = 0;
    ///@}
    virtual void setEnabled(bool v) = 0;  ///< a disabled label is greyed
    virtual void setVisible(bool v) = 0;  ///< shown or hidden
};

/// A user click toggles the value before Click; a change of the value by code raises Click.
class RYX_CORE_EXPORT CheckBox : public Widget {
  public:
    virtual void setVisible(bool v) = 0;  ///< shown or hidden
    /// 0 unchecked, 1 checked.
    ///@{
    virtual int16_t value() const = 0;
    virtual void setValue(int16_t v) = 0;
    ///@}
    virtual void setBackColor(Color c) = 0;  ///< the background colour
    virtual void setEnabled(bool v) = 0;     ///< a disabled check box is greyed, takes no input
};

/// Simple multiple selection: a click or the space bar toggles one row. Selecting or
/// deselecting a row, or setting the current row, by the user or by code, raises Click.
class RYX_CORE_EXPORT ListBox : public Widget {
  public:
    virtual void clear() = 0;                         ///< removes every row
    virtual void addItem(std::string_view text) = 0;  ///< appends a row of that text
    virtual int32_t listCount() const = 0;            ///< the number of rows
    virtual std::string list(int32_t row) const = 0;  ///< the text of a row
    /// Whether a row is selected.
    ///@{
    virtual bool selected(int32_t row) const = 0;
    virtual void setSelected(int32_t row, bool v) = 0;
    ///@}
    /// Sets the flag of every row from `first` to `last` inclusive; one Click at most.
    virtual void setSelectedRange(int32_t first, int32_t last, bool v) = 0;
    /// Sets the flag of every row listed (each in range); one Click at most.
    virtual void setSelectedRows(std::span<const int32_t> rows, bool v) = 0;
    /// How many rows are selected, kept as the flags change rather than counted when asked.
    virtual int32_t selectedCount() const = 0;
    /// Shows only the rows listed, in row order with none twice; the others keep their text
    /// and selected flag, and the keys move among the rows shown. Clearing the list shows
    /// every row again.
    virtual void setShownRows(std::vector<int32_t> rows) = 0;
    virtual void showAllRows() = 0;          ///< shows every row again
    virtual int32_t shownCount() const = 0;  ///< how many rows are shown
    /// The rows the last setShownRows() shows, in row order, read where the list keeps them
    /// rather than copied; empty while every row is shown. Valid until the rows shown change.
    virtual std::span<const int32_t> filteredRows() const = 0;
    virtual void setListIndex(int32_t row) = 0;  ///< the current row
    /// The selected flags of every row at once, one byte a row (1 selected, 0 not), for reading
    /// a long list in one pass; valid until the rows or their flags change.
    virtual std::span<const uint8_t> selectedFlags() const = 0;

    /// Gives the text of one row of those that addRows appends, counted from 0, in `text`.
    using RowText = std::function<void(int32_t row, std::string& text)>;
    /// Appends `count` rows whose texts the list asks of `text` (with 0 for the first of them)
    /// whenever it needs one, instead of holding a copy of each. `text` must stay callable and
    /// give the same texts until the list is cleared. The default asks once per row and adds a
    /// copy of each text.
    virtual void addRows(int32_t count, RowText text) {
        std::string row;
        for (int32_t i = 0; i < count; ++i) {
            row.clear();
            text(i, row);
            addItem(row);
        }
    }
    /// The background colour.
    ///@{
    virtual Color backColor() const = 0;
    virtual void setBackColor(Color c) = 0;
    ///@}
    virtual Color foreColor() const = 0;  ///< the text colour
    /// The size in twips.
    ///@{
    virtual void setWidth(Twips w) = 0;
    virtual void setHeight(Twips h) = 0;
    ///@}
    virtual void setEnabled(bool v) = 0;  ///< a disabled list is greyed and takes no input
    virtual void refresh() = 0;           ///< repaints the rows
    virtual void setFocus() = 0;          ///< WidgetError when the list cannot take the focus
};

/// A key character set to 0 by the KeyPress handler inserts nothing.
class RYX_CORE_EXPORT TextBox : public Widget {
  public:
    /// The whole text.
    ///@{
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    ///@}
    /// Where the selection starts, counted in characters from 0; without a selection, the caret.
    ///@{
    virtual int32_t selStart() const = 0;
    virtual void setSelStart(int32_t v) = 0;
    ///@}
    /// How many characters are selected.
    ///@{
    virtual int32_t selLength() const = 0;
    virtual void setSelLength(int32_t v) = 0;
    ///@}
    /// The most characters the user may type in; 0: no limit of its own (the toolkits' text
    /// boxes stop typing at 32,767 characters whatever it says).
    ///@{
    virtual int32_t maxLength() const = 0;
    virtual void setMaxLength(int32_t v) = 0;
    ///@}
    /// The background colour.
    ///@{
    virtual Color backColor() const = 0;
    virtual void setBackColor(Color c) = 0;
    ///@}
    virtual void setEnabled(bool v) = 0;  ///< a disabled box is greyed and takes no input
    virtual void setVisible(bool v) = 0;  ///< shown or hidden
    virtual void setFocus() = 0;          ///< WidgetError while hidden or disabled
};

/// Drawn in graphical style, so its background colour shows.
class RYX_CORE_EXPORT CommandButton : public Widget {
  public:
    /// Shown or hidden.
    ///@{
    virtual bool visible() const = 0;
    virtual void setVisible(bool v) = 0;
    ///@}
    virtual void setEnabled(bool v) = 0;  ///< a disabled button is greyed and takes no input
    /// The background colour.
    ///@{
    virtual Color backColor() const = 0;
    virtual void setBackColor(Color c) = 0;
    ///@}
    /// The place and width in twips, within the frame or the surface.
    ///@{
    virtual Twips left() const = 0;
    virtual void setLeft(Twips v) = 0;
    virtual Twips top() const = 0;
    virtual void setTop(Twips v) = 0;
    virtual Twips width() const = 0;
    ///@}
};

/// A picture of the design (the calendar beside a date box); a click on it raises Click.
class RYX_CORE_EXPORT Image : public Widget {
  public:
    /// Shown or hidden.
    ///@{
    virtual bool visible() const = 0;
    virtual void setVisible(bool v) = 0;
    ///@}
};

/// A single-line field with a mask of literals and editable positions ("##/##/####"), the
/// prompt character "_" in every empty editable position. The empty mask makes it a plain
/// text field, so that its text can be emptied.
class RYX_CORE_EXPORT MaskedEdit : public Widget {
  public:
    /// Sets the mask and fills its positions from the current text.
    virtual void setMask(std::string_view mask) = 0;
    /// The text with its literals and prompts ("__/__/____" when empty).
    ///@{
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    ///@}
    /// Where the selection starts, counted in characters from 0; without a selection, the caret.
    ///@{
    virtual int32_t selStart() const = 0;
    virtual void setSelStart(int32_t v) = 0;
    ///@}
    /// How many characters are selected.
    ///@{
    virtual int32_t selLength() const = 0;
    virtual void setSelLength(int32_t v) = 0;
    ///@}
    /// The background colour.
    ///@{
    virtual Color backColor() const = 0;
    virtual void setBackColor(Color c) = 0;
    ///@}
    virtual void setForeColor(Color c) = 0;  ///< the text colour
    virtual void setFocus() = 0;             ///< WidgetError while the field cannot take the focus
};

}  // namespace ryx
