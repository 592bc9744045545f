#include "postgres_fill.h"

#include <new>
#include <stdexcept>

#include "byte_order_query.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "ryx/records/snapshot_record_set.h"
#include "shown_name.h"

namespace ryx::postgresql {
namespace {

using records::ConnectionString;
using records::SnapshotRecordSet;

// Rows a block of the cursor: enough that the round trips hardly count, few enough that libpq's
// copy of a block stays small beside the snapshot. The first block is smaller, so that the
// list shows its first rows at once.
constexpr int kFirstBlockRows = 1000;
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
// another collation to the planner, and would sort the whole table first). C and POSIX compare
// bytes; C.UTF-8 compares code points, which in UTF-8 is the same order.
bool databaseSortsByByte(ServerSession& session, ServerSession::Clock::time_point deadline) {
    std::string sql =
        "SELECT (datcollate IN ('C', 'POSIX') OR (encoding = pg_char_to_encoding('UTF8') AND "
        "datcollate IN ('C.UTF-8', 'C.utf8')))";
    if (session.serverVersion() >= 150000) sql += " AND datlocprovider = 'c'";
    session.send(sql + " FROM pg_database WHERE datname = current_database()");
    const Result answer = session.receive(deadline);
    return answer && PQntuples(answer.get()) == 1 && *PQgetvalue(answer.get(), 0, 0) == 't';
}

}  // namespace

PostgresFill::PostgresFill(std::string database, std::string connect, std::string query)
    : database_(std::move(database)),
      connect_(std::move(connect)),
      query_(std::move(query)),
      shown_(ConnectionString::describe(database_)) {}

PostgresFill::~PostgresFill() = default;

DataSourceError PostgresFill::failure(std::string_view doing, std::string_view reason) const {
    // The reason may repeat parts of the text as libpq read it: it ends where a password would
    // begin, and no part of the text the name as shown hides is quoted.
    return DataSourceError(
        "cannot " + std::string(doing) + " the agency database \"" + shown_ +
        "\": " + hideHiddenParts(ConnectionString::cutAtPassword(reason), database_, shown_));
}

std::unique_ptr<RecordBlock> PostgresFill::next() {
    if (done_) return nullptr;
    const char* doing = session_ ? "read" : "connect to";
    try {
        if (!session_) {
            begin();
            doing = "read";
        }
        return readBlock();
    } catch (const ServerFailure& e) {
        done_ = true;
        session_.reset();
        if (e.timeUp())
            throw failure(doing, "the query and the reading of its rows took longer than " +
                                     settings_->statementTimeoutText() +
                                     " (statement_timeout) and were stopped");
        throw failure(doing, settings_->scrubbed(e.what()));
    } catch (const std::bad_alloc&) {
        throw outOfMemory();
    } catch (const std::length_error&) {
        throw outOfMemory();
    } catch (...) {
        done_ = true;
        session_.reset();
        throw;
    }
}

// The block being copied has gone with the unwinding already, and the connection goes now; the
// blocks taken before go with the fill's error.
DataSourceError PostgresFill::outOfMemory() {
    done_ = true;
    session_.reset();
    return failure("read", "its records do not fit in memory");
}

// Connects, and sends the transaction, the cursor and its first block in one round trip.
void PostgresFill::begin() {
    if (database_.empty())
        throw DataSourceError("cannot connect to the agency database: no database name is set");
    if (database_.find('\0') != std::string::npos)
        throw failure("connect to", "the connection text holds a NUL character");
    try {
        settings_.emplace(database_, connect_);
    } catch (const DataSourceError& e) {
        throw failure("connect to", e.what());
    }
    session_ = std::make_unique<ServerSession>(*settings_, &cancelled_);
    const auto limit = settings_->statementTimeout();
    deadline_ = limit.count() > 0 ? ServerSession::Clock::now() + limit
                                  : ServerSession::Clock::time_point::max();
    const std::string ordered =
        databaseSortsByByte(*session_, deadline_) ? query_ : inByteOrder(query_);
    session_->send("BEGIN TRANSACTION READ ONLY; DECLARE ryx_agencies NO SCROLL CURSOR FOR " +
                   ordered + "\n;FETCH FORWARD " + std::to_string(kFirstBlockRows) +
                   " FROM ryx_agencies");
    asked_ = kFirstBlockRows;
}

// The block asked for last; the next one is asked for before this one is copied, so that the
// server reads on while the client copies.
std::unique_ptr<RecordBlock> PostgresFill::readBlock() {
    Result block = session_->receive(deadline_);
    if (!block)
        throw ServerFailure(names_.empty() ? "the query gives no rows"
                                           : "the cursor gives no rows");
    if (names_.empty()) names_ = columnNames(block.get());
    const bool last = PQntuples(block.get()) < asked_;
    if (!last) {
        session_->send(kFetch);
        asked_ = kBlockRows;
    }
    auto records = std::make_unique<SnapshotRecordSet>(names_, shown_);
    append(*records, block.get());
    if (last) {
        done_ = true;
        session_.reset();
    }
    return std::make_unique<records::SnapshotBlock>(std::move(records));
}

}  // namespace ryx::postgresql
