/// \file
/// The range selector control as a Qt Quick item: `RYXRangeSelector` in the QML module
/// RYXReport.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "ryx/quick/control_item.h"
#include "ryx/range_selector.h"

namespace ryx::quick {

/// A range of items (policy numbers, clients) typed as a first and a last one.
class RYX_QUICK_EXPORT RangeSelectorItem : public ryx::quick::ControlItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RYXRangeSelector)
    /// ControlType: the kind of item ("policyno", ...), which names the captions.
    Q_PROPERTY(QString controlType READ controlType WRITE setControlType NOTIFY designChanged)
    /// TextType: what the boxes take (0: any text).
    Q_PROPERTY(int textType READ textType WRITE setTextType NOTIFY designChanged)
    /// MaxLength: the most characters a box takes (0: no limit of its own).
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY designChanged)
    /// The frame's caption and the line under the boxes.
    ///@{
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY designChanged)
    Q_PROPERTY(QString footNote READ footNote WRITE setFootNote NOTIFY designChanged)
    ///@}
    /// The first and the last item of the range, as the boxes hold them.
    ///@{
    Q_PROPERTY(QString startText READ startText WRITE setStartText NOTIFY rangeChanged)
    Q_PROPERTY(QString endText READ endText WRITE setEndText NOTIFY rangeChanged)
    ///@}
  public:
    /// A new range selector under `parent`, placed as a designer places it.
    explicit RangeSelectorItem(QQuickItem* parent = nullptr);
    RYXRangeSelector& control() const { return *control_; }  ///< the control, with its whole API

    /// The accessors of the properties above, as QML and C++ read and write them; a value the
    /// control refuses is told by propertyRefused() and leaves the property as it was.
    ///@{
    QString controlType() const;
    void setControlType(const QString& type);
    int textType() const;
    void setTextType(int v);
    int maxLength() const;
    void setMaxLength(int v);
    QString caption() const;
    void setCaption(const QString& text);
    QString footNote() const;
    void setFootNote(const QString& text);
    QString startText() const;
    void setStartText(const QString& text);
    QString endText() const;
    void setEndText(const QString& text);
    ///@}

  signals:
    void rangeChanged(const QString& start, const QString& end);  ///< a box's text changed
    void designChanged();                                         ///< a design property changed

  protected:
    std::unique_ptr<Control> makeControl(Container& site) override;
    void announceCriterion() override;
    void nameParts() override;

  private:
    RYXRangeSelector* control_ = nullptr;
    QString start_, end_;
};

}  // namespace ryx::quick
