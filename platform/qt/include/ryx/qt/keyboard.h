/// \file
/// The keyboard of a Qt application as the controls see it: injected keys, the Insert
/// toggle, and the upper-case mapping of one character.
#pragma once

#include <QKeyEvent>
#include <deque>

#include "ryx/common/key_notation.h"
#include "ryx/events.h"
#include "ryx/keyboard.h"
#include "ryx/qt_export.h"

namespace ryx::qt {

/// The one keyboard of the application, shared by every control.
class RYX_QT_EXPORT QtKeyboard : public ryx::Keyboard {
  public:
    static QtKeyboard& instance();  ///< the application's keyboard

    /// Queues the keys; they are sent to the focused widget right after the handler that is
    /// running returns (flush), and at the latest before the next posted event.
    void injectKeys(std::string_view keys) override;
    int16_t keyState(int16_t virtualKey) const override;
    int16_t upperCase(int16_t keyChar) const override;

    /// Sends the queued keys now, in order, each as a key press and release. When a handler
    /// throws on the way, the keys still queued are dropped.
    void flush();
    bool pending() const { return !queue_.empty(); }  ///< whether keys wait to be sent

    /// The Insert key toggles overwrite; the adapters report each Insert key they see.
    ///@{
    void insertPressed() { insertOn_ = !insertOn_; }
    void setInsertToggle(bool on) { insertOn_ = on; }
    ///@}

    /// Marks the handling of one input event: when a handler's exception ends it, the keys
    /// injected during it that are still queued are dropped, so that they never reach whatever
    /// has the focus next. Keys queued before the event stay.
    class EventScope {
      public:
        EventScope();
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

      private:
        size_t queued_, taken_;
        int exceptions_;
    };

  private:
    void scheduleFlush();

    std::deque<common::KeyStroke> queue_;
    size_t taken_ = 0;  // keys taken off the queue so far, to send
    bool flushing_ = false;
    bool scheduled_ = false;
    bool insertOn_ = false;
};

/// Key translation between Qt and the virtual key codes and characters of the controls: the
/// virtual key code (vk) of a key press, and the shift bits of Qt's modifiers.
///@{
RYX_QT_EXPORT int16_t virtualKeyOf(const QKeyEvent& e);
RYX_QT_EXPORT int16_t shiftBitsOf(Qt::KeyboardModifiers m);
///@}
/// The character a key press types, or 0 (Alt combinations, keys without text, Tab).
RYX_QT_EXPORT int16_t keyCharOf(const QKeyEvent& e);

}  // namespace ryx::qt
