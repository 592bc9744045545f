/// \file
/// How a control host looks on this screen: the colours of the control painted on its
/// children (system colours following the palette, text kept readable on the design's
/// backgrounds), the design's fonts in the application's family, and the control's size in
/// twips at this screen's dpi and the control's font scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QSize>
#include <vector>

#include "ryx/widgets.h"

class QEvent;
class QResizeEvent;
class QWidget;

namespace ryx::qt {

class ControlHostPrivate;

/// The colours, fonts and size of one control host.
class HostAppearance {
  public:
    explicit HostAppearance(ControlHostPrivate& d) : d_(d) {}

    /// Colours of the control on the surface and the children.
    ///@{
    void setRoleColor(QWidget* w, QPalette::ColorRole role, Color c, bool everyState);
    QColor resolveColor(Color c) const;
    ///@}
    /// A child's font: the design's size in the application's font family.
    QFont fontOf(const Font& f) const;
    double fontScale() const { return fontScale_; }
    /// The design's 8.25 points stand for the application's font size under FollowFont: the
    /// children and the control are placed and sized again.
    void applyFontScale();
    /// A translated caption that the smallest font still cuts off widens and heightens every
    /// place of the control by as much (HostChildren::captionShortfall); the design's own
    /// captions always fit, so that an English screen keeps its places.
    void makeRoomForCaptions();
    /// A change of the palette or the font around the control (QWidget::changeEvent).
    void changed(const QEvent& e);

    /// Twips and pixels at this screen's logical dpi and the font scale.
    ///@{
    int toPixels(Twips t) const;
    Twips toTwips(int px) const;
    ///@}
    /// The size of the surface in twips, and the size the control gave itself.
    ///@{
    Twips width() const { return widthTwips_; }
    Twips height() const { return heightTwips_; }
    /// Sizes the widget without raising Resize: the size a control starts at.
    void setInitialSize(Twips width, Twips height);
    /// The control sets its size: a size it already has changes nothing.
    void setSize(Twips width, Twips height);
    /// Qt resized the widget (a layout, the window): the control's Resize follows.
    void resized(const QResizeEvent& e);
    QSize sizeHint() const;
    QSize minimumSizeHint() const;
    ///@}

  private:
    // A colour role painted in a colour of the control, kept so that a system colour can
    // follow a palette change.
    struct RoleColor {
        QPointer<QWidget> widget;
        QPalette::ColorRole role;
        Color color;
        bool everyState;
    };
    const RoleColor* painted(const QWidget* on, QPalette::ColorRole role) const;
    void setPalette(QWidget* w, const QPalette& pal);
    void pairText(QWidget* w);
    void pairTextWithBackgrounds();
    QPalette inheritedPalette() const;
    void repaintSystemColors();
    void resizeInTwips(Twips width, Twips height);
    void placeAgain();

    ControlHostPrivate& d_;
    std::vector<RoleColor> roleColors_;
    bool repaintingColors_ = false;
    double fontScale_ = 1.0;
    double roomScale_ = 1.0;  // the places, not the fonts: the room a translation needs
    bool makingRoom_ = false;
    bool applyingSize_ = false;
    Twips widthTwips_ = 0;
    Twips heightTwips_ = 0;
    Twips ownWidth_ = 0;  // the size the control gave itself, the layout's aside
    Twips ownHeight_ = 0;
};

}  // namespace ryx::qt
