// The Qt-style signals tell a host what changed, once per action, by every path that changes
// what it reads, and never when nothing did.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <functional>

#include "../sqlite/test_database.h"
#include "qt_fixture.h"
#include "ryx/qt/widgets.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

// One thing a user or a host does, and how many times each signal follows it.
struct Step {
    const char* what;
    std::function<void()> act;
    int criterion;
    int ownSignal;                        // selectionChanged, datesChanged or rangeChanged
    std::function<void()> check = [] {};  // what the own signal carried
};

// Both spies are cleared before each step, so every count belongs to that step alone and not to
// construction, showing or earlier steps. The criterion spy is made here and lives for the whole
// run, while the caller's spy is for the widget's own signal.
void runSteps(ControlHost& host, QSignalSpy& own, std::vector<Step> steps) {
    QSignalSpy criterion(&host, &ControlHost::criterionChanged);
    for (const Step& s : steps) {
        criterion.clear();
        own.clear();
        s.act();
        // Without this, a change the control queues during the step would be counted in the next
        // step instead.
        QApplication::processEvents();  // what the control changed on its own is announced
        EXPECT_EQ(criterion.count(), s.criterion) << s.what;
        EXPECT_EQ(own.count(), s.ownSignal) << s.what;
        // This is placed after the count checks, which label themselves with s.what, so that it
        // labels the failures raised inside check.
        SCOPED_TRACE(s.what);
        s.check();
    }
}

}  // namespace

// The saved bag holds CrystalStyle true. Loading it right after setCrystalStyle(false) is a real
// syntax change, so the criterion fires while the selection stays silent.
TEST(QtSignals, PolicyStatusOnEveryPath) {
    ryx::testing::QtWindow w;
    auto& ps = w.addAndShow<PolicyStatusWidget>();
    QWidget* list = ps.childWidget("LstPolicyStatus");
    QWidget* all = ps.childWidget("ChkAll");
    QSignalSpy selection(&ps, &PolicyStatusWidget::selectionChanged);
    MemoryPropertyBag saved;
    // The two trues are the value and its default, matching the writeProperty(name, value,
    // default) use in the date test.
    saved.writeProperty("CrystalStyle", true, true);
    runSteps(ps, selection,
             {{"a row", [&] { ryx::testing::clickRow(list, 0); }, 1, 1},
              {"All Policies", [&] { QTest::mouseClick(all, Qt::LeftButton); }, 1, 1},
              {"the same setting again", [&] { ps.setDefaultSetting("+"); }, 0, 0},
              {"All Policies off, every row stays", [&] { QTest::mouseClick(all, Qt::LeftButton); },
               1, 1},
              {"the plain syntax", [&] { ps.setCrystalStyle(false); }, 1, 0},
              {"a load", [&] { ps.control().ReadProperties(saved); }, 1, 0},
              {"the control's own setter", [&] { ps.control().setCrystalStyle(false); }, 1, 0},
              {"a colour", [&] { ps.setBackColor(Qt::red); }, 0, 0},
              {"a row of the keyboard",
               [&] {
                   // The list needs the focus so that Space reaches it by the keyboard path rather
                   // than by a click.
                   list->setFocus();
                   QTest::keyClick(list, Qt::Key_Space);
               },
               1, 1}});
    // The codes are checked after every path has run, so the end state is what the host would
    // read.
    EXPECT_EQ(ps.selectedCodes(), QStringList({"L", "P", "F", "S", "M", "D", "R"}));
}

