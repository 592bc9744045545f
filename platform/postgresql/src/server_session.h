// One connection to the server for one refresh, made and spoken to without blocking so that
// every wait for the server is bounded and can be cancelled: a server that takes the connection
// and never answers, or stops answering in the middle of a reading, ends it with a ServerFailure
// at the deadline or soon after a cancel, never a hang.
#pragma once

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "connect_settings.h"

namespace ryx::postgresql {

// A failure of libpq or the server, with its reason on one line.
class ServerFailure : public std::runtime_error {
  public:
    explicit ServerFailure(const std::string& reason, bool timeUp = false)
        : std::runtime_error(reason), timeUp_(timeUp) {}
    // The time limit passed: the deadline, or the server's statement_timeout.
    bool timeUp() const { return timeUp_; }

  private:
    bool timeUp_;
};

struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

class ServerSession {
  public:
    using Clock = std::chrono::steady_clock;

    // Connects, within the settings' connect_timeout for the whole connection (every host of a
    // list together); ServerFailure with libpq's reason, at the limit, or soon after `cancelled`
    // (null for none) is set from any thread. The flag then goes on ending each wait for the
    // server.
    ServerSession(const ConnectSettings& settings, const std::atomic<bool>* cancelled);
    ~ServerSession();  // closes the connection; the server ends any transaction left open
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    // The server's version as libpq gives it: 150004 for 15.4.
    int serverVersion() const { return PQserverVersion(connection_); }
    // Sends SQL text (one or more statements) without waiting for its results.
    void send(const std::string& sql);
    // Sends one statement whose $1, $2, ... take `parameters` as texts, each of the type the
    // server infers from where it stands, without waiting for its result.
    void send(const std::string& sql, const std::vector<std::string>& parameters);
    // Waits for the results of the text sent last and gives the last one with rows (null when
    // none has rows). ServerFailure when a statement fails, the connection drops or `deadline`
    // passes first.
    Result receive(Clock::time_point deadline);

  private:
    void connect(const ConnectSettings& settings);
    // Waits until the socket is ready for `events` (POLLIN, POLLOUT), the connection ends, the
    // deadline passes (a ServerFailure of `timeUp`) or the flag is set.
    void waitFor(short events, Clock::time_point deadline, const ServerFailure& timeUp);
    [[noreturn]] void failWith(const PGresult* result);

    PGconn* connection_ = nullptr;
    const std::atomic<bool>* cancelled_;
};

}  // namespace ryx::postgresql
