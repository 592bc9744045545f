// Inputs that once made the library wait for ever or work without end: each runs in a child
// process with an alarm, so that a return of the fault fails here instead of stalling the run.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "../sqlite/test_database.h"
#include "child_process.h"
#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/formfile/form_document.h"
#include "ryx/headless/form_file.h"
#include "ryx/policy_status.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace ryx;
using namespace ryx::headless;
namespace fs = std::filesystem;

namespace {

using ryx::testing::errorOf;

// What the message does not say that it should, on a line; nothing when it says it all.
std::string unsaid(const std::string& message, std::initializer_list<std::string_view> parts) {
    const auto said = ryx::testing::mentions(message, parts);
    return said ? "" : said.message() + std::string("\n");
}

TEST(BoundedWork, WhatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    ryx::testing::TempFolder tmp;
    const fs::path pipe = tmp / "pipe", big = tmp / "big.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(big) << "{}";
    fs::resize_file(big, size_t{8} << 30);  // sparse: 8 GB that take no room
    struct Case {
        fs::path file;
        const char* reason;
    } cases[] = {{pipe, "a pipe"},
                 {tmp.path(), "a folder"},
                 {"/dev/zero", "a character device"},
                 {big, "more than the 64 MB"}};
    ryx::testing::runInChild([&] {
        std::string failures;
        for (const Case& c : cases) {
            Form form;
            failures += unsaid(errorOf<FormFileError>([&] { loadForm(form, c.file); }),
                               {c.file.string(), c.reason});
            if (c.file == big) continue;  // a database's size is its own business
            sqlite::SqliteRecordSource source({"Dat", "", "select 1"});
            source.setDatabaseName(c.file.string());
            failures += unsaid(errorOf<DataSourceError>([&] { source.refresh(); }),
                               {c.file.string(), "not a regular file"});
        }
        return failures;
    });
}

TEST(BoundedWork, AFillRunningPastItsTimeLimitStopsWithADataSourceError) {
    ryx::testing::TempFolder tmp;
    const fs::path db = tmp / "endless.db";
    ryx::testing::runSql(db,
                         "CREATE VIEW AgMast AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                         "i + 1 FROM n) SELECT 'A' || i AS AgencyCd, 'Agency' AS Name FROM n;");
    ryx::testing::runInChild([&] {
        Form form;
        form.setRecordSourceFactory([](const DataSourceDesign& d) {
            auto source = std::make_unique<sqlite::SqliteRecordSource>(d);
            source->setFillTimeLimit(std::chrono::milliseconds(300));
            return source;
        });
        auto& ag = form.add<RYXAgencySelection>("ag", 2820, 1740);
        std::string failures =
            unsaid(errorOf<DataSourceError>([&] { ag.setDatabaseName(db.string()); }),
                   {db.string(), "ran past the fill time limit of 300 ms"});
        if (form.site("ag").child<HListBox>("LstAgMast").listCount() != 0)
            failures += "the list is not empty after the stopped fill\n";
        return failures;
    });
}

// A form file of many controls, or of one control with many keys, loads in linear time: 200,000
// controls take about a second. The alarm is loose: it catches only a return to quadratic
// loading, which took minutes.
TEST(BoundedWork, LoadingManyControlsOrManyKeysTakesLinearTime) {
    constexpr int kControls = 200000, kKeys = 80000;
    std::string manyControls = R"({"format": "ryx-form/1", "controls": {)";
    for (int i = 0; i < kControls; ++i)
        manyControls += (i ? ",\"ps" : "\"ps") + std::to_string(i) +
                        R"(": {"type": "RYXPolicyStatus", "properties": {"Titlecolor": )" +
                        std::to_string(i) + "}}";
    manyControls += "}}";
    std::string manyKeys = R"({"format": "ryx-form/1", "controls": {"ps": {"type":
        "RYXPolicyStatus", "properties": {)";
    for (int i = 0; i < kKeys; ++i)
        manyKeys += "\"Unknown" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    manyKeys += R"("TITLECOLOR": 77}}}})";

    ryx::testing::runInChild(
        [&] {
            Form form;
            loadFormJson(form, manyControls, "many controls");
            std::string failures;
            if (form.sites().size() != kControls) failures += "controls are missing\n";
            const auto& last = dynamic_cast<const RYXPolicyStatus&>(
                form.site("ps" + std::to_string(kControls - 1)).control());
            if (last.TitleColor() != kControls - 1) failures += "a control's key was lost\n";
            Form one;
            loadFormJson(one, manyKeys, "many keys");
            if (dynamic_cast<const RYXPolicyStatus&>(one.site("ps").control()).TitleColor() != 77)
                failures += "the known key among many was lost\n";
            return failures;
        },
        {.seconds = ryx::testing::kAddressSanitizer ? 180u : 60u});
}

}  // namespace
