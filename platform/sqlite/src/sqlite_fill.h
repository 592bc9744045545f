// The reading of the agency table from an SQLite file a block at a time, on whatever thread
// runs it.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "ryx/records.h"

namespace ryx::sqlite {

// When a query must stop: at its deadline, or as soon as its fill is cancelled.
struct Watch {
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> cancelled{false};
};

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// One fill of the agency table from the file: it opens the file and runs the query on its
// first block, and reads on at each next block, the time limit counting from the first.
class SqliteFill final : public RecordFill {
  public:
    SqliteFill(std::string database, std::string query, std::chrono::milliseconds limit);
    ~SqliteFill() override;
    std::unique_ptr<RecordBlock> next() override;
    void cancel() override { watch_.cancelled.store(true, std::memory_order_relaxed); }

  private:
    std::unique_ptr<RecordBlock> begin();
    std::unique_ptr<RecordBlock> readBlock(size_t most);
    void openFile(bool immutable);
    void close();

    std::string database_, query_, shown_;
    std::chrono::milliseconds limit_;
    Watch watch_;
    Database db_;
    Statement statement_;
    bool started_ = false;
    bool done_ = false;
};

}  // namespace ryx::sqlite
