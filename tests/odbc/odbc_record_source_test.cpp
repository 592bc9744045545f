// The agency control on a real PostgreSQL server, and on an SQLite file through the SQLite ODBC
// driver: the same rows and criteria as from the SQLite file itself, every value as UTF-8 text,
// refills, moves between a file and a server, and the faults of a server, each reported with
// its reason and the password masked, within a bounded time.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <span>
#include <thread>

#include "../sqlite/test_database.h"
#include "form_fixture.h"
#include "postgres_cluster.h"
#include "ryx/agency_selection.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "ryx/sources/database_record_source.h"
#include "test_server.h"

using namespace ryx;
using namespace ryx::headless;
using ryx::testing::AgencyRow;
namespace fs = std::filesystem;
namespace rt = ryx::testing;

// One server for the whole program, with the sample table in "agencies" and the databases
// that the faults need; stopped and removed at the end, whatever the tests did.
namespace {
std::unique_ptr<rt::PostgresCluster> server_;
}  // namespace
rt::PostgresCluster& ryx::testing::testServer() {
    return *server_;
}

namespace {

// The password of the control's design; the user "clerk" must give it.
constexpr const char* kDesignPassword = "KLMOTulip";

rt::PostgresCluster& server() {
    return rt::testServer();
}

class PostgresEnvironment : public ::testing::Environment {
    void SetUp() override {
        server_ = std::make_unique<rt::PostgresCluster>("local all clerk scram-sha-256");
        auto& s = *server_;
        for (const char* db : {"agencies", "noagencies", "nonames", "slow", "server"})
            s.createDatabase(db);
        std::ifstream script(RYX_SAMPLE_SQL);
        s.sql("agencies", std::string(std::istreambuf_iterator<char>(script), {}));
        s.sql("agencies", "CREATE ROLE clerk LOGIN PASSWORD '" + std::string(kDesignPassword) +
                              "'; GRANT SELECT ON AgMast TO clerk;");
        s.sql("noagencies", "CREATE TABLE Branches (Code text, Name text);");
        s.sql("nonames", "CREATE TABLE AgMast (AgencyCd text, AgencyName text);");
        s.sql("slow",
              "CREATE VIEW AgMast AS SELECT 'A1'::text AS AgencyCd, 'Alpha'::text AS Name "
              "FROM pg_sleep(30);");
        std::ofstream(s.folder() / "odbc.ini")
            << "[office]\nDriver=PostgreSQL Unicode\nServername=" << s.folder().string()
            << "\nPort=" << s.port() << "\nDatabase=agencies\nUsername=clerk\n";
    }
    void TearDown() override {
        const fs::path folder = server_->folder();
        server_.reset();
        EXPECT_FALSE(fs::exists(folder));
        // No driver wrote a log of its own into the temporary folder.
        for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("psqlodbc_") &&
                         entry.path().string().ends_with(std::to_string(getpid()) + ".log"))
                << entry.path();
    }
};
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

// A server that takes connections and never answers them.
struct MuteServer {
    explicit MuteServer(const fs::path& folder) : folder(folder) {
        fs::create_directories(folder);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (folder / ".s.PGSQL.5432").string();
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(socket_, 8), 0);
    }
    ~MuteServer() {
        close(socket_);
        fs::remove_all(folder);
    }
    fs::path folder;
    int socket_ = -1;
};

using Criteria = std::pair<std::string, std::string>;  // formula, plain

// An agency control on a headless form that reads whatever its database name names.
class AgencyForm {
  public:
    AgencyForm() {
        form.setRecordSourceFactory(sources::makeRecordSource);
        control = &form.add<RYXAgencySelection>("ag", 2820, 1740);
        list = &form.site("ag").child<HListBox>("LstAgMast");
    }
    std::vector<std::string> rows() const { return rt::rowTexts(*list); }
    // The criterion in both syntaxes.
    Criteria criteria() {
        control->setCrystalStyle(true);
        std::string formula = control->ReturnedText();
        control->setCrystalStyle(false);
        return {formula, control->ReturnedText()};
    }
    HCheckBox& check(int16_t index) { return form.site("ag").child<HCheckBox>("chkAgmast", index); }

    Form form;
    RYXAgencySelection* control;
    HListBox* list;
};

