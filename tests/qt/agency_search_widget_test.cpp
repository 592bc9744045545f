// The searching agency list with real keys and clicks: typing narrows the rows, Esc, Down and
// Ctrl+F move between the box and the list, Ctrl+A and the buttons pick what is shown, Ctrl+V
// picks a pasted list and reports the codes it does not know, "Show picked only" narrows to the
// picks, and Stretch grows the list with its window in a layout.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "qt_fixture.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

QListView* listOf(const AgencySelectionWidget& ag) {
    QApplication::processEvents();
    return qobject_cast<QListView*>(ag.childWidget("LstAgMast"));
}

// The texts of the rows the view shows.
QStringList shownTexts(const AgencySelectionWidget& ag) {
    QListView* view = listOf(ag);
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, 0).data().toString();
    return texts;
}

void click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

TEST(AgencySearchWidget, KeysAndButtonsSearchPickAndPaste) {
    ryx::testing::QtWindow window;
    auto& ag = window.addAndShow<AgencySelectionWidget>();
    ag.setShowSearch(true);
    ag.setDatabaseName(RYX_SAMPLE_DATABASE);
    QSignalSpy counts(&ag, &AgencySelectionWidget::countChanged);
    QSignalSpy unknown(&ag, &AgencySelectionWidget::unknownCodesPasted);
    QWidget* box = ag.childWidget("txtSearch");
    QWidget* list = ag.childWidget("LstAgMast");
    const int all = shownTexts(ag).size();
    ASSERT_GT(all, 300);

    // Alt+S, the search label's letter, and Ctrl+F from the list find the box; typing narrows
    // the rows, letters of any case.
    window.before->setFocus();
    QTest::keyClick(window.before, Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), box);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "PaTiL");
    const QStringList patil = shownTexts(ag);
    ASSERT_FALSE(patil.isEmpty());
    ASSERT_LT(patil.size(), all);
    for (const QString& text : patil)
        EXPECT_TRUE(text.contains("patil", Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(ag.shownCount(), patil.size());
    EXPECT_TRUE(ag.countText().endsWith(QString::number(patil.size()) + " shown"));
    EXPECT_EQ(qobject_cast<QLabel*>(ag.childWidget("lblCount"))->text(), ag.countText());

    // Down goes into the list, Ctrl+A picks every row shown and nothing hidden.
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ag.pickedCount(), patil.size());
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last().at(0).toInt(), patil.size());
    EXPECT_EQ(ag.selectedCodes().size(), patil.size());

    // Esc in the box shows every row again; the picks stay.
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(shownTexts(ag).size(), all);
    EXPECT_EQ(ag.pickedCount(), patil.size());

    // "Show picked only" narrows to the picks; "Unpick all shown" clears them.
    click(ag.childWidget("chkPickedOnly"));
    EXPECT_EQ(shownTexts(ag).size(), patil.size());
    click(ag.childWidget("cmdUnpickShown"));
    EXPECT_EQ(ag.pickedCount(), 0);
    click(ag.childWidget("chkPickedOnly"));
    EXPECT_EQ(shownTexts(ag).size(), all);

    // A pasted list: known codes are picked once, unknown ones reported.
    QGuiApplication::clipboard()->setText("KC8440\nJP6287, KC8440;NOPE-1\tnope-2");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ag.selectedCodes(), QStringList({"JP6287", "KC8440"}));
    ASSERT_EQ(unknown.size(), 1);
    EXPECT_EQ(unknown.first().first().toStringList(), QStringList({"NOPE-1", "nope-2"}));
    EXPECT_TRUE(ag.countText().contains("not found: NOPE-1, nope-2"));

    // "Pick all shown" with a search picks the matches only.
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(box, "kc84");
    const int kc84 = shownTexts(ag).size();
    click(ag.childWidget("cmdPickShown"));
    EXPECT_EQ(ag.pickedCount(), kc84 + 1);  // and JP6287, hidden, still picked
}

// A search that hides the current row leaves none current: Space in the list then picks the
// first row shown, and the row clicked before, now hidden, keeps its pick.
TEST(AgencySearchWidget, SpaceNeverChangesARowTheSearchHides) {
    ryx::testing::QtWindow window;
    auto& ag = window.addAndShow<AgencySelectionWidget>();
    ag.setShowSearch(true);
    ag.setDatabaseName(RYX_SAMPLE_DATABASE);
    QListView* view = listOf(ag);
    QWidget* box = ag.childWidget("txtSearch");
    const QString first = shownTexts(ag).at(1), last = shownTexts(ag).last();
    const QString firstCode = first.section(' ', 0, 0), lastCode = last.section(' ', 0, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    ASSERT_EQ(ag.selectedCodes(), QStringList{firstCode});

    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(box, lastCode);
    ASSERT_FALSE(shownTexts(ag).contains(first));
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), view);
    EXPECT_FALSE(view->currentIndex().isValid());
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(ag.selectedCodes(), QStringList({firstCode, lastCode}));
    EXPECT_EQ(view->currentIndex().data().toString(), shownTexts(ag).first());
}

// In a layout, a stretched control takes the room its window gives and its list the most of it.
TEST(AgencySearchWidget, StretchGrowsTheListWithItsWindow) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* ag = new AgencySelectionWidget(&window);
    auto* statuses = new PolicyStatusWidget(&window);
    layout->addWidget(ag);
    layout->addWidget(statuses);
    ag->setShowSearch(true);
    ag->setStretch(true);
    statuses->setStretch(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(ag->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(ag->minimumHeight(), ag->toPixels(ag->control().minimumHeight()));
    QWidget* list = ag->childWidget("LstAgMast");
    QWidget* statusList = statuses->childWidget("LstPolicyStatus");
    const int before = list->height(), statusBefore = statusList->height();
    window.resize(window.width() * 2, window.height() * 3);
    QApplication::processEvents();
    EXPECT_GT(list->height(), before * 2);
    EXPECT_GT(list->width(), ag->minimumWidth());
    EXPECT_GT(statusList->height(), statusBefore * 2);
    // The boxes stay under the list.
    EXPECT_GT(ag->childWidget("chkAgmast", 0)->y(), list->y() + list->height());
    EXPECT_GT(statuses->childWidget("ChkAll")->y(), statusList->y() + statusList->height());

    // Stretch off: the design height again, whatever the window.
    ag->setStretch(false);
    QApplication::processEvents();
    EXPECT_EQ(ag->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_LE(list->height(), before);
}

}  // namespace
