/// \file
/// The agency table's record source over an SQLite database file.
///
/// The file named by the database name is opened read-only and is never created: a wrong name
/// is an error, not a new empty database. A refresh runs the record source query once and keeps
/// its rows in memory, so the record set is a snapshot of the table as it was at the refresh,
/// whatever changes in the file afterwards, and no lock on the file is held between refreshes.
///
/// Nothing is written beside the file either. A database in WAL mode that no connection has
/// open (no -wal or -shm file beside it) is read as a file that does not change, so that no
/// -wal or -shm is made, and a folder that cannot be written is no obstacle; should a writer
/// change the file during the read, the read is made again. One that another connection has
/// open is read through its -wal and -shm as they are, the writer's commits included.
///
/// The connect text (";pwd=..." in the agency control's design) is kept as given: a plain SQLite
/// file has no password, so the password part is not used.
///
/// A refresh is bounded in time: a query that runs longer than the fill time limit (a view over
/// an endless recursive query, say) is stopped and reported as a DataSourceError.
///
/// A refresh opens the file, runs the query and takes the snapshot, positioned on its first
/// record. It fails with a DataSourceError naming the file and SQLite's reason when the file
/// cannot be opened or read (missing, not a database, no such table or column, locked by a
/// writer), when it is no regular file (a pipe or a device, refused before anything waits on
/// it), when the query runs past the fill time limit, or when its records do not fit in memory;
/// a failed refresh leaves no record set open. The name is a file name, never a URI nor SQLite's
/// in-memory database: ":memory:" is the file of that name. A fill reads the same a block at a
/// time, the time limit counting from its first block; cancelled, its query stops at once.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "ryx/records/snapshot_record_source.h"
#include "ryx/sqlite_export.h"

/// The agency table read from an SQLite file.
namespace ryx::sqlite {

/// How long a refresh may run before it gives up, unless the host sets another limit.
inline constexpr std::chrono::milliseconds kDefaultFillTimeLimit{5000};

/// The agency table's record source over an SQLite file.
class RYX_SQLITE_EXPORT SqliteRecordSource : public records::SnapshotRecordSource {
  public:
    /// A source of the design's query, with no database named yet.
    explicit SqliteRecordSource(const DataSourceDesign& design);
    ~SqliteRecordSource() override;

    const std::string& name() const { return name_; }        ///< the design's name
    const std::string& connect() const { return connect_; }  ///< the design's connect text

    /// How long a refresh may run, from opening the file to the last record; a host that knows
    /// its tables to be slow to read sets more. Zero or less stops every query at once.
    ///@{
    std::chrono::milliseconds fillTimeLimit() const { return fillTimeLimit_; }
    void setFillTimeLimit(std::chrono::milliseconds limit) { fillTimeLimit_ = limit; }
    ///@}

  protected:
    /// A fill of the file, a block of the query's rows at a time.
    std::unique_ptr<RecordFill> makeFill() override;

  private:
    std::string name_, connect_;
    std::chrono::milliseconds fillTimeLimit_ = kDefaultFillTimeLimit;
};

/// Creates the record sources of a form's controls over SQLite files, with the default fill
/// time limit; suitable for Form::setRecordSourceFactory. A host that wants another limit
/// passes a factory of its own that calls setFillTimeLimit on each source it makes.
RYX_SQLITE_EXPORT std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design);

}  // namespace ryx::sqlite
