#include "host_input.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <utility>
#include <vector>

#include "control_host_private.h"
#include "menu_words.h"
#include "ryx/errors.h"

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

// Tab and Shift+Tab move the focus; with Ctrl or Alt they are keys like any other.
bool isTab(const QKeyEvent& e) {
    return (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab) &&
           !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool isTab(const common::KeyStroke& k) {
    return k.keyCode == vk::Tab && !(k.shift & (shift::Ctrl | shift::Alt));
}

// The host of the control whose surface or child `w` is; null for a widget of the host
// application's own.
ControlHostPrivate* controlOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* host = qobject_cast<ControlHost*>(p)) {
            ControlHostPrivate& d = ControlHostPrivate::of(*host);
            return p == w || d.children.nodeOf(w) ? &d : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

HostInput::HostInput(ControlHostPrivate& d) : d_(d), router_(*this), keyboard_(&d.q, router_) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
}

HostInput::~HostInput() = default;

void HostInput::stopFollowingFocus() {
    disconnect(qApp, nullptr, this, nullptr);
}

// ---- what the router asks ----------------------------------------------------------------

bool HostInput::inputReaches(const common::InputTarget& t) const {
    return !d_.children.inputBlocked(static_cast<const QtNode&>(t));
}

bool HostInput::hasFocus(const common::InputTarget& t) const {
    return QApplication::focusWidget() == static_cast<const QtNode&>(t).widget();
}

bool HostInput::overwriting() const {
    return keyboard_.keyState(vk::Insert) != 0;
}

// The clipboard's QString shares its characters: nothing of a long text is copied.
common::PastedKeys HostInput::clipboardKeys(std::shared_ptr<const void>& keep) const {
    auto text = std::make_shared<const QString>(QGuiApplication::clipboard()->text());
    keep = text;
    return common::PastedKeys(std::u16string_view(
        reinterpret_cast<const char16_t*>(text->constData()), static_cast<size_t>(text->size())));
}

void HostInput::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool HostInput::showEditMenu(common::InputTarget& t) {
    auto& n = static_cast<QtNode&>(t);
    QWidget* w = n.widget();
    const QPoint caret = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft();
    showEditMenu(n, w->mapToGlobal(caret));
    return true;
}

// A key the control injected goes where the focus is now. On a control's child or surface it
// takes that control's input path; only a widget of the host's own gets it as a Qt key event.
void HostInput::deliverInjected(const common::KeyStroke& k) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return;
    if (ControlHostPrivate* control = controlOf(focus))
        control->input.deliverHere(focus, k);
    else
        QtKeyboard::sendToFocus(k);
}

// As on the headless form: Tab moves the focus along the window's tab order and raises
// nothing; any other key is KeyDown, KeyPress with the character it types (none with Alt) and
// KeyUp, all on the child that had the focus when it came. The Insert toggle stays the user's.
void HostInput::deliverHere(QWidget* focus, const common::KeyStroke& k) {
    HostAnnouncements::Scope changes(d_.announcements);
    common::InputRouter::Action action(router_);
    if (isTab(k)) {
        const bool next = !(k.shift & shift::Shift);
        if (!leavesBackward(next)) d_.focusNextPrevChild(next);
        return;
    }
    const bool typesCharacter = k.keyChar != 0 && !(k.shift & shift::Alt);
    if (focus == &d_.q) {
        EventArgs down, press, up;
        down.KeyCode = up.KeyCode = k.keyCode;
        down.Shift = up.Shift = k.shift;
        press.KeyAscii = k.keyChar;
        surfaceEvent(Notify::KeyDown, down);
        if (typesCharacter) surfaceEvent(Notify::KeyPress, press);
        surfaceEvent(Notify::KeyUp, up);
        return;
    }
    QtNode* n = d_.children.nodeOf(focus);
    if (!n || d_.children.inputBlocked(*n)) return;
    router_.keyDown(*n, k.keyCode, k.shift);
    if (typesCharacter) router_.keyPress(*n, k.keyChar);
    router_.keyUp(*n, k.keyCode, k.shift);
    keyboard_.flush();
}

