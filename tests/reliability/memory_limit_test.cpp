// Sizes read from input meet a real limit: the work runs in a child process whose address space
// is limited, where an allocation sized by a guess from the input fails as it would on a loaded
// machine.
#include <gtest/gtest.h>

#include "../sqlite/test_database.h"
#include "child_process.h"
#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace ryx;
using namespace ryx::headless;

namespace {

// 256 codes of 64 KB, then 60,000 short ones: a criterion text that reserved room for every row
// at the length of the first codes asked for gigabytes, even for one picked row.
TEST(MemoryLimit, ACriterionTextTakesRoomForWhatIsPickedNotForAGuessFromTheFirstCodes) {
    if (ryx::testing::kAddressSanitizer) GTEST_SKIP() << "no address-space limit under ASan";
    ryx::testing::TempFolder tmp;
    const auto db = tmp / "uneven.db";
    ryx::testing::runSql(
        db,
        "CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 256) "
        "INSERT INTO AgMast SELECT printf('A%03d', i) || hex(zeroblob(32768)), 'Long' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
        "INSERT INTO AgMast SELECT printf('B%05d', i), 'Short' FROM n;");
    constexpr size_t kLong = 4 + 65536, kShort = 6;

    ryx::testing::runInChild(
        [&]() -> std::string {
            Form form;
            form.setRecordSourceFactory(sqlite::makeRecordSource);
            auto& ag = form.add<RYXAgencySelection>("ag", 2820, 1740);
            auto& list = form.site("ag").child<HListBox>("LstAgMast");
            ag.setDatabaseName(db.string());
            form.clickRow(list, 257 + 41);  // B00042
            if (ag.ReturnedText() != R"(["B00042"])") return "one row: " + ag.ReturnedText();
            form.click(form.site("ag").child<HCheckBox>("chkAgmast", 0));
            form.clickRow(list, 0);  // every agency picked, without "*   Others"
            const size_t length = ag.ReturnedText().size();
            const size_t expected = 2 + 256 * (kLong + 3) + 60000 * (kShort + 3) - 1;
            if (length != expected)
                return "every row: " + std::to_string(length) + " bytes, not " +
                       std::to_string(expected);
            return {};
        },
        {.seconds = 60, .extraAddressSpace = size_t{512} << 20});
}

}  // namespace
