/*
 * Binds each design property of RYXAgencySelection to one row of a static table: its info, the
 * value to save, its place in the saved order, and the setter that loads it. The design list,
 * ReadProperties and WriteProperties all walk that same table through propertyInfos,
 * loadProperties and saveProperties, so a row added there reaches all three. InitProperties gives
 * a new control its starting state instead of loading one.
 */
#include "../frame/property_table.h"
#include "agency_selection_private.h"
#include "ryx/agency_selection.h"

namespace ryx {

// The design properties in the order a form loads them; savedAt gives the order of the saved
// keys. The colours are saved with no default, so a saved form always holds them. DatabaseName
// is set by the host and never saved.
struct RYX_CORE_NO_EXPORT RYXAgencySelection::Properties {
    using Row = PropertyRow<RYXAgencySelection>;
    using C = RYXAgencySelection;
    using K = PropertyKind;

    // The table is built once, on the first call, and shared by every instance after that. The
    // array size has to match the number of rows written. Row order is the load order, while
    // savedAt runs from 0 to 10 with no repeats and sets the save order. DatabaseName has no
    // getter, no savedAt and no setter.
    static const std::array<Row, 12>& rows() {
        static const std::array<Row, 12> table{{
            {.info = {"Enabled", "Enabled", "Enabled", K::Flag, true},
             .saved = [](const C& c) { return Variant(c.Enabled()); },
             .savedAt = 1,
             .flag = [](C& c, bool v) { c.setEnabled(v); }},
            {.info = {"Locked", "Locked", "Locked", K::Flag, false},
             .saved = [](const C& c) { return Variant(c.Locked()); },
             .savedAt = 2,
             .flag = [](C& c, bool v) { c.setLocked(v); }},
            {.info = {"CrystalStyle", "CrystalStyle", "CrystalStyle", K::Flag, true},
             .saved = [](const C& c) { return Variant(c.CrystalStyle()); },
             .savedAt = 0,
             .flag = [](C& c, bool v) { c.setCrystalStyle(v); }},
            {.info = {"TitleColor", "Titlecolor", "TitleColor", K::Color, kTitleColor},
             .saved = [](const C& c) { return Variant(c.frame().foreColor()); },
             .savedAt = 5,
             .alwaysStored = true,
             .number = [](C& c, int32_t v) { c.frame().setForeColor(v); }},
            {.info = {"ForeColor", "Forecolor", "ForeColor", K::Color, kEntryBackColor},
             .saved = [](const C& c) { return Variant(c.d_->LstAgMast_.backColor()); },
             .savedAt = 4,
             .alwaysStored = true,
             .number = [](C& c, int32_t v) { c.setForeColor(v); }},
            {.info = {"BackColor", "Backcolor", "BackColor", K::Color, kFrameBackColor},
             .saved = [](const C& c) { return Variant(c.frame().backColor()); },
             .savedAt = 3,
             .alwaysStored = true,
             .number = [](C& c, int32_t v) { c.setBackColor(v); }},
            // Without a saved button colour the button keeps the colour ForeColor just gave
            // it; a change of it announces nothing.
            {.info = {"ButtonBackColor", "ButtonBackColor", "", K::Color, Variant()},
             .saved = [](const C& c) { return Variant(c.d_->cmdDeselect_.backColor()); },
             .savedAt = 6,
             .alwaysStored = true,
             .keepWhenMissing = true,
             .number = [](C& c, int32_t v) { c.setButtonBackColor(v); }},
            {.info = {"ShowSearch", "ShowSearch", "ShowSearch", K::Flag, false},
             .saved = [](const C& c) { return Variant(c.d_->showSearch_); },
             .savedAt = 7,
             .flag = [](C& c, bool v) { c.setShowSearch(v); }},
            {.info = {"Stretch", "Stretch", "Stretch", K::Flag, false},
             .saved = [](const C& c) { return Variant(c.d_->stretch_); },
             .savedAt = 8,
             .flag = [](C& c, bool v) { c.setStretch(v); }},
            followFontRow<C>(9),
            {.info = {"FillInBackground", "FillInBackground", "FillInBackground", K::Flag, false},
             .saved = [](const C& c) { return Variant(c.d_->fillInBackground_); },
             .savedAt = 10,
             .flag = [](C& c, bool v) { c.setFillInBackground(v); }},
            {.info = {"DatabaseName", "", "", K::Text, ""}},
        }};
        return table;
    }
};

const std::vector<PropertyInfo>& RYXAgencySelection::designProperties() {
    // Built once from the rows, so the design list keeps the table's order.
    static const std::vector<PropertyInfo> infos =
        propertyInfos<RYXAgencySelection>(Properties::rows());
    return infos;
}

void RYXAgencySelection::InitProperties() {
    // The list is 150 narrower than the site, so a site 3000 wide gives a list 2850 wide. The site
    // must already exist when this runs.
    d_->LstAgMast_.setWidth(site().width() - 150);
    // These three values match the defaults the table gives CrystalStyle, Enabled and Locked
    // (true, true, false).
    setCrystalStyle(true);
    setEnabled(true);
    setLocked(false);
}

void RYXAgencySelection::ReadProperties(const PropertyBag& bag) {
    // Every value read from the bag passes through the rows' setters.
    loadProperties<RYXAgencySelection>(*this, Properties::rows(), bag);
}

void RYXAgencySelection::WriteProperties(PropertyBag& bag) const {
    saveProperties<RYXAgencySelection>(*this, Properties::rows(), bag);
}

}  // namespace ryx
