// The application's style with focus frames that stand out: a list with the focus, its current
// row, a button and a check box with the focus each get a solid frame in a colour chosen for
// its contrast with what lies inside and around it (contrast.h), under any palette.
#pragma once

#include <QProxyStyle>

namespace ryx::qt {

class FocusFrameStyle : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// The one style the controls' focusable children share; it lives as long as the application.
QStyle* focusFrameStyle();

}  // namespace ryx::qt
