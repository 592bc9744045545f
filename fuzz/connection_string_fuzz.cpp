// Database names built from the parts of connection strings, well formed or not (braces never
// closed, misspelt or doubled keys, bare words, libpq's options, stray bytes, zero bytes), each
// holding a password somewhere a driver would read one: after PWD=, PASSWORD= or a key ending
// so, plain, in braces or inside "pqopt". Every message the record sources can give about the
// name is made (describe, the parse error or the masked text, and what the SQLite, ODBC and
// choosing sources say when a refresh fails or no records are open), and none may show the
// password; and libpq's texts, and names that look like URIs, with the password where libpq
// reads one or in a URI's user part.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "ryx/sources/database_record_source.h"
#include "ryx/sqlite/sqlite_record_source.h"
#ifdef RYX_HAVE_ODBC
#include "ryx/odbc/odbc_record_source.h"
#endif

namespace {

using namespace ryx;
using namespace ryx::fuzzing;
using records::ConnectionString;

// Every password starts so; no other part of a name holds a "Z".
constexpr std::string_view kMark = "Zq7";

// The password: the mark and letters and digits from the input.
std::string password(FuzzedDataProvider& in) {
    static constexpr std::string_view kChars =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY0123456789";
    std::string p(kMark);
    const size_t n = in.ConsumeIntegralInRange<size_t>(3, 10);
    for (size_t i = 0; i < n; ++i)
        p += kChars[in.ConsumeIntegralInRange<size_t>(0, kChars.size() - 1)];
    return p;
}

// A text of the input with no "Z" in it, so that it never spells a password.
std::string noMark(std::string text) {
    std::erase(text, 'Z');
    return text;
}

// Where a driver reads a password: the key and the value as written.
std::string passwordAttribute(FuzzedDataProvider& in, const std::string& secret) {
    static const char* kKeys[] = {"PWD",      "pwd",         " Pwd ",      "PASSWORD",
                                  "password", "SSLPassword", "KeyStorePwd"};
    static const char* kAround[] = {"", ";", "=", " ", "}}", "a;b=c", "{"};
    const std::string key = kKeys[in.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)];
    const std::string before =
        kAround[in.ConsumeIntegralInRange<size_t>(0, std::size(kAround) - 1)];
    const std::string after = kAround[in.ConsumeIntegralInRange<size_t>(0, std::size(kAround) - 1)];
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return key + "=" + secret;
        case 1:  // in braces, with "}" written twice inside
            return key + "={" + before + secret + after + "}";
        case 2:  // a brace that never closes
            return key + "={" + before + secret;
        case 3:  // libpq's options
            return "pqopt={sslmode=disable " + std::string(in.ConsumeBool() ? "\n" : " ") +
                   "password=" + secret + " host=db}";
        case 4:
            return "pqopt={password='" + before + secret + "\\' x'}";
        default:
            return "pqopt=password=" + secret;
    }
}

// Any other part: an attribute a host writes, a broken one, the run's pipe, or bytes of the
// input.
std::string otherPart(FuzzedDataProvider& in, const std::string& pipe) {
    static const char* kParts[] = {"Driver={PostgreSQL Unicode}",
                                   "Driver={PostgreSQL Unicode",
                                   "Driver=SQLite3",
                                   "DRIVER={RYX Missing}",
                                   "Drvier={PostgreSQL Unicode}",
                                   "DSN=office",
                                   "dsn={office",
                                   "Servername={db1",
                                   "Uid={clerk",
                                   "Uid=clerk",
                                   "Database=agencies.db",
                                   "QueryTimeout=0",
                                   "QueryTimeout=soon",
                                   "LoginTimeout=1",
                                   "Fetch=0",
                                   "UseDeclareFetch=1",
                                   "NoCreat=0",
                                   "agencies.db",
                                   "{",
                                   "}",
                                   "=",
                                   " ",
                                   ""};
    switch (in.ConsumeIntegralInRange(0, 9)) {
        case 0:
            return noMark(in.ConsumeRandomLengthString(24));
        case 1:
            return "Database=" + pipe;
        case 2:
            return pipe;
        default:
            return kParts[in.ConsumeIntegralInRange<size_t>(0, std::size(kParts) - 1)];
    }
}

void checkMessage(const std::string& message, const std::string& secret, const std::string& name,
                  const char* where) {
    CHECK(message.find(secret) == std::string::npos &&
              message.find(secret.substr(0, kMark.size() + 3)) == std::string::npos,
          std::string(where) + " shows the password of " + name + ": " + message);
}

