/*
 * Builds the Qt Designer widget collection. The constructor makes one CriteriaWidgetPlugin for
 * each of the four criteria widgets. Each plugin gets a Description holding the class name,
 * header, default object name, two translated texts, a default size, an icon and a factory. Each
 * icon is painted on a 64×64 pixmap by drawnIcon and the small helpers, which share fixed pixel
 * coordinates. The destructor deletes the plugins that customWidgets() hands out.
 */
#include "criteria_widgets.h"

#include <QPainter>
#include <QPixmap>

#include "criteria_widget_plugin.h"
#include "ryx/qt/widgets.h"

namespace ryx::qt {
namespace {

const QColor kPaleYellow(255, 255, 192);
const QColor kDarkRed(192, 0, 0);

// An icon drawn as a small picture of the control: a pale yellow frame with a dark red
// caption, and what the control holds inside it.
QIcon drawnIcon(const std::function<void(QPainter&)>& inside) {
    QPixmap pm(64, 64);
    // A transparent fill keeps the pixmap's corners, outside the rounded frame, see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 128, 128), 2));
    p.setBrush(kPaleYellow);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 5, 5);
    // The caption bar spans x 9–39 and y 9–15, so content drawn by `inside` starts near y 20.
    p.fillRect(QRectF(9, 9, 30, 6), kDarkRed);
    // The pen is set before `inside` runs, so every helper's outlines and lines use this grey.
    p.setPen(QPen(QColor(96, 96, 96), 2));
    inside(p);
    return QIcon(pm);
}

void listRows(QPainter& p, int rows) {
    p.setBrush(Qt::white);
    // The box is 8 pixels a row plus 4. For 3 rows it is 28 high (y 20–48), with lines at y 26, 34
    // and 42; odd rows stop at x 40 so the rows look uneven.
    p.drawRect(QRectF(9, 20, 46, 8.0 * rows + 4));
    for (int i = 0; i < rows; ++i)
        p.drawLine(QPointF(13, 26 + 8.0 * i), QPointF(i % 2 ? 40 : 48, 26 + 8.0 * i));
}

// `y` is the top of an 8×8 white box at the left margin; callers place it below the list rows.
void checkBox(QPainter& p, qreal y) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, y, 8, 8));
}

void twoBoxes(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 22, 36, 11));
    p.drawRect(QRectF(9, 40, 36, 11));
}

template <class W>
std::function<ControlHost*(QWidget*)> creator() {
    // The lambda captures nothing and returns the new widget through its ControlHost base,
    // parented to `parent`.
    return [](QWidget* parent) { return new W(parent); };
}

}  // namespace

CriteriaWidgets::CriteriaWidgets(QObject* parent) : QObject(parent) {
    using D = CriteriaWidgetPlugin::Description;
    widgets_ = {
        new CriteriaWidgetPlugin(
            D{"ryx::qt::PolicyStatusWidget", "ryx/qt/policy_status_widget.h", "policyStatus",
              tr("Policy statuses a report includes"),
              tr("RYXPolicyStatus: any of eight policy statuses, or all of them. The host reads "
                 "ReturnedText or selectedCodes()."),
              QSize(194, 105), drawnIcon([](QPainter& p) {
                  listRows(p, 3);
                  checkBox(p, 49);
              }),
              creator<PolicyStatusWidget>()}),
        new CriteriaWidgetPlugin(
            D{"ryx::qt::AgencySelectionWidget", "ryx/qt/agency_selection_widget.h",
              "agencySelection", tr("Agencies a report covers, from the agency database"),
              tr("RYXAgencySelection: agencies picked from the agency table named by DatabaseName "
                 "(filled at run time), all agencies, or the agencies of the table."),
              QSize(188, 116), drawnIcon([](QPainter& p) {
                  listRows(p, 2);
                  checkBox(p, 43);
                  p.setBrush(QColor(255, 192, 128));
                  // An orange box to the right of the check box.
                  p.drawRect(QRectF(30, 43, 24, 10));
              }),
              creator<AgencySelectionWidget>()}),
        new CriteriaWidgetPlugin(
            D{"ryx::qt::DateRangeWidget", "ryx/qt/date_range_widget.h", "dateRange",
              tr("The period a report covers: a start and an end date"),
              tr("RYXDateRange: two dates kept in one month, year or financial year as DateStyle "
                 "asks. The host reads startDate() and endDate()."),
              QSize(162, 87), drawnIcon([](QPainter& p) {
                  twoBoxes(p);
                  // Beside each of the two boxes, a 9×11 white box whose top 3 pixels are dark
                  // red.
                  for (qreal y : {22.0, 40.0}) {
                      p.setBrush(Qt::white);
                      p.drawRect(QRectF(47, y, 9, 11));
                      p.fillRect(QRectF(47, y, 9, 3), kDarkRed);
                  }
              }),
              creator<DateRangeWidget>()}),
        new CriteriaWidgetPlugin(
            D{"ryx::qt::RangeSelectorWidget", "ryx/qt/range_selector_widget.h", "rangeSelector",
              tr("A range of policy numbers, clients, branches, ..."),
              tr("RYXRangeSelector: a start and an end text for items of the kind ControlType "
                 "names (\"policyno\", \"name\", \"branchno\", ...)."),
              QSize(241, 80), drawnIcon([](QPainter& p) {
                  twoBoxes(p);
                  p.fillRect(QRectF(47, 22, 10, 11), kDarkRed);
                  p.setBrush(Qt::white);
                  // An upward triangle, drawn white inside the dark red block beside the upper
                  // box.
                  const QPointF up[] = {{52, 24}, {55.5, 31}, {48.5, 31}};
                  p.drawPolygon(up, 3);
              }),
              creator<RangeSelectorWidget>()}),
    };
}

CriteriaWidgets::~CriteriaWidgets() {
    // The list holds raw pointers to plugins created here with no QObject parent, so they are
    // deleted here.
    qDeleteAll(widgets_);
}

}  // namespace ryx::qt
