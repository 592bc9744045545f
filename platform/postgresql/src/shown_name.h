// A database name as messages show it, checked by libpq's own reading of it.
#pragma once

#include <string>
#include <string_view>

namespace ryx::postgresql {

// `shown` (the name with its passwords masked) when libpq, reading it, finds no password in it
// but "***"; otherwise the settings libpq reads out of `name`, its passwords as "***". A name
// libpq cannot read gives `shown`. Never throws.
std::string shownAsLibpqReadsIt(std::string_view name, std::string shown) noexcept;

}  // namespace ryx::postgresql
