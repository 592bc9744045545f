// What assistive technology reads of a masked box: its text as the clerk typed it, and nothing
// while only the mask's prompts and literals show ("__/__/____" reads as blank, not as a row of
// underscores).
#pragma once

#include <QAccessibleWidget>
#include <QLineEdit>

namespace ryx::qt {

class MaskedBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit MaskedBoxAccessible(QLineEdit* box);

    // Makes Qt describe every line edit marked as a masked box by this class; once per process.
    static void install(QLineEdit* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // The text as read: the box's text, or nothing while it holds no character typed. The
    // engine behind the box owns the text, the caret and the selection: what assistive
    // technology asks to change of them is left to the keys.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return cursorPosition(); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    bool blank() const;
    QString shown() const;
};

}  // namespace ryx::qt
