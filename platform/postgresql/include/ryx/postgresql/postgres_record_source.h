/// \file
/// The agency table's record source on a PostgreSQL server through libpq, the server's own
/// client library, named by a URI ("postgresql://clerk@db1/office", "postgres://...") or by
/// libpq's key=value text ("host=db1 dbname=office user=clerk").
///
/// A refresh connects, reads the rows of the record source query into memory and closes the
/// connection: the record set is a snapshot of the table as it was at the refresh, and nothing
/// is held on the server between refreshes. The rows come through a cursor in a read-only
/// transaction, 10,000 rows a block, the next block on its way while one is copied. The codes
/// come in the order an SQLite file gives, byte by byte: in a database made with another
/// collation than C, the columns of the query's closing ORDER BY are compared COLLATE "C" (the
/// server then sorts the table, unless the column itself is declared COLLATE "C" and indexed).
/// Every value arrives as UTF-8 text, whatever the client encoding of the environment.
///
/// Two limits bound a refresh, each 5 seconds unless the text sets its own: connect_timeout
/// (for the whole connection: the lookups of the host names and every host of a list together)
/// and statement_timeout (given as libpq's
/// options='-c statement_timeout=30s'), which bounds the query and the reading of its rows as a
/// whole: the server stops each statement at the limit, and the source stops waiting for a
/// server that no longer answers. 0 waits as long as it takes. The connect text of the design
/// (";pwd=...") gives the password when the text has none of its own. No message shows a
/// password: it reads "password=***", or "clerk:***@" in a URI, and libpq reads every name shown
/// again so that none shows a value it would take as a password.
///
/// A refresh connects, runs the query and takes the snapshot, positioned on its first record. It
/// fails with a DataSourceError naming the database (passwords masked) and the reason of libpq
/// or the server when the text cannot be read, the server cannot be reached or refuses the
/// login, the query fails or runs out of time, or the server stops in the middle of the reading;
/// a failed refresh leaves no record set open. A fill reads the same a block of the cursor at a
/// time; cancelled, its wait for the server ends within moments, a connection attempt included.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ryx/postgresql_export.h"
#include "ryx/records/snapshot_record_source.h"

/// The agency table read from PostgreSQL through libpq.
namespace ryx::postgresql {

/// The agency table's record source on a PostgreSQL server.
class RYX_POSTGRESQL_EXPORT PostgresRecordSource : public records::SnapshotRecordSource {
  public:
    /// A source of the design's query and connect text, with no database named yet.
    explicit PostgresRecordSource(const DataSourceDesign& design);
    ~PostgresRecordSource() override;

  protected:
    /// A fill of the server's table, a block of the cursor at a time.
    std::unique_ptr<RecordFill> makeFill() override;

  private:
    std::string connect_;
};

/// Creates the record sources of a form's controls on PostgreSQL; suitable for
/// Form::setRecordSourceFactory.
RYX_POSTGRESQL_EXPORT std::unique_ptr<RecordSource> makeRecordSource(
    const DataSourceDesign& design);

}  // namespace ryx::postgresql
