/// \file
/// A control's design properties as rows that say how each is saved and loaded, and the
/// loading and saving that go through them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ryx/control.h"
#include "ryx/property_table.h"

namespace ryx {

/// One row of a control's table: the public description, how its value is saved, and the step
/// that loads it. Loading walks the rows in their order; saving writes the rows that have a
/// place in the saved form (savedAt), in the order of those places. Keys match in any letter
/// case, so the saved key serves for reading too.
template <class C>
struct PropertyRow {
    PropertyInfo info;
    Variant (*saved)(const C&) = nullptr;   ///< the value written under the key
    int savedAt = -1;                       ///< its place in the saved form; -1: not saved
    bool alwaysStored = false;              ///< written with no default beside it
    bool keepWhenMissing = false;           ///< without the key, loading applies the current value
    void (*flag)(C&, bool) = nullptr;       ///< loads a Flag
    void (*number)(C&, int32_t) = nullptr;  ///< loads a Number or a Color
    void (*text)(C&, const std::string&) = nullptr;  ///< loads a Text
    void (*step)(C&) = nullptr;                      ///< a loading step that reads no key
};

/// The row of FollowFont, which every control has, saved at `savedAt`.
template <class C>
constexpr PropertyRow<C> followFontRow(int savedAt) {
    return {.info = {"FollowFont", "FollowFont", "FollowFont", PropertyKind::Flag, false},
            .saved = [](const C& c) { return Variant(c.FollowFont()); },
            .savedAt = savedAt,
            .flag = [](C& c, bool v) { c.setFollowFont(v); }};
}

/// Loads every row from the bag, key by key, as PropertyLoader does.
template <class C>
void loadProperties(C& control, std::span<const PropertyRow<C>> rows, const PropertyBag& bag) {
    PropertyLoader load(bag);
    for (const PropertyRow<C>& row : rows) {
        const std::string_view key = row.info.key;
        const Variant def = row.keepWhenMissing ? row.saved(control) : row.info.def;
        if (row.step)
            load.step([&] { row.step(control); });
        else if (row.flag)
            load.flag(key, def, [&](bool v) { row.flag(control, v); });
        else if (row.number)
            load.number(key, def, [&](int32_t v) { row.number(control, v); });
        else if (row.text)
            load.text(key, def, [&](const std::string& v) { row.text(control, v); });
    }
}

/// Writes the saved rows in their places, each with its default (or none).
template <class C>
void saveProperties(const C& control, std::span<const PropertyRow<C>> rows, PropertyBag& bag) {
    for (int at = 0;; ++at) {
        const PropertyRow<C>* row = nullptr;
        for (const PropertyRow<C>& r : rows)
            if (r.savedAt == at) row = &r;
        if (!row) return;
        bag.writeProperty(row->info.key, row->saved(control),
                          row->alwaysStored ? Variant() : row->info.def);
    }
}

/// The public descriptions of the rows that describe a property (loading steps left out).
template <class C>
std::vector<PropertyInfo> propertyInfos(std::span<const PropertyRow<C>> rows) {
    std::vector<PropertyInfo> infos;
    for (const PropertyRow<C>& row : rows)
        if (!row.info.name.empty()) infos.push_back(row.info);
    return infos;
}

/// The name a change of the property `name` is announced under; a name the table lacks is a
/// fault of the control and announced as it is.
std::string_view notifiedName(std::span<const PropertyInfo> table, std::string_view name);

}  // namespace ryx
