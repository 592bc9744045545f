/// \file
/// The selected flags of a list's rows, a byte a row, in one run of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "ryx/common_export.h"

namespace ryx::common {

/// A byte a row, in one run of memory, that grows without copying the flags of rows never
/// picked: room is taken zeroed and only the stretches that hold a picked row are copied over.
/// A list that grows a block at a time while the window runs (a fill in the background) never
/// stops for a copy of every row it holds.
class RYX_COMMON_EXPORT RowFlags {
  public:
    RowFlags() = default;
    ~RowFlags();
    RowFlags(const RowFlags&) = delete;
    RowFlags& operator=(const RowFlags&) = delete;
    /// Takes the flags of `other`, which is left empty.
    ///@{
    RowFlags(RowFlags&& other) noexcept;
    RowFlags& operator=(RowFlags&& other) noexcept;
    ///@}

    size_t size() const { return size_; }                        ///< how many rows
    uint8_t* data() { return data_; }                            ///< the first row's flag
    const uint8_t* data() const { return data_; }                ///< the first row's flag
    uint8_t& operator[](size_t row) { return data_[row]; }       ///< the flag of a row in range
    uint8_t operator[](size_t row) const { return data_[row]; }  ///< the flag of a row in range
    operator std::span<const uint8_t>() const { return {data_, size_}; }  ///< every flag

    /// Appends `count` rows, not selected.
    void append(size_t count);
    /// Removes every row and gives the memory back.
    void clear();

  private:
    void grow(size_t needed);

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;  // the bytes from size_ to capacity_ are zero
};

/// Whether two sets of flags pick the same rows: a list refilled since has rows of its own, but
/// no row is picked in it until the clerk picks one.
RYX_COMMON_EXPORT bool samePicks(std::span<const uint8_t> a, std::span<const uint8_t> b);

}  // namespace ryx::common
