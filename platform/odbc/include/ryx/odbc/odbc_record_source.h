/// \file
/// The agency table's record source over ODBC: a database server (PostgreSQL, ...) or any
/// other database that an ODBC driver reaches, named by a connection string such as
/// "Driver={PostgreSQL Unicode};Servername=db1;Database=office;Uid=clerk" or "DSN=office".
///
/// A refresh connects, runs the record source query once, reads its rows into memory and
/// closes the connection: the record set is a snapshot of the table as it was at the refresh,
/// and nothing is held on the server between refreshes. The connection is read-only where the
/// driver has a setting for it.
///
/// From PostgreSQL the rows come through a cursor of the source's own, in a read-only
/// transaction, 10,000 rows a block, so that the driver holds no more than a block beside the
/// snapshot; Fetch= in the connection string sets another block (1 to 1,000,000 rows). The
/// driver's own cursor (UseDeclareFetch=1) is never used, whatever the string says: the driver
/// crashes the process when the connection drops in the middle of one of its blocks, where the
/// source's cursor gives a DataSourceError.
///
/// The connection string may hold two keys of this source, taken out before the driver sees
/// it: LoginTimeout, the seconds to wait for the server to accept the connection, and
/// QueryTimeout, the seconds the query and the reading of its rows may take (5 each; 0 waits as
/// long as it takes). The QueryTimeout is kept whatever the driver does: a thread of the refresh
/// cancels the driver's running call when the time is up (the SQLite driver keeps no time limit
/// of its own). The SQLite driver waits 250 ms for another program's write (its Timeout= key, in
/// milliseconds, changes that), and a name that is no regular file is refused before it opens. The
/// connect text of the design (";pwd=...") gives the password when the connection string has none
/// of its own. No message shows a password: it reads "Pwd=***". A string that names its driver
/// twice (two DRIVER= keys, or DRIVER= with DSN=) is refused, since the driver manager and this
/// source could read different drivers from it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ryx/odbc_export.h"
#include "ryx/records.h"

namespace ryx::records {
class SnapshotRecordSet;
}

/// The agency table read through ODBC.
namespace ryx::odbc {

/// The agency table's record source over ODBC.
class RYX_ODBC_EXPORT OdbcRecordSource : public RecordSource {
  public:
    /// A source of the design's query and connect text, with no connection string named yet.
    explicit OdbcRecordSource(const DataSourceDesign& design);
    ~OdbcRecordSource() override;
    OdbcRecordSource(const OdbcRecordSource&) = delete;
    OdbcRecordSource& operator=(const OdbcRecordSource&) = delete;

    void setDatabaseName(std::string_view name) override { database_ = name; }
    std::string databaseName() const override { return database_; }
    std::string recordSource() const override { return query_; }
    /// Connects, runs the query and takes the snapshot, positioned on its first record.
    /// DataSourceError naming the connection string (passwords masked) and the driver's reason
    /// when the driver is missing, the server cannot be reached or refuses the login, the
    /// query fails or runs out of time, or the server stops in the middle of the reading; when
    /// the string names its driver twice or a key of this source is no number. A failed refresh
    /// leaves no record set open.
    void refresh() override;
    /// The snapshot of the last refresh; DataSourceError when none is open.
    RecordSet& recordset() override;

  private:
    std::string connect_, query_, database_;
    std::unique_ptr<records::SnapshotRecordSet> records_;
};

/// Creates the record sources of a form's controls over ODBC; suitable for
/// Form::setRecordSourceFactory.
RYX_ODBC_EXPORT std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design);

}  // namespace ryx::odbc
