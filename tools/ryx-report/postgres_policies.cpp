// The report's statement on a PostgreSQL server through libpq, connected and bounded as the
// agency list's PostgreSQL source is (the same settings and waits): connect_timeout and
// statement_timeout of 5 seconds unless the name gives its own, a read-only session, UTF-8.
#include <libpq-fe.h>

#include "connect_settings.h"
#include "policy_database.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "server_session.h"
#include "shown_name.h"

using namespace ryx;
using ryx::postgresql::ConnectSettings;
using ryx::postgresql::hideHiddenParts;
using ryx::postgresql::ServerFailure;
using ryx::postgresql::ServerSession;
using ryx::records::ConnectionString;

namespace {

class PostgresPolicies : public PolicyDatabase {
  public:
    explicit PostgresPolicies(const std::string& name)
        : name_(name), shown_(ConnectionString::describe(name)) {
        if (name.find('\0') != std::string::npos)
            throw failure("connect to", "the connection text holds a NUL character");
        try {
            settings_.emplace(name, "");
        } catch (const DataSourceError& e) {
            throw failure("connect to", e.what());
        }
        try {
            session_ = std::make_unique<ServerSession>(*settings_, nullptr);
        } catch (const ServerFailure& e) {
            throw failure("connect to", settings_->scrubbed(e.what()));
        }
    }

    criteria::Dialect dialect() const override { return criteria::Dialect::PostgreSQL; }
    std::string statement(const criteria::Condition& where) const override {
        return numberedParameters(policiesSql(where));
    }

    std::vector<PolicyRow> rows(const criteria::Condition& where) override {
        const auto limit = settings_->statementTimeout();
        const auto deadline = limit.count() > 0 ? ServerSession::Clock::now() + limit
                                                : ServerSession::Clock::time_point::max();
        std::vector<std::string> parameters;
        for (const criteria::Parameter& p : where.parameters)
            parameters.push_back(parameterText(p));
        std::vector<PolicyRow> rows;
        try {
            // Days come back as yyyy-mm-dd whatever the server's DateStyle.
            session_->send(
                "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY; SET DateStyle TO ISO, YMD");
            session_->receive(deadline);
            session_->send(statement(where), parameters);
            const postgresql::Result result = session_->receive(deadline);
            if (!result) throw ServerFailure("the query gives no rows");
            const PGresult* r = result.get();
            if (PQnfields(r) != 5) throw ServerFailure("the query gives no five columns");
            rows.reserve(static_cast<size_t>(PQntuples(r)));
            for (int row = 0; row < PQntuples(r); ++row) {
                std::optional<std::string> texts[5];
                for (int c = 0; c < 5; ++c)
                    if (!PQgetisnull(r, row, c))
                        texts[c].emplace(PQgetvalue(r, row, c),
                                         static_cast<size_t>(PQgetlength(r, row, c)));
                rows.push_back(policyRowOf(texts, shown_));
            }
        } catch (const ServerFailure& e) {
            if (e.timeUp())
                throw failure("read", "the query and the reading of its rows took longer than " +
                                          settings_->statementTimeoutText() +
                                          " (statement_timeout) and were stopped");
            throw failure("read", settings_->scrubbed(e.what()));
        }
        return rows;
    }

  private:
    // The reason may repeat parts of the text as libpq read it: it ends where a password would
    // begin, and no part of the text that the name as shown hides is quoted.
    DataSourceError failure(const std::string& doing, const std::string& reason) const {
        return DataSourceError(
            "the report cannot " + doing + " the policies of " + shown_ + ": " +
            hideHiddenParts(ConnectionString::cutAtPassword(reason), name_, shown_));
    }

    std::string name_, shown_;
    std::optional<ConnectSettings> settings_;
    std::unique_ptr<ServerSession> session_;
};

}  // namespace

std::unique_ptr<PolicyDatabase> openPostgresPolicies(const std::string& name) {
    return std::make_unique<PostgresPolicies>(name);
}
