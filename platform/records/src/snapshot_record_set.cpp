#include "ryx/records/snapshot_record_set.h"

#include <algorithm>

#include "ryx/errors.h"
#include "ryx/property_bag.h"

namespace ryx::records {
namespace {

// Large enough that a million agencies fill a few dozen blocks, small enough that the spare
// room of the last one hardly counts. A longer value has a block of its own.
constexpr size_t kBlockBytes = size_t{1} << 20;
// A megabyte of value ends: a column of short or null values fills its blocks by count.
constexpr size_t kBlockValues = size_t{1} << 18;

}  // namespace

// ---- one column --------------------------------------------------------------------------

void SnapshotRecordSet::Column::append(std::string_view text) {
    Block& block = blockFor(text.size());
    block.text += text;
    block.ends.push_back(static_cast<uint32_t>(block.text.size()));
}

void SnapshotRecordSet::Column::appendNull() {
    Block& block = blockFor(0);
    block.ends.push_back(static_cast<uint32_t>(block.text.size()) | kNull);
}

size_t SnapshotRecordSet::Column::values() const {
    return blocks_.empty() ? 0 : blocks_.back().end();
}

// The block that takes a value of `length` bytes: the last one while the value fits in it, or
// while it is empty, and while it holds fewer values than a block takes.
SnapshotRecordSet::Column::Block& SnapshotRecordSet::Column::blockFor(size_t length) {
    if (blocks_.empty() || blocks_.back().ends.size() >= kBlockValues ||
        (!blocks_.back().text.empty() && blocks_.back().text.size() + length > kBlockBytes)) {
        Block next{{}, {}, values()};
        // After the first block the records are many: take each block's room at once.
        if (!blocks_.empty()) next.text.reserve(std::max(kBlockBytes, length));
        blocks_.push_back(std::move(next));
    }
    return blocks_.back();
}

void SnapshotRecordSet::Column::read(size_t first,
                                     std::span<std::optional<std::string_view>> values) const {
    const size_t last = first + values.size();
    for (size_t index = blockOf(first), record = first; record < last; ++index) {
        const Block& block = blocks_[index];
        const char* text = block.text.data();
        uint32_t begin = record == block.first ? 0 : block.ends[record - block.first - 1] & ~kNull;
        for (const size_t stop = std::min(block.end(), last); record < stop; ++record) {
            const uint32_t end = block.ends[record - block.first];
            if (end & kNull)
                values[record - first].reset();
            else
                values[record - first].emplace(text + begin, end - begin);
            begin = end & ~kNull;
        }
    }
}

// A block read apart keeps its text and its ends where they are, so that taking it costs the
// same however many records came before.
void SnapshotRecordSet::Column::adopt(Column&& more, size_t records) {
    for (Block& block : more.blocks_) {
        block.first += records;
        blocks_.push_back(std::move(block));
    }
    more.blocks_.clear();
}

// Only the spare room a growing block left is given back, so that a table read in many blocks
// takes little more memory than its text.
void SnapshotRecordSet::Column::trim() {
    auto trimmed = [](auto& grown) {
        if (grown.capacity() > grown.size() + grown.size() / 4) grown.shrink_to_fit();
    };
    for (Block& block : blocks_) {
        trimmed(block.text);
        trimmed(block.ends);
    }
}

// The block of a record: the one where the last reading began, or the next, or found by
// halving, so that reading the records in order never searches.
size_t SnapshotRecordSet::Column::blockOf(size_t record) const {
    auto holds = [&](size_t block) {
        return block < blocks_.size() && record >= blocks_[block].first &&
               record < blocks_[block].end();
    };
    if (!holds(lastBlock_) && !holds(++lastBlock_)) {
        const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), record,
                                            [](size_t r, const Block& b) { return r < b.first; });
        lastBlock_ = static_cast<size_t>(after - blocks_.begin()) - 1;
    }
    return lastBlock_;
}

// ---- the records -------------------------------------------------------------------------

SnapshotRecordSet::SnapshotRecordSet(std::vector<std::string> columns, std::string origin)
    : origin_(std::move(origin)) {
    if (columns.empty()) fail("the query gives no columns");
    for (std::string& name : columns)
        columns_.emplace_back(std::move(name));
}

// A value of 2 GiB or more, longer than SQLite ever gives, would need the null mark's bit.
void SnapshotRecordSet::append(std::string_view text) {
    if (text.size() >= size_t{1} << 31)
        fail("a value of " + std::to_string(text.size()) + " bytes is too long to hold");
    columns_[column_].append(text);
    valueAdded();
}

void SnapshotRecordSet::appendNull() {
    columns_[column_].appendNull();
    valueAdded();
}

void SnapshotRecordSet::valueAdded() {
    if (++column_ == columns_.size()) {
        column_ = 0;
        ++records_;
    }
}

void SnapshotRecordSet::adopt(SnapshotRecordSet&& more) {
    if (more.columns_.size() != columns_.size() || more.column_ != 0 || column_ != 0)
        fail("a block of records does not have the columns of the first");
    for (size_t column = 0; column < columns_.size(); ++column)
        columns_[column].adopt(std::move(more.columns_[column]), records_);
    records_ += more.records_;
    more.records_ = 0;
}

void SnapshotRecordSet::trim() {
    for (Column& column : columns_)
        column.trim();
}

void SnapshotRecordSet::take(std::unique_ptr<SnapshotRecordSet>& records,
                             std::unique_ptr<RecordBlock> block) {
    auto* snapshot = dynamic_cast<SnapshotBlock*>(block.get());
    if (!snapshot) throw DataSourceError("a fill gave a block this source did not read");
    if (!records)
        records = snapshot->release();
    else
        records->adopt(std::move(*snapshot->release()));
}

void SnapshotRecordSet::moveNext() {
    if (eof()) fail("there is no current record to move on from");
    ++position_;
}

std::optional<std::string> SnapshotRecordSet::field(std::string_view name) const {
    for (size_t column = 0; column < columns_.size(); ++column)
        if (columns_[column].name() == name || keysEqual(columns_[column].name(), name))
            return field(static_cast<int>(column));
    fail("the query gives no field named \"" + std::string(name) + "\"");
}

std::optional<std::string> SnapshotRecordSet::field(int position) const {
    if (eof() && position >= 0 && static_cast<size_t>(position) < columns_.size())
        fail("there is no current record");
    const std::optional<std::string_view> value = fieldAt(position_, position);
    if (!value) return std::nullopt;
    return std::string(*value);
}

size_t SnapshotRecordSet::readField(int position, size_t first,
                                    std::span<std::optional<std::string_view>> values) const {
    if (position < 0 || static_cast<size_t>(position) >= columns_.size() || first >= records_)
        failAt(first, position);
    const size_t count = std::min(values.size(), records_ - first);
    columns_[static_cast<size_t>(position)].read(first, values.first(count));
    return count;
}

void SnapshotRecordSet::failAt(size_t record, int position) const {
    if (position < 0 || static_cast<size_t>(position) >= columns_.size())
        fail("there is no field at position " + std::to_string(position) + " of " +
             std::to_string(columns_.size()));
    fail("there is no record " + std::to_string(record + 1) + " of " + std::to_string(records_));
}

void SnapshotRecordSet::fail(const std::string& what) const {
    throw DataSourceError("agency records of \"" + origin_ + "\": " + what);
}

}  // namespace ryx::records