TEST(ServerSources, GiveTheRowsAndCriteriaOfTheSqliteFile) {
    AgencyForm file;
    file.control->setDatabaseName(RYX_SAMPLE_DATABASE);
    ASSERT_EQ(file.list->listCount(), 4521);
    for (int32_t row : {0, 2, 5, 320})
        file.form.clickRow(*file.list, row);

    // "clerk" gives no password of his own: the design's is merged in.
    // The same through libpq: a URI and key=value text.
    for (const std::string& name :
         {server().connectionString("agencies", "Uid=clerk"), std::string("dsn=office"),
          "Driver=SQLite3;Database=" + std::string(RYX_SAMPLE_DATABASE),
          server().uri("agencies", "clerk"), server().keywordText("agencies", "user=clerk")}) {
        SCOPED_TRACE(name);
        AgencyForm odbc;
        odbc.control->setDatabaseName(name);
        EXPECT_EQ(odbc.rows(), file.rows());
        for (int32_t row : {0, 2, 5, 320})
            odbc.form.clickRow(*odbc.list, row);
        EXPECT_EQ(odbc.criteria(), file.criteria());
        odbc.form.click(odbc.check(0));  // All Agencies
        EXPECT_EQ(odbc.criteria(), Criteria("+", "+"));
        odbc.form.click(odbc.check(1));  // Your Agencies
        EXPECT_EQ(odbc.criteria(), Criteria("-", "-"));
    }
}

// Enough rows for several blocks of a fetch, with values longer than a row's slot at the end of
// a block and across several parts, nulls, empty texts and characters beyond ASCII.
std::vector<AgencyRow> valueRows() {
    std::vector<AgencyRow> rows;
    for (int i = 0; i < 1500; ++i) {
        std::optional<std::string> name = "Agency " + std::to_string(i) + " naïve Ünïcødé ☃";
        if (i % 97 == 0) name.reset();
        if (i == 3) name = "";
        if (i == 511) name = std::string(300, 'L');
        if (i == 700)
            for (name = ""; name->size() < 150000;)
                *name += "é";
        rows.emplace_back("C" + std::to_string(10000 + i), name);
    }
    return rows;
}

std::vector<AgencyRow> readAll(RecordSource& source) {
    source.refresh();
    std::vector<AgencyRow> rows;
    RecordSet& records = source.recordset();
    for (records.moveFirst(); !records.eof(); records.moveNext())
        rows.emplace_back(records.field(0).value_or("<null>"), records.field("name"));
    return rows;
}

TEST(ServerSources, ReadEveryValueAsUtf8TextInBlocksAndLongValuesInParts) {
    rt::TempFolder tmp;
    const std::string table = rt::agencyTable(valueRows());
    rt::runSql(tmp / "values.db", "BEGIN;" + table + "INSERT INTO AgMast VALUES (12, 2.5);COMMIT;");
    server().createDatabase("values_test");
    server().sql("values_test",
                 "BEGIN;" + table + "ALTER TABLE AgMast ALTER AgencyCd TYPE varchar(8);COMMIT;");

    auto source = sources::makeRecordSource(
        {.name = "DatAgMast",
         .connect = "",
         .recordSource = "select AgencyCd,Name from AgMast order by AgencyCd"});
    source->setDatabaseName(server().connectionString("values_test"));
    EXPECT_EQ(readAll(*source), valueRows());
    // The cursor's blocks of rows end where the reading of long values does not.
    source->setDatabaseName(server().connectionString("values_test") + ";Fetch=100");
    EXPECT_EQ(readAll(*source), valueRows());
    // Through libpq, whatever client encoding the environment asks for.
    setenv("PGCLIENTENCODING", "LATIN1", 1);
    source->setDatabaseName(server().uri("values_test"));
    EXPECT_EQ(readAll(*source), valueRows());
    unsetenv("PGCLIENTENCODING");

    // SQLite's own types: a number arrives in its text form.
    std::vector<AgencyRow> withNumber = valueRows();
    withNumber.insert(withNumber.begin(), {"12", "2.5"});
    source->setDatabaseName("Driver=SQLite3;Database=" + (tmp / "values.db").string());
    EXPECT_EQ(readAll(*source), withNumber);
}

