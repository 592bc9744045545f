#include "ryx/common/row_flags.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace ryx::common {
namespace {

// The stretch copied or left whole: a page, the unit in which untouched zeroed room costs
// nothing.
constexpr size_t kStretch = 4096;

bool allZero(const uint8_t* bytes, size_t length) {
    return length == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, length - 1) == 0);
}

}  // namespace

RowFlags::~RowFlags() {
    std::free(data_);
}

RowFlags::RowFlags(RowFlags&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

RowFlags& RowFlags::operator=(RowFlags&& other) noexcept {
    if (this != &other) {
        std::free(data_);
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
    std::free(std::exchange(data_, nullptr));
    size_ = capacity_ = 0;
}

// Takes twice the room at least, zeroed by the system without touching it, and copies the
// stretches that hold a selected row: the rest of the new room is already what it must be.
void RowFlags::grow(size_t needed) {
    const size_t capacity = std::max(needed, 2 * capacity_);
    auto* grown = static_cast<uint8_t*>(std::calloc(capacity, 1));
    if (!grown) throw std::bad_alloc();
    for (size_t at = 0; at < size_; at += kStretch) {
        const size_t length = std::min(kStretch, size_ - at);
        if (!allZero(data_ + at, length)) std::memcpy(grown + at, data_ + at, length);
    }
    std::free(data_);
    data_ = grown;
    capacity_ = capacity;
}

}  // namespace ryx::common
