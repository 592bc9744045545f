/*
 * Describes each design property of RYXPolicyStatus as a row of how it loads and saves, and
 * derives from those rows the property list the control announces changes by, and its loading and
 * saving. A new control's values are set by direct calls instead.
 */
#include "../frame/property_table.h"
#include "policy_status_private.h"
#include "ryx/policy_status.h"

namespace ryx {

// The design properties in the order a form loads them; savedAt gives the order of the saved
// keys. The list background is saved as "Forecolor", so a designer's choice survives a reload.
struct RYX_CORE_NO_EXPORT RYXPolicyStatus::Properties {
    using Row = PropertyRow<RYXPolicyStatus>;
    using C = RYXPolicyStatus;
    using K = PropertyKind;

    // Built once, on first call. Loading runs the rows in this order, so Stretch, whose setter
    // lays the control out, comes after the colours. The nameless row loads BackColor's key a
    // second time for the check box; it has no saved place and is no listed property. The places 0
    // to 8 each appear once, with no gap, which saveProperties needs to write all nine.
    static const std::array<Row, 10>& rows() {
        static const std::array<Row, 10> table{{
            // Announced as "Titlecolor", as hosts have always seen it.
            {.info = {"TitleColor", "Titlecolor", "Titlecolor", K::Color, kTitleColor},
             .saved = [](const C& c) { return Variant(c.frame().foreColor()); },
             .savedAt = 2,
             .number = [](C& c, int32_t v) { c.frame().setForeColor(v); }},
            {.info = {"BackColor", "Backcolor", "BackColor", K::Color, kFrameBackColor},
             .saved = [](const C& c) { return Variant(c.frame().backColor()); },
             .savedAt = 3,
             .number = [](C& c, int32_t v) { c.frame().setBackColor(v); }},
            // The same key gives the check box its background.
            {.info = {"", "Backcolor", "", K::Color, kFrameBackColor},
             .number = [](C& c, int32_t v) { c.d_->ChkAll_.setBackColor(v); }},
            {.info = {"ForeColor", "Forecolor", "ForeColor", K::Color, kEntryBackColor},
             .saved = [](const C& c) { return Variant(c.d_->LstPolicyStatus_.backColor()); },
             .savedAt = 1,
             .number = [](C& c, int32_t v) { c.d_->LstPolicyStatus_.setBackColor(v); }},
            {.info = {"Enabled", "Enabled", "Enabled", K::Flag, true},
             .saved = [](const C& c) { return Variant(c.Enabled()); },
             .savedAt = 5,
             .flag = [](C& c, bool v) { c.setEnabled(v); }},
            {.info = {"Locked", "Locked", "Locked", K::Flag, false},
             .saved = [](const C& c) { return Variant(c.Locked()); },
             .savedAt = 4,
             .flag = [](C& c, bool v) { c.setLocked(v); }},
            // The criterion last read, kept with the form; no designer edits it.
            {.info = {"ReturnedText", "ReturnedText", "", K::Text, "", false},
             .saved = [](const C& c) { return Variant(c.d_->returnedText_); },
             .savedAt = 0,
             .text = [](C& c, const std::string& v) { c.d_->returnedText_ = v; }},
            {.info = {"CrystalStyle", "CrystalStyle", "CrystalStyle", K::Flag, true},
             .saved = [](const C& c) { return Variant(c.CrystalStyle()); },
             .savedAt = 6,
             .flag = [](C& c, bool v) { c.setCrystalStyle(v); }},
            {.info = {"Stretch", "Stretch", "Stretch", K::Flag, false},
             .saved = [](const C& c) { return Variant(c.d_->stretch_); },
             .savedAt = 7,
             .flag = [](C& c, bool v) { c.setStretch(v); }},
            followFontRow<C>(8),
        }};
        return table;
    }
};

// Static, so the reference Control keeps to it stays valid; the nameless row is dropped, leaving
// nine entries.
const std::vector<PropertyInfo>& RYXPolicyStatus::designProperties() {
    static const std::vector<PropertyInfo> infos =
        propertyInfos<RYXPolicyStatus>(Properties::rows());
    return infos;
}

// setEnabled, setLocked and setCrystalStyle announce their changes; the colours go straight to the
// widgets and announce nothing.
void RYXPolicyStatus::InitProperties() {
    setEnabled(true);
    setLocked(false);
    frame().setForeColor(kTitleColor);
    frame().setBackColor(kFrameBackColor);
    d_->LstPolicyStatus_.setBackColor(kEntryBackColor);
    setCrystalStyle(true);
    d_->LstPolicyStatus_.setWidth(site().width() - 100);
}

// No row sets keepWhenMissing, so a missing key gives the row's default.
void RYXPolicyStatus::ReadProperties(const PropertyBag& bag) {
    loadProperties<RYXPolicyStatus>(*this, Properties::rows(), bag);
}

// No row sets alwaysStored, so each key is written with its default beside it.
void RYXPolicyStatus::WriteProperties(PropertyBag& bag) const {
    saveProperties<RYXPolicyStatus>(*this, Properties::rows(), bag);
}

}  // namespace ryx
