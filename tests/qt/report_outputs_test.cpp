// The files of a report run are checked once more just before they are put in place: what was
// put in the way while the report ran is left as it is, and so is every other output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "form_fixture.h"
#include "report_outputs.h"
#include "ryx/errors.h"

TEST(ReportOutputs, AFifoMadeAtAnOutputWhileTheReportRanIsKeptAndNothingReplaced) {
    ryx::testing::TempFolder tmp;
    const auto csv = tmp / "keep.csv", pdf = tmp / "new.pdf";
    std::ofstream(csv) << "earlier report\n";
    {
        ReportOutputs outputs({{"--csv", csv.string()}, {"--pdf", pdf.string()}}, {});
        for (size_t i = 0; i < 2; ++i)
            ASSERT_EQ(::write(outputs.temporary(i), "new", 3), 3);
        ASSERT_EQ(::mkfifo(pdf.c_str(), 0600), 0);
        try {
            outputs.commit();
            ADD_FAILURE() << "the FIFO was replaced";
        } catch (const ryx::Error& e) {
            EXPECT_TRUE(ryx::testing::mentions(e.what(), {pdf.string(), "FIFO"}));
        }
    }
    std::ifstream earlier(csv);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier report\n");
    EXPECT_TRUE(std::filesystem::is_fifo(pdf));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 2);
}
