#include "ryx/qt/control_host.h"

#include "host_private.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDebug>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "child_layout.h"
#include "factory_record_source.h"
#include "qt_widgets.h"
#include "ryx/errors.h"
#include "ryx/sources/database_record_source.h"
#include "system_colors.h"

namespace ryx::qt {
namespace {

int16_t mouseButtons(Qt::MouseButtons b) {
    int16_t bits = 0;
    if (b & Qt::LeftButton) bits |= 1;
    if (b & Qt::RightButton) bits |= 2;
    if (b & Qt::MiddleButton) bits |= 4;
    return bits;
}

bool isInputEvent(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

bool isTab(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

bool ControlHost::inputBlocked(const QtNode& n) const {
    if (!d->surfaceEnabled) return true;
    if (n.inFrame() && d->frame) {
        for (const auto& f : d->nodes)
            if (f->widget() == d->frame && !f->isEnabledFlag()) return true;
    }
    return false;
}

bool ControlHost::canTakeFocus(const QtNode& n) const {
    return n.takesFocus() && n.isEnabledFlag() && n.isVisibleFlag() && !inputBlocked(n);
}

// Locked controls and disabled frames take no focus: Tab passes over them.
void ControlHost::updateFocusPolicies() {
    for (const auto& n : d->nodes)
        n->widget()->setFocusPolicy(inputBlocked(*n) ? Qt::NoFocus : n->focusPolicy());
}

void ControlHost::accessKeyPressed(int16_t keyChar) {
    if (!d->surfaceEnabled || !d->control) return;
    ChangeScope changes(*this);
    common::InputRouter::Action action(*d->router);
    d->control->AccessKeyPress(keyChar);
    d->keyboard.flush();
}

EventArgs ControlHost::mouseArgs(const QMouseEvent* e) const {
    EventArgs args;
    args.Button = mouseButtons(e->type() == QEvent::MouseMove ? e->buttons() : e->button());
    args.Shift = shiftBitsOf(e->modifiers());
    const QPointF p = e->position();
    args.X = static_cast<float>(p.x() * 1440.0 / logicalDpiX());
    args.Y = static_cast<float>(p.y() * 1440.0 / logicalDpiX());
    return args;
}

bool ControlHost::eventFilter(QObject* watched, QEvent* event) {
    QtNode* n = nodeOf(watched);
    if (!n) return QWidget::eventFilter(watched, event);
    ChangeScope changes(*this);
    common::InputRouter::Action action(*d->router);
    const QEvent::Type type = event->type();
    if (isInputEvent(type) && inputBlocked(*n)) return true;
    switch (type) {
        case QEvent::KeyPress:
            return filterKey(*n, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (isTab(e)) return false;
            d->router->keyUp(*n, virtualKeyOf(*e), shiftBitsOf(e->modifiers()));
            d->keyboard.flush();
            return true;
        }
        case QEvent::ShortcutOverride:
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return filterMouse(*n, watched, static_cast<QMouseEvent*>(event));
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return n->isTextField() && filterTextEntry(*n, event);
        case QEvent::FocusIn:
            // The widget's own focus handling first; then the control's, which may move the
            // focus on, and the engine's selection shown.
            static_cast<QObject*>(watched)->event(event);
            filterFocusIn(*n, static_cast<QFocusEvent*>(event));
            return true;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                n->notify(Notify::LostFocus);
                d->keyboard.flush();
            }
            return false;
        }
        default:
            return false;
    }
}

// A key goes to the control's handler first (KeyDown, then KeyPress with the character the
// key types), then to the widget's own reaction with whatever the handler left; keys that the
// handler injected follow once all of that is done.
bool ControlHost::filterKey(QtNode& n, QKeyEvent* e) {
    if (isTab(e)) return false;
    if (e->key() == Qt::Key_Insert) QtKeyboard::insertPressed();
    d->router->keyDown(n, virtualKeyOf(*e), shiftBitsOf(e->modifiers()));
    if (const int16_t ch = keyCharOf(*e)) d->router->keyPress(n, ch);
    d->keyboard.flush();
    return true;
}

// Text that enters a box other than by a key is typed into it through the router; the box
// takes the focus first (it is back from a menu, or a drop landed on it), as the typing help
// injects keys, which go to the focused widget.
void ControlHost::typeText(QtNode& n, const QString& text, bool fromClipboard) {
    if (QApplication::focusWidget() != n.widget()) {
        if (!canTakeFocus(n)) return;
        n.widget()->setFocus(Qt::PopupFocusReason);
    }
    if (fromClipboard) return d->router->paste(n);
    d->router->type(n, common::PastedKeys(
                           std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()),
                                               static_cast<size_t>(text.size()))));
}

