/// \file
/// RYXRangeSelector: a start and an end text for a range of items of one kind (policy numbers,
/// clients, branches, ...). The host names the kind through ControlType, which sets the
/// captions, the length of both boxes and the key filter; a pop-up button asks the host to
/// offer a list of items.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/control.h"
#include "ryx/core_export.h"
#include "ryx/property_table.h"

namespace ryx {

/// The key filter of both range boxes. Any other value is kept as given and filters nothing.
enum RYXRgSelTxtType : int32_t {
    RYXANUAlphaNumeric = 0,  ///< punctuation dropped, everything else upper-cased
    RYXANDigits = 1,         ///< only the ten digits and the blank
    RYXANUserKeys = 2,       ///< every key as typed
};

/// The number at the start of a text, read the way the end box is checked against the start
/// box for policy numbers and plans: blanks, tabs and line feeds are skipped wherever they
/// stand, then an optional sign, digits, a decimal part and an exponent ("E" or "D") are read
/// up to the first character that cannot continue them. "&H" and "&O" start a hexadecimal or
/// octal number. A text with no number at its start reads as 0.
RYX_CORE_EXPORT double leadingNumber(std::string_view text);

/// The range selector control: a start and an end text for a range of items of one kind.
///
/// Texts set by the host are kept exactly as given, so they must be UTF-8: other bytes are a
/// TypeMismatchError and leave the property as it was.
class RYX_CORE_EXPORT RYXRangeSelector : public Control {
  public:
    /// Initialize: builds the children through the container `site`.
    explicit RYXRangeSelector(Container& site);
    ~RYXRangeSelector() override;
    std::string_view typeName() const override { return "RYXRangeSelector"; }
    /// The letter the frame caption marks ("&Range of Policies": Alt+R puts the focus in the
    /// start box).
    std::string accessKeys() const override;

    /// The frame background.
    ///@{
    void setBackColor(Color c);
    ///@}
    /// The background of both boxes.
    ///@{
    Color ForeColor() const;
    void setForeColor(Color c);
    ///@}

    /// The kind of item, kept exactly as given; setting it applies its row of the catalogue
    /// and empties both boxes. "date" (exactly so) leaves an empty frame.
    ///@{
    const std::string& ControlType() const;
    void setControlType(std::string_view T);
    ///@}

    /// The start of the range, as typed. Setting it moves the focus to the end box and fails only
    /// for a text that is not UTF-8.
    ///@{
    std::string StartText() const;
    void setStartText(std::string_view V);
    ///@}
    /// The end of the range, as typed. A value below the start is dropped silently; the empty
    /// text (the range open at its end) is always taken.
    ///@{
    std::string EndText() const;
    void setEndText(std::string_view V);
    ///@}
    /// Whether the two texts compare as numbers (leadingNumber), as for policy numbers and
    /// plans, rather than character code by character code.
    bool comparesAsNumbers() const;
    /// Whether the texts of a range of this ControlType compare as numbers.
    static bool comparesAsNumbers(std::string_view controlType);
    /// Whether the range selector takes `end` as the end of a range that starts at `start`
    /// for this ControlType: an empty end or start, or an end not below the start.
    static bool takesEnd(std::string_view controlType, std::string_view start,
                         std::string_view end);
    /// The plural noun of ControlType's row of the catalogue ("Policies"); empty for a text
    /// that names no row.
    std::string_view itemWord() const;

    using Control::Enabled;
    using Control::setEnabled;
    /// Whether the pop-up button beside the boxes shows.
    ///@{
    bool ButtonVisible() const;
    void setButtonVisible(bool v);
    ///@}
    using Control::Locked;
    using Control::Refresh;
    using Control::setLocked;

    /// The footer under the boxes; an empty value shows the standard wording.
    ///@{
    const std::string& FootNote() const;
    void setFootNote(std::string_view V);
    ///@}
    /// The item word of the frame caption ("&Range of " + V).
    ///@{
    const std::string& Caption() const;
    void setCaption(std::string_view V);
    ///@}

    /// Selection of box RYXT(Index); an Index other than 0 or 1 is an IndexError.
    ///@{
    Variant Sellength(const Variant& Index) const;
    void setSellength(const Variant& Index, const Variant& v);
    Variant SelStart(const Variant& Index) const;
    void setSelStart(const Variant& Index, const Variant& v);
    ///@}

    /// The maximum length of both boxes (0: no limit of its own). Whatever it says, a box takes
    /// at most 32,767 typed or pasted characters, more than any report field holds; text set by
    /// code is not cut. A value that is not a number, or a text that reads as one, is ignored.
    ///@{
    Variant MaxLength() const;
    void setMaxLength(const Variant& v);
    ///@}

    /// The key filter of both boxes.
    ///@{
    RYXRgSelTxtType TextType() const;
    void setTextType(RYXRgSelTxtType v);
    ///@}

    /// The design properties: name, saved key, announced name, kind and default of each, in
    /// the order a form loads them. Saving and loading follow this table.
    static const std::vector<PropertyInfo>& designProperties();

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void Resize() override;
    void GotFocus() override;
    void AccessKeyPress(int16_t& KeyAscii) override;
    void SurfaceEvent(Notify what, EventArgs& args) override;

  private:
    struct Properties;  // the rows of designProperties() with their save and load steps
    void applyEnabled(bool v) override;
    RYX_CORE_NO_EXPORT TextBox& boxAt(const Variant& Index, std::string_view member) const;
    RYX_CORE_NO_EXPORT void onBox(int16_t index, Notify what, EventArgs& args);
    RYX_CORE_NO_EXPORT void boxKeyDown(int16_t index, EventArgs& args);
    RYX_CORE_NO_EXPORT void boxKeyPress(int16_t index, EventArgs& args);
    RYX_CORE_NO_EXPORT void filterKey(int16_t& KeyAscii) const;
    RYX_CORE_NO_EXPORT void popClicked();

    struct Private;  // the control's state, behind the header
    std::unique_ptr<Private> d_;
};

}  // namespace ryx
