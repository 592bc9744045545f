// Reads the result of an executed query into a snapshot: a block of rows a fetch into bound
// column arrays where the driver allows it, and a value longer than its column's slot in parts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "odbc_handle.h"
#include "ryx/records/snapshot_record_set.h"
#include "watchdog.h"

namespace ryx::odbc {

class ResultReader {
  public:
    // `getDataExtensions` is the driver's SQL_GETDATA_EXTENSIONS: a driver that can read a
    // long value of any row of a block fetches blocks, any other one row at a time. The calls
    // that read rows run under `watchdog`. OdbcFailure when the result cannot be described or
    // bound.
    ResultReader(const OdbcHandle& statement, Watchdog& watchdog, SQLUINTEGER getDataExtensions);

    const std::vector<std::string>& columnNames() const { return names_; }
    // The bytes of the longest row read so far, its values together.
    size_t longestRow() const { return longestRow_; }
    // Appends every row of the result to `records`, calling `between` after each fetch (it may
    // throw to stop the reading), and gives the number of rows. OdbcFailure when a fetch fails.
    // Another result of the same columns may be read next on the statement, once the statement
    // has run again.
    size_t readInto(records::SnapshotRecordSet& records, const std::function<void()>& between);

  private:
    struct Column {
        size_t width = 0;           // bytes of a row's slot, with the closing NUL
        std::vector<char> values;   // rows_ slots
        std::vector<SQLLEN> sizes;  // the length of each row's value, or SQL_NULL_DATA
    };
    void describe();
    void bind();
    // OdbcFailure unless the driver has room to convert a value of `size` bytes, or of the
    // longest value read so far.
    void requireRoomForValues(size_t size) const;
    // Each gives the bytes of the value appended.
    size_t appendValue(records::SnapshotRecordSet& records, SQLUSMALLINT column, size_t row);
    size_t appendInParts(records::SnapshotRecordSet& records, SQLUSMALLINT column, size_t size);

    const OdbcHandle& statement_;
    Watchdog& watchdog_;
    size_t rows_;  // rows a fetch
    bool bound_;   // values arrive in bound arrays, long ones in parts; otherwise all in parts
    std::vector<std::string> names_;
    std::vector<Column> columns_;
    std::vector<SQLUSMALLINT> status_;
    SQLULEN fetched_ = 0;
    std::string part_, value_;  // a long value, part by part
    size_t longestValue_ = 0, longestRow_ = 0;
};

}  // namespace ryx::odbc