// The control's own commands for the box (the date boxes' preset periods), then Cut, Copy,
// Paste, Delete and Select All, each doing what its key does once the menu has closed and the
// box has the focus again (the window may take it back only after the menu).
void ControlHost::showEditMenu(QtNode& n, QPoint at) {
    enum Choice { Cut, Copy, Paste, Delete, SelectAll, Command };  // Command + i: commands[i]
    const bool selection = !n.selectedText().empty();
    const bool editable = !inputBlocked(n);
    const bool clipboardText = !QGuiApplication::clipboard()->text().isEmpty();
    QMenu menu(n.widget());
    const std::vector<std::string> commands = d->control->menuCommands(n.name(), n.index());
    for (size_t i = 0; i < commands.size(); ++i)
        menu.addAction(QString::fromStdString(commands[i]))->setData(Command + static_cast<int>(i));
    if (!commands.empty()) menu.addSeparator();
    const struct {
        const char* text;
        Choice choice;
        bool enabled;
    } items[] = {{"Cu&t", Cut, selection && editable},
                 {"&Copy", Copy, selection},
                 {"&Paste", Paste, editable && clipboardText},
                 {"&Delete", Delete, selection && editable},
                 {"Select &All", SelectAll, true}};
    for (const auto& item : items) {
        if (item.choice == SelectAll) menu.addSeparator();
        QAction* action = menu.addAction(tr(item.text));
        action->setData(item.choice);
        action->setEnabled(item.enabled);
    }
    const QAction* chosen = menu.exec(at);
    if (!chosen) return;
    const int choice = chosen->data().toInt();
    const std::string command =
        choice >= Command ? commands[static_cast<size_t>(choice - Command)] : std::string();
    auto run = [this, &n, choice, command] {
        if (choice == Cut || choice == Copy) d->router->copy(n, choice == Cut);
        if (choice == Paste) typeText(n, {}, true);
        if (choice == Delete) n.keyDownDefault(vk::Delete, 0);
        if (choice == SelectAll) n.selectAll();
        if (choice >= Command) {
            try {
                d->control->runMenuCommand(n.name(), n.index(), command);
            } catch (const ryx::Error&) {
                QApplication::beep();  // no longer on offer: the day changed under the menu
            }
        }
        d->keyboard.flush();
    };
    if (QApplication::focusWidget() == n.widget()) {
        run();
        return;
    }
    d->afterFocusReturns = {&n, run};
    n.widget()->setFocus(Qt::PopupFocusReason);
    n.widget()->activateWindow();
}

// An input method's committed text, a drop, and the menu of a text field.
bool ControlHost::filterTextEntry(QtNode& n, QEvent* event) {
    switch (event->type()) {
        case QEvent::InputMethod:
            // Only committed text enters the box; text still being composed is not shown.
            typeText(n, static_cast<QInputMethodEvent*>(event)->commitString());
            return true;
        case QEvent::ContextMenu:
            showEditMenu(n, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (drag->mimeData()->hasText())
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasText()) return true;
            if (canTakeFocus(n)) n.widget()->setFocus(Qt::MouseFocusReason);
            n.placeCaretAt(drop->position().toPoint());
            typeText(n, drop->mimeData()->text());
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
    }
}

