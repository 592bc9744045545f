/// \file
/// The rows of one query kept in memory, with a cursor over them: the record set that every
/// agency record source fills.
///
/// Each column keeps its values end to end in blocks of text of about a megabyte, each block with
/// the end of each of its values, their top bit marking a null value. A million agencies take a
/// few dozen allocations and little more memory than their text; no buffer that grows with the
/// whole table is ever copied to a larger one; and reading one column down all the records, as the
/// criterion text reads the codes, goes through that column's bytes alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/records.h"
#include "ryx/records_export.h"

namespace ryx::records {

/// The record set of a query as a snapshot in memory, column by column.
class RYX_RECORDS_EXPORT SnapshotRecordSet : public RecordSet {
  public:
    /// `origin` names where the rows came from, for error messages.
    SnapshotRecordSet(std::vector<std::string> columns, std::string origin);

    /// Appends the next value of the record being built, in column order: a text or a null.
    ///@{
    void append(std::string_view text);
    void appendNull();
    ///@}
    /// Appends the records of `more`, read by the same query, after these: its text moves over
    /// without being copied. DataSourceError when its columns are not these.
    void adopt(SnapshotRecordSet&& more);
    /// Gives back the room the text of each column grew beyond its values: a block is trimmed
    /// by the thread that read it, before the window's thread adopts it.
    void trim();
    /// Takes a block a fill of snapshots read (a SnapshotBlock) into `records`: the first block
    /// becomes the record set, each later one is adopted.
    static void take(std::unique_ptr<SnapshotRecordSet>& records,
                     std::unique_ptr<RecordBlock> block);

    bool eof() const override { return position_ >= records_; }
    bool bof() const override { return records_ == 0; }
    void moveFirst() override { position_ = 0; }
    void moveNext() override;
    /// Names match without regard to letter case, as the database's own column names do.
    std::optional<std::string> field(std::string_view name) const override;
    std::optional<std::string> field(int position) const override;
    size_t recordCount() const override { return records_; }
    size_t readField(int position, size_t first,
                     std::span<std::optional<std::string_view>> values) const override;

  private:
    class Column {
      public:
        explicit Column(std::string name) : name_(std::move(name)) {}
        const std::string& name() const { return name_; }
        void append(std::string_view text);
        void appendNull();
        // The values of the records from `first` on, as many as `values` holds.
        void read(size_t first, std::span<std::optional<std::string_view>> values) const;
        // Appends the values of `more` after the `records` values held.
        void adopt(Column&& more, size_t records);
        void trim();

      private:
        static constexpr uint32_t kNull = uint32_t{1} << 31;
        struct Block {
            std::string text;
            std::vector<uint32_t> ends;  // where each value ends in text, or'ed with kNull
            size_t first;                // the record of its first value
            size_t end() const { return first + ends.size(); }
        };
        size_t values() const;
        Block& blockFor(size_t length);
        size_t blockOf(size_t record) const;

        std::string name_;
        std::vector<Block> blocks_;
        mutable size_t lastBlock_ = 0;  // where the last reading began
    };

    void valueAdded();
    [[noreturn]] void failAt(size_t record, int position) const;
    [[noreturn]] void fail(const std::string& what) const;

    std::vector<Column> columns_;
    std::string origin_;
    size_t column_ = 0;   // of the record being built
    size_t records_ = 0;  // complete records
    size_t position_ = 0;
};

/// The rows a fill of a snapshot source has read: the records of one block, to be taken by
/// SnapshotRecordSet::take.
class RYX_RECORDS_EXPORT SnapshotBlock final : public RecordBlock {
  public:
    /// A block of the records a fill read, trimmed.
    explicit SnapshotBlock(std::unique_ptr<SnapshotRecordSet> records)
        : records_(std::move(records)) {
        records_->trim();
    }
    size_t recordCount() const override { return records_->recordCount(); }
    /// The records, handed over.
    std::unique_ptr<SnapshotRecordSet> release() { return std::move(records_); }

  private:
    std::unique_ptr<SnapshotRecordSet> records_;
};

}  // namespace ryx::records
