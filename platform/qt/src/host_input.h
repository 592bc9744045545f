/// \file
/// How input reaches a control on Qt: the children's events pass the host's filter, which
/// turns them into calls of the input router; the surface's own keys, mouse and focus go to
/// the control's handlers. The host answers the router's questions (the focus, the clipboard,
/// the Insert toggle, the edit menu) and delivers the keys the control injects: to the focused
/// child of a control straight through that control's router, as the headless form does, and
/// as a Qt key event only to a widget of the host's own.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "ryx/common/input_router.h"
#include "ryx/events.h"
#include "ryx/qt/keyboard.h"

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace ryx::qt {

class ControlHostPrivate;
class QtNode;

/// The input of one control host. The filter object of its children.
class HostInput : public QObject, public common::InputHost {
  public:
    explicit HostInput(ControlHostPrivate& d);
    ~HostInput() override;

    ryx::Keyboard& keyboard() { return keyboard_; }
    /// Sends the keys the control injected, now.
    void flushKeys() { keyboard_.flush(); }
    /// While the focus enters the control by Shift+Tab.
    bool focusFromBehind() const { return focusFromBehind_; }
    /// The reason a child gets the focus from the control's code.
    Qt::FocusReason codeFocusReason() const { return codeFocusReason_; }
    /// The access letter of a frame or label was pressed.
    void accessKeyPressed(int16_t keyChar);
    /// No focus change reaches the host from now on: it is being destroyed.
    void stopFollowingFocus();

    /// The children's keys, mouse, focus and entered text, to the control's handlers.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// The surface's own events (ControlHost's handlers).
    ///@{
    void surfaceFocusIn();
    void surfaceFocusOut();
    /// A key pressed or let go on the surface; false for Tab, which Qt moves the focus by.
    bool surfaceKey(const QKeyEvent& e, bool pressed);
    void surfaceMouse(const QMouseEvent& e);
    ///@}

    /// The router's questions.
    ///@{
    bool inputReaches(const common::InputTarget& t) const override;
    bool hasFocus(const common::InputTarget& t) const override;
    bool overwriting() const override;
    common::PastedKeys clipboardKeys(std::shared_ptr<const void>& keep) const override;
    void setClipboardText(const std::string& text) override;
    bool showEditMenu(common::InputTarget& t) override;
    void deliverInjected(const common::KeyStroke& k) override;
    ///@}

    /// Shift+Tab from where Tab into the control stops: the focus leaves the control.
    bool leavesBackward(bool next);

  private:
    void leaveBackward(QWidget* from);
    bool filterKey(QtNode& n, QKeyEvent* e);
    void typeText(QtNode& n, const QString& text, bool fromClipboard = false);
    void showEditMenu(QtNode& n, QPoint at);
    bool filterTextEntry(QtNode& n, QEvent* event);
    bool filterMouse(QtNode& n, QObject* watched, QMouseEvent* e);
    void filterFocusIn(QtNode& n, QFocusEvent* e);
    void announceFocusLater();
    void focusChanged(QWidget* now);
    void surfaceEvent(Notify what, EventArgs& args);
    EventArgs mouseArgs(const QMouseEvent& e) const;
    void deliverHere(QWidget* focus, const common::KeyStroke& k);

    ControlHostPrivate& d_;
    common::InputRouter router_;
    QtKeyboard keyboard_;  // the keys this control injects, in router_
    bool focusInside_ = false;
    bool focusFromBehind_ = false;  // while the focus enters by Shift+Tab
    // Where Tab into the control leaves the focus: Shift+Tab from there leaves the control, so
    // that both walk the same stops.
    QPointer<QWidget> firstStop_;
    // The reason a child gets the focus from the control's code: Tab or Shift+Tab while the
    // focus enters the control from the keyboard.
    Qt::FocusReason codeFocusReason_ = Qt::OtherFocusReason;
    // An edit-menu command waiting for its box to have the focus again.
    struct AfterFocus {
        QtNode* box = nullptr;
        std::function<void()> run;
    } afterFocusReturns_;
    QObject* mousePressedOn_ = nullptr;
};

}  // namespace ryx::qt