TEST(QtSignals, AgencySelectionOnEveryPath) {
    ryx::testing::TempFolder tmp;
    const auto db = tmp / "agencies.db";
    ryx::testing::runSql(db, ryx::testing::agencyTable({{"A1", "Alpha"}, {"B2", "Beta"}}));
    // The factory is static and shared by every ControlHost. It is set before the widget is made,
    // and it is reset on the test's last line so later tests don't inherit a SQLite source.
    ControlHost::setRecordSourceFactory(sqlite::makeRecordSource);
    ryx::testing::QtWindow w;
    auto& ag = w.addAndShow<AgencySelectionWidget>();
    const QString file = QString::fromStdString(db.string());
    QWidget* list = ag.childWidget("LstAgMast");
    QSignalSpy selection(&ag, &AgencySelectionWidget::selectionChanged);
    // This is spied separately because neither runSteps spy sees a failed fill.
    QSignalSpy failed(&ag, &AgencySelectionWidget::databaseError);
    runSteps(
        ag, selection,
        {{"the first fill: nothing picked before or after", [&] { ag.setDatabaseName(file); }, 0,
          0},
         {"a row", [&] { ryx::testing::clickRow(list, 1); }, 1, 1},
         {"Deselect All", [&] { QTest::mouseClick(ag.childWidget("cmdDeselect"), Qt::LeftButton); },
          1, 1},
         {"Deselect All again",
          [&] { QTest::mouseClick(ag.childWidget("cmdDeselect"), Qt::LeftButton); }, 0, 0},
         {"All Agencies by the host", [&] { ag.setDefaultSetting("+"); }, 1, 1},
         {"the same again", [&] { ag.setDefaultSetting("+"); }, 0, 0},
         {"a row off All Agencies", [&] { ryx::testing::clickRow(list, 2); }, 1, 1},
         {"the plain syntax", [&] { ag.setCrystalStyle(false); }, 1, 0},
         {"a refill clears the pick", [&] { ag.setDatabaseName(file); }, 1, 1},
         {"a refill with nothing picked", [&] { ag.control().setDatabaseName(db.string()); }, 0, 0},
         {"a database that is not there", [&] { ag.setDatabaseName(file + ".gone"); }, 0, 0}});
    // Only the missing-file step can raise databaseError. Its zero counts show that the failure
    // sends no criterion or selection change.
    EXPECT_EQ(failed.count(), 1);
    // This is compared after the failed fill, so that fill must leave the pick as the refills left
    // it.
    EXPECT_EQ(ag.selectedCodes(), QStringList("+"));
    ControlHost::setRecordSourceFactory(nullptr);
}

TEST(QtSignals, DateRangeOnEveryPath) {
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<DateRangeWidget>();
    using Style = DateRangeWidget::RYXDtRgStyle;
    QSignalSpy dates(&dr, &DateRangeWidget::datesChanged);
    MemoryPropertyBag sameYear;
    // The second value is the default, as in writeProperty(name, value, default).
    sameYear.writeProperty("DateStyle", int16_t{2}, int16_t{0});
    auto box = [&](int16_t i) { return static_cast<QLineEdit*>(dr.childWidget("MskDate", i)); };
    const QDate may15(2001, 5, 15);
    // carried returns a check to run later, after this call has returned. So start and end are
    // copied into it, while the spy, which outlives runSteps, is taken by reference.
    auto carried = [&](QDate start, QDate end) -> std::function<void()> {
        return [&dates, start, end] {
            // ASSERT stops the check before last() is called on an empty spy.
            ASSERT_FALSE(dates.isEmpty());
            EXPECT_EQ(dates.last().at(0).toDate(), start);
            EXPECT_EQ(dates.last().at(1).toDate(), end);
        };
    };
    runSteps(dr, dates,
             {{"the host sets the start", [&] { dr.setStartDate(may15); }, 1, 1,
               carried(may15, QDate(2001, 5, 31))},
              {"the same date again", [&] { dr.setStartDate(may15); }, 0, 0},
              {"a financial year", [&] { dr.setDateStyle(Style::RYXDtRgFinancialYear); }, 1, 1,
               carried(may15, QDate(2002, 3, 31))},
              {"the end may stay blank",
               [&] { dr.setAllowBlank(DateRangeWidget::RYXDtRgBlankDate::RYXDtRgBoth); }, 1, 1,
               carried(may15, QDate())},
              // While typing: "10/02/20" is a date of 2020, moved into the start's financial year,
              // "10/02/200" none, "10/02/2002" the date typed.
              {"the clerk types the end",
               [&] {
                   // The end box needs the focus for keyClicks to enter it as a clerk's typing.
                   box(1)->setFocus();
                   QTest::keyClicks(box(1), "10/02/2002");
               },
               3, 3, carried(may15, QDate(2002, 2, 10))},
              {"a load of the same-year style", [&] { dr.control().ReadProperties(sameYear); }, 1,
               1, carried(may15, QDate(2001, 12, 31))},
              {"the host reads the end, which fills the box", [&] { dr.endDate(); }, 0, 0},
              {"the plain syntax", [&] { dr.setCrystalStyle(false); }, 1, 0}});
    EXPECT_EQ(box(0)->text(), "15/05/2001");  // a preview changes no box
    EXPECT_EQ(box(1)->text(), "31/12/2001");  // the read did
}

