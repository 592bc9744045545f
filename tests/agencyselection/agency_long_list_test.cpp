// A list longer than the batches the criterion text reads the records in, with picks in runs
// and alone, and codes of every length up to 20 bytes holding a quote at each place, so that
// every way a code is copied and its quotes doubled is taken.
#include <gtest/gtest.h>

#include <algorithm>

#include "../sqlite/test_database.h"
#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace ryx;
using namespace ryx::headless;
using ryx::testing::AgencyRow;

namespace {

std::string quoted(const std::string& code) {
    std::string q = "\"";
    for (char c : code)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

TEST(AgencyLongList, RowsAndCriterionTextsFollowTheRecords) {
    std::vector<AgencyRow> rows;
    for (int i = 0; i < 700; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, "K%04d", i);
        rows.emplace_back(code, "Agency " + std::to_string(i));
    }
    const std::string letters = "Qabcdefghijklmnopqrstu";
    for (size_t length = 1; length <= 20; ++length) {
        rows.emplace_back(letters.substr(0, length), "No quote");
        for (size_t at = 0; at < length; ++at) {
            std::string code = letters.substr(0, length);
            code[at] = '"';
            rows.emplace_back(code, "Quote");
        }
    }
    rows.emplace_back("R" + std::string(3000, '"'), "Long");  // more than the writing buffer
    std::sort(rows.begin(), rows.end());                      // the list's order: by code
    ryx::testing::TempFolder tmp;
    const auto db = tmp / "long.db";
    ryx::testing::runSql(db, "BEGIN;" + ryx::testing::agencyTable(rows) + "COMMIT;");

    Form form;
    form.setRecordSourceFactory(sqlite::makeRecordSource);
    auto& ag = form.add<RYXAgencySelection>("ag", 2820, 1740);
    auto& list = form.site("ag").child<HListBox>("LstAgMast");
    for (int fill = 0; fill < 2; ++fill)
        ag.setDatabaseName(db.string());
    const auto count = static_cast<int>(rows.size());
    ASSERT_EQ(list.listCount(), count + 1);
    for (int row : {count, 1, 301, 257, 0})
        EXPECT_EQ(list.list(row), row == 0 ? "*   Others"
                                           : rows[static_cast<size_t>(row - 1)].first + "  " +
                                                 *rows[static_cast<size_t>(row - 1)].second);

    // Runs across the batch edges (rows 250 to 270, 500 to 700), single rows, and every code
    // that is not a plain K code.
    std::vector<int> picks = {1, 2, 5, 301, 302};
    for (int r = 250; r <= 270; ++r)
        picks.push_back(r);
    for (int r = 500; r <= 700; ++r)
        picks.push_back(r);
    for (int r = 1; r <= count; ++r)
        if (rows[static_cast<size_t>(r - 1)].first[0] != 'K') picks.push_back(r);
    std::sort(picks.begin(), picks.end());
    picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
    std::string formula, plain;
    for (int row : picks) {
        form.clickRow(list, row);
        const std::string& code = rows[static_cast<size_t>(row - 1)].first;
        plain += code;
        formula += (formula.empty() ? "" : ",") + quoted(code);
    }
    ag.setCrystalStyle(false);
    EXPECT_EQ(ag.ReturnedText(), plain);
    ag.setCrystalStyle(true);
    EXPECT_EQ(ag.ReturnedText(), "[" + formula + "]");
    form.clickRow(list, 0);
    EXPECT_EQ(ag.ReturnedText(), "[\"*\"," + formula + "]");
}

}  // namespace
