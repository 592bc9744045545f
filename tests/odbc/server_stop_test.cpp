// A PostgreSQL server that stops in the middle of a fill, again and again. Each fill runs in a
// child process, so that a crash of the driver fails the test instead of ending the run; the
// server stops once the fill reads through its cursor (the server shows a FETCH of it), while
// the rows stream in: the moment comes from the server, never from a guess of how long the fill
// takes. The table never ends, so that every stop falls in the middle of the fill.
#include <gtest/gtest.h>

#include <chrono>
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

constexpr int kStops = 24;

// 150,000 agencies with names of 400 bytes, read in code order through the index; the reading
// sleeps at the last one for ten minutes.
void makeTableThatNeverEnds(rt::PostgresCluster& server) {
    server.createDatabase("stopping");
    server.sql("stopping",
               "CREATE TABLE Agencies (AgencyCd text PRIMARY KEY, Name text);"
               "INSERT INTO Agencies SELECT 'A' || lpad(i::text, 6, '0'), "
               "rpad('Agency number ' || i || ' ', 400, 'x') FROM generate_series(1, 150000) i;"
               "CREATE VIEW AgMast AS SELECT AgencyCd, Name FROM Agencies "
               "WHERE AgencyCd <> 'A150000' OR pg_sleep(600) IS NULL;"
               "ALTER DATABASE stopping SET enable_sort = off;");
}

// Waits until the fill fetches a block of its cursor after the first (the driver sends its first
// FETCH with the DECLARE, and its later ones after savepoints of its own); gives up after a
// minute, when the child has long been ended by its alarm.
void waitForTheCursor(rt::PostgresCluster& server) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (server.query("stopping",
                        "SELECT count(*) FROM pg_stat_activity WHERE datname = "
                        "'stopping' AND query ~* '(^|;)\\s*fetch' AND query !~* "
                        "'declare'") != "1\n" &&
           std::chrono::steady_clock::now() < end) {
    }
}

TEST(ServerStop, AServerStoppedInTheMiddleOfAFillIsADataSourceErrorEveryTime) {
    rt::PostgresCluster& server = rt::testServer();
    makeTableThatNeverEnds(server);
    // The source's own settings, and the driver's cursor as a host may write it: the block of
    // the old default, and a small one; and the same through libpq.
    const std::string name = server.connectionString("stopping") + ";QueryTimeout=0";
    const std::string names[] = {name, name + ";UseDeclareFetch=1;Fetch=10000",
                                 name + ";UseDeclareFetch=1;Fetch=100",
                                 server.uri("stopping") + "&options=-cstatement_timeout%3D0"};
    for (int stop = 0; stop < kStops; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop + 1) + ", " + names[stop % 4]);
        rt::runInChild(
            [&]() -> std::string {
                headless::Form form;
                form.setRecordSourceFactory(sources::makeRecordSource);
                auto& agencies = form.add<RYXAgencySelection>("ag", 2820, 1740);
                const std::string message = rt::errorOf<DataSourceError>(
                    [&] { agencies.setDatabaseName(names[stop % 4]); });
                const auto said = rt::mentions(message, {"cannot read the agency database"});
                return said ? "" : said.message();
            },
            {.seconds = 60},
            [&] {
                waitForTheCursor(server);
                server.stopNow();
            });
        server.start();
    }
}

}  // namespace