// A control on a file, then on the server, then on the server changed, then on a server name
// that fails, then on the file again.
void movesBetween(const std::string& file, const std::string& onServer) {
    AgencyForm f;

    f.control->setDatabaseName(file);
    f.form.clickRow(*f.list, 2);
    EXPECT_EQ(f.criteria().first, R"(["F2"])");

    f.control->setDatabaseName(onServer);
    EXPECT_EQ(f.rows(),
              (std::vector<std::string>{"*   Others", "S1  Server one", "S2  Server two"}));
    EXPECT_EQ(f.criteria().first, "+");  // the file's pick went with its rows
    f.form.clickRow(*f.list, 2);

    // The table changes: the list keeps what it read until it is filled again.
    server().sql("server",
                 "DELETE FROM AgMast WHERE AgencyCd = 'S2'; INSERT INTO AgMast VALUES ('S0', "
                 "'Server zero');");
    EXPECT_EQ(f.criteria().first, R"(["S2"])");
    f.control->setDatabaseName(onServer);
    EXPECT_EQ(f.rows(),
              (std::vector<std::string>{"*   Others", "S0  Server zero", "S1  Server one"}));
    f.form.clickRow(*f.list, 2);
    EXPECT_EQ(f.criteria(), Criteria(R"(["S1"])", "S1"));

    EXPECT_THROW(f.control->setDatabaseName(server().connectionString("nowhere")), DataSourceError);
    EXPECT_EQ(f.list->listCount(), 0);
    f.control->setDatabaseName(file);
    EXPECT_EQ(f.rows(), (std::vector<std::string>{"*   Others", "F1  File one", "F2  File two"}));
}

TEST(ServerSources, AControlMovesBetweenAFileAndAServerWithoutMixingRows) {
    rt::TempFolder tmp;
    const std::string file = (tmp / "agencies.db").string();
    rt::runSql(file, rt::agencyTable({{"F2", "File two"}, {"F1", "File one"}}));
    for (const std::string& onServer :
         {server().connectionString("server"), server().keywordText("server")}) {
        SCOPED_TRACE(onServer);
        server().sql("server", "DROP TABLE IF EXISTS AgMast;" +
                                   rt::agencyTable({{"S2", "Server two"}, {"S1", "Server one"}}));
        movesBetween(file, onServer);
    }
}

// A fault of a database name: set on a control that shows the sample table, it must fail with
// the reason, the name as shown (passwords masked) and no password, within `seconds`.
struct Fault {
    const char* what;
    std::string name;
    const char* reason;
    double seconds;  // at most: less than the 5 s a timeout has by default
    std::function<void()> before = [] {}, after = [] {};
};

void expectEachReported(std::span<const Fault> faults) {
    AgencyForm f;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        f.control->setDatabaseName(server().connectionString("agencies"));
        f.form.clickRow(*f.list, 2);

        fault.before();
        const auto start = std::chrono::steady_clock::now();
        const std::string message =
            rt::errorOf<DataSourceError>([&] { f.control->setDatabaseName(fault.name); });
        EXPECT_TRUE(
            rt::mentions(message, {fault.reason, records::ConnectionString::describe(fault.name)}));
        EXPECT_FALSE(rt::mentions(message, {"s3cr3t"}) || rt::mentions(message, {kDesignPassword}))
            << message;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  fault.seconds);
        fault.after();

        // The list is empty and still works; no pick of the earlier rows is left to name.
        EXPECT_EQ(f.list->listCount(), 0);
        f.form.click(f.check(1));
        EXPECT_EQ(f.criteria().first, "-");
        f.form.click(f.form.site("ag").child<HCommandButton>("cmdDeselect"));
        EXPECT_THROW(f.control->ReturnedText(), DataSourceError);
    }
    f.control->setDatabaseName(server().connectionString("agencies"));
    EXPECT_EQ(f.list->listCount(), 4521);
}

