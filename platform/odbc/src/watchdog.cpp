#include "watchdog.h"

#include <sqlext.h>

namespace ryx::odbc {

Watchdog::Watchdog(SQLHSTMT statement, Clock::time_point deadline)
    : statement_(statement), deadline_(deadline) {
    if (deadline_ != Clock::time_point::max()) thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool Watchdog::expired() const {
    std::lock_guard lock(mutex_);
    return expired_ || Clock::now() >= deadline_;
}

bool Watchdog::enter() {
    std::lock_guard lock(mutex_);
    if (expired_ || Clock::now() >= deadline_) return false;
    inCall_ = true;
    return true;
}

// A cancel that reaches the driver as the call returns must end before the next call starts:
// SQLCancel on a statement that no call runs on acts on the statement itself.
void Watchdog::leave() {
    std::unique_lock lock(mutex_);
    inCall_ = false;
    changed_.wait(lock, [this] { return !cancelling_; });
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    if (changed_.wait_until(lock, deadline_, [this] { return stopping_; })) return;
    expired_ = true;
    if (!inCall_) return;
    cancelling_ = true;
    lock.unlock();
    SQLCancel(statement_);
    lock.lock();
    cancelling_ = false;
    changed_.notify_all();
}

}  // namespace ryx::odbc
