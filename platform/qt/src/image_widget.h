// The widget of an image child: its picture drawn at the widget's size, and to assistive
// technology a button that does what a click does.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

namespace ryx::qt {

class ImageWidget : public QWidget {
    Q_OBJECT
  public:
    ImageWidget(std::string_view picture, QWidget* parent);
    // A click in the middle of the image, as the mouse would make it.
    void click();

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    std::string picture_;
};

}  // namespace ryx::qt
