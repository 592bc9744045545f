/*
 * Wraps ODBC handles so that each is freed when its owner goes, and turns a handle's diagnostic
 * records into one-line messages and one reason without repeats. check and the connection code
 * read reason() right after a failed call, because the next call on the same handle replaces its
 * records. connectReadOnly sets the connection's attributes first and only then connects.
 */
#include "odbc_handle.h"

#include <algorithm>
#include <cstdint>

namespace ryx::odbc {

OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_))) {
        handle_ = SQL_NULL_HANDLE;
        throw OdbcFailure("the ODBC driver manager cannot allocate a handle");
    }
}

OdbcHandle::~OdbcHandle() {
    SQLFreeHandle(type_, handle_);
}

// Drivers write messages over several lines and end them with blanks; a message here is one
// line, so that an error names the source and the reason in one sentence.
std::vector<Diagnostic> OdbcHandle::diagnostics() const {
    std::vector<Diagnostic> records;
    // Record numbers start at 1; the loop ends at the first number SQLGetDiagRec does not succeed
    // for, which is SQL_NO_DATA past the last record.
    for (SQLSMALLINT i = 1;; ++i) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        std::string message(512, '\0');
        SQLRETURN got = SQLGetDiagRec(type_, handle_, i, state, &native,
                                      reinterpret_cast<SQLCHAR*>(message.data()),
                                      static_cast<SQLSMALLINT>(message.size()), &length);
        // A truncated message reports its full length without the NUL: for a 700-character message
        // the buffer grows to 701 and the record is read again.
        if (got == SQL_SUCCESS_WITH_INFO && length >= static_cast<SQLSMALLINT>(message.size())) {
            message.assign(static_cast<size_t>(length) + 1, '\0');
            got = SQLGetDiagRec(type_, handle_, i, state, &native,
                                reinterpret_cast<SQLCHAR*>(message.data()),
                                static_cast<SQLSMALLINT>(message.size()), &length);
        }
        if (!SQL_SUCCEEDED(got)) break;
        // The length may still exceed the buffer, so at most size - 1 bytes are kept.
        message.resize(
            std::min(static_cast<size_t>(std::max<SQLSMALLINT>(length, 0)), message.size() - 1));
        std::string line;
        for (char c : message) {
            const bool blank = c == '\n' || c == '\r' || c == '\t' || c == ' ';
            // Leading blanks are dropped and each run of blanks becomes one space: "a\n  b " gives
            // "a b ", whose trailing space the next loop removes.
            if (blank && (line.empty() || line.back() == ' ')) continue;
            line += blank ? ' ' : c;
        }
        while (!line.empty() && (line.back() == ' ' || line.back() == ';'))
            line.pop_back();
        records.push_back({reinterpret_cast<const char*>(state), line});
    }
    return records;
}

std::string OdbcHandle::reason() const {
    std::vector<std::string> seen;
    std::string text;
    for (const Diagnostic& d : diagnostics()) {
        // Empty messages are dropped and a repeated message keeps only its first place.
        if (d.message.empty() || std::find(seen.begin(), seen.end(), d.message) != seen.end())
            continue;
        seen.push_back(d.message);
        text += (text.empty() ? "" : "; ") + d.message;
    }
    return text.empty() ? "the driver gives no reason" : text;
}

void check(SQLRETURN result, const OdbcHandle& handle) {
    if (!SQL_SUCCEEDED(result)) throw OdbcFailure(handle.reason());
}

SQLRETURN connectReadOnly(const OdbcHandle& connection, const std::string& text, int loginSeconds) {
    SQLHDBC dbc = connection.get();
    // The login timeout only counts when it is set before the connection is made.
    SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(loginSeconds)), 0);
    SQLSetConnectAttr(dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY),
                      0);
    // The length goes to ODBC as a SQLSMALLINT, so a longer text would not fit the cast.
    if (text.size() > INT16_MAX) throw OdbcFailure("the connection string is too long");
    return SQLDriverConnect(
        dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())),
        static_cast<SQLSMALLINT>(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
}

}  // namespace ryx::odbc
