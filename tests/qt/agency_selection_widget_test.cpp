#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHelpEvent>
#include <QListView>
#include <QPushButton>
#include <QToolTip>

#include "../sqlite/test_database.h"
#include "qt_fixture.h"
#include "ryx/qt/widgets.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

int listRows(const AgencySelectionWidget& ag) {
    QApplication::processEvents();
    return qobject_cast<QListView*>(ag.childWidget("LstAgMast"))->model()->rowCount();
}

// A host that creates the widget and names the sample database, with no set-up before, sees
// the sample's 4,520 agencies after the row for the others.
TEST(AgencyWidgetHost, TheSampleDatabaseIsListedWithNoSetUp) {
    ASSERT_FALSE(ControlHost::hasRecordSourceFactory());
    AgencySelectionWidget agencies;
    agencies.setDatabaseName(RYX_SAMPLE_DATABASE);
    EXPECT_EQ(listRows(agencies), 4521);
    auto* view = qobject_cast<QListView*>(agencies.childWidget("LstAgMast"));
    EXPECT_EQ(view->model()->index(1, 0).data().toString().left(8), "AH1300  ");
}

// Which factory makes a widget's record source: its own, else the application's, else the
// library's; a factory given after a fill takes over at the next fill, while the rows of the
// last one stay readable.
TEST(AgencyWidgetHost, TheWidgetsOwnFactoryComesBeforeTheApplications) {
    ryx::testing::TempFolder tmp;
    const auto db = tmp / "agencies.db";
    ryx::testing::runSql(db, ryx::testing::agencyTable({{"A1", "Alpha"}, {"B2", "Beta"}}));
    std::string made;
    auto factory = [&made](const char* who) {
        return [&made, who](const DataSourceDesign& d) {
            made += who;
            return sqlite::makeRecordSource(d);
        };
    };
    const struct {
        bool application, own, ownAfterFill;
        const char* made;  // by the two fills
    } cases[] = {
        {false, false, false, ""}, {true, false, false, "a"}, {false, true, false, "w"},
        {true, true, false, "w"},  {true, false, true, "aw"}, {false, false, true, "w"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        made.clear();
        if (c.application) ControlHost::setRecordSourceFactory(factory("a"));
        {
            AgencySelectionWidget ag;
            if (c.own) ag.useRecordSourceFactory(factory("w"));
            ag.setDatabaseName(QString::fromStdString(db.string()));
            if (c.ownAfterFill) ag.useRecordSourceFactory(factory("w"));
            EXPECT_EQ(ag.control().ReturnedText(), "+");
            ryx::testing::clickRow(ag.childWidget("LstAgMast"), 2);
            EXPECT_EQ(ag.control().ReturnedText(), R"(["B2"])");  // the old rows still read
            ag.setDatabaseName(QString::fromStdString(db.string()));
            EXPECT_EQ(listRows(ag), 3);
        }
        ControlHost::setRecordSourceFactory(nullptr);
        EXPECT_EQ(made, c.made);
    }
}

class AgencyWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override { ControlHost::setRecordSourceFactory(sqlite::makeRecordSource); }
    void TearDown() override { ControlHost::setRecordSourceFactory(nullptr); }
    ryx::testing::TempFolder tmp;
};

TEST_F(AgencyWidgetTest, BoxesRowsAndDeselectAllGiveTheHeadlessCriteria) {
    const auto db = tmp / "agencies.db";
    ryx::testing::runSql(
        db, ryx::testing::agencyTable({{"B2", "Beta"}, {"A1", "Alpha"}, {"C3", "Gamma"}}));
    ryx::testing::QtWindow w;
    auto& ag = w.addAndShow<AgencySelectionWidget>();
    ag.control().setDatabaseName(db.string());
    int clicks = 0;
    QObject::connect(&ag, &ControlHost::Click, [&](EventArgs&) { ++clicks; });

    QTest::mouseClick(ag.childWidget("chkAgmast", 0), Qt::LeftButton);  // "All Agencies"
    EXPECT_EQ(ag.control().ReturnedText(), "+");
    EXPECT_EQ(clicks, 1);
    ryx::testing::clickRow(ag.childWidget("LstAgMast"), 2);  // B2 off: pick mode
    EXPECT_FALSE(static_cast<QCheckBox*>(ag.childWidget("chkAgmast", 0))->isChecked());
    EXPECT_EQ(ag.control().ReturnedText(), R"(["*","A1","C3"])");

    QTest::mouseClick(ag.childWidget("chkAgmast", 1), Qt::LeftButton);  // "Your Agencies"
    EXPECT_EQ(ag.control().ReturnedText(), "-");
    QTest::mouseClick(ag.childWidget("cmdDeselect"), Qt::LeftButton);
    EXPECT_EQ(ag.control().ReturnedText(), "+");
    EXPECT_EQ(ag.control().DefaultSetting(), Variant());
    EXPECT_EQ(w.focusName(), "LstAgMast");
    ryx::testing::clickRow(ag.childWidget("LstAgMast"), 3);
    ag.control().setCrystalStyle(false);
    EXPECT_EQ(ag.control().ReturnedText(), "C3");
}

