#include "ryx/sqlite/sqlite_record_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "form_fixture.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "test_database.h"

using namespace ryx;
using ryx::records::ConnectionString;
using ryx::testing::AgencyRow;
using ryx::testing::agencyTable;
using ryx::testing::runSql;

namespace {

// Every record of the set from its first, as code and name.
std::vector<AgencyRow> readAll(RecordSet& records) {
    std::vector<AgencyRow> rows;
    for (records.moveFirst(); !records.eof(); records.moveNext())
        rows.emplace_back(records.field(0).value_or("<null>"), records.field("Name"));
    return rows;
}

class SqliteRecordSourceTest : public ::testing::Test {
  protected:
    ryx::testing::TempFolder tmp;
    std::string file = (tmp / "agencies.db").string();
    sqlite::SqliteRecordSource source{
        {.name = "DatAgMast",
         .connect = ";pwd=KLMOTulip",
         .recordSource = "select AgencyCd,Name from AgMast Where AgencyCd<>'*' order by AgencyCd"}};
};

TEST_F(SqliteRecordSourceTest, RefreshTakesTheQueryAndStandsOnItsFirstRecord) {
    // Characters that mean something in an SQLite URI name a file like any other.
    const std::string odd = (tmp / "agencies ?#%20&mode=rwc.db").string();
    runSql(odd, agencyTable({{"B2", "Beta"}, {"*", "Others"}, {"A1", "Alpha"}, {"C3", {}}}) +
                    "INSERT INTO AgMast VALUES (12, 2.5), (X'4142', 'naïve');");
    source.setDatabaseName(odd);
    source.refresh();
    RecordSet& records = source.recordset();
    EXPECT_FALSE(records.bof() || records.eof());
    EXPECT_EQ(records.field("agencycd"), "12");  // names match in any case, as in SQL
    EXPECT_EQ(readAll(records), (std::vector<AgencyRow>{{"12", "2.5"},
                                                        {"A1", "Alpha"},
                                                        {"B2", "Beta"},
                                                        {"C3", std::nullopt},
                                                        {"AB", "naïve"}}));
    EXPECT_TRUE(records.eof() && !records.bof());
    EXPECT_THROW(records.moveNext(), DataSourceError);
    EXPECT_THROW(records.field(0), DataSourceError);  // no current record
    records.moveFirst();
    EXPECT_THROW(records.field(2), DataSourceError);
    EXPECT_THROW(records.field("Branch"), DataSourceError);

    // ":memory:" is a file of that name, never SQLite's in-memory database.
    runSql(tmp / ":memory:", agencyTable({{"*", "Others"}}));
    const auto folder = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    source.setDatabaseName(":memory:");
    EXPECT_NO_THROW(source.refresh());
    std::filesystem::current_path(folder);
    EXPECT_TRUE(source.recordset().eof() && source.recordset().bof());  // empty: at both ends
}

// The faults of a database file itself are tried through the control (database_fault_test);
// these are the faults of the name.
TEST_F(SqliteRecordSourceTest, EveryFaultIsADataSourceErrorNamingTheFileAndTheReason) {
    runSql(file, agencyTable({{"A1", "Alpha"}}));
    ryx::testing::WriterLock writer(file);
    const std::string at = tmp.path().string() + "/";
    struct Case {
        std::string name, reason;
    } cases[] = {
        {at + "missing.db", "unable to open database file (No such file or directory)"},
        // As a URI this would read the locked file without taking a lock.
        {"file:" + file + "?immutable=1", "unable to open database file"},
        {std::string("agencies.db\0x", 13), "the name holds a NUL character"},
        {"", "no database name is set"},
        {":memory:", "unable to open database file (No such file or directory)"},
        // A connection string whose driver key is misspelt names a file; its password is hidden.
        {"Drvier={PostgreSQL Unicode};Uid=clerk;Pwd=s3cr3t", "unable to open database file"},
        {std::string("a.db;pwd=s3cr3t\0x", 17), "the name holds a NUL character"},
    };
    for (const Case& c : cases) {
        source.setDatabaseName(c.name);
        const std::string message =
            ryx::testing::errorOf<DataSourceError>([&] { source.refresh(); });
        EXPECT_TRUE(ryx::testing::mentions(
            message, {ConnectionString::describe(c.name.substr(0, c.name.find('\0'))), c.reason}));
        EXPECT_EQ(message.find("s3cr3t"), std::string::npos) << message;
        // Nothing is left of an earlier refresh, and what says so hides the password too.
        EXPECT_EQ(
            ryx::testing::errorOf<DataSourceError>([&] { source.recordset(); }).find("s3cr3t"),
            std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(at + "missing.db"));  // never created
}

TEST_F(SqliteRecordSourceTest, TheRecordsAreASnapshotAndTheFileIsNeverWrittenOrHeld) {
    runSql(file, agencyTable({{"A1", "Alpha"}, {"B2", "Beta"}}));
    const auto written = std::filesystem::last_write_time(file);
    source.setDatabaseName(file);
    source.refresh();
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    EXPECT_FALSE(std::filesystem::exists(file + "-journal"));

    // Another program can change the table at once; the records stay as they were read.
    runSql(file, "DELETE FROM AgMast WHERE AgencyCd = 'A1'; UPDATE AgMast SET Name = 'B';");
    EXPECT_EQ(readAll(source.recordset()),
              (std::vector<AgencyRow>{{"A1", "Alpha"}, {"B2", "Beta"}}));
    source.refresh();
    EXPECT_EQ(readAll(source.recordset()), (std::vector<AgencyRow>{{"B2", "B"}}));
    EXPECT_EQ(source.connect(), ";pwd=KLMOTulip");  // kept; a plain SQLite file has no password
}

}  // namespace