// ---- the children's events ---------------------------------------------------------------

void HostInput::accessKeyPressed(int16_t keyChar) {
    if (!d_.children.surfaceEnabled() || !d_.control) return;
    HostAnnouncements::Scope changes(d_.announcements);
    common::InputRouter::Action action(router_);
    d_.control->AccessKeyPress(keyChar);
    keyboard_.flush();
}

EventArgs HostInput::mouseArgs(const QMouseEvent& e) const {
    EventArgs args;
    args.Button = mouseButtons(e.type() == QEvent::MouseMove ? e.buttons() : e.button());
    args.Shift = shiftBitsOf(e.modifiers());
    const QPointF p = e.position();
    const int dpi = d_.q.logicalDpiX();
    args.X = static_cast<float>(p.x() * 1440.0 / dpi);
    args.Y = static_cast<float>(p.y() * 1440.0 / dpi);
    return args;
}

bool HostInput::eventFilter(QObject* watched, QEvent* event) {
    QtNode* n = d_.children.nodeOf(watched);
    if (!n) return QObject::eventFilter(watched, event);
    HostAnnouncements::Scope changes(d_.announcements);
    common::InputRouter::Action action(router_);
    const QEvent::Type type = event->type();
    if (isInputEvent(type) && d_.children.inputBlocked(*n)) return true;
    switch (type) {
        case QEvent::KeyPress:
            return filterKey(*n, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (isTab(*e)) return false;
            router_.keyUp(*n, virtualKeyOf(*e), shiftBitsOf(e->modifiers()));
            keyboard_.flush();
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
            watched->event(event);
            filterFocusIn(*n, static_cast<QFocusEvent*>(event));
            return true;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                n->notify(Notify::LostFocus);
                keyboard_.flush();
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
bool HostInput::filterKey(QtNode& n, QKeyEvent* e) {
    if (isTab(*e)) {
        const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
        return leavesBackward(!back);
    }
    if (e->key() == Qt::Key_Insert) QtKeyboard::insertPressed();
    router_.keyDown(n, virtualKeyOf(*e), shiftBitsOf(e->modifiers()));
    if (const int16_t ch = keyCharOf(*e)) router_.keyPress(n, ch);
    keyboard_.flush();
    return true;
}

// Text that enters a box other than by a key is typed into it through the router; the box
// takes the focus first (it is back from a menu, or a drop landed on it), as the typing help
// injects keys, which go to the focused widget.
void HostInput::typeText(QtNode& n, const QString& text, bool fromClipboard) {
    if (QApplication::focusWidget() != n.widget()) {
        if (!d_.children.canTakeFocus(n)) return;
        n.widget()->setFocus(Qt::PopupFocusReason);
    }
    if (fromClipboard) return router_.paste(n);
    router_.type(n, common::PastedKeys(
                        std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()),
                                            static_cast<size_t>(text.size()))));
}

// The control's own commands for the box (the date boxes' preset periods), then Cut, Copy,
// Paste, Delete and Select All, each doing what its key does once the menu has closed and the
// box has the focus again (the window may take it back only after the menu).
void HostInput::showEditMenu(QtNode& n, QPoint at) {
    enum Choice { Cut, Copy, Paste, Delete, SelectAll, Command };  // Command + i: commands[i]
    const bool selection = !n.selectedText().empty();
    const bool editable = !d_.children.inputBlocked(n);
    const bool clipboardText = !QGuiApplication::clipboard()->text().isEmpty();
    QMenu menu(n.widget());
    const std::vector<std::string> commands = d_.control->menuCommands(n.name(), n.index());
    for (size_t i = 0; i < commands.size(); ++i)
        menu.addAction(menuCommandText(commands[i]))->setData(Command + static_cast<int>(i));
    if (!commands.empty()) menu.addSeparator();
    const struct {
        const char* text;
        Choice choice;
        bool enabled;
    } items[] = {
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "Cu&t"), Cut, selection && editable},
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "&Copy"), Copy, selection},
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "&Paste"), Paste, editable && clipboardText},
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "&Delete"), Delete, selection && editable},
        {QT_TRANSLATE_NOOP("ryx::qt::ControlHost", "Select &All"), SelectAll, true}};
    for (const auto& item : items) {
        if (item.choice == SelectAll) menu.addSeparator();
        QAction* action = menu.addAction(ControlHost::tr(item.text));
        action->setData(item.choice);
        action->setEnabled(item.enabled);
    }
    const QAction* chosen = menu.exec(at);
    if (!chosen) return;
    const int choice = chosen->data().toInt();
    const std::string command =
        choice >= Command ? commands[static_cast<size_t>(choice - Command)] : std::string();
    auto run = [this, &n, choice, command] {
        if (choice == Cut || choice == Copy) router_.copy(n, choice == Cut);
        if (choice == Paste) typeText(n, {}, true);
        if (choice == Delete) n.keyDownDefault(vk::Delete, 0);
        if (choice == SelectAll) n.selectAll();
        if (choice >= Command) {
            try {
                d_.control->runMenuCommand(n.name(), n.index(), command);
            } catch (const ryx::Error&) {
                QApplication::beep();  // no longer on offer: the day changed under the menu
            }
        }
        keyboard_.flush();
    };
    if (QApplication::focusWidget() == n.widget()) {
        run();
        return;
    }
    afterFocusReturns_ = {&n, run};
    n.widget()->setFocus(Qt::PopupFocusReason);
    n.widget()->activateWindow();
}

