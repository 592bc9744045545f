/*
 * Runs the context menu of a text field node. open creates the QML menu, fills it with the
 * control's commands and the edit entries, and filters the window's keys. A choice, made by a
 * click or by Enter or Space, is only stored in choice_. When the menu closes, all menu state is
 * cleared and the choice, with the command text for a control command, is handed to the host.
 * entries_ runs parallel to the menu's rows, so the highlighted row can be mapped to a choice.
 */
#include "edit_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>

#include "child_components.h"
#include "control_item_private.h"

namespace ryx::quick {

QuickEditMenu::QuickEditMenu(ControlItemPrivate& host) : host_(host) {}

QuickEditMenu::~QuickEditMenu() {
    delete menu_;
}

void QuickEditMenu::open(QuickNode& n, QPointF at) {
    QQmlEngine* engine = qmlEngine(&host_.q);
    // With no engine, no item, or a menu already open (node_ set), nothing changes.
    if (!engine || !n.item() || isOpen()) return;
    menu_ = makeEditMenu(*engine, n.item());
    node_ = &n;
    // choice_ starts as NoChoice, so closing without a choice reports none.
    choice_ = NoChoice;
    addEntries(n);
    window_ = n.item()->window();
    // The filter sits on the window because the window's keys reach the menu while it is open.
    if (window_) window_->installEventFilter(this);
    connect(menu_, SIGNAL(chosen(int)), this, SLOT(take(int)));
    connect(menu_, SIGNAL(closed()), this, SLOT(closed()));
    menu_->setProperty("x", at.x());
    menu_->setProperty("y", at.y());
    QMetaObject::invokeMethod(menu_, "open");
}

// The commands in the words of the installed translation, then the clipboard's entries, each
// offered only where its key would do something.
void QuickEditMenu::addEntries(QuickNode& n) {
    entries_.clear();
    commands_ = host_.control->menuCommands(n.name(), n.index());
    // Command i gets the choice Command + i; with two commands these are 5 and 6, since Command
    // follows SelectAll at 4.
    for (size_t i = 0; i < commands_.size(); ++i)
        addEntry(QCoreApplication::translate("ryx::qt::MenuWords", commands_[i].c_str()), true,
                 Command + static_cast<int>(i));
    // A separating line follows the commands only when there are any.
    if (!commands_.empty()) addLine();
    const bool selection = !n.selectedText().empty();
    const bool editable = host_.inputReaches(n);
    const bool clipboardText = !QGuiApplication::clipboard()->text().isEmpty();
    // QT_TRANSLATE_NOOP only marks these texts for extraction; the loop below translates them in
    // the same context.
    const struct {
        const char* text;
        Choice choice;
        bool enabled;
    } entries[] = {
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "Cu&t"), Cut, selection && editable},
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "&Copy"), Copy, selection},
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "&Paste"), Paste, editable && clipboardText},
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "&Delete"), Delete, selection && editable},
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "Select &All"), SelectAll, true}};
    for (const auto& entry : entries) {
        // Select All is set apart from the clipboard entries by a line.
        if (entry.choice == SelectAll) addLine();
        addEntry(QCoreApplication::translate("ryx::qt::ControlHost", entry.text), entry.enabled,
                 entry.choice);
    }
}

void QuickEditMenu::addEntry(const QString& text, bool enabled, int choice) {
    QMetaObject::invokeMethod(menu_, "addEntry", Q_ARG(QVariant, text), Q_ARG(QVariant, enabled),
                              Q_ARG(QVariant, choice));
    // A disabled entry is recorded as NoChoice, so Enter on it chooses nothing.
    entries_.push_back(enabled ? choice : NoChoice);
}

void QuickEditMenu::addLine() {
    QMetaObject::invokeMethod(menu_, "addLine");
    entries_.push_back(NoChoice);
}

bool QuickEditMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !menu_ || !menu_->property("opened").toBool())
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys pass through. Return, Enter and Space are consumed while the menu is open, even
    // on a line or a disabled entry.
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
    const int at = menu_->property("currentIndex").toInt();
    // currentIndex is checked against entries_, since it can be -1 or out of range when nothing is
    // highlighted.
    if (at >= 0 && static_cast<size_t>(at) < entries_.size() && entries_[at] != NoChoice) {
        choice_ = entries_[at];
        QMetaObject::invokeMethod(menu_, "close");
    }
    return true;
}

void QuickEditMenu::take(int choice) {
    // Only the choice is stored; it is acted on once the menu has closed.
    choice_ = choice;
}

// Escape or a click elsewhere closes the menu with no choice: the box only takes its focus back.
void QuickEditMenu::closed() {
    if (window_) window_->removeEventFilter(this);
    QuickNode* n = node_;
    const int choice = choice_;
    const std::string command =
        choice >= Command ? commands_[static_cast<size_t>(choice - Command)] : std::string();
    if (menu_) menu_->deleteLater();
    menu_ = nullptr;
    node_ = nullptr;
    choice_ = NoChoice;
    // The host acts only if n still belongs to its item, so a node replaced while the menu was
    // open receives no choice.
    if (n && host_.nodeOf(n->item()) == n) host_.afterEditMenu(*n, choice, command);
}

}  // namespace ryx::quick
