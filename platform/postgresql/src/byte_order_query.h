// The agency query as a server whose database sorts text by another collation runs it: the
// columns of its closing ORDER BY compared in the C collation, byte by byte, so that the codes
// come in the order an SQLite file gives ("ah1000" after "AH2944").
#pragma once

#include <string>
#include <string_view>

namespace ryx::postgresql {

// `query` with COLLATE "C" after each column of its closing ORDER BY. A query whose closing
// ORDER BY is no plain list of columns (each maybe qualified or quoted, ASC or DESC, NULLS
// FIRST or LAST), or names a collation of its own, is returned as it is.
std::string inByteOrder(std::string_view query);

}  // namespace ryx::postgresql
