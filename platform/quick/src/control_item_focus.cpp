// The focus of a control's item: Tab entering it reaches the control first, the control hears
// when the focus leaves it, and a screen reader hears where the focus is.
#include <QAccessible>
#include <QQuickWindow>

#include "control_item_private.h"

namespace ryx::quick {

// The window tells its items of a translation installed or removed.
void ControlItemPrivate::followWindow(QQuickWindow* window) {
    disconnect(focusWatch_);
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (!window) return;
    focusWatch_ = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                          &ControlItemPrivate::activeFocusMoved);
    window->installEventFilter(this);
    showDesignTexts();
}

void ControlItemPrivate::showDesignTexts() {
    for (const auto& n : nodes_)
        n->showDesignTexts();
    if (control) q.nameParts();
}

// Focus entering along the tab order reaches the control first, which may pass it on to
// another of its boxes; a text field entered from the keyboard selects its text, so that
// typing replaces it; every part shows the engine's state (a list its current row, or none).
void ControlItemPrivate::focusIn(QuickNode& n, Qt::FocusReason reason) {
    // A screen reader hears of the focus after this event, and of a caret or selection change
    // at once: a text field shows its selection a turn later, so that the focus is told first.
    if (n.isTextField()) {
        n.holdDisplay(true);
        QMetaObject::invokeMethod(
            this,
            [this, node = &n] {
                if (nodeOf(node->item())) node->holdDisplay(false);
            },
            Qt::QueuedConnection);
    }
    if (refocusing_) return n.showState();
    const bool entering = !focusInside_;
    focusInside_ = true;
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (entering && byKeyboard) {
        const Qt::FocusReason outer = focusReason_;
        focusReason_ = reason;
        fromBehind_ = reason == Qt::BacktabFocusReason;
        control->GotFocus();
        fromBehind_ = false;
        focusReason_ = outer;
        if (!n.item() || !n.item()->hasActiveFocus()) return passFocusLater(n, reason);
    }
    if (n.isTextField() && byKeyboard) n.selectAll();
    n.showState();
    n.notify(Notify::GotFocus);
}

// The control passed the focus on (into the range's first box) while the window was still
// giving it to the part Tab reached, and the window ends by giving it to that part: once the
// window is done, the part the control chose takes it back, and a screen reader hears of that
// part. The control has already heard of both moves.
void ControlItemPrivate::passFocusLater(QuickNode& reached, Qt::FocusReason reason) {
    QQuickItem* chosen = window_ ? window_->activeFocusItem() : nullptr;
    if (!chosen || !holdsItem(chosen)) return;
    QMetaObject::invokeMethod(
        this,
        [this, item = QPointer<QQuickItem>(chosen), from = reached.item(), reason] {
            if (!item || !window_ || window_->activeFocusItem() != from) return;
            refocusing_ = true;
            item->forceActiveFocus(reason);
            refocusing_ = false;
        },
        Qt::QueuedConnection);
}

// The control hears that the focus has left it and all its children when another item of the
// window takes it; the window left for another is no leaving.
void ControlItemPrivate::activeFocusMoved() {
    if (!control || !window_ || !focusInside_ || !window_->isActive() || editMenu_.isOpen()) return;
    QQuickItem* now = window_->activeFocusItem();
    if (!now || now == window_->contentItem() || holdsItem(now)) return;
    focusInside_ = false;
    Acting acting(acting_, router_);
    control->ExitFocus();
    keyboard_.flush();
    if (acting.outermost()) announce();
}

}  // namespace ryx::quick
