// The connection of the native source to servers that take a connection and never answer: a
// cancel ends the attempt at once, and connect_timeout bounds the whole connection, however many
// hosts the text lists. Each moment comes from the silent server (the connection arrived), and
// where only a cancel could end a wait, the limit is none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/errors.h"
#include "ryx/sources/database_record_source.h"
#include "silent_server.h"

using namespace ryx;
namespace rt = ryx::testing;

namespace {

// A Unix socket, by key=value text and by URI, and a host name, which the source looks up off
// the connecting thread.
TEST(NativeConnect, ACancelEndsAnAttemptThatOnlyTheCancelCouldEnd) {
    for (const int form : {0, 1, 2}) {
        rt::SilentServer silent(form == 2 ? rt::SilentServer::Over::Loopback
                                          : rt::SilentServer::Over::UnixSocket);
        const std::string name =
            form == 0   ? "host=" + silent.folder() + " dbname=a user=clerk connect_timeout=0"
            : form == 1 ? "postgresql://clerk@/a?host=" + silent.folder() + "&connect_timeout=0"
                        : "postgresql://clerk@localhost:" + std::to_string(silent.port()) +
                              "/a?connect_timeout=0";
        SCOPED_TRACE(name);
        sources::DatabaseRecordSource source({"DatAgMast", "", "select AgencyCd,Name from AgMast"});
        source.setDatabaseName(name);
        std::unique_ptr<RecordFill> fill = source.startFill();
        std::string ended;
        std::thread reader([&] { ended = rt::errorOf<DataSourceError>([&] { fill->next(); }); });
        EXPECT_TRUE(silent.takeConnection());
        fill->cancel();
        reader.join();
        EXPECT_FALSE(silent.hungUp()) << "the attempt ended only when the server hung up";
        EXPECT_TRUE(silent.closedByClient());
        EXPECT_TRUE(rt::mentions(
            ended, {"cannot connect to the agency database", "the connection was cancelled"}));
    }
}

// A host that cannot be reached passes the attempt on to the next within the same limit; a host
// that takes the connection and never answers holds it to the end of the limit.
TEST(NativeConnect, AHostListHasOneLimitForTheWholeConnection) {
    for (const bool firstRefuses : {false, true}) {
        SCOPED_TRACE(firstRefuses ? "first host not running" : "every host silent");
        rt::SilentServer silent[3];
        rt::TempFolder nothing;
        std::string hosts = firstRefuses ? nothing.path().string() : silent[0].folder();
        for (int i = 1; i < 3; ++i)
            hosts += "," + silent[i].folder();
        headless::Form form;
        form.setRecordSourceFactory(sources::makeRecordSource);
        auto& agencies = form.add<RYXAgencySelection>("ag", 2820, 1740);
        const std::string message = rt::errorOf<DataSourceError>([&] {
            agencies.setDatabaseName("host=" + hosts + " dbname=a user=clerk connect_timeout=2");
        });
        EXPECT_TRUE(rt::mentions(message, {"timeout expired", "within 2 s (connect_timeout)"}));
        const int reached = firstRefuses ? 1 : 0;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(silent[i].connectionsWaiting(), i == reached ? 1 : 0) << "host " << i + 1;
    }
}

}  // namespace
