#include "result_reader.h"

#include <algorithm>

#include "driver_room.h"

namespace ryx::odbc {
namespace {

// Rows a fetch: enough that the calls of the driver manager hardly count beside the copying.
constexpr size_t kBlockRows = 512;
// A row's slot in a column: the agency codes and names fit; a longer value is read in parts.
constexpr size_t kWidestSlot = 256;
constexpr size_t kNarrowestSlot = 16;
// The bytes of one part of a long value.
constexpr size_t kPartBytes = 64 * 1024;
// What a driver may allocate for a value it converts to text: a copy of it in another encoding,
// up to four bytes a character. Needs below a megabyte fit in the room made sure of for each
// block of the cursor; longer values are made sure of one by one.
constexpr size_t kConversionFactor = 4;
constexpr size_t kLongValueBytes = size_t{1} << 20;

// The slot of a column of `characters` characters (0 when the driver does not know): up to
// four bytes a character in UTF-8, and the closing NUL.
size_t slotFor(SQLULEN characters) {
    if (characters == 0 || characters > (kWidestSlot - 1) / 4) return kWidestSlot;
    return std::max(kNarrowestSlot, static_cast<size_t>(characters) * 4 + 1);
}

}  // namespace

ResultReader::ResultReader(const OdbcHandle& statement, Watchdog& watchdog,
                           SQLUINTEGER getDataExtensions)
    : statement_(statement),
      watchdog_(watchdog),
      rows_((getDataExtensions & SQL_GD_BLOCK) && (getDataExtensions & SQL_GD_BOUND) ? kBlockRows
                                                                                     : 1),
      bound_(getDataExtensions & SQL_GD_BOUND) {
    describe();
    bind();
}

void ResultReader::describe() {
    SQLSMALLINT count = 0;
    check(SQLNumResultCols(statement_.get(), &count), statement_);
    if (count <= 0) throw OdbcFailure("the query gives no columns");
    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c) {
        std::string name(256, '\0');
        SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        check(SQLDescribeCol(statement_.get(), c, reinterpret_cast<SQLCHAR*>(name.data()),
                             static_cast<SQLSMALLINT>(name.size()), &length, &type, &size, &digits,
                             &nullable),
              statement_);
        name.resize(
            std::min(static_cast<size_t>(std::max<SQLSMALLINT>(length, 0)), name.size() - 1));
        names_.push_back(std::move(name));
        columns_.push_back({slotFor(size), {}, {}});
    }
}

// Column-wise binding: each column's values of a block lie in one array, as the snapshot
// keeps them. Every value arrives as text, whatever the column's type.
void ResultReader::bind() {
    status_.assign(rows_, SQL_ROW_SUCCESS);
    SQLHSTMT st = statement_.get();
    check(SQLSetStmtAttr(st, SQL_ATTR_ROW_BIND_TYPE,
                         reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0),
          statement_);
    check(SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(rows_), 0),
          statement_);
    check(SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0), statement_);
    // Drivers that keep no status per row leave every row a success.
    SQLSetStmtAttr(st, SQL_ATTR_ROW_STATUS_PTR, status_.data(), 0);
    if (!bound_) return;
    for (SQLUSMALLINT c = 0; c < columns_.size(); ++c) {
        Column& column = columns_[c];
        column.values.resize(column.width * rows_);
        column.sizes.resize(rows_);
        check(SQLBindCol(st, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR, column.values.data(),
                         static_cast<SQLLEN>(column.width), column.sizes.data()),
              statement_);
    }
}

size_t ResultReader::readInto(records::SnapshotRecordSet& records,
                              const std::function<void()>& between) {
    const size_t before = records.recordCount();
    for (;;) {
        requireRoomForValues(0);
        const SQLRETURN fetched = watchdog_.run([this] { return SQLFetch(statement_.get()); });
        if (fetched == SQL_NO_DATA) return records.recordCount() - before;
        check(fetched, statement_);
        for (size_t row = 0; row < fetched_; ++row) {
            if (status_[row] == SQL_ROW_ERROR)
                throw OdbcFailure("record " + std::to_string(records.recordCount() + 1) +
                                  " cannot be read: " + statement_.reason());
            size_t bytes = 0;
            for (SQLUSMALLINT c = 0; c < columns_.size(); ++c)
                bytes += appendValue(records, c, row);
            longestRow_ = std::max(longestRow_, bytes);
        }
        between();
    }
}

// The driver converts each value of a row it fetches, and a value asked for in parts whole.
void ResultReader::requireRoomForValues(size_t size) const {
    const size_t bytes = kConversionFactor * std::max(size, longestValue_);
    if (bytes >= kLongValueBytes) requireRoomForDriver(bytes);
}

size_t ResultReader::appendValue(records::SnapshotRecordSet& records, SQLUSMALLINT column,
                                 size_t row) {
    if (!bound_) return appendInParts(records, column, 0);
    const Column& c = columns_[column];
    const SQLLEN size = c.sizes[row];
    if (size == SQL_NULL_DATA) {
        records.appendNull();
        return 0;
    }
    if (size >= 0 && static_cast<size_t>(size) < c.width) {
        records.append({c.values.data() + row * c.width, static_cast<size_t>(size)});
        return static_cast<size_t>(size);
    }
    // Longer than the slot: the whole value again, from the row's own position in the block.
    if (rows_ > 1)
        check(watchdog_.run([&] {
            return SQLSetPos(statement_.get(), static_cast<SQLSETPOSIROW>(row + 1), SQL_POSITION,
                             SQL_LOCK_NO_CHANGE);
        }),
              statement_);
    return appendInParts(records, column, size > 0 ? static_cast<size_t>(size) : 0);
}

// `size`: the value's length as the driver gave it, or 0 when it is not known.
size_t ResultReader::appendInParts(records::SnapshotRecordSet& records, SQLUSMALLINT column,
                                   size_t size) {
    part_.resize(kPartBytes);
    value_.clear();
    requireRoomForValues(size);
    for (;;) {
        SQLLEN got = 0;
        const SQLRETURN result = watchdog_.run([&] {
            return SQLGetData(statement_.get(), static_cast<SQLUSMALLINT>(column + 1), SQL_C_CHAR,
                              part_.data(), static_cast<SQLLEN>(part_.size()), &got);
        });
        if (result == SQL_NO_DATA) break;
        check(result, statement_);
        if (got == SQL_NULL_DATA) {
            records.appendNull();
            return 0;
        }
        // A part fills the buffer but for its closing NUL, unless it is the last.
        const bool more = got == SQL_NO_TOTAL || static_cast<size_t>(got) >= part_.size();
        value_.append(part_.data(), more ? part_.size() - 1 : static_cast<size_t>(got));
        if (result == SQL_SUCCESS) break;
    }
    records.append(value_);
    longestValue_ = std::max(longestValue_, value_.size());
    return value_.size();
}

}  // namespace ryx::odbc