// The letter each frame caption underlines puts the focus into the control's first box.
TEST_F(AgencyWidgetTest, TheFrameAccessKeysPutTheFocusInTheFirstBox) {
    ryx::testing::QtWindow w;
    auto& ag = w.add<AgencySelectionWidget>();
    auto& dates = w.add<DateRangeWidget>();
    auto& range = w.addAndShow<RangeSelectorWidget>();
    range.control().setControlType("policyno");
    const struct {
        Qt::Key letter;
        const char* box;
    } keys[] = {{Qt::Key_A, "LstAgMast"}, {Qt::Key_D, "MskDate(0)"}, {Qt::Key_R, "RYXT(0)"}};
    for (const auto& k : keys) {
        w.before->setFocus();
        QTest::keyClick(&w.window(), k.letter, Qt::AltModifier);
        EXPECT_EQ(w.focusName().toStdString(), k.box);
    }

    w.before->setFocus();
    ag.control().setLocked(true);
    dates.control().setLocked(true);
    QTest::keyClick(&w.window(), Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(&w.window(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(w.focusName(), "before");
}

// A million agencies reach the Qt list, and selecting them all stays a single pass.
TEST_F(AgencyWidgetTest, AMillionAgenciesFillTheListAndSelect) {
    const ryx::testing::FilesReadWithoutHurry unhurried;
    const auto db = tmp / "big.db";
    ryx::testing::runSql(db,
                         "CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
                         "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                         "WHERE x < 1000000) INSERT INTO AgMast "
                         "SELECT printf('A%07d', x), 'Agency ' || x FROM n;");
    ryx::testing::QtWindow w;
    auto& ag = w.addAndShow<AgencySelectionWidget>();
    ag.control().setDatabaseName(db.string());
    QApplication::processEvents();
    auto* view = qobject_cast<QListView*>(ag.childWidget("LstAgMast"));
    EXPECT_EQ(view->model()->rowCount(), 1000001);
    view->scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(view->model()->index(1000000, 0).data().toString(), "A1000000  Agency 1000000");

    // Type-ahead: the current row moves to the first agency that starts with what was typed.
    view->setFocus();
    QTest::keyClicks(view, "a09999");
    EXPECT_EQ(view->currentIndex().row(), 999900);  // A0999900

    QTest::mouseClick(ag.childWidget("chkAgmast", 1), Qt::LeftButton);  // "Your Agencies"
    EXPECT_EQ(ag.control().ReturnedText(), "-");
    ryx::testing::clickRow(ag.childWidget("LstAgMast"), 1);  // the first agency off
    const std::string text = ag.control().ReturnedText();
    EXPECT_EQ(text.size(), 2 + 999999 * 11 - 1);
    EXPECT_EQ(text.substr(0, 13), R"(["A0000002",")");
    EXPECT_EQ(text.substr(text.size() - 11), R"("A1000000"])");

    // End brings the last agency to the list's bottom line, where a click takes it off too.
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(view->currentIndex().row(), 1000000);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, {5, view->viewport()->height() - 2});
    const std::string after = ag.control().ReturnedText();
    EXPECT_EQ(after.substr(after.size() - 11), R"("A0999999"])");
}

}  // namespace

// A name the list's width cuts off is shown whole on hover; a row that fits shows no tooltip of
// its own.
TEST_F(AgencyWidgetTest, ANameCutOffIsShownWholeOnHover) {
    const std::string longName =
        "Beta Insurance Brokers and Underwriting Services of the Western Region Limited";
    const auto db = tmp / "agencies.db";
    ryx::testing::runSql(db, ryx::testing::agencyTable({{"A1", "Alpha"}, {"B2", longName}}));
    ryx::testing::QtWindow w;
    auto& ag = w.addAndShow<AgencySelectionWidget>();
    ag.setDatabaseName(QString::fromStdString(db.string()));
    ASSERT_EQ(listRows(ag), 3);
    auto* view = qobject_cast<QListView*>(ag.childWidget("LstAgMast"));
    for (const int row : {1, 2}) {
        const QModelIndex index = view->model()->index(row, 0);
        const QString text = index.data().toString();
        const QPoint at = view->visualRect(index).center();
        QHelpEvent hover(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &hover);
        EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == text, row == 2)
            << text.toStdString() << " / " << QToolTip::text().toStdString();
        QToolTip::hideText();
    }
}
