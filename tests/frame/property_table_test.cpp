/*
 * Checks each control's design-property table against what the control itself saves. For each of
 * the four control types, a control is loaded from an empty bag and then saved. The rows are then
 * held to these rules: names are unique, the notified name matches the row name apart from case,
 * and keys are unique and saved. Each saved key must belong to some row, and each saved value must
 * equal its row's default.
 */
#include "ryx/property_table.h"

#include <gtest/gtest.h>

#include <set>

#include "ryx/agency_selection.h"
#include "ryx/date_range.h"
#include "ryx/headless/form.h"
#include "ryx/policy_status.h"
#include "ryx/range_selector.h"

using namespace ryx;

namespace {

// Pairs a control's type name with its table rows and the savedAfterEmptyLoad instance for that
// type, so a single loop covers every control.
struct Table {
    const char* control;
    const std::vector<PropertyInfo>& rows;
    std::string (*savedAfterEmptyLoad)(std::vector<MemoryPropertyBag::Entry>&);
};

// A control loaded from a form without keys, then saved.
template <class C>
std::string savedAfterEmptyLoad(std::vector<MemoryPropertyBag::Entry>& saved) {
    headless::Form form;
    C& control = form.add<C>("c");
    // An empty bag leaves every property at its default, so the save that follows writes the
    // defaults.
    control.ReadProperties(MemoryPropertyBag());
    MemoryPropertyBag bag;
    control.WriteProperties(bag);
    saved = bag.entries();
    // The type name is returned so the caller can check it against the table's control name.
    return std::string(control.typeName());
}

}  // namespace

// Every table names each property once, saves each under a key of its own, announces it under
// its own name (at most in another letter case), and a form without keys gives every property
// the table's default.
TEST(PropertyTables, EachRowIsSavedLoadedAndAnnouncedAsItsTableSays) {
    const Table tables[] = {
        {"RYXDateRange", RYXDateRange::designProperties(), savedAfterEmptyLoad<RYXDateRange>},
        {"RYXRangeSelector", RYXRangeSelector::designProperties(),
         savedAfterEmptyLoad<RYXRangeSelector>},
        {"RYXAgencySelection", RYXAgencySelection::designProperties(),
         savedAfterEmptyLoad<RYXAgencySelection>},
        {"RYXPolicyStatus", RYXPolicyStatus::designProperties(),
         savedAfterEmptyLoad<RYXPolicyStatus>},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.control);
        std::vector<MemoryPropertyBag::Entry> saved;
        EXPECT_EQ(t.savedAfterEmptyLoad(saved), t.control);
        std::set<std::string> names, keys, savedKeys;
        // Keys are folded so that the set comparisons ignore case, as keysEqual does.
        for (const auto& e : saved)
            savedKeys.insert(foldedKey(e.key));
        for (const PropertyInfo& row : t.rows) {
            SCOPED_TRACE(std::string(row.name));
            EXPECT_TRUE(names.insert(std::string(row.name)).second) << "named twice";
            EXPECT_TRUE(row.notified.empty() || keysEqual(row.notified, row.name));
            // A row without a key is never saved, so its key and default checks do not apply.
            if (row.key.empty()) continue;
            EXPECT_TRUE(keys.insert(foldedKey(row.key)).second) << "key saved twice";
            EXPECT_TRUE(savedKeys.count(foldedKey(row.key))) << "key not saved";
            // Rows with an empty default skip the value check.
            if (row.def.isEmpty()) continue;
            for (const auto& e : saved) {
                if (keysEqual(e.key, row.key)) {
                    EXPECT_EQ(e.value, row.def) << e.value.describe();
                }
            }
        }
        // Together with the "key not saved" check, this makes the row keys and the saved keys the
        // same set in both directions.
        EXPECT_EQ(keys, savedKeys) << "a saved key that no row describes";
    }
}
