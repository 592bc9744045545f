/// \file
/// RYXPolicyStatus in a QWidget of its own: its design-time properties as Qt properties, and the
/// statuses picked as a list of codes with a signal when they change.
#pragma once

#include <QColor>
#include <QStringList>

#include <memory>

#include "ryx/policy_status.h"
#include "ryx/qt/control_host.h"
#include "ryx/qt_export.h"

namespace ryx::qt {

/// RYXPolicyStatus as a Qt widget.
class RYX_QT_EXPORT PolicyStatusWidget : public ControlWidget<RYXPolicyStatus> {
    Q_OBJECT
    /// The control's design-time properties, by the names a form file uses; the accessors of
    /// the same name in camelCase read and write them.
    ///@{
    Q_PROPERTY(QColor TitleColor READ titleColor WRITE setTitleColor NOTIFY TitleColorChanged)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor NOTIFY ForeColorChanged)
    Q_PROPERTY(bool Enabled READ controlEnabled WRITE setEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(bool Locked READ locked WRITE setLocked NOTIFY LockedChanged)
    Q_PROPERTY(bool FollowFont READ followFont WRITE setFollowFont NOTIFY FollowFontChanged)
    Q_PROPERTY(bool CrystalStyle READ crystalStyle WRITE setCrystalStyle NOTIFY CrystalStyleChanged)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch NOTIFY StretchChanged)
    ///@}
    /// The criterion as selectedCodes() reads it; not saved with a form.
    Q_PROPERTY(QStringList selectedCodes READ selectedCodes NOTIFY selectionChanged
                   DESIGNABLE false STORED false)

  public:
    /// A new control under `parent`, at the design size; `newInstance` false when
    /// ReadProperties is to follow.
    explicit PolicyStatusWidget(QWidget* parent = nullptr, bool newInstance = true);
    ~PolicyStatusWidget() override;

    /// The criterion as a list: {"+"} for every status, else the codes of the statuses picked
    /// ("I", "F"), in list order.
    QStringList selectedCodes() const;
    /// ReturnedText, in the syntax CrystalStyle names.
    QString returnedText();
    /// "+" for all statuses, else one letter per status picked; set, it picks them again.
    ///@{
    QString defaultSetting() const;
    void setDefaultSetting(const QString& setting);
    ///@}
    /// Stretch: the list grows with the widget, which then takes an expanding size policy and
    /// its design size as its minimum (RYXPolicyStatus::Stretch).
    ///@{
    bool stretch() const;
    void setStretch(bool v);
    ///@}

  signals:
    /// The statuses picked, or "All Policies", changed.
    void selectionChanged();
    /// The property of that name changed.
    ///@{
    void TitleColorChanged();
    void BackColorChanged();
    void ForeColorChanged();
    void EnabledChanged();
    void LockedChanged();
    void FollowFontChanged();
    void CrystalStyleChanged();
    void StretchChanged();
    ///@}

  protected:
    void announceCriterion() override;
    void describeParts() override;

    void fontScaleChanged() override { applyStretch(); }

  private:
    void applyStretch();
    // What the widget announced last, behind its public header.
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace ryx::qt
