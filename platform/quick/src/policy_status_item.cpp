/*
 * Exposes a policy status control to QML. Getters read the control or fall back to false or empty,
 * and setters go through writeProperty. announceCriterion emits selectionChanged and
 * criterionChanged only when the returned text differs from the text last announced.
 */
#include <QCoreApplication>

#include "ryx/quick/policy_status_item.h"

namespace ryx::quick {

PolicyStatusItem::PolicyStatusItem(QQuickItem* parent) : ControlItem(parent, 2905, 1580) {}

std::unique_ptr<Control> PolicyStatusItem::makeControl(Container& site) {
    return newControl(site, control_);
}

bool PolicyStatusItem::crystalStyle() const {
    return control_ && control_->CrystalStyle();
}

void PolicyStatusItem::setCrystalStyle(bool v) {
    writeProperty("crystalStyle", [&] { control_->setCrystalStyle(v); });
}

bool PolicyStatusItem::stretch() const {
    return control_ && control_->Stretch();
}

void PolicyStatusItem::setStretch(bool v) {
    writeProperty("stretch", [&] { control_->setStretch(v); });
    // stretchChanged is emitted after every call, even when the value did not change.
    emit stretchChanged();
}

QString PolicyStatusItem::returnedText() const {
    return control_ ? QString::fromStdString(control_->ReturnedText()) : QString();
}

QStringList PolicyStatusItem::selectedCodes() const {
    QStringList codes;
    if (control_)
        for (const RYXPolicyStatus::Status& s : control_->pickedStatuses())
            codes << QString::fromUtf8(s.code.data(), static_cast<int>(s.code.size()));
    return codes;
}

QString PolicyStatusItem::defaultSetting() const {
    return control_ ? QString::fromStdString(control_->DefaultSetting().toString()) : QString();
}

void PolicyStatusItem::setDefaultSetting(const QString& setting) {
    writeProperty("defaultSetting",
                  [&] { control_->setDefaultSetting(Variant(setting.toStdString())); });
}

void PolicyStatusItem::announceCriterion() {
    const QString now = returnedText();
    // A new selection that returns the same text as before announces nothing.
    if (now == announced_) return;
    announced_ = now;
    emit selectionChanged();
    emit criterionChanged();
}

// The list is named after the frame, in the widgets' words where it has no caption.
void PolicyStatusItem::nameParts() {
    const QString caption = frameCaption();
    namePart("LstPolicyStatus", -1,
             caption.isEmpty()
                 ? QCoreApplication::translate("ryx::qt::PolicyStatusWidget", "Policy statuses")
                 : caption);
}

}  // namespace ryx::quick
