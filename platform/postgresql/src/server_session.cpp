#include "server_session.h"

#include <poll.h>

#include <cerrno>
#include <cstring>

namespace ryx::postgresql {
namespace {

// libpq's messages run over several lines ("server closed the connection
// unexpectedly\n\tThis probably means..."): one line of them, without the closing newline.
std::string oneLine(std::string_view message) {
    std::string line;
    bool blank = false;
    for (char c : message) {
        if (c == '\n' || c == '\t' || c == '\r' || c == ' ') {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

// The server's own SQLSTATE for a cancelled statement; statement_timeout cancels so.
constexpr std::string_view kQueryCanceled = "57014";

}  // namespace

ServerSession::ServerSession(const ConnectSettings& settings)
    : connection_(PQconnectdbParams(settings.keywords(), settings.values(), 0)) {
    if (!connection_) throw ServerFailure("libpq has no memory for a connection");
    if (PQstatus(connection_) != CONNECTION_OK) {
        const std::string reason = oneLine(PQerrorMessage(connection_));
        PQfinish(connection_);
        throw ServerFailure(reason);
    }
}

ServerSession::~ServerSession() {
    PQfinish(connection_);
}

void ServerSession::send(const std::string& sql) {
    if (!PQsendQuery(connection_, sql.c_str()))
        throw ServerFailure(oneLine(PQerrorMessage(connection_)));
}

void ServerSession::send(const std::string& sql, const std::vector<std::string>& parameters) {
    std::vector<const char*> values;
    for (const std::string& p : parameters)
        values.push_back(p.c_str());
    if (!PQsendQueryParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                           values.data(), nullptr, nullptr, 0))
        throw ServerFailure(oneLine(PQerrorMessage(connection_)));
}

Result ServerSession::receive(Clock::time_point deadline) {
    Result rows;
    for (;;) {
        while (PQisBusy(connection_)) {
            waitForInput(deadline);
            if (!PQconsumeInput(connection_))
                throw ServerFailure(oneLine(PQerrorMessage(connection_)));
        }
        Result result(PQgetResult(connection_));
        if (!result) return rows;
        switch (PQresultStatus(result.get())) {
            case PGRES_TUPLES_OK:
                rows = std::move(result);
                break;
            case PGRES_COMMAND_OK:
            case PGRES_EMPTY_QUERY:
                break;
            default:
                failWith(result.get());
        }
    }
}

// Waits until the server sends something, or the connection ends; ServerFailure at the
// deadline, or soon after a cancel.
void ServerSession::waitForInput(Clock::time_point deadline) {
    constexpr int kCancelLookMs = 20;
    pollfd socket{PQsocket(connection_), POLLIN, 0};
    if (socket.fd < 0) throw ServerFailure(oneLine(PQerrorMessage(connection_)));
    for (;;) {
        if (cancelled_ && cancelled_->load(std::memory_order_relaxed))
            throw ServerFailure("the reading was cancelled");
        int wait = -1;
        if (deadline != Clock::time_point::max()) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) throw ServerFailure("the time is up", true);
            wait = static_cast<int>(std::min<long long>(left, 60 * 60 * 1000));
        }
        if (cancelled_ && (wait < 0 || wait > kCancelLookMs)) wait = kCancelLookMs;
        const int ready = poll(&socket, 1, wait);
        if (ready > 0) return;
        if (ready < 0 && errno != EINTR)
            throw ServerFailure(std::string("cannot wait for the server: ") + std::strerror(errno));
    }
}

void ServerSession::failWith(const PGresult* result) {
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const std::string reason = oneLine(primary ? primary : PQresultErrorMessage(result));
    const bool timeUp =
        state && state == kQueryCanceled && reason.find("statement timeout") != std::string::npos;
    throw ServerFailure(reason.empty() ? "the server gave no reason" : reason, timeUp);
}

}  // namespace ryx::postgresql
