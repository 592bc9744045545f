/// \file
/// The property bag a host saves a control's properties in, and an in-memory one.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ryx/core_export.h"
#include "ryx/variant.h"

namespace ryx {

/// Keys match without regard to letter case: "Backcolor" finds "BackColor".
class RYX_CORE_EXPORT PropertyBag {
  public:
    virtual ~PropertyBag() = default;
    /// The value saved under key, or `def` when there is none. A value that cannot be read
    /// (of a kind the bag does not hold) is an error, which loading swallows key by key.
    virtual Variant readProperty(std::string_view key, const Variant& def) const = 0;
    /// Saves value under key; a later write of the same key replaces the earlier one.
    virtual void writeProperty(std::string_view key, const Variant& value, const Variant& def) = 0;
};

/// Case-insensitive comparison of two keys (ASCII letters fold; other bytes compare as is).
RYX_CORE_EXPORT bool keysEqual(std::string_view a, std::string_view b);
/// The key with its ASCII letters in lower case: equal for keys that keysEqual matches.
RYX_CORE_EXPORT std::string foldedKey(std::string_view key);

/// A bag in memory that keeps its entries in the order they were first written, with the
/// spelling of the last write. Every written value is kept, defaults included, so a saved form
/// shows every key. Keys are found by hashing, so a bag of many keys fills in linear time.
class RYX_CORE_EXPORT MemoryPropertyBag : public PropertyBag {
  public:
    /// One saved property.
    struct Entry {
        std::string key;  ///< as last written
        Variant value;    ///< what was written
        /// Why the value cannot be read ("an array"), or empty when it can.
        std::string unreadable;
    };

    Variant readProperty(std::string_view key, const Variant& def) const override;
    void writeProperty(std::string_view key, const Variant& value, const Variant& def) override;

    /// Adds an entry whose value cannot be read; reading it raises TypeMismatchError.
    void putUnreadable(std::string_view key, std::string why);

    /// Every entry, in the order of first writing.
    const std::vector<Entry>& entries() const { return entries_; }
    /// Whether a key has been written, in any letter case.
    bool contains(std::string_view key) const { return find(key) != nullptr; }

  private:
    const Entry* find(std::string_view key) const;
    Entry& slot(std::string_view key);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;  // folded key -> entry, for many entries
};

}  // namespace ryx