TEST(OdbcSource, EachFaultIsReportedWithTheMaskedSourceAndTheReasonInBoundedTime) {
    rt::TempFolder tmp;
    std::unique_ptr<MuteServer> mute;
    const std::string dir = server().folder().string();
    const std::string missingFile = (tmp / "missing.db").string();
    const std::string newFile = (tmp / "new.db").string();
    const std::string endlessFile = (tmp / "endless.db").string(), pipe = (tmp / "pipe").string();
    const std::string lockedFile = (tmp / "locked.db").string();
    rt::runSql(endlessFile,
               "CREATE VIEW AgMast AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
               "FROM n) SELECT 'A' || i AS AgencyCd, 'Agency' AS Name FROM n;");
    rt::runSql(lockedFile, rt::agencyTable({{"A1", "Alpha"}}));
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::unique_ptr<rt::WriterLock> writer;
    const Fault faults[] = {
        {"server not running", server().connectionString("agencies") + ";Pwd=s3cr3t-pw",
         "No such file or directory", 3, [] { server().stop(); }, [] { server().start(); }},
        {"wrong password", server().connectionString("agencies", "Uid=clerk;Pwd=s3cr3t-pw"),
         "password authentication failed for user \"clerk\"", 3},
        {"unknown database", server().connectionString("nowhere"),
         "database \"nowhere\" does not exist", 3},
        {"no AgMast table", server().connectionString("noagencies"),
         "relation \"agmast\" does not exist", 3},
        {"no Name column", server().connectionString("nonames"), "column \"name\" does not exist",
         3},
        {"query out of time", server().connectionString("slow") + ";QueryTimeout=1",
         "took longer than 1 s (QueryTimeout) and were stopped", 3.5},
        {"host not answering",
         "Driver={PostgreSQL Unicode};Servername=" + dir +
             "/mute;Port=5432;Database=a;Uid=clerk;LoginTimeout=2",
         "timeout expired", 4.5, [&] { mute = std::make_unique<MuteServer>(dir + "/mute"); },
         [&] { mute.reset(); }},
        {"missing driver", "Driver={RYX Missing};Pwd={s3cr3t-pw}",
         "no ODBC driver \"RYX Missing\" is installed", 3},
        {"unknown data source", "DSN=nowhere", "no ODBC data source \"nowhere\" is defined", 3},
        {"timeout no number", server().connectionString("agencies") + ";QueryTimeout=soon",
         "QueryTimeout \"soon\" is no number of seconds", 3},
        {"no rows in a cursor block", server().connectionString("agencies") + ";Fetch=0",
         "Fetch \"0\" is no number of rows from 1 to 1000000", 3},
        {"malformed", "DSN=office;Pwd={s3cr3t-pw", "opens a brace that is never closed", 3},
        {"missing SQLite file", "Driver=SQLite3;Database=" + missingFile, "there is no file", 3},
        // The SQLite driver keeps no time limit of its own.
        {"endless query through the SQLite driver",
         "Driver=SQLite3;Database=" + endlessFile + ";QueryTimeout=1",
         "took longer than 1 s (QueryTimeout) and were stopped", 2.5},
        {"SQLite file locked by a writer", "Driver=SQLite3;Database=" + lockedFile,
         "database is locked", 2, [&] { writer = std::make_unique<rt::WriterLock>(lockedFile); },
         [&] { writer.reset(); }},
        {"pipe named as an SQLite file", "Driver=SQLite3;Database=" + pipe, "is no regular file",
         3},
        // Whatever else is wrong with the string, its passwords stay hidden.
        {"brace never closed in Driver",
         "Driver={PostgreSQL Unicode;Servername=" + dir + ";Uid=clerk;Pwd=s3cr3t-pw",
         "opens a brace that is never closed", 3},
        {"brace never closed in Uid",
         server().connectionString("agencies", "Uid={clerk;Pwd=s3cr3t-pw"),
         "opens a brace that is never closed", 3},
        {"password in libpq's options",
         server().connectionString("agencies") + ";pqopt={sslmode=disable password=s3cr3t-pw}",
         "password parameter in pqopt option conflicts", 3},
        {"password in the driver's name", "Driver={RYX Missing;Pwd=s3cr3t-pw}",
         "no ODBC driver \"RYX Missing;Pwd=***", 3},
        {"misspelt driver key", "Drvier={PostgreSQL Unicode};Uid=clerk;Pwd=s3cr3t-pw",
         "unable to open database file", 3},
        // A driver that the driver manager and the source could read differently.
        {"two drivers",
         "Driver={PostgreSQL Unicode};Driver=SQLite3;Database=" + newFile + ";Pwd=s3cr3t-pw",
         "names 2 drivers (DRIVER=)", 3},
        {"driver and data source", "DSN=office;Driver=SQLite3;Database=" + newFile,
         "both a driver (DRIVER=) and a data source (DSN=)", 3},
    };
    expectEachReported(faults);
    EXPECT_FALSE(fs::exists(missingFile) || fs::exists(newFile));  // never created by the attempt
}

