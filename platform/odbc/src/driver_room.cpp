#include "driver_room.h"

#include <sys/mman.h>

#include <cstdint>

#include "odbc_handle.h"

namespace ryx::odbc {
namespace {

// What a driver allocates for itself besides the rows: its statement, buffers, messages.
constexpr size_t kDriverSpare = size_t{16} << 20;

}  // namespace

// Mapped and unmapped again without a byte touched: the address space and the commit charge
// are what an allocation of the driver would need, whatever the limit is (ulimit -v, a strict
// overcommit).
void requireRoomForDriver(size_t bytes) {
    if (bytes > SIZE_MAX - kDriverSpare) throw OdbcFailure("its records do not fit in memory");
    const size_t room = bytes + kDriverSpare;
    void* probe = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED) throw OdbcFailure("its records do not fit in memory");
    ::munmap(probe, room);
}

}  // namespace ryx::odbc