TEST(QtSignals, RangeSelectorOnEveryPath) {
    ryx::testing::QtWindow w;
    auto& rs = w.addAndShow<RangeSelectorWidget>();
    QSignalSpy range(&rs, &RangeSelectorWidget::rangeChanged);
    // RYXT index 0 is the start box. Typing "12" there gives two changes, one per key.
    QWidget* start = rs.childWidget("RYXT", 0);
    runSteps(rs, range,
             {{"the clerk types 12",
               [&] {
                   start->setFocus();
                   QTest::keyClicks(start, "12");
               },
               2, 2},
              {"the host sets the end", [&] { rs.setEndText("5"); }, 1, 1,
               [&] {
                   // rangeChanged carries the start text, then the end text.
                   EXPECT_EQ(range.last(), QVariantList({"12", "5"}));
               }},
              {"an end below the start is dropped", [&] { rs.setEndText("0"); }, 0, 0},
              {"a control type empties the boxes", [&] { rs.setControlType("policyno"); }, 1, 1},
              {"another one, the boxes empty already", [&] { rs.setControlType("name"); }, 0, 0}});
}

// Every design-time property reads back what was written and sends its own NOTIFY once.
TEST(QtSignals, EveryDesignPropertyReadsBackAndNotifiesOnce) {
    ryx::testing::QtWindow w;
    // Every widget is added before finish, so all four are shown together.
    QWidget* widgets[] = {&w.add<PolicyStatusWidget>(), &w.add<AgencySelectionWidget>(),
                          &w.add<DateRangeWidget>(), &w.add<RangeSelectorWidget>()};
    w.finish();
    // These properties get fixed values, where a value derived from the current one might not be a
    // valid change. Every other property starts from its current value.
    const std::map<QString, QVariant> values{{"Month", 7},
                                             {"FinancialYearStart", 7},
                                             {"Year", 2001},
                                             {"MaxLength", 7},
                                             {"ControlType", "policyno"},
                                             {"Caption", "Plans"},
                                             {"FootNote", "Any note"},
                                             {"DatabaseName", "no such file.db"}};
    for (QWidget* widget : widgets) {
        const QMetaObject* meta = widget->metaObject();
        // The loop starts past ControlHost's own properties, so only the properties each widget
        // class declares are checked.
        for (int i = ControlHost::staticMetaObject.propertyCount(); i < meta->propertyCount();
             ++i) {
            const QMetaProperty p = meta->property(i);
            if (!p.isDesignable()) continue;
            const std::string name = std::string(meta->className()) + "::" + p.name();
            // count is used because at() on a missing key would throw.
            QVariant v = values.count(p.name()) ? values.at(p.name()) : p.read(widget);
            // An enum moves to the next key index, wrapping around. For example, read 2 with 3
            // keys gives (2+1) % 3 = 0, which always differs when there are two or more keys.
            if (p.isEnumType()) v = (p.read(widget).toInt() + 1) % p.enumerator().keyCount();
            // A flipped bool guarantees the write is a change, so a NOTIFY is due.
            if (v.typeId() == QMetaType::Bool) v = !v.toBool();
            if (v.typeId() == QMetaType::QColor) v = QColor(10, 20, 30);
            // The spy is made before the write so the emission is caught.
            QSignalSpy notified(widget, p.notifySignal());
            EXPECT_TRUE(p.isStored() && p.hasNotifySignal()) << name;
            EXPECT_TRUE(p.write(widget, v)) << name;
            const QVariant read = p.read(widget);
            // An enum reads back as its enum type, so it is compared as an int against the int
            // that was written.
            EXPECT_EQ(p.isEnumType() ? QVariant(read.toInt()) : read, v) << name;
            // Exactly one emission is expected: none would mean a silent change, and two would
            // mean a duplicate.
            EXPECT_EQ(notified.count(), 1) << name;
        }
    }
}
