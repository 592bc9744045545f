// What assistive technology reads of a control's frame: a group named by its caption, as Qt reads
// any group box, with each list inside held in a pane of its own. A screen reader entering a group
// looks through everything in it for loose labels to read, row by row of every list, which at a
// million rows is minutes of silence; it does not look inside a pane, and says nothing of a pane
// that has no name.
#pragma once

#include <QAccessibleWidget>
#include <QGroupBox>

namespace ryx::qt {

class FrameAccessible : public QAccessibleWidget {
  public:
    explicit FrameAccessible(QGroupBox* box);

    // Makes Qt describe the frame by this class; the factory is installed once per process.
    static void install(QGroupBox* box);

    QString text(QAccessible::Text t) const override;
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QGroupBox* box() const { return static_cast<QGroupBox*>(widget()); }
};

}  // namespace ryx::qt
