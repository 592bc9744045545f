#include "ryx/common/row_flags.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace ryx::common {
namespace {

// The stretch copied or left whole: a page, the unit in which untouched zeroed room costs
// nothing.
constexpr size_t kStretch = 4096;

bool allZero(const uint8_t* bytes, size_t length) {
    return length == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, length - 1) == 0);
}

// Room of a mebibyte or more is mapped from the system, whose pages are zero until first
// written: calloc may hand back freed heap and zero it byte by byte, tens of milliseconds for
// the flags of ten million rows.
constexpr size_t kMapped = size_t{1} << 20;

uint8_t* zeroedRoom(size_t bytes) {
#if defined(__unix__)
    if (bytes >= kMapped) {
        void* room =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (room == MAP_FAILED) throw std::bad_alloc();
        return static_cast<uint8_t*>(room);
    }
#endif
    auto* room = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (!room) throw std::bad_alloc();
    return room;
}

void release(uint8_t* room, size_t bytes) {
#if defined(__unix__)
    if (room && bytes >= kMapped) {
        munmap(room, bytes);
        return;
    }
#endif
    std::free(room);
}

}  // namespace

RowFlags::~RowFlags() {
    release(data_, capacity_);
}

RowFlags::RowFlags(RowFlags&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

RowFlags& RowFlags::operator=(RowFlags&& other) noexcept {
    if (this != &other) {
        release(data_, capacity_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

void RowFlags::append(size_t count) {
    if (size_ + count > capacity_) grow(size_ + count);
    size_ += count;
}

void RowFlags::clear() {
    release(std::exchange(data_, nullptr), capacity_);
    size_ = capacity_ = 0;
}

// Takes twice the room at least, zeroed by the system without touching it, and copies the
// stretches that hold a selected row: the rest of the new room is already what it must be.
void RowFlags::grow(size_t needed) {
    const size_t capacity = std::max(needed, 2 * capacity_);
    uint8_t* grown = zeroedRoom(capacity);
    for (size_t at = 0; at < size_; at += kStretch) {
        const size_t length = std::min(kStretch, size_ - at);
        if (!allZero(data_ + at, length)) std::memcpy(grown + at, data_ + at, length);
    }
    release(data_, capacity_);
    data_ = grown;
    capacity_ = capacity;
}

bool samePicks(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (!a.empty() && std::memcmp(a.data(), b.data(), a.size()) != 0) return false;
    return std::none_of(b.begin() + static_cast<std::ptrdiff_t>(a.size()), b.end(),
                        [](uint8_t f) { return f != 0; });
}

}  // namespace ryx::common