// What a refresh of the source says, and what asking for its records then says.
void checkSource(RecordSource& source, const std::string& name, const std::string& secret,
                 const char* where) {
    source.setDatabaseName(name);
    try {
        source.refresh();
    } catch (const DataSourceError& e) {
        checkMessage(e.what(), secret, name, where);
    }
    try {
        source.recordset();
    } catch (const DataSourceError& e) {
        checkMessage(e.what(), secret, name, where);
    }
}

// A name for libpq, or one that looks like a URI: the password in the user part (with a "?",
// "@" or "/" inside it), in a parameter whose key is percent-escaped, or after a key with white
// space before its "=". The host is a Unix socket where no server runs, given last so that it
// holds whatever the input adds (a host name would be looked up).
std::string libpqName(FuzzedDataProvider& in, const std::string& secret) {
    static const char* kSchemes[] = {"postgresql://", "postgres://",  "Postgresql://",
                                     "postgresq://",  "postgresql:/", "x://"};
    static const char* kInside[] = {"", "?", "@", "/", "%33", ":"};
    static const char* kKeys[] = {"password", "%70assword", "pass%77ord", "sslpassword",
                                  "PASSWORD"};
    static const char* kBlanks[] = {"", " ", "\n", "\r", "\v", "\f", "\t"};
    auto pick = [&in](const auto& list) {
        return std::string(list[in.ConsumeIntegralInRange<size_t>(0, std::size(list) - 1)]);
    };
    const std::string scheme = pick(kSchemes);
    const std::string rest = noMark(in.ConsumeRandomLengthString(12));
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            const size_t cut = in.ConsumeIntegralInRange<size_t>(kMark.size() + 3, secret.size());
            return scheme + "clerk:" + secret.substr(0, cut) + pick(kInside) + secret.substr(cut) +
                   "@/agencies?" + rest + "&host=/nonexistent";
        }
        case 1:
            return scheme + "clerk@/agencies?" + rest + "&host=/nonexistent&" + pick(kKeys) + "=" +
                   secret;
        default:
            return "dbname=agencies " + rest + " host=/nonexistent password" + pick(kBlanks) + "=" +
                   secret;
    }
}

struct Run {
    Run() : folder("ryx-fuzz-connection", "pipe"), pipe((folder.path / "pipe").string()) {
        // No driver nor data source is registered: a connection fails at once, with the driver
        // manager's message about the name.
        setenv("ODBCSYSINI", folder.path.c_str(), 1);
    }
    RunFolder folder;
    std::string pipe;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Run run;
    FuzzedDataProvider in(data, size);
    const std::string secret = password(in);
    std::vector<std::string> parts;
    const size_t before = in.ConsumeIntegralInRange<size_t>(0, 5);
    for (size_t i = 0; i < before; ++i)
        parts.push_back(otherPart(in, run.pipe));
    parts.push_back(passwordAttribute(in, secret));
    const size_t after = in.ConsumeIntegralInRange<size_t>(0, 3);
    for (size_t i = 0; i < after; ++i)
        parts.push_back(otherPart(in, run.pipe));
    std::string name;
    for (const std::string& part : parts)
        name += (name.empty() ? "" : in.ConsumeBool() ? ";" : " ;") + part;
    const bool libpq = in.ConsumeIntegralInRange(0, 3) == 0;
    if (libpq) name = libpqName(in, secret);
    // A name for libpq connects to a Unix socket where no server runs: a host name of the input
    // would be looked up on the network.
    if (ConnectionString::namesPostgresSource(name))
        name += !name.starts_with("postgres")         ? " host=/nonexistent"
                : name.find('?') == std::string::npos ? "?host=/nonexistent"
                                                      : "&host=/nonexistent";
    if (in.ConsumeIntegralInRange(0, 9) == 0)
        name.insert(in.ConsumeIntegralInRange<size_t>(0, name.size()), 1, '\0');

    checkMessage(ConnectionString::describe(name), secret, name, "describe");
    // An ODBC connection string's own masking, which no libpq text reaches.
    try {
        if (!libpq) checkMessage(ConnectionString(name).masked(), secret, name, "masked");
    } catch (const DataSourceError& e) {
        checkMessage(e.what(), secret, name, "the parse error");
    }

    const DataSourceDesign design{"DatAgMast", ";pwd=KLMOTulip",
                                  "select AgencyCd,Name from AgMast order by AgencyCd"};
    sqlite::SqliteRecordSource sqlite(design);
    sqlite.setFillTimeLimit(std::chrono::milliseconds(200));
    checkSource(sqlite, name, secret, "the SQLite source");
#ifdef RYX_HAVE_ODBC
    odbc::OdbcRecordSource odbc(design);
    checkSource(odbc, name, secret, "the ODBC source");
#endif
    auto chosen = sources::makeRecordSource(design);
    checkSource(*chosen, name, secret, "the choosing source");
    return 0;
}
