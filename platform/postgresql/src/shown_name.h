// A database name as messages show it, checked by libpq's own reading of it.
#pragma once

#include <string>
#include <string_view>

namespace ryx::postgresql {

// `shown` (the name with its passwords masked) when libpq, reading it, finds no password in it
// but "***"; otherwise the settings libpq reads out of `name`, its passwords as "***". A name
// libpq cannot read gives `shown`. Never throws.
std::string shownAsLibpqReadsIt(std::string_view name, std::string shown) noexcept;

// A reason of libpq or the server with each quoted part ("...") that the name holds, as typed or
// percent-decoded, but `shown` does not shown as "***": libpq quotes the values it stumbles on,
// and a password it read as another setting ("postgresql://clerk:s3cr/@..." gives the port
// "s3cr") would show there. Never throws.
std::string hideHiddenParts(std::string reason, std::string_view name,
                            std::string_view shown) noexcept;

}  // namespace ryx::postgresql