// The faults of a server through libpq, named by URIs and key=value text.
TEST(NativeSource, EachFaultIsReportedWithTheMaskedSourceAndTheReasonInBoundedTime) {
    std::unique_ptr<MuteServer> mute;
    const std::string dir = server().folder().string();
    const std::string at = "?host=" + dir + "&port=" + std::to_string(server().port());
    const Fault faults[] = {
        {"server not running", "postgresql://postgres:s3cr3t-pw@/agencies" + at,
         "No such file or directory", 3, [] { server().stop(); }, [] { server().start(); }},
        {"wrong password", "postgres://clerk:s3cr3t-pw@/agencies" + at,
         "password authentication failed for user \"clerk\"", 3},
        {"wrong password as a parameter",
         "postgresql:///agencies" + at + "&user=clerk&password=s3cr3t-pw",
         "password authentication failed for user \"clerk\"", 3},
        {"unknown database", server().keywordText("nowhere"), "database \"nowhere\" does not exist",
         3},
        {"no AgMast table", server().uri("noagencies"), "relation \"agmast\" does not exist", 3},
        {"no Name column", server().keywordText("nonames"), "column \"name\" does not exist", 3},
        {"query out of time",
         server().keywordText("slow", "user=postgres options='-c statement_timeout=1s'"),
         "took longer than 1 s (statement_timeout) and were stopped", 3.5},
        {"host not answering", "host=" + dir + "/mute dbname=a user=clerk connect_timeout=2",
         "timeout expired", 4.5, [&] { mute = std::make_unique<MuteServer>(dir + "/mute"); },
         [&] { mute.reset(); }},
        {"connect timeout no number", server().keywordText("agencies", "connect_timeout=soon"),
         "connect_timeout \"soon\" is no number of seconds", 3},
        {"timeout no time", server().keywordText("agencies", "options='-cstatement_timeout=soon'"),
         "statement_timeout \"soon\" is no time", 3},
        {"timeout in an unknown unit",
         server().keywordText("agencies", "options='-c statement_timeout=5sec'"),
         "statement_timeout \"5sec\" is no time", 3},
        {"zero byte", server().uri("agencies") + std::string("\0&password=s3cr3t-pw", 21),
         "holds a NUL character", 3},
        {"quote never closed", server().keywordText("agencies", "password='s3cr3t-pw"),
         "unterminated quoted string", 3},
        {"password in a broken URI", "postgresql://clerk:s3cr3t%zz@/agencies" + at,
         "invalid percent-encoded token", 3},
        {"unknown key", server().keywordText("agencies", "password=s3cr3t-pw colour=red"),
         "invalid connection option \"colour\"", 3},
    };
    expectEachReported(faults);
}

// In the background the native source gives the cursor's blocks as they come and ends as a fill
// in place ends; a fill waiting on a slow server stops within moments when cancelled (its query
// would sleep 30 s, its statement_timeout a minute).
TEST(NativeSource, FillsInTheBackgroundBlockByBlockAndStopsWhenCancelled) {
    AgencyForm inPlace, stepped;
    stepped.form.setBackgroundFills(true);
    stepped.control->setFillInBackground(true);
    inPlace.control->setDatabaseName(server().keywordText("agencies"));
    stepped.control->setDatabaseName(server().keywordText("agencies"));
    auto& fills = stepped.form.site("ag").fills();
    for (int rows : {1000, 4520}) {
        ASSERT_TRUE(fills.step());
        EXPECT_EQ(stepped.list->listCount(), rows + 1);
    }
    stepped.form.clickRow(*stepped.list, 2);
    inPlace.form.clickRow(*inPlace.list, 2);
    EXPECT_EQ(stepped.criteria(), inPlace.criteria());  // waits for the end
    EXPECT_FALSE(fills.running());
    EXPECT_EQ(stepped.rows(), inPlace.rows());

    sources::DatabaseRecordSource source(
        {"DatAgMast", "", "select AgencyCd,Name from AgMast order by AgencyCd"});
    source.setDatabaseName(
        server().keywordText("slow", "user=postgres options='-c statement_timeout=60s'"));
    std::unique_ptr<RecordFill> fill = source.startFill();
    std::promise<std::string> ended;
    std::thread reader([&] {
        try {
            fill->next();
            ended.set_value("rows");
        } catch (const DataSourceError& e) {
            ended.set_value(e.what());
        }
    });
    // Cancelled once the server runs the query (a connection attempt cancelled is another test).
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (server().query("slow",
                          "SELECT count(*) FROM pg_stat_activity WHERE datname = 'slow' AND "
                          "pid <> pg_backend_pid() AND query ~* 'declare'") != "1\n" &&
           std::chrono::steady_clock::now() < end) {
    }
    fill->cancel();
    auto result = ended.get_future();
    EXPECT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    reader.join();
    EXPECT_TRUE(rt::mentions(result.get(), {"the reading was cancelled"}));
}

