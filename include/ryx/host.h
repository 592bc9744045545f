/// \file
/// The platform interfaces: everything the controls ask of their host container, of the
/// widgets they are built from, of the keyboard, of the clock and of the agency table.
///
/// The controls talk to nothing else. A platform (the headless model, Qt) implements these
/// interfaces; the controls stay free of any toolkit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/core_export.h"
#include "ryx/variant.h"

/// The controls, their platform interfaces and what they share.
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

/// Virtual key codes the controls and platforms use.
namespace vk {
/// The key code of the key of that name.
///@{
inline constexpr int16_t Back = 8;
inline constexpr int16_t Tab = 9;
inline constexpr int16_t Return = 13;
inline constexpr int16_t Shift = 16;
inline constexpr int16_t Control = 17;
inline constexpr int16_t Menu = 18;  ///< Alt
inline constexpr int16_t Escape = 27;
inline constexpr int16_t Space = 32;
inline constexpr int16_t End = 35;
inline constexpr int16_t Home = 36;
inline constexpr int16_t Left = 37;
inline constexpr int16_t Up = 38;
inline constexpr int16_t Right = 39;
inline constexpr int16_t Down = 40;
inline constexpr int16_t Insert = 45;
inline constexpr int16_t Delete = 46;
inline constexpr int16_t Divide = 111;  ///< the divide key of the numeric keypad
inline constexpr int16_t F4 = 115;
///@}
}  // namespace vk

/// Bits of the Shift argument of key and mouse events.
namespace shift {
/// The bit that is set while that key is down.
///@{
inline constexpr int16_t Shift = 1;
inline constexpr int16_t Ctrl = 2;
inline constexpr int16_t Alt = 4;
///@}
}  // namespace shift

/// The ten events of every control, with their fixed numbers.
enum class EventId : int {
    Click = 1,
    DblClick = 2,
    Change = 3,
    KeyDown = 4,
    KeyPress = 5,
    KeyUp = 6,
    MouseDown = 7,
    MouseMove = 8,
    MouseUp = 9,
    FillList = 10,     ///< RYXPolicyStatus, RYXAgencySelection
    ButtonClick = 10,  ///< RYXRangeSelector, RYXDateRange
};

/// The arguments of an event, all by reference: a host handler may change them and the
/// control goes on with the changed values. Index is Empty for an event without an index.
struct EventArgs {
    Variant Index;         ///< which of a pair of children raised it: 0 or 1
    int16_t KeyCode = 0;   ///< the virtual key code (vk) of KeyDown and KeyUp
    int16_t Shift = 0;     ///< the shift bits of key and mouse events
    int16_t KeyAscii = 0;  ///< the character of KeyPress; 0 types nothing
    int16_t Button = 0;    ///< the mouse buttons: 1 left, 2 right, 4 middle
    float X = 0;           ///< where the mouse is, in twips from the widget's left edge
    float Y = 0;           ///< where the mouse is, in twips from the widget's top edge
};

/// What a widget (or the control surface) tells the control it belongs to.
enum class Notify {
    Click,
    DblClick,
    GotFocus,
    LostFocus,
    KeyDown,
    KeyPress,
    KeyUp,
    MouseDown,
    MouseMove,
    MouseUp,
};
/// A control's handler of one widget's notifications; it may change the arguments.
using NotifyHandler = std::function<void(Notify, EventArgs&)>;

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
    /// The most characters the user may type in; 0: no limit.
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

/// Keystrokes, key state and the character mapping of the platform.
class RYX_CORE_EXPORT Keyboard {
  public:
    virtual ~Keyboard() = default;
    /// Queues keystrokes, as if typed, that reach the focused widget after the running handler
    /// has returned and after the key being handled. Notation: "{TAB}" or "{tab}", "+{TAB}",
    /// "{HOME}", "{DEL}", and plain characters for themselves.
    virtual void injectKeys(std::string_view keys) = 0;
    /// High bit: the key is down; low bit: its toggle is on.
    virtual int16_t keyState(int16_t virtualKey) const = 0;
    /// The upper-case form of one key character; a character without one is returned as is.
    virtual int16_t upperCase(int16_t keyChar) const = 0;
};

/// A day of the calendar, with no time and no time zone.
struct CivilDate {
    int year = 0;   ///< four digits: 2001
    int month = 0;  ///< 1 to 12
    int day = 0;    ///< 1 to 31
};

/// Where the controls learn the date: the system's, or a fixed one in tests.
class RYX_CORE_EXPORT Clock {
  public:
    virtual ~Clock() = default;
    virtual CivilDate today() const = 0;  ///< today's date
};

/// The current record of an agency query, and the moves through it.
class RYX_CORE_EXPORT RecordSet {
  public:
    virtual ~RecordSet() = default;
    virtual bool eof() const = 0;  ///< past the last record (at once when empty)
    virtual bool bof() const = 0;  ///< before the first record (an empty set is at both ends)
    virtual void moveFirst() = 0;  ///< to the first record
    virtual void moveNext() = 0;   ///< to the next record
    /// The current record's value of a field, by name or by position from 0; std::nullopt for
    /// a null value.
    ///@{
    virtual std::optional<std::string> field(std::string_view name) const = 0;
    virtual std::optional<std::string> field(int position) const = 0;
    ///@}

    /// Reading without moving or copying, as every record set of the agency source is a snapshot
    /// held in memory: the number of records, and field `position` of the records from `first`
    /// on into `values`, as many as it holds and there are; returns how many.
    /// The views stay valid until the source is refreshed again; std::nullopt for a null value.
    /// DataSourceError for a position out of range, or when there is no record `first`.
    ///@{
    virtual size_t recordCount() const = 0;
    virtual size_t readField(int position, size_t first,
                             std::span<std::optional<std::string_view>> values) const = 0;
    ///@}
    /// One field of one record, read as above.
    std::optional<std::string_view> fieldAt(size_t record, int position) const {
        std::optional<std::string_view> value;
        readField(position, record, {&value, 1});
        return value;
    }
};

