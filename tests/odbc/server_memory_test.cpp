// A server's table bigger than the memory the program may take: each fill runs in a child process
// whose address space is limited, where the allocations of the source, of libpq and of the ODBC
// driver meet a real limit; the host must get a DataSourceError, never std::bad_alloc or a crash.
#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/errors.h"
#include "ryx/sources/database_record_source.h"
#include "test_server.h"

using namespace ryx;
namespace rt = ryx::testing;

namespace {

// `rows` agencies whose names are `megabytes` MB each, made as they are read.
void makeBigNames(const std::string& database, int rows, int megabytes) {
    rt::PostgresCluster& server = rt::testServer();
    server.createDatabase(database);
    server.sql(database,
               "CREATE TABLE Codes (AgencyCd text PRIMARY KEY);"
               "INSERT INTO Codes SELECT 'A' || lpad(i::text, 5, '0') FROM "
               "generate_series(1, " +
                   std::to_string(rows) +
                   ") i; CREATE VIEW AgMast AS SELECT AgencyCd, repeat('x', " +
                   std::to_string(megabytes) + " * 1024 * 1024) AS Name FROM Codes;");
}

TEST(ServerMemory, ATableBeyondTheMemoryLimitIsADataSourceErrorByEitherRoute) {
    if (!rt::kAddressSpaceLimits) GTEST_SKIP() << "no address-space limit under a sanitizer";
    makeBigNames("bignames", 3, 150);
    makeBigNames("manynames", 2500, 1);
    const struct {
        std::string name;
        size_t megabytes;
    } cases[] = {
        {rt::testServer().uri("bignames") + "&options=-cstatement_timeout%3D0", 1100},
        {rt::testServer().connectionString("manynames") + ";Fetch=16;QueryTimeout=0", 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::runInChild(
            [&]() -> std::string {
                headless::Form form;
                form.setRecordSourceFactory(sources::makeRecordSource);
                auto& agencies = form.add<RYXAgencySelection>("ag", 2820, 1740);
                const std::string message =
                    rt::errorOf<DataSourceError>([&] { agencies.setDatabaseName(c.name); });
                const auto said = rt::mentions(
                    message, {"cannot read the agency database", "do not fit in memory"});
                return said ? "" : said.message();
            },
            {.seconds = 120, .extraAddressSpace = c.megabytes << 20});
    }
}

}  // namespace