// An input method's committed text, a drop, and the menu of a text field.
bool HostInput::filterTextEntry(QtNode& n, QEvent* event) {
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
            if (d_.children.canTakeFocus(n)) n.widget()->setFocus(Qt::MouseFocusReason);
            n.placeCaretAt(drop->position().toPoint());
            typeText(n, drop->mimeData()->text());
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
    }
}

bool HostInput::filterMouse(QtNode& n, QObject* watched, QMouseEvent* e) {
    auto* on = static_cast<QWidget*>(watched);
    if (n.isTextField() && e->type() == QEvent::MouseButtonDblClick) {
        n.selectAll();  // a double click selects the whole box
        n.notify(Notify::DblClick);
        keyboard_.flush();
        return true;
    }
    if (n.isTextField() && e->button() == Qt::MiddleButton) {
        // The X11 primary selection is pasted where the middle button is let go.
        if (e->type() == QEvent::MouseButtonRelease &&
            QGuiApplication::clipboard()->supportsSelection()) {
            if (d_.children.canTakeFocus(n)) n.widget()->setFocus(Qt::MouseFocusReason);
            n.placeCaretAt(e->position().toPoint());
            typeText(n, QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    }
    if (n.qtHandlesMouse()) {
        // A text field places its caret itself; the engine then takes the caret over.
        watched->event(e);
        n.afterQtMouse();
    }
    EventArgs args = mouseArgs(*e);
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (d_.children.canTakeFocus(n) && QApplication::focusWidget() != n.widget())
                n.widget()->setFocus(Qt::MouseFocusReason);
            mousePressedOn_ = watched;
            n.notify(Notify::MouseDown, args);
            break;
        case QEvent::MouseButtonRelease:
            n.notify(Notify::MouseUp, args);
            if (mousePressedOn_ == watched && e->button() == Qt::LeftButton &&
                on->rect().contains(e->position().toPoint()))
                n.clickDefault(on, e->position().toPoint());
            mousePressedOn_ = nullptr;
            break;
        case QEvent::MouseButtonDblClick:
            n.notify(Notify::DblClick);
            break;
        default:
            n.notify(Notify::MouseMove, args);
            break;
    }
    keyboard_.flush();
    return true;
}

void HostInput::filterFocusIn(QtNode& n, QFocusEvent* e) {
    const bool entering = !focusInside_;
    focusInside_ = true;
    const bool byKeyboard =
        e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    if (entering && d_.control && byKeyboard) {
        // Focus entering along the tab order reaches the control first; a box it passes the
        // focus on to counts as entered from the keyboard too.
        const Qt::FocusReason outer = codeFocusReason_;
        codeFocusReason_ = e->reason();
        focusFromBehind_ = e->reason() == Qt::BacktabFocusReason;
        d_.control->GotFocus();
        focusFromBehind_ = false;
        codeFocusReason_ = outer;
        if (e->reason() == Qt::TabFocusReason) firstStop_ = QApplication::focusWidget();
        if (QApplication::focusWidget() != n.widget()) {
            keyboard_.flush();
            announceFocusLater();
            return;
        }
    }
    // A text field entered from the keyboard selects its text, so typing replaces it; every
    // widget shows the engine's state (a list its current row, or none).
    if (n.isTextField() && byKeyboard) n.selectAll();
    n.showState();
    n.notify(Notify::GotFocus);
    keyboard_.flush();
    if (afterFocusReturns_.box == &n) std::exchange(afterFocusReturns_, {}).run();
}

bool HostInput::leavesBackward(bool next) {
    QWidget* focus = QApplication::focusWidget();
    if (next || !focus || focus != firstStop_) return false;
    leaveBackward(focus);
    return true;
}

// Shift+Tab from the first stop goes to the last widget before the control that takes the
// focus by Tab, as Tab from there came in.
void HostInput::leaveBackward(QWidget* from) {
    for (QWidget* w = from->previousInFocusChain(); w && w != from; w = w->previousInFocusChain()) {
        if (w == &d_.q || d_.q.isAncestorOf(w)) continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == from->window()) {
            w->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
    from->clearFocus();
}

// The control passed the focus on while a widget was taking it: Qt tells assistive technology
// of the first widget once that widget's focus handling has returned, after the widget that
// ended with the focus. The widget that has it is told again, last.
void HostInput::announceFocusLater() {
    QTimer::singleShot(0, &d_.q, [] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !QAccessible::isActive()) return;
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    });
}

