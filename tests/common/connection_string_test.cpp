// Connection strings: which database names go to ODBC, how they are shown in messages, and how
// a string is changed before it reaches the driver.
#include "ryx/records/connection_string.h"

#include <gtest/gtest.h>

#include "ryx/errors.h"

using ryx::records::ConnectionString;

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
        // A brace never closed swallows the rest of the string, passwords included.
        {"Driver={PostgreSQL Unicode;Servername=db1;Uid=clerk;Pwd=s3cr3t", true,
         "Driver={PostgreSQL Unicode;Servername=db1;Uid=clerk;Pwd=***"},
        {"Driver=X;Servername={db1;Pwd={s3;cr3t}}}", true, "Driver=X;Servername={db1;Pwd=***"},
        {"DSN={office; password = s3cr3t", true, "DSN={office; password =***"},
        {"Driver=X;Uid={clerk;PWD=s3cr3t;Port=5432}", true, "Driver=X;Uid={clerk;PWD=***}"},
        // libpq's options, and keys that end in a password's name.
        {"DSN=office;pqopt={sslmode=disable password=s3cr3t}", true,
         "DSN=office;pqopt={sslmode=disable password=***}"},
        {"DSN=office;pqopt={password='s3 cr\\'3t' host=db}", true,
         "DSN=office;pqopt={password=***}"},
        {"DSN=office;pqopt=password=s3cr3t;Uid=clerk", true,
         "DSN=office;pqopt=password=***;Uid=clerk"},
        {"DSN=office;pqopt={host=db\npassword=s3cr3t}", true,
         "DSN=office;pqopt={host=db\npassword=***}"},
        {"DSN=office;SSLPassword=s3cr3t;KeyStorePwd={s3;cr3t}", true,
         "DSN=office;SSLPassword=***;KeyStorePwd=***"},
        // No driver key (a misspelt one, or a file name): shown as it is but for passwords.
        {"Drvier={PostgreSQL Unicode};Uid=clerk;Pwd=s3cr3t", false,
         "Drvier={PostgreSQL Unicode};Uid=clerk;Pwd=***"},
        {"/srv/agencies.db;password={s3;cr}}3t};mode=ro", false,
         "/srv/agencies.db;password=***;mode=ro"},
        {"reports/pwd=old/agencies.db", false, "reports/pwd=old/agencies.db"},
        // Nothing after a zero byte, which ends the name for a driver.
        {std::string("a.db\0;Pwd=s3cr3t", 16), false, "a.db\\0..."},
        {std::string("DSN=office;SSLP\0assword=s3cr3t", 30), true, "DSN=office;***\\0..."},
        // Text after a password's closing brace is the rest of it to a driver that decodes "}}".
        {"Driver={X;password={}}s3cr3t;}", true, "Driver={X;password=***"},
        // A driver's message that repeats a broken string.
        {"Can't open lib 'PostgreSQL Unicode;Pwd=s3cr3t' : file not found", false,
         "Can't open lib 'PostgreSQL Unicode;Pwd=***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConnectionString::namesOdbcSource(c.name), c.odbc);
        EXPECT_EQ(ConnectionString::describe(c.name), c.shown);
    }
    // A driver's message ends where a password would begin: its braces may be decoded.
    EXPECT_EQ(ConnectionString::cutAtPassword("no driver 'X;pqopt={password='}s3cr3t' x' here"),
              "no driver 'X;pqopt={password=***");
    EXPECT_EQ(ConnectionString::cutAtPassword("no such driver"), "no such driver");
}

TEST(ConnectionString, NamesPostgresSourcesAndShowsThemWithoutPasswords) {
    struct Case {
        std::string name;
        bool postgres;
        std::string shown;
    } cases[] = {
        {"postgresql://clerk:s3cr3t@db1:5432/office?sslmode=require&password=x", true,
         "postgresql://clerk:***@db1:5432/office?sslmode=require&password=***"},
        {"postgres://db1/office", true, "postgres://db1/office"},
        {"postgres://u:p@ss/w@db1/office?sslpassword=k&user=u", true,
         "postgres://u:***@db1/office?sslpassword=***&user=u"},
        {"postgresql://clerk:s3cr3t@db1", true, "postgresql://clerk:***@db1"},
        {"host=db1 dbname=office user=clerk password='se cr\\'et' port=5432", true,
         "host=db1 dbname=office user=clerk password=*** port=5432"},
        {"dbname = office password=sec\\ ret sslmode=disable", true,
         "dbname = office password=*** sslmode=disable"},
        {"dbname=office password='never closed", true, "dbname=office password=***"},
        // An ODBC key wins; anything else is a file.
        {"Driver=X;dbname=office;Pwd=s3cr3t", false, "Driver=X;dbname=office;Pwd=***"},
        {"DSN=office dbname=x", false, "DSN=office dbname=x"},
        {"reports/dbname=old.db", false, "reports/dbname=old.db"},
        {"mydbname=x", false, "mydbname=x"},
        {"POSTGRESQL://db1/office", false, "POSTGRESQL://db1/office"},
        // Without libpq in the program: the user part of anything that looks like a URI, keys as
        // libpq decodes them, and white space before a key's "=".
        {"postgresql://clerk:s3cr?3t@/office?host=/run&user=a@b", true,
         "postgresql://clerk:***@/office?host=/run&user=a@b"},
        {"postgresql://db1:5432/office?user=clerk@azure", true,
         "postgresql://db1:5432/office?user=clerk@azure"},
        {"postgresql://clerk@/office?host=H&%70assword=s3cr3t&pass%77ord=s3cr3t", true,
         "postgresql://clerk@/office?host=H&%70assword=***&pass%77ord=***"},
        {"postgresql:///office?host=H?password=s3cr3t", true,
         "postgresql:///office?host=H?password=***"},
        {"Postgresql://clerk:s3cr3t@db1/office", false, "Postgresql://clerk:***@db1/office"},
        {"postgresql:/clerk:pa/ss@db1/office", false, "postgresql:/clerk:***@db1/office"},
        {"x://clerk:s3cr3t@db1", false, "x://clerk:***@db1"},
        {"C:/office/agencies.db", false, "C:/office/agencies.db"},
        {std::string("postgresql://clerk:s3\0cr3t@db1/office", 37), true,
         "postgresql://clerk:***\\0..."},
        {"host=H dbname=office password\v=s3cr3t user=clerk", true,
         "host=H dbname=office password\v=*** user=clerk"},
        {"host=H dbname=office = password\t=s3cr3t", true, "host=H dbname=office = password\t=***"},
        {"postgres://db1/office;pqopt={password='s3 cr3t'}", true,
         "postgres://db1/office;pqopt={password=***}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConnectionString::namesPostgresSource(c.name), c.postgres);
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
    // The key a message names is shown as a name is.
    try {
        ConnectionString("postgres://clerk:s3cr3t/x@/db?{PWD={q");
        ADD_FAILURE() << "no error";
    } catch (const ryx::DataSourceError& e) {
        EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos) << e.what();
    }
}

}  // namespace
