// Room in memory for what a driver is about to allocate. A driver that finds no memory may not
// say so: psqlODBC copies a long value whole for SQLGetData and writes through the null pointer
// it gets when the copy does not fit. So the source makes sure of the room before it calls the
// driver, and fails in its own words when there is none.
#pragma once

#include <cstddef>

namespace ryx::odbc {

// OdbcFailure ("its records do not fit in memory") unless `bytes` more could be allocated now,
// with room to spare for the driver's own small needs. Takes nothing.
void requireRoomForDriver(size_t bytes);

}  // namespace ryx::odbc
