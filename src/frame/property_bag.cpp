/*
 * Stores saved properties under keys that match regardless of ASCII letter case, in a vector kept
 * in the order keys are first written. A bag of more than sixteen entries also keeps a hash index
 * from each folded key to its place in the vector, built in full when the seventeenth entry
 * arrives. An entry marked unreadable keeps its key but makes reading it throw.
 */
#include "ryx/property_bag.h"

#include "ryx/errors.h"

namespace ryx {

// Only A to Z are folded; other bytes, those of non-ASCII letters too, must match exactly.
bool keysEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

std::string foldedKey(std::string_view key) {
    std::string folded(key);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return folded;
}

// A control saves a dozen keys or so, found quickest one after another; a bag of more keys
// than that is indexed by hash, so that filling it takes linear time whatever its size.
constexpr size_t kMostUnindexed = 16;

const MemoryPropertyBag::Entry* MemoryPropertyBag::find(std::string_view key) const {
    if (entries_.size() <= kMostUnindexed) {
        for (const Entry& e : entries_)
            if (keysEqual(e.key, key)) return &e;
        return nullptr;
    }
    const auto at = index_.find(foldedKey(key));
    return at == index_.end() ? nullptr : &entries_[at->second];
}

// A new entry is left with an empty key, which each caller here fills in at once. If indexing
// throws, the entry is removed and any index built in this call cleared, so the bag is as it was.
MemoryPropertyBag::Entry& MemoryPropertyBag::slot(std::string_view key) {
    if (Entry* e = const_cast<Entry*>(find(key))) return *e;
    Entry& added = entries_.emplace_back();
    const size_t at = entries_.size() - 1;
    try {
        if (at == kMostUnindexed)
            for (size_t i = 0; i < at; ++i)
                index_.emplace(foldedKey(entries_[i].key), i);
        if (at >= kMostUnindexed) index_.emplace(foldedKey(key), at);
    } catch (...) {
        if (at == kMostUnindexed) index_.clear();
        entries_.pop_back();
        throw;
    }
    return added;
}

Variant MemoryPropertyBag::readProperty(std::string_view key, const Variant& def) const {
    const Entry* e = find(key);
    if (!e) return def;
    if (!e->unreadable.empty())
        throw TypeMismatchError("property \"" + e->key + "\" holds " + e->unreadable);
    return e->value;
}

void MemoryPropertyBag::writeProperty(std::string_view key, const Variant& value, const Variant&) {
    Entry& e = slot(key);
    e.key = std::string(key);
    e.value = value;
    e.unreadable.clear();
}

void MemoryPropertyBag::putUnreadable(std::string_view key, std::string why) {
    Entry& e = slot(key);
    e.key = std::string(key);
    e.value = Variant();
    e.unreadable = std::move(why);
}

}  // namespace ryx
