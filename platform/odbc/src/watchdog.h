// The time limit of a fill, kept whatever the driver does: a thread of its own waits for the
// limit and then cancels the statement's running call (SQLCancel, the one call ODBC lets another
// thread make on a statement). A driver that ignores its own query timeout, as the SQLite driver
// does, then ends the call with an error all the same.
#pragma once

#include <sql.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ryx::odbc {

class Watchdog {
  public:
    using Clock = std::chrono::steady_clock;

    // Watches `statement` until `deadline`; with no deadline (Clock::time_point::max()) it starts
    // no thread.
    Watchdog(SQLHSTMT statement, Clock::time_point deadline);
    ~Watchdog();  // stops the thread; the statement is never cancelled afterwards
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Runs one call of the driver on the statement, which the watchdog cancels should the limit
    // pass while it runs. No call starts once the limit has passed: the result is then SQL_ERROR.
    template <typename Call>
    SQLRETURN run(Call&& call) {
        if (!enter()) return SQL_ERROR;
        const SQLRETURN result = call();
        leave();
        return result;
    }
    // Whether the limit has passed, whether or not a call was cancelled.
    bool expired() const;

  private:
    bool enter();
    void leave();
    void watch();

    SQLHSTMT statement_;
    Clock::time_point deadline_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool inCall_ = false;      // a call of the driver runs on the statement
    bool cancelling_ = false;  // SQLCancel runs: no new call starts until it returns
    bool expired_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace ryx::odbc
