// The reading of the agency table from PostgreSQL a block of the cursor at a time, on whatever
// thread runs it.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "connect_settings.h"
#include "ryx/errors.h"
#include "ryx/records.h"
#include "server_session.h"

namespace ryx::postgresql {

// One fill of the agency table from the server: it connects and runs the query on its first
// block, and fetches on at each next one, statement_timeout counting from the first.
class PostgresFill final : public RecordFill {
  public:
    PostgresFill(std::string database, std::string connect, std::string query);
    ~PostgresFill() override;
    std::unique_ptr<RecordBlock> next() override;
    void cancel() override { cancelled_.store(true, std::memory_order_relaxed); }

  private:
    void begin();
    std::unique_ptr<RecordBlock> readBlock();
    DataSourceError failure(std::string_view doing, std::string_view reason) const;
    DataSourceError outOfMemory();

    std::string database_, connect_, query_, shown_;
    std::optional<ConnectSettings> settings_;
    std::unique_ptr<ServerSession> session_;
    ServerSession::Clock::time_point deadline_;
    std::vector<std::string> names_;
    std::atomic<bool> cancelled_{false};
    int asked_ = 0;  // rows the block on its way was asked for
    bool done_ = false;
};

}  // namespace ryx::postgresql
