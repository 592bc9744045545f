#include "ryx/postgresql/postgres_record_source.h"

#include <optional>

#include "byte_order_query.h"
#include "connect_settings.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "ryx/records/missing_record_source.h"
#include "ryx/records/snapshot_record_set.h"
#include "server_session.h"

namespace ryx::postgresql {
namespace {

using records::ConnectionString;
using records::SnapshotRecordSet;

// Rows a block of the cursor: enough that the round trips hardly count, few enough that libpq's
// copy of a block stays small beside the snapshot.
constexpr int kBlockRows = 10000;
const std::string kFetch = "FETCH FORWARD " + std::to_string(kBlockRows) + " FROM ryx_agencies";

std::vector<std::string> columnNames(const PGresult* block) {
    std::vector<std::string> names;
    for (int c = 0; c < PQnfields(block); ++c)
        names.emplace_back(PQfname(block, c));
    return names;
}

void append(SnapshotRecordSet& records, const PGresult* block) {
    const int rows = PQntuples(block), columns = PQnfields(block);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(block, r, c))
                records.appendNull();
            else
                records.append(
                    {PQgetvalue(block, r, c), static_cast<size_t>(PQgetlength(block, r, c))});
        }
    }
}

// Whether the database's own collation compares text byte by byte already: its query is then
// run as it is, so that an index on the codes serves its order (an explicit COLLATE "C" is
// another collation to the planner, and would sort the whole table first).
bool databaseSortsByByte(ServerSession& session, ServerSession::Clock::time_point deadline) {
    std::string sql = "SELECT datcollate IN ('C', 'POSIX')";
    if (session.serverVersion() >= 150000) sql += " AND datlocprovider = 'c'";
    session.send(sql + " FROM pg_database WHERE datname = current_database()");
    const Result answer = session.receive(deadline);
    return answer && PQntuples(answer.get()) == 1 && *PQgetvalue(answer.get(), 0, 0) == 't';
}

// The rows of the query through a cursor in a read-only transaction: the transaction, the
// cursor and its first block go in one round trip, and each later block is asked for before
// the one at hand is copied, so that the server reads on while the client copies.
std::unique_ptr<SnapshotRecordSet> readRows(ServerSession& session, const std::string& query,
                                            const std::string& shown,
                                            ServerSession::Clock::time_point deadline) {
    const std::string ordered = databaseSortsByByte(session, deadline) ? query : inByteOrder(query);
    session.send("BEGIN TRANSACTION READ ONLY; DECLARE ryx_agencies NO SCROLL CURSOR FOR " +
                 ordered + "\n;" + kFetch);
    Result block = session.receive(deadline);
    if (!block) throw ServerFailure("the query gives no rows");
    auto records = std::make_unique<SnapshotRecordSet>(columnNames(block.get()), shown);
    for (;;) {
        const bool last = PQntuples(block.get()) < kBlockRows;
        if (!last) session.send(kFetch);
        append(*records, block.get());
        if (last) return records;
        block = session.receive(deadline);
        if (!block) throw ServerFailure("the cursor gives no rows");
    }
}

}  // namespace

PostgresRecordSource::PostgresRecordSource(const DataSourceDesign& design)
    : connect_(design.connect), query_(design.recordSource) {}

PostgresRecordSource::~PostgresRecordSource() = default;

void PostgresRecordSource::refresh() {
    records_.reset();
    if (database_.empty())
        throw DataSourceError("cannot connect to the agency database: no database name is set");
    const std::string shown = ConnectionString::describe(database_);
    // The reason may repeat parts of the text as libpq read it: it ends where a password would
    // begin.
    auto failure = [&shown](std::string_view doing, std::string_view reason) {
        return DataSourceError("cannot " + std::string(doing) + " the agency database \"" + shown +
                               "\": " + ConnectionString::cutAtPassword(reason));
    };
    if (database_.find('\0') != std::string::npos)
        throw failure("connect to", "the connection text holds a NUL character");

    std::optional<ConnectSettings> settings;
    try {
        settings.emplace(database_, connect_);
    } catch (const DataSourceError& e) {
        throw failure("connect to", e.what());
    }
    const char* doing = "connect to";
    try {
        ServerSession session(*settings);
        doing = "read";
        const auto limit = settings->statementTimeout();
        const auto deadline = limit.count() > 0 ? ServerSession::Clock::now() + limit
                                                : ServerSession::Clock::time_point::max();
        records_ = readRows(session, query_, shown, deadline);
    } catch (const ServerFailure& e) {
        if (e.timeUp())
            throw failure(doing, "the query and the reading of its rows took longer than " +
                                     settings->statementTimeoutText() +
                                     " (statement_timeout) and were stopped");
        throw failure(doing, settings->scrubbed(e.what()));
    }
}

RecordSet& PostgresRecordSource::recordset() {
    if (!records_) throw records::noRecordsOpen(ConnectionString::describe(database_));
    return *records_;
}

std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design) {
    return std::make_unique<PostgresRecordSource>(design);
}

}  // namespace ryx::postgresql
