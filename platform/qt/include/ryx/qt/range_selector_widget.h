/// \file
/// RYXRangeSelector in a QWidget of its own: its design-time properties as Qt properties, and
/// the range's two texts with a signal when either changes.
#pragma once

#include <QColor>
#include <QString>

#include <memory>

#include "ryx/qt/control_host.h"
#include "ryx/qt_export.h"
#include "ryx/range_selector.h"

namespace ryx::qt {

/// RYXRangeSelector as a Qt widget.
class RYX_QT_EXPORT RangeSelectorWidget : public ControlWidget<RYXRangeSelector> {
    Q_OBJECT
  public:
    /// The values of TextType (those of RYXRgSelTxtType), as code generated from a form names
    /// them: RangeSelectorWidget::RYXANDigits.
    enum RYXRgSelTxtType : int { RYXANUAlphaNumeric, RYXANDigits, RYXANUserKeys };
    Q_ENUM(RYXRgSelTxtType)

  private:
    /// The control's design-time properties, by the names a form file uses; the accessors of
    /// the same name in camelCase read and write them.
    ///@{
    // In the order a saved form loads them: ControlType sets the captions, the length and the
    // key filter that the properties after it replace.
    Q_PROPERTY(QString ControlType READ controlType WRITE setControlType NOTIFY ControlTypeChanged)
    Q_PROPERTY(
        bool ButtonVisible READ buttonVisible WRITE setButtonVisible NOTIFY ButtonVisibleChanged)
    Q_PROPERTY(bool Locked READ locked WRITE setLocked NOTIFY LockedChanged)
    Q_PROPERTY(bool FollowFont READ followFont WRITE setFollowFont NOTIFY FollowFontChanged)
    Q_PROPERTY(bool Enabled READ controlEnabled WRITE setEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(RYXRgSelTxtType TextType READ textType WRITE setTextType NOTIFY TextTypeChanged)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength NOTIFY MaxLengthChanged)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor NOTIFY ForeColorChanged)
    Q_PROPERTY(QColor TitleColor READ titleColor WRITE setTitleColor NOTIFY TitleColorChanged)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(QString FootNote READ footNote WRITE setFootNote NOTIFY FootNoteChanged)
    ///@}
    /// The range as startText() and endText() read it; not saved with a form.
    ///@{
    Q_PROPERTY(QString startText READ startText WRITE setStartText DESIGNABLE false STORED false)
    Q_PROPERTY(QString endText READ endText WRITE setEndText DESIGNABLE false STORED false)
    ///@}

  public:
    /// A new control under `parent`, at the design size; `newInstance` false when
    /// ReadProperties is to follow.
    explicit RangeSelectorWidget(QWidget* parent = nullptr, bool newInstance = true);
    ~RangeSelectorWidget() override;

    /// StartText and EndText: as typed; empty for a range open at that side.
    ///@{
    QString startText() const;
    void setStartText(const QString& text);
    QString endText() const;
    void setEndText(const QString& text);
    ///@}

    /// The kind of item (RYXRangeSelector::ControlType); setting it empties both boxes.
    ///@{
    QString controlType() const;
    void setControlType(const QString& type);
    ///@}
    /// Whether the pop-up button shows (RYXRangeSelector::ButtonVisible).
    ///@{
    bool buttonVisible() const { return control().ButtonVisible(); }
    void setButtonVisible(bool v) { set("ButtonVisible", &RYXRangeSelector::setButtonVisible, v); }
    ///@}
    /// The key filter of both boxes (RYXRangeSelector::TextType); a value that is none of the
    /// enumeration's is refused (propertyRefused()).
    ///@{
    RYXRgSelTxtType textType() const;
    void setTextType(RYXRgSelTxtType v);
    ///@}
    /// The maximum length of both boxes; 0: no limit (RYXRangeSelector::MaxLength). A negative
    /// length is refused (propertyRefused()); the control's own setter throws an OverflowError.
    ///@{
    int maxLength() const { return control().MaxLength().toInt32(); }
    void setMaxLength(int v);
    ///@}
    /// The item word of the frame caption (RYXRangeSelector::Caption).
    ///@{
    QString caption() const;
    void setCaption(const QString& text);
    ///@}
    /// The footer under the boxes (RYXRangeSelector::FootNote).
    ///@{
    QString footNote() const;
    void setFootNote(const QString& text);
    ///@}

  signals:
    /// StartText or EndText changed: by the clerk, the host, a pick from the list, ControlType.
    void rangeChanged(const QString& start, const QString& end);
    /// The property of that name changed.
    ///@{
    void ControlTypeChanged();
    void ButtonVisibleChanged();
    void LockedChanged();
    void FollowFontChanged();
    void EnabledChanged();
    void TextTypeChanged();
    void MaxLengthChanged();
    void ForeColorChanged();
    void TitleColorChanged();
    void BackColorChanged();
    void CaptionChanged();
    void FootNoteChanged();
    ///@}

  protected:
    void announceCriterion() override;
    void describeParts() override;

  private:
    // What the widget announced last, behind its public header.
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace ryx::qt
