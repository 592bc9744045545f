/*
 * Shows the criteria text built from the four controls in a read-only fixed-width box and keeps it
 * current as any control reports a change. scheduleRefresh merges a burst of changes into one
 * zero-delay timer; refresh then rebuilds the text through criteria(), replacing it and emitting
 * criteriaShown only when it differs. fitLines sizes the box to the lines it holds at that moment,
 * so it belongs after a refresh.
 */
#include "criteria_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "report_receives.h"

using namespace ryx;
using namespace ryx::qt;

CriteriaPanel::CriteriaPanel(const Controls& controls, QWidget* parent)
    : QGroupBox("What the report receives", parent), controls_(controls) {
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    // A Tab stop, so that a keyboard or screen reader user can read it; Tab passes on.
    text_->setTabChangesFocus(true);
    text_->setAccessibleName("What the report receives");
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setMinimumWidth(380);
    layout->addWidget(text_);
    for (ControlHost* host : std::initializer_list<ControlHost*>{
             controls.policyStatus, controls.agencies, controls.dateRange, controls.rangeSelector})
        connect(host, &ControlHost::criterionChanged, this, &CriteriaPanel::scheduleRefresh);
}

void CriteriaPanel::scheduleRefresh() {
    // The flag is cleared inside the callback before refresh runs, so a change made during refresh
    // schedules a new pass instead of being lost.
    if (refreshScheduled_) return;
    refreshScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshScheduled_ = false;
        refresh();
    });
}

void CriteriaPanel::refresh() {
    const QString shown = criteria();
    // Unchanged text emits nothing, so criteriaShown marks real changes only.
    if (shown == text_->toPlainText()) return;
    text_->setPlainText(shown);
    emit criteriaShown(shown);
}

void CriteriaPanel::fitLines() {
    QTextDocument* lines = text_->document();
    qreal height = 2 * lines->documentMargin();
    for (QTextBlock line = lines->begin(); line.isValid(); line = line.next())
        height += lines->documentLayout()->blockBoundingRect(line).height();
    const int frame = 2 * text_->frameWidth();
    // The vertical scroll bar's width is added so the lines still fit if the bar appears.
    text_->setMinimumSize(int(lines->idealWidth() + 2 * lines->documentMargin()) + frame +
                              text_->verticalScrollBar()->sizeHint().width(),
                          int(std::ceil(height)) + frame);
}

QString CriteriaPanel::criteria() {
    return QString::fromStdString(
        reportReceives(controls_.policyStatus->control(), controls_.agencies->control(),
                       controls_.dateRange->control(), controls_.rangeSelector->control()));
}
