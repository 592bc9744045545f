/*
 * Gives the name a property's change is announced under, matching names exactly.
 */
#include "property_table.h"

namespace ryx {

std::string_view notifiedName(std::span<const PropertyInfo> table, std::string_view name) {
    for (const PropertyInfo& info : table)
        if (info.name == name) return info.notified;
    return name;
}

}  // namespace ryx
