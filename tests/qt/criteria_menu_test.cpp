// The demo's Criteria menu: a set saved from the screen and opened on a screen changed since
// gives back what the host reads; a set that cannot be applied changes nothing; the sets used
// last are kept in the user's settings, the latest first.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <fstream>

#include "criteria_menu.h"
#include "demo_window.h"
#include "qt_fixture.h"
#include "ryx/errors.h"

namespace {

struct MenuScreen {
    MenuScreen() {
        QStandardPaths::setTestModeEnabled(true);  // settings of the tests' own
        window.show();
        menu = window.findChild<CriteriaMenu*>();
    }
    QString read() { return window.criteria(); }
    // A screen unlike the one the sets are saved from.
    void change() {
        window.policyStatus().control().setDefaultSetting(ryx::Variant("L"));
        window.agencies().control().setDefaultSetting(ryx::Variant("-"));
        window.dateRange().control().setStartDate(ryx::Variant("01/01/1999"));
        window.rangeSelector().control().setStartText("1000400");
    }

    DemoWindow window{QString::fromUtf8(RYX_SAMPLE_DATABASE)};
    CriteriaMenu* menu;
    ryx::testing::TempFolder folder;
};

TEST(CriteriaMenu, SavedSetsOpenAsTheyWereAndBadOnesChangeNothing) {
    MenuScreen screen;
    ASSERT_NE(screen.menu, nullptr);
    auto& agencies = screen.window.agencies().control();
    screen.window.policyStatus().control().setPickedStatuses(std::vector<std::string>{"I", "R"});
    agencies.setDefaultSetting(ryx::Variant("*"));
    screen.window.dateRange().control().SelectPeriod(ryx::RYXDtRgPeriod::RYXDtRgLastMonth);
    const QString saved = screen.read();
    const QString path = QString::fromStdString((screen.folder / "set.json").string());
    screen.menu->save(path);

    screen.change();
    ASSERT_NE(screen.read(), saved);
    EXPECT_TRUE(screen.menu->open(path).isEmpty());
    EXPECT_EQ(screen.read(), saved);

    const std::string refused[] = {
        R"({"format": "ryx-criteria/1", "controls": {"DateRange1": {"type": "RYXDateRange",)"
        R"("start": "2001-01-01", "end": null}, "Nowhere": {"type": "RYXDateRange",)"
        R"("start": null, "end": null}}})",
        R"({"format": "ryx-criteria/0"})",
    };
    for (const std::string& document : refused) {
        const auto bad = screen.folder / "bad.json";
        std::ofstream(bad) << document;
        EXPECT_THROW(screen.menu->open(QString::fromStdString(bad.string())),
                     ryx::InvalidValueError);
        EXPECT_EQ(screen.read(), saved);
    }

    std::ofstream(screen.folder / "gone.json")
        << R"({"format": "ryx-criteria/1", "controls": {"AgencySelection1": {"type":)"
           R"("RYXAgencySelection", "agencies": "picked", "codes": ["AH2944", "GONE01"]}}})";
    const QString gone = QString::fromStdString((screen.folder / "gone.json").string());
    EXPECT_EQ(screen.menu->open(gone), QStringList{"AgencySelection1: GONE01"});
    EXPECT_EQ(agencies.ReturnedText(), R"(["AH2944"])");
    EXPECT_EQ(screen.menu->recentSets().mid(0, 2), (QStringList{gone, path}));
}

}  // namespace
