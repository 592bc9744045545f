/*
 * Keeps the text of what the report receives in step with the four controls, and runs the policy
 * report on demand. follow stores the items, connects each one's criterionChanged to refresh and
 * refreshes once; run reads items_ and so needs follow first. Errors from a run become the result
 * text.
 */
#include "demo_report.h"

#include "policy_report.h"
#include "report_query.h"
#include "report_receives.h"

void DemoReport::follow(const Items& items) {
    items_ = items;
    for (ryx::quick::ControlItem* item : std::initializer_list<ryx::quick::ControlItem*>{
             items.statuses, items.agencies, items.dates, items.range})
        connect(item, &ryx::quick::ControlItem::criterionChanged, this, &DemoReport::refresh);
    refresh();
}

void DemoReport::refresh() {
    const QString now = QString::fromStdString(
        reportReceives(items_.statuses->control(), items_.agencies->control(),
                       items_.dates->control(), items_.range->control()));
    // An unchanged text emits nothing, so QML bindings are not stirred by every criterion signal.
    if (now == receives_) return;
    receives_ = now;
    emit receivesChanged();
}

void DemoReport::run() {
    try {
        PolicyQuery query = policyQuery(items_.statuses->control(), items_.agencies->control(),
                                        items_.dates->control(), items_.range->control());
        const PolicyReport report =
            PolicyReport::run(database_.toStdString(), query.where, std::move(query.heading));
        QString text;
        for (const std::string& line : report.heading)
            text += QString::fromStdString(line) + "\n";
        result_ = text + QString::fromStdString(report.countAndTotal());
    } catch (const ryx::Error& e) {
        result_ = QString::fromUtf8(e.what());
    }
    emit resultChanged();
    refresh();
}
