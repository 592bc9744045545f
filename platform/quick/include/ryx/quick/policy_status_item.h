/// \file
/// The policy status control as a Qt Quick item: `RYXPolicyStatus` in the QML module RYXReport.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include "ryx/policy_status.h"
#include "ryx/quick/control_item.h"

namespace ryx::quick {

/// The statuses a report covers, picked in a list; what a host reads is `returnedText`.
class RYX_QUICK_EXPORT PolicyStatusItem : public ryx::quick::ControlItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RYXPolicyStatus)
    /// CrystalStyle: the criterion as a report-engine formula (true) or as plain text.
    Q_PROPERTY(bool crystalStyle READ crystalStyle WRITE setCrystalStyle NOTIFY criterionChanged)
    /// Stretch: the list grows with the item.
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch NOTIFY stretchChanged)
    /// The criterion: "+" for every status, else the picked statuses' codes.
    Q_PROPERTY(QString returnedText READ returnedText NOTIFY criterionChanged)
    /// The codes picked, in list order.
    Q_PROPERTY(QStringList selectedCodes READ selectedCodes NOTIFY selectionChanged)
    /// DefaultSetting: the codes picked when the form opens.
    Q_PROPERTY(
        QString defaultSetting READ defaultSetting WRITE setDefaultSetting NOTIFY selectionChanged)
  public:
    /// A new policy status list under `parent`, placed as a designer places it.
    explicit PolicyStatusItem(QQuickItem* parent = nullptr);
    RYXPolicyStatus& control() const { return *control_; }  ///< the control, with its whole API

    /// The accessors of the properties above, as QML and C++ read and write them; a value the
    /// control refuses is told by propertyRefused() and leaves the property as it was.
    ///@{
    bool crystalStyle() const;
    void setCrystalStyle(bool v);
    bool stretch() const;
    void setStretch(bool v);
    QString returnedText() const;
    QStringList selectedCodes() const;
    QString defaultSetting() const;
    void setDefaultSetting(const QString& setting);
    ///@}

  signals:
    void selectionChanged();  ///< the picks changed
    void stretchChanged();    ///< Stretch changed

  protected:
    std::unique_ptr<Control> makeControl(Container& site) override;
    void announceCriterion() override;
    void nameParts() override;

  private:
    RYXPolicyStatus* control_ = nullptr;
    QString announced_;
};

}  // namespace ryx::quick
