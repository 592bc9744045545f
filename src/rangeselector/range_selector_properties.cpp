/*
 * Describes every saved property of RYXRangeSelector in one table. Each row pairs a property's
 * description with a getter for its saved value and a setter of the matching kind. ReadProperties
 * and WriteProperties walk the same rows, and designProperties turns them into the descriptions
 * the control is constructed with. InitProperties gives a new control its defaults.
 */
#include "../frame/property_table.h"
#include "range_selector_private.h"
#include "ryx/range_selector.h"

namespace ryx {

// The design properties in the order a form loads them; savedAt gives the order of the saved
// keys. The control type's catalogue is not applied on loading: the captions, footer, length
// and filter come from their own keys.
struct RYX_CORE_NO_EXPORT RYXRangeSelector::Properties {
    using Row = PropertyRow<RYXRangeSelector>;
    using C = RYXRangeSelector;
    using K = PropertyKind;

    static const std::array<Row, 13>& rows() {
        // Most rows load through the public setters, so a value reaches both boxes and follows the
        // design-or-run rules of those setters. ForeColor reads and writes the boxes' back colour,
        // as setForeColor does. ControlType, TitleColor and BackColor write their fields directly
        // and announce no change. Caption comes before FootNote, so a saved footnote replaces the
        // footer text that setCaption writes. The last row names no property; its step only calls
        // Resize.
        static const std::array<Row, 13> table{{
            // ControlType announces no change and is always stored.
            {.info = {"ControlType", "ControlType", "", K::Text, ""},
             .saved = [](const C& c) { return Variant(c.d_->controlType_); },
             .savedAt = 0,
             .alwaysStored = true,
             .text = [](C& c, const std::string& v) { c.d_->controlType_ = v; }},
            {.info = {"ButtonVisible", "ButtonVisible", "ButtonVisible", K::Flag, true},
             .saved = [](const C& c) { return Variant(c.d_->cmdpop_.visible()); },
             .savedAt = 4,
             .flag = [](C& c, bool v) { c.setButtonVisible(v); }},
            {.info = {"Locked", "Locked", "Locked", K::Flag, false},
             .saved = [](const C& c) { return Variant(c.Locked()); },
             .savedAt = 5,
             .flag = [](C& c, bool v) { c.setLocked(v); }},
            {.info = {"Enabled", "Enabled", "Enabled", K::Flag, true},
             .saved = [](const C& c) { return Variant(c.Enabled()); },
             .savedAt = 1,
             .flag = [](C& c, bool v) { c.setEnabled(v); }},
            {.info = {"TextType", "TextType", "TextType", K::Number, int32_t{RYXANUserKeys}},
             .saved = [](const C& c) { return Variant(int32_t{c.d_->textType_}); },
             .savedAt = 2,
             .number = [](C& c, int32_t v) { c.setTextType(static_cast<RYXRgSelTxtType>(v)); }},
            {.info = {"MaxLength", "MaxLength", "MaxLength", K::Number, int32_t{0}},
             .saved = [](const C& c) { return Variant(c.d_->RYXT_[0]->maxLength()); },
             .savedAt = 3,
             .number = [](C& c, int32_t v) { c.setMaxLength(Variant(v)); }},
            {.info = {"ForeColor", "ForeColor", "ForeColor", K::Color, kEntryBackColor},
             .saved = [](const C& c) { return Variant(c.d_->RYXT_[0]->backColor()); },
             .savedAt = 8,
             .number = [](C& c, int32_t v) { c.setForeColor(v); }},
            {.info = {"TitleColor", "Titlecolor", "TitleColor", K::Color, kTitleColor},
             .saved = [](const C& c) { return Variant(c.frame().foreColor()); },
             .savedAt = 6,
             .number = [](C& c, int32_t v) { c.frame().setForeColor(v); }},
            {.info = {"BackColor", "Backcolor", "BackColor", K::Color, kFrameBackColor},
             .saved = [](const C& c) { return Variant(c.frame().backColor()); },
             .savedAt = 7,
             .number = [](C& c, int32_t v) { c.frame().setBackColor(v); }},
            // Announced only at design time.
            {.info = {"Caption", "Caption", "Caption", K::Text, "Items"},
             .saved = [](const C& c) { return Variant(c.d_->caption_); },
             .savedAt = 9,
             .text = [](C& c, const std::string& v) { c.setCaption(v); }},
            // Announced as "Footnote", and only at design time, as hosts have always seen it.
            {.info = {"FootNote", "FootNote", "Footnote", K::Text, "Items"},
             .saved = [](const C& c) { return Variant(c.d_->footNote_); },
             .savedAt = 10,
             .text = [](C& c, const std::string& v) { c.setFootNote(v); }},
            followFontRow<C>(11),
            {.info = {}, .step = [](C& c) { c.Resize(); }},
        }};
        return table;
    }
};

const std::vector<PropertyInfo>& RYXRangeSelector::designProperties() {
    // Built on the first call and shared after that. The constructor passes it to Control, so it
    // can depend on no instance.
    static const std::vector<PropertyInfo> infos =
        propertyInfos<RYXRangeSelector>(Properties::rows());
    return infos;
}

void RYXRangeSelector::InitProperties() {
    setButtonVisible(true);
    setEnabled(true);
    setLocked(false);
    // Set on the field rather than through setTextType, so no TextType change is announced. This
    // matches the table's default, while a fresh Private starts at RYXANUAlphaNumeric.
    d_->textType_ = RYXANUserKeys;
}

void RYXRangeSelector::ReadProperties(const PropertyBag& bag) {
    // The Caption and FootNote setters check the site's user mode, so a form loaded at run time
    // gets the run-time wording of the frame caption and footer.
    loadProperties<RYXRangeSelector>(*this, Properties::rows(), bag);
}

void RYXRangeSelector::WriteProperties(PropertyBag& bag) const {
    saveProperties<RYXRangeSelector>(*this, Properties::rows(), bag);
}

}  // namespace ryx