// Codes come in byte order, as from an SQLite file, whatever the database's collation, for each
// plain way of writing the order; an order the source cannot read is the server's own. NULL
// names are nulls.
TEST(NativeSource, ReadsCodesInByteOrderWhateverTheCollation) {
    server().sql("postgres",
                 "CREATE DATABASE collated TEMPLATE template0 ENCODING 'UTF8' LOCALE_PROVIDER icu "
                 "ICU_LOCALE 'und' LOCALE 'C.UTF-8';");
    server().sql("collated",
                 "CREATE TABLE AgMast (AgencyCd text, Name text);"
                 "INSERT INTO AgMast VALUES ('b1', 'x'), ('B2', NULL), ('a3', 'y'), ('A4', '');");
    const std::vector<AgencyRow> byByte = {
        {"A4", ""}, {"B2", std::nullopt}, {"a3", "y"}, {"b1", "x"}};
    const std::vector<AgencyRow> byIcu = {
        {"a3", "y"}, {"A4", ""}, {"b1", "x"}, {"B2", std::nullopt}};
    const struct {
        std::string order;
        std::vector<AgencyRow> rows;
    } cases[] = {
        {"order by AgencyCd;", byByte},
        {"ORDER BY AgMast.\"agencycd\" ASC NULLS FIRST, Name", byByte},
        {"order by AgencyCd desc", {byByte.rbegin(), byByte.rend()}},
        {"order by 1", byIcu},
        {"order by lower(AgencyCd), AgencyCd", byIcu},
        {"order by AgencyCd collate \"und-x-icu\"", byIcu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        auto source = sources::makeRecordSource(
            {.name = "DatAgMast",
             .connect = "",
             .recordSource = "select AgencyCd,Name from AgMast " + c.order});
        source->setDatabaseName(server().keywordText("collated"));
        EXPECT_EQ(readAll(*source), c.rows);
    }

    // A C.UTF-8 database orders by code point, which is byte order in UTF-8: its query runs
    // without a collation of its own, so an index can serve it.
    server().sql("postgres",
                 "CREATE DATABASE codepoints TEMPLATE template0 ENCODING 'UTF8' "
                 "LOCALE_PROVIDER libc LOCALE 'C.UTF-8';");
    server().sql("codepoints",
                 "CREATE TABLE AgMast (AgencyCd text, Name text);"
                 "INSERT INTO AgMast VALUES ('\xef\xbd\x9a', NULL), ('z', NULL), "
                 "('\xf0\x9d\x84\x9e', NULL), ('\xc3\xa9', NULL), ('Z', NULL);");
    auto source =
        sources::makeRecordSource({.name = "DatAgMast",
                                   .connect = "",
                                   .recordSource = "select * from AgMast order by AgencyCd"});
    source->setDatabaseName(server().keywordText("codepoints"));
    const std::vector<AgencyRow> byCodePoint = {{"Z", std::nullopt},
                                                {"z", std::nullopt},
                                                {"\xc3\xa9", std::nullopt},
                                                {"\xef\xbd\x9a", std::nullopt},
                                                {"\xf0\x9d\x84\x9e", std::nullopt}};
    EXPECT_EQ(readAll(*source), byCodePoint);
}

}  // namespace
