// One handle of the ODBC C API (environment, connection or statement), freed when it goes,
// with the diagnostic records the driver left on it.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ryx::odbc {

struct Diagnostic {
    std::string state;    // the five-character SQLSTATE: "08001", "28P01", "IM002"
    std::string message;  // the driver's text, on one line
};

// A call that failed, with the driver's reason; the record source adds which database.
class OdbcFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class OdbcHandle {
  public:
    // Allocates a handle of `type` under `parent` (SQL_NULL_HANDLE for the environment);
    // OdbcFailure when the driver manager cannot.
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    ~OdbcHandle();
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    SQLHANDLE get() const { return handle_; }
    // The diagnostic records of the last call on this handle, in order.
    std::vector<Diagnostic> diagnostics() const;
    // Those records as one text: "message; message", without repeats.
    std::string reason() const;

  private:
    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

// OdbcFailure with the handle's reason unless `result` is a success.
void check(SQLRETURN result, const OdbcHandle& handle);

// Connects `connection` by `text` without a prompt, read-only, with a limit of `loginSeconds`
// on the login (a driver that has no use for either setting says so, and the connection goes
// on). OdbcFailure for a text longer than ODBC takes; otherwise the driver's result.
SQLRETURN connectReadOnly(const OdbcHandle& connection, const std::string& text, int loginSeconds);

}  // namespace ryx::odbc