/// A record-set source over a database file, as the agency control's design sets it up.
class RYX_CORE_EXPORT RecordSource {
  public:
    virtual ~RecordSource() = default;
    /// The database to read: a file name, or whatever names a database to the source.
    ///@{
    virtual void setDatabaseName(std::string_view name) = 0;
    virtual std::string databaseName() const = 0;
    ///@}
    virtual std::string recordSource() const = 0;  ///< the query of the design
    /// Opens the named database, runs the record source and leaves the record set on its first
    /// record; DataSourceError on failure.
    virtual void refresh() = 0;
    /// The record set of the last refresh; DataSourceError when none is open.
    virtual RecordSet& recordset() = 0;
};

/// The design of a record-set source: what the control passes to the data-source component.
struct DataSourceDesign {
    std::string_view name;          ///< its name in the design ("DatAgMast")
    std::string_view connect;       ///< the connect text (";pwd=...")
    std::string_view recordSource;  ///< the query that gives the records
};

class PropertyBag;
class HostedControl;

/// What a control asks of the host form that holds it: one container per control instance.
/// It is also the toolkit that builds the control's children from its design; the container
/// owns them for the life of the control.
class RYX_CORE_EXPORT Container {
  public:
    virtual ~Container() = default;

    /// A property of the control changed, by name ("Enabled"): a designer shows the new value.
    virtual void propertyChanged(std::string_view name) = 0;
    virtual bool userMode() const = 0;  ///< true at run time, false in the designer
    /// The size of the control's surface in twips.
    ///@{
    virtual Twips width() const = 0;
    virtual Twips height() const = 0;
    ///@}
    /// Setting the size that the control already has raises no further Resize.
    virtual void setSize(Twips width, Twips height) = 0;
    /// False stops all input to the surface and everything in it, without greying anything.
    virtual void setSurfaceEnabled(bool v) = 0;
    virtual void setSurfaceBackColor(Color c) = 0;  ///< the background around the frame
    virtual const Font& font() const = 0;           ///< the control's Font property
    virtual void repaint() = 0;                     ///< repaints the surface at once
    /// Raises one of the control's events to the host's handler, which may change the
    /// arguments; the control goes on with what the handler leaves in them.
    virtual void raiseEvent(EventId id, EventArgs& args) = 0;
    virtual Keyboard& keyboard() = 0;        ///< the keyboard of the host's platform
    virtual const Clock& clock() const = 0;  ///< where today's date comes from
    /// While the focus enters the control: true when it comes backwards along the tab order
    /// (Shift+Tab), so that the control can give it to its last box rather than its first.
    virtual bool focusFromBehind() const = 0;

    /// Builds a child widget from its row of the design; the container owns it.
    ///@{
    virtual Frame& addFrame(const WidgetDesign& d) = 0;
    virtual Label& addLabel(const WidgetDesign& d) = 0;
    virtual CheckBox& addCheckBox(const WidgetDesign& d) = 0;
    virtual ListBox& addListBox(const WidgetDesign& d) = 0;
    virtual TextBox& addTextBox(const WidgetDesign& d) = 0;
    virtual CommandButton& addCommandButton(const WidgetDesign& d) = 0;
    virtual Image& addImage(const WidgetDesign& d) = 0;
    virtual MaskedEdit& addMaskedEdit(const WidgetDesign& d) = 0;
    virtual RecordSource& addRecordSource(const DataSourceDesign& d) = 0;
    ///@}
};

/// What the host delivers to a control. Construction is Initialize.
class RYX_CORE_EXPORT HostedControl {
  public:
    virtual ~HostedControl() = default;
    virtual std::string_view typeName() const = 0;  ///< "RYXPolicyStatus", ...
    /// Keys that the host routes to AccessKeyPress with Alt ("aA"); empty for none.
    virtual std::string accessKeys() const { return {}; }

    /// Gives a control newly placed on a form its default properties.
    virtual void InitProperties() = 0;
    /// Loads the properties of a saved form; a key that cannot be read or applied is passed over.
    virtual void ReadProperties(const PropertyBag& bag) = 0;
    /// Saves the properties, each beside its default.
    virtual void WriteProperties(PropertyBag& bag) const = 0;
    /// The host changed the control's size: the control lays out its children.
    virtual void Resize() {}
    virtual void GotFocus() {}   ///< the control as a whole got the focus
    virtual void LostFocus() {}  ///< the control as a whole lost the focus
    /// Focus has left the control and all its children.
    virtual void ExitFocus() {}
    /// The user pressed one of accessKeys() with Alt; setting KeyAscii to 0 takes the key.
    virtual void AccessKeyPress(int16_t& KeyAscii) { (void)KeyAscii; }
    /// Key and mouse events of the control surface itself (outside any child).
    virtual void SurfaceEvent(Notify what, EventArgs& args) {
        (void)what;
        (void)args;
    }
    /// Commands that the context menu of a child (by design name and index) offers above its
    /// edit commands, by name; none by default. The host shows them and runs the one chosen.
    virtual std::vector<std::string> menuCommands(std::string_view child, int16_t index) const {
        (void)child;
        (void)index;
        return {};
    }
    /// Runs the command of that name that menuCommands offered for the child.
    virtual void runMenuCommand(std::string_view child, int16_t index, std::string_view name) {
        (void)child;
        (void)index;
        (void)name;
    }
};

}  // namespace ryx
