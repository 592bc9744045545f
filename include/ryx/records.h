/// \file
/// The agency table as a control reads it: a record-set source over a database and the records
/// it gives.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ryx/core_export.h"

namespace ryx {

/// The current record of an agency query, and the moves through it.
class RYX_CORE_EXPORT RecordSet {
  public:
    virtual ~RecordSet() = default;
    virtual bool eof() const = 0;  ///< past the last record (at once when empty)
    virtual bool bof() const = 0;  ///< before the first record (an empty set is at both ends)
    virtual void moveFirst() = 0;  ///< to the first record
    virtual void moveNext() = 0;   ///< to the next record
    /// The current record's value of a field, by name or by position from 0; std::nullopt for
    /// a null value.
    ///@{
    virtual std::optional<std::string> field(std::string_view name) const = 0;
    virtual std::optional<std::string> field(int position) const = 0;
    ///@}

    /// Reading without moving or copying, as every record set of the agency source is a snapshot
    /// held in memory: the number of records, and field `position` of the records from `first`
    /// on into `values`, as many as it holds and there are; returns how many.
    /// The views stay valid until the source is refreshed again; std::nullopt for a null value.
    /// DataSourceError for a position out of range, or when there is no record `first`.
    ///@{
    virtual size_t recordCount() const = 0;
    virtual size_t readField(int position, size_t first,
                             std::span<std::optional<std::string_view>> values) const = 0;
    ///@}
    /// One field of one record, read as above.
    std::optional<std::string_view> fieldAt(size_t record, int position) const {
        std::optional<std::string_view> value;
        readField(position, record, {&value, 1});
        return value;
    }
};

/// Rows a fill has read that are not yet part of the record set; only the source that read them
/// knows their shape.
class RYX_CORE_EXPORT RecordBlock {
  public:
    virtual ~RecordBlock() = default;
    virtual size_t recordCount() const = 0;  ///< how many records the block holds
};

/// The reading part of a fill, made to run on a thread of its own: it opens the database, runs
/// the query and reads its rows a block at a time. Its blocks go back to the source that made it
/// (RecordSource::takeBlock) on the control's thread.
class RYX_CORE_EXPORT RecordFill {
  public:
    virtual ~RecordFill() = default;
    /// The next rows read, or nullptr once every row is read; the first call opens the database
    /// and runs the query. DataSourceError on failure, as refresh() reports it. Called on one
    /// thread at a time.
    virtual std::unique_ptr<RecordBlock> next() = 0;
    /// Asks a next() running on another thread to end soon (it then ends with an error or the
    /// rows it has); callable from any thread, any number of times.
    virtual void cancel() {}
};

/// A record-set source over a database file, as the agency control's design sets it up.
class RYX_CORE_EXPORT RecordSource {
  public:
    virtual ~RecordSource() = default;
    /// The database to read: a file name, or whatever names a database to the source.
    ///@{
    virtual void setDatabaseName(std::string_view name) = 0;
    virtual std::string databaseName() const = 0;
    ///@}
    virtual std::string recordSource() const = 0;  ///< the query of the design
    /// Opens the named database, runs the record source and leaves the record set on its first
    /// record; DataSourceError on failure.
    virtual void refresh() = 0;
    /// The record set of the last refresh; DataSourceError when none is open.
    virtual RecordSet& recordset() = 0;

    /// The same refresh a block at a time: the record set is closed from here until the fill's
    /// first block is taken, and each block taken appends its records to it. The fill runs
    /// anywhere; takeBlock runs on the control's thread. The source must outlive its fill. The
    /// default reads the whole record set with refresh() as the fill's one block.
    ///@{
    virtual std::unique_ptr<RecordFill> startFill();
    virtual void takeBlock(std::unique_ptr<RecordBlock> block);
    ///@}
    /// Closes the record set after a fill that failed: the rows taken so far are dropped. The
    /// default does nothing, as a refresh that fails opens none.
    virtual void closeRecords() {}
};

/// The design of a record-set source: what the control passes to the data-source component.
struct DataSourceDesign {
    std::string_view name;          ///< its name in the design ("DatAgMast")
    std::string_view connect;       ///< the connect text (";pwd=...")
    std::string_view recordSource;  ///< the query that gives the records
};

}  // namespace ryx
