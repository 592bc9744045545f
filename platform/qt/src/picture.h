// The named pictures of the designs ("calendar", "popup"), drawn as shapes at whatever size and
// device-pixel ratio they are shown, so that they stay sharp on every screen.
#pragma once

#include <QIconEngine>
#include <QRectF>
#include <string>
#include <string_view>

class QPainter;

namespace ryx::qt {

// Draws the picture `name` into `r`; an unknown name draws nothing.
void drawPicture(QPainter& p, std::string_view name, const QRectF& r);

// An icon that draws a named picture at the size asked, in device pixels.
class PictureIconEngine : public QIconEngine {
  public:
    explicit PictureIconEngine(std::string_view name) : name_(name) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new PictureIconEngine(name_); }

  private:
    std::string name_;
};

}  // namespace ryx::qt
