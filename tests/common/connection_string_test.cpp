// Connection strings: which database names go to ODBC, how they are shown in messages, and how
// a string is changed before it reaches the driver.
#include "ryx/common/connection_string.h"

#include <gtest/gtest.h>

#include "ryx/errors.h"

using ryx::common::ConnectionString;

namespace {

TEST(ConnectionString, NamesOdbcSourcesAndShowsThemWithoutPasswords) {
    struct Case {
        std::string name;
        bool odbc;
        std::string shown;
    } cases[] = {
        {"/srv/office/agencies.db", false, "/srv/office/agencies.db"},
        {"reports/dsn=old/agencies.db", false, "reports/dsn=old/agencies.db"},
        {"agencies.db;Driver", false, "agencies.db;Driver"},
        {"", false, ""},
        {"driver={PostgreSQL Unicode};Servername=db1;Uid=clerk;Pwd={se;cr}}et}", true,
         "driver={PostgreSQL Unicode};Servername=db1;Uid=clerk;Pwd=***"},
        {" dsn = office ;PASSWORD=x", true, " dsn = office ;PASSWORD=***"},
        {"DSN=office;Pwd={never closed", true, "DSN=office;Pwd=***"},
        // A password holding ";" without braces: its rest is no attribute, and is not shown.
        {"Pwd=se;cret;Driver=SQLite3", true, "Pwd=***;***;Driver=SQLite3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConnectionString::namesOdbcSource(c.name), c.odbc);
        EXPECT_EQ(ConnectionString::describe(c.name), c.shown);
    }
}

TEST(ConnectionString, KeepsWhatItDoesNotChangeAndRefusesWhatNoDriverCouldRead) {
    ConnectionString c(" Driver = {A;B} ;Uid=u;QueryTimeout=3;querytimeout=4");
    EXPECT_EQ(c.take("QUERYTIMEOUT"), "3");
    EXPECT_EQ(c.get("driver"), "A;B");
    EXPECT_FALSE(c.password());
    c.set("PWD", " p;w}");
    c.set("Uid", "clerk");
    EXPECT_EQ(c.text(), " Driver = {A;B} ;Uid=clerk;PWD={ p;w}}}");
    EXPECT_EQ(ConnectionString(c.text()).password(), " p;w}");
    EXPECT_EQ(ConnectionString("DSN=x;Pwd=").password(), "");

    for (const char* bad : {"Driver=x;stray", "Driver={x", "Driver={x}y;Uid=u"})
        EXPECT_THROW(ConnectionString{bad}, ryx::DataSourceError) << bad;
}

}  // namespace
