#include "server_session.h"

#include <poll.h>

#include <cerrno>
#include <cstring>

#include "host_lookup.h"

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

ServerSession::ServerSession(const ConnectSettings& settings, const std::atomic<bool>* cancelled)
    : cancelled_(cancelled) {
    try {
        connect(settings);
    } catch (...) {
        PQfinish(connection_);
        throw;
    }
}

// libpq moves on to the next address and the next host of a list inside PQconnectPoll when one
// refuses or fails; its connect_timeout holds only for a connection made blocking, so the limit
// is kept here, once for the whole connection, the lookups of the host names included. A host
// that takes the connection and never answers holds it to the limit.
void ServerSession::connect(const ConnectSettings& settings) {
    const auto limit = settings.connectTimeout();
    const Clock::time_point deadline =
        limit.count() > 0 ? Clock::now() + limit : Clock::time_point::max();
    const ServerFailure timeUp("timeout expired: no connection within " +
                               std::to_string(limit.count()) + " s (connect_timeout)");
    std::string failures;  // of the host names that could not be looked up
    const std::optional<HostList> hosts = lookUpHostNames(
        {settings.value("host"), settings.value("hostaddr"), settings.value("port")}, deadline,
        cancelled_, timeUp, failures);
    std::optional<ConnectSettings> byAddress;
    if (hosts)
        byAddress = settings.with("host", *hosts->host)
                        .with("hostaddr", *hosts->hostaddr)
                        .with("port", hosts->port.value_or(""));
    const ConnectSettings& connecting = byAddress ? *byAddress : settings;
    connection_ = PQconnectStartParams(connecting.keywords(), connecting.values(), 0);
    if (!connection_) throw ServerFailure("libpq has no memory for a connection");
    for (PostgresPollingStatusType state = PGRES_POLLING_WRITING;;) {
        if (PQstatus(connection_) == CONNECTION_BAD || state == PGRES_POLLING_FAILED)
            throw ServerFailure(failures + (failures.empty() ? "" : " ") +
                                oneLine(PQerrorMessage(connection_)));
        if (state == PGRES_POLLING_OK) return;
        waitFor(state == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline, timeUp);
        state = PQconnectPoll(connection_);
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
            waitFor(POLLIN, deadline, ServerFailure("the time is up", true));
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

// Every wait for the socket looks at the cancel flag this often, as a clerk would notice.
void ServerSession::waitFor(short events, Clock::time_point deadline, const ServerFailure& timeUp) {
    constexpr int kCancelLookMs = 20;
    // The socket changes when libpq moves on to another host.
    pollfd socket{PQsocket(connection_), events, 0};
    if (socket.fd < 0) throw ServerFailure(oneLine(PQerrorMessage(connection_)));
    for (;;) {
        if (cancelled_ && cancelled_->load(std::memory_order_relaxed))
            throw ServerFailure(PQstatus(connection_) == CONNECTION_OK
                                    ? "the reading was cancelled"
                                    : "the connection was cancelled");
        int wait = -1;
        if (deadline != Clock::time_point::max()) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) throw timeUp;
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