void HostInput::focusChanged(QWidget* now) {
    if (!focusInside_ || !now) return;  // no widget: the window was left, not the control
    if (now == &d_.q || d_.q.isAncestorOf(now)) return;
    HostAnnouncements::Scope changes(d_.announcements);
    focusInside_ = false;
    if (d_.control) d_.control->ExitFocus();
    keyboard_.flush();
    d_.announcements.stateChanged();  // the words of leaving are told even if nothing changed
}

// ---- the surface's own events ------------------------------------------------------------

void HostInput::surfaceEvent(Notify what, EventArgs& args) {
    if (!d_.children.surfaceEnabled() || !d_.control) return;
    HostAnnouncements::Scope changes(d_.announcements);
    common::InputRouter::Action action(router_);
    d_.control->SurfaceEvent(what, args);
    keyboard_.flush();
}

void HostInput::surfaceFocusIn() {
    focusInside_ = true;
    if (d_.control) d_.control->GotFocus();
    keyboard_.flush();
}

void HostInput::surfaceFocusOut() {
    if (d_.control) d_.control->LostFocus();
}

bool HostInput::surfaceKey(const QKeyEvent& e, bool pressed) {
    if (isTab(e)) return false;
    EventArgs key;
    key.KeyCode = virtualKeyOf(e);
    key.Shift = shiftBitsOf(e.modifiers());
    if (!pressed) {
        surfaceEvent(Notify::KeyUp, key);
        return true;
    }
    surfaceEvent(Notify::KeyDown, key);
    if (const int16_t ch = keyCharOf(e)) {
        EventArgs press;
        press.KeyAscii = ch;
        surfaceEvent(Notify::KeyPress, press);
    }
    return true;
}

// The control's surface is the design's, drawn left to right: under a right-to-left layout a
// point is told from the right edge.
void HostInput::surfaceMouse(const QMouseEvent& e) {
    EventArgs args = mouseArgs(e);
    if (d_.q.layoutDirection() == Qt::RightToLeft)
        args.X = static_cast<float>(d_.q.width() * 1440.0 / d_.q.logicalDpiX()) - args.X;
    const Notify what = e.type() == QEvent::MouseButtonPress     ? Notify::MouseDown
                        : e.type() == QEvent::MouseButtonRelease ? Notify::MouseUp
                                                                 : Notify::MouseMove;
    surfaceEvent(what, args);
}

}  // namespace ryx::qt
