#include "criteria_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "ryx/date_text.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A Variant as the host sees it: its text, or (empty) for no value at all.
QString shown(const Variant& v) {
    if (v.isEmpty()) return "(empty)";
    return "\"" + text(v.toString()) + "\"";
}

}  // namespace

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
    if (refreshScheduled_) return;
    refreshScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshScheduled_ = false;
        refresh();
    });
}

void CriteriaPanel::refresh() {
    const QString shown = criteria();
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
    text_->setMinimumSize(int(lines->idealWidth() + 2 * lines->documentMargin()) + frame +
                              text_->verticalScrollBar()->sizeHint().width(),
                          int(std::ceil(height)) + frame);
}

QString CriteriaPanel::criteria() {
    QString out;
    auto line = [&](const QString& what, const QString& formula, const QString& plain) {
        out += QString("%1\n  formula: %2\n  plain:   %3\n").arg(what, formula, plain);
    };
    auto bothSyntaxes = [](auto& control, auto read) {
        const bool crystal = control.CrystalStyle();
        control.setCrystalStyle(true);
        const QString formula = read();
        control.setCrystalStyle(false);
        const QString plain = read();
        control.setCrystalStyle(crystal);
        return std::pair{formula, plain};
    };

    RYXPolicyStatus& ps = controls_.policyStatus->control();
    auto [psFormula, psPlain] = bothSyntaxes(ps, [&] { return text(ps.ReturnedText()); });
    line("Policy status ReturnedText", psFormula, psPlain);
    out += "  DefaultSetting: " + shown(ps.DefaultSetting()) + "\n";

    RYXAgencySelection& ag = controls_.agencies->control();
    try {
        auto [agFormula, agPlain] = bothSyntaxes(ag, [&] { return text(ag.ReturnedText()); });
        line("Agencies ReturnedText", agFormula, agPlain);
        out += "  DefaultSetting: " + shown(ag.DefaultSetting()) + "\n";
    } catch (const ryx::Error& e) {
        out += "Agencies: " + text(e.what()) + "\n";
    }

    // What a read would give, as a preview: the boxes are neither tidied nor filled before the
    // clerk or the host asks for the dates.
    RYXDateRange& dr = controls_.dateRange->control();
    const RYXDateRange::Period period = dr.previewPeriod();
    line("Date range StartDate", shown(criterionDate(period.start, true)),
         shown(criterionDate(period.start, false)));
    line("Date range EndDate", shown(criterionDate(period.end, true)),
         shown(criterionDate(period.end, false)));

    RYXRangeSelector& rs = controls_.rangeSelector->control();
    out += "Range selector\n  StartText: \"" + text(rs.StartText()) + "\"\n  EndText:   \"" +
           text(rs.EndText()) + "\"\n";
    return out;
}