bool ControlHost::filterMouse(QtNode& n, QObject* watched, QMouseEvent* e) {
    auto* on = static_cast<QWidget*>(watched);
    if (n.isTextField() && e->type() == QEvent::MouseButtonDblClick) {
        n.selectAll();  // a double click selects the whole box
        n.notify(Notify::DblClick);
        d->keyboard.flush();
        return true;
    }
    if (n.isTextField() && e->button() == Qt::MiddleButton) {
        // The X11 primary selection is pasted where the middle button is let go.
        if (e->type() == QEvent::MouseButtonRelease &&
            QGuiApplication::clipboard()->supportsSelection()) {
            if (canTakeFocus(n)) n.widget()->setFocus(Qt::MouseFocusReason);
            n.placeCaretAt(e->position().toPoint());
            typeText(n, QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    }
    if (n.qtHandlesMouse()) {
        // A text field places its caret itself; the engine then takes the caret over.
        static_cast<QObject*>(on)->event(e);
        n.afterQtMouse();
    }
    EventArgs args = mouseArgs(e);
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (canTakeFocus(n) && QApplication::focusWidget() != n.widget())
                n.widget()->setFocus(Qt::MouseFocusReason);
            d->mousePressedOn = watched;
            n.notify(Notify::MouseDown, args);
            break;
        case QEvent::MouseButtonRelease:
            n.notify(Notify::MouseUp, args);
            if (d->mousePressedOn == watched && e->button() == Qt::LeftButton &&
                on->rect().contains(e->position().toPoint()))
                n.clickDefault(on, e->position().toPoint());
            d->mousePressedOn = nullptr;
            break;
        case QEvent::MouseButtonDblClick:
            n.notify(Notify::DblClick);
            break;
        default:
            n.notify(Notify::MouseMove, args);
            break;
    }
    d->keyboard.flush();
    return true;
}

void ControlHost::filterFocusIn(QtNode& n, QFocusEvent* e) {
    const bool entering = !d->focusInside;
    d->focusInside = true;
    const bool byKeyboard =
        e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    if (entering && d->control && byKeyboard) {
        // Focus entering along the tab order reaches the control first; a box it passes the
        // focus on to counts as entered from the keyboard too.
        const Qt::FocusReason outer = d->codeFocusReason;
        d->codeFocusReason = e->reason();
        d->focusFromBehind = e->reason() == Qt::BacktabFocusReason;
        d->control->GotFocus();
        d->focusFromBehind = false;
        d->codeFocusReason = outer;
        if (QApplication::focusWidget() != n.widget()) {
            d->keyboard.flush();
            announceFocusLater();
            return;
        }
    }
    // A text field entered from the keyboard selects its text, so typing replaces it; every
    // widget shows the engine's state (a list its current row, or none).
    if (n.isTextField() && byKeyboard) n.selectAll();
    n.showState();
    n.notify(Notify::GotFocus);
    d->keyboard.flush();
    if (d->afterFocusReturns.box == &n) std::exchange(d->afterFocusReturns, {}).run();
}

// The control passed the focus on while a widget was taking it: Qt tells assistive technology
// of the first widget once that widget's focus handling has returned, after the widget that
// ended with the focus. The widget that has it is told again, last.
void ControlHost::announceFocusLater() {
    QTimer::singleShot(0, this, [] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !QAccessible::isActive()) return;
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    });
}

void ControlHost::focusChanged(QWidget* old, QWidget* now) {
    (void)old;
    if (!d->focusInside || !now) return;  // no widget: the window was left, not the control
    if (now == this || isAncestorOf(now)) return;
    ChangeScope changes(*this);
    d->focusInside = false;
    if (d->control) d->control->ExitFocus();
    d->keyboard.flush();
}

void ControlHost::surfaceEvent(Notify what, EventArgs& args) {
    if (!d->surfaceEnabled || !d->control) return;
    ChangeScope changes(*this);
    common::InputRouter::Action action(*d->router);
    d->control->SurfaceEvent(what, args);
    d->keyboard.flush();
}

void ControlHost::focusInEvent(QFocusEvent* e) {
    ChangeScope changes(*this);
    QWidget::focusInEvent(e);
    d->focusInside = true;
    if (d->control) d->control->GotFocus();
    d->keyboard.flush();
}

void ControlHost::focusOutEvent(QFocusEvent* e) {
    ChangeScope changes(*this);
    QWidget::focusOutEvent(e);
    if (d->control) d->control->LostFocus();
}

void ControlHost::keyPressEvent(QKeyEvent* e) {
    if (isTab(e)) return QWidget::keyPressEvent(e);
    EventArgs down;
    down.KeyCode = virtualKeyOf(*e);
    down.Shift = shiftBitsOf(e->modifiers());
    surfaceEvent(Notify::KeyDown, down);
    if (const int16_t ch = keyCharOf(*e)) {
        EventArgs press;
        press.KeyAscii = ch;
        surfaceEvent(Notify::KeyPress, press);
    }
}

void ControlHost::keyReleaseEvent(QKeyEvent* e) {
    if (isTab(e)) return QWidget::keyReleaseEvent(e);
    EventArgs up;
    up.KeyCode = virtualKeyOf(*e);
    up.Shift = shiftBitsOf(e->modifiers());
    surfaceEvent(Notify::KeyUp, up);
}

void ControlHost::mousePressEvent(QMouseEvent* e) {
    EventArgs args = mouseArgs(e);
    surfaceEvent(Notify::MouseDown, args);
}

void ControlHost::mouseMoveEvent(QMouseEvent* e) {
    EventArgs args = mouseArgs(e);
    surfaceEvent(Notify::MouseMove, args);
}

void ControlHost::mouseReleaseEvent(QMouseEvent* e) {
    EventArgs args = mouseArgs(e);
    surfaceEvent(Notify::MouseUp, args);
}

}  // namespace ryx::qt
