/*
 * Wraps the policy-status control as a widget. It exposes the picked codes, the returned text and
 * the default setting, and applies Stretch to its size policy whenever that property changes.
 * announceCriterion emits selectionChanged and criterionChanged by comparing the control's state
 * with the last state announced.
 */
#include "ryx/qt/policy_status_widget.h"

namespace ryx::qt {

struct PolicyStatusWidget::Private {
    std::vector<std::string> codes;
    std::string setting;
    bool crystal = true;
};

PolicyStatusWidget::PolicyStatusWidget(QWidget* parent, bool newInstance)
    : ControlWidget(parent, 2905, 1580, newInstance), d(std::make_unique<Private>()) {
    // Stretch is applied again on every change of that property, whether it comes through
    // setStretch or from elsewhere.
    connect(this, &ControlHost::propertyChangedNamed, this, [this](const QString& name) {
        if (name == QLatin1String("Stretch")) applyStretch();
    });
    startAnnouncing();
}

// With Stretch the widget grows in a layout, never below its design size.
void PolicyStatusWidget::applyStretch() {
    if (control().Stretch()) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The minimum keeps the design width and the control's minimum height, both converted from
        // twips to pixels.
        setMinimumSize(toPixels(2905), toPixels(RYXPolicyStatus::minimumHeight()));
    } else {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setMinimumSize(0, 0);
    }
    updateGeometry();
}

bool PolicyStatusWidget::stretch() const {
    return control().Stretch();
}

void PolicyStatusWidget::setStretch(bool v) {
    set("Stretch", &RYXPolicyStatus::setStretch, v);
}

PolicyStatusWidget::~PolicyStatusWidget() = default;

QStringList PolicyStatusWidget::selectedCodes() const {
    QStringList codes;
    for (const std::string& code : control().criterionCodes())
        codes << QString::fromStdString(code);
    return codes;
}

QString PolicyStatusWidget::returnedText() {
    return QString::fromStdString(control().ReturnedText());
}

QString PolicyStatusWidget::defaultSetting() const {
    return QString::fromStdString(control().DefaultSetting().toString());
}

void PolicyStatusWidget::setDefaultSetting(const QString& setting) {
    ChangeScope scope(*this);
    control().setDefaultSetting(setting.toStdString());
}

// The syntax shows only in a list of codes: "+" reads the same in both.
void PolicyStatusWidget::announceCriterion() {
    std::vector<std::string> codes = control().criterionCodes();
    std::string setting = control().DefaultSetting().toString();
    const bool crystal = control().CrystalStyle();
    // A change of codes or default setting is a selection change. A style change alone changes
    // only how the criterion reads, unless the first code is "+". Example: codes {"+"} with only
    // the style changed emits nothing.
    const bool selection = codes != d->codes || setting != d->setting;
    const bool syntax = crystal != d->crystal && codes.front() != "+";
    // Stored after comparing, so that the next call compares against what was just announced.
    d->codes = std::move(codes);
    d->setting = std::move(setting);
    d->crystal = crystal;
    if (selection) emit selectionChanged();
    if (selection || syntax) emit criterionChanged();
}

void PolicyStatusWidget::describeParts() {
    const QString caption = frameCaption();
    describePart("LstPolicyStatus", -1, caption.isEmpty() ? tr("Policy statuses") : caption,
                 tr("The statuses of the policies the report includes: a click or Space picks "
                    "the current status"));
    describePart("ChkAll", -1, buttonCaption("ChkAll"), tr("Includes policies of every status"));
}

}  // namespace ryx::qt
