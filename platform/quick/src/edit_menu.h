// The menu of a control's text field, as the widgets offer it: the control's own commands for
// the box (the date boxes' preset periods), then Cut, Copy, Paste, Delete and Select All. The
// right mouse button, the Menu key and Shift+F10 open it; a choice is carried out once the menu
// has closed and the box has its focus back, on the same input path as the keys.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <string>
#include <vector>

namespace ryx::quick {

class ControlItemPrivate;
class QuickNode;

class QuickEditMenu : public QObject {
    Q_OBJECT
  public:
    // What the clerk chose; Command + i is the control's command i.
    enum Choice { NoChoice = -1, Cut, Copy, Paste, Delete, SelectAll, Command };

    explicit QuickEditMenu(ControlItemPrivate& host);
    ~QuickEditMenu() override;

    // Opens the menu of the text field `n` at `at`, in the field's own pixels.
    void open(QuickNode& n, QPointF at);
    // From opening until the choice has been carried out: the box is not left meanwhile.
    bool isOpen() const { return node_ != nullptr; }

  protected:
    // Enter and Space take the entry the arrows reached, whatever the style's own keys, for the
    // window's keys reach the menu while it is open.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void take(int choice);
    void closed();

  private:
    void addEntries(QuickNode& n);
    void addEntry(const QString& text, bool enabled, int choice);
    void addLine();

    ControlItemPrivate& host_;
    QPointer<QObject> menu_;
    // The window whose keys reach the menu while it is open.
    QPointer<QQuickWindow> window_;
    QuickNode* node_ = nullptr;
    std::vector<std::string> commands_;
    // What each of the menu's entries chooses, NoChoice for a line or an entry not on offer.
    std::vector<int> entries_;
    int choice_ = NoChoice;
};

}  // namespace ryx::quick
