// No message about a database name shows a password libpq would log in with, nor the password
// of anything that looks like a URI, whatever the source that gives the message: each text is
// set as a control's DatabaseName and its DataSourceError is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/errors.h"
#include "ryx/sources/database_record_source.h"
#include "test_server.h"

using namespace ryx;
namespace rt = ryx::testing;

namespace {

TEST(ShownPassword, NoMessageShowsAPasswordLibpqReadsOrOneOfAUri) {
    const std::string dir = rt::testServer().folder().string();
    const std::string at = "host=" + dir + "&port=" + std::to_string(rt::testServer().port());
    const std::string keywords = "host=" + dir +
                                 " port=" + std::to_string(rt::testServer().port()) +
                                 " dbname=agencies user=clerk ";
    struct Case {
        std::string name;
        std::vector<std::string> secret;  // none may appear
        std::vector<std::string> shown;   // each must appear
    };
    std::vector<Case> cases = {
        // Percent-escaped keys, which libpq decodes.
        {"postgresql://clerk@/agencies?" + at + "&%70assword=s3cr3t-pw",
         {"s3cr3t-pw"},
         {dir, "/agencies", "%70assword=***"}},
        {"postgresql://clerk@/agencies?" + at + "&pass%77ord=s3cr3t-pw",
         {"s3cr3t-pw"},
         {dir, "/agencies"}},
        {"postgresql://clerk@/agencies?" + at + "&sslpassword=s3cr3t-pw&password=s3cr3t-pw",
         {"s3cr3t-pw"},
         {dir, "/agencies"}},
        // libpq reads the user part up to the "@", whatever it holds before.
        {"postgresql://clerk:s3cr?3t-pw@/agencies?" + at,
         {"s3cr", "3t-pw"},
         {"clerk:***@/agencies", dir}},
        {"postgresql://clerk:s3cr%33t-pw@/agencies?" + at,
         {"s3cr%33t-pw", "s3cr3t-pw"},
         {"clerk:***@/agencies", dir}},
        {"postgres://clerk:s3cr@3t-pw@/agencies?" + at, {"s3cr", "3t-pw"}, {dir, "agencies"}},
        // libpq reads a user part with a "/" as a host and a port, and quotes the port it
        // cannot read.
        {"postgresql://clerk:s3cr3t-pw/@/agencies?host=" + dir,
         {"s3cr3t-pw"},
         {"clerk:***@/agencies", "for connection option \"port\""}},
        // Mistyped schemes are file names to the sources, shown as the clerk typed them.
        {"Postgresql://clerk:s3cr3t-pw@/agencies?" + at,
         {"s3cr3t-pw"},
         {"Postgresql://clerk:***@/agencies", dir}},
        {"postgresq://clerk:s3cr3t-pw@/agencies?" + at,
         {"s3cr3t-pw"},
         {"postgresq://clerk:***@/agencies", dir}},
        {"postgresql:/clerk:s3cr3t-pw@/agencies?" + at,
         {"s3cr3t-pw"},
         {"postgresql:/clerk:***@/agencies", dir}},
        {"x://clerk:s3cr3t-pw@db1/agencies", {"s3cr3t-pw"}, {"x://clerk:***@db1/agencies"}},
        {"postgresql://clerk@/agencies?" + at + "?password=s3cr3t-pw",
         {"s3cr3t-pw"},
         {dir, "/agencies"}},
        // libpq reads this as a URI whose host holds the rest; to the ODBC source it is
        // malformed.
        {"postgres://:s3cr3t-pw@inst ;pqopt={password='s3cr3t-pw'} ;DRIVER={RYX Missing}",
         {"s3cr3t-pw"},
         {"RYX Missing", "attribute 1 has no \"=\""}},
    };
    // libpq reads any white space between a key and its "=".
    for (const char* blank : {"\n", "\r", "\v", "\f", " \t "})
        cases.push_back(
            {keywords + "password" + blank + "=s3cr3t-pw", {"s3cr3t-pw"}, {dir, "agencies"}});

    headless::Form form;
    form.setRecordSourceFactory(sources::makeRecordSource);
    auto& agencies = form.add<RYXAgencySelection>("ag", 2820, 1740);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message =
            rt::errorOf<DataSourceError>([&] { agencies.setDatabaseName(c.name); });
        EXPECT_TRUE(rt::mentions(message, {"the agency database"}));
        for (const std::string& part : c.shown)
            EXPECT_TRUE(rt::mentions(message, {part}));
        for (const std::string& secret : c.secret)
            EXPECT_FALSE(rt::mentions(message, {secret})) << message;
    }
}

}  // namespace
