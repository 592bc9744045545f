/// \file
/// The keyboard of a Qt application as the controls see it: injected keys, the Insert
/// toggle, and the upper-case mapping of one character.
#pragma once

#include <QKeyEvent>
#include <memory>

#include "ryx/common/input_router.h"
#include "ryx/common/key_notation.h"
#include "ryx/events.h"
#include "ryx/keyboard.h"
#include "ryx/qt_export.h"

namespace ryx::qt {

/// The keyboard of one control: the keys it injects wait in its input router's queue and are
/// sent to whatever has the focus when they go; the Insert toggle is the application's as the
/// user sees it (the Insert key in one box sets overwrite for every box, as in the desktop's
/// own text fields).
class RYX_QT_EXPORT QtKeyboard : public ryx::Keyboard {
  public:
    /// The keyboard of a control held by `owner`, its keys queued in `router`: keys left
    /// queued are sent by a timer of `owner`, and never once it is gone.
    QtKeyboard(QObject* owner, common::InputRouter& router);
    ~QtKeyboard() override;
    QtKeyboard(const QtKeyboard&) = delete;
    QtKeyboard& operator=(const QtKeyboard&) = delete;

    /// Queues the keys; they are sent to the focused widget right after the handler that is
    /// running returns (flush), and at the latest before the next posted event.
    void injectKeys(std::string_view keys) override;
    int16_t keyState(int16_t virtualKey) const override;
    int16_t upperCase(int16_t keyChar) const override;

    /// Sends the queued keys now, in order, each as a key press and release to whatever has
    /// the focus then.
    void flush();
    bool pending() const;  ///< whether keys wait to be sent

    /// The Insert key toggles overwrite in every control; the adapters report each Insert key
    /// they see.
    ///@{
    static void insertPressed();
    static void setInsertToggle(bool on);
    ///@}

    /// Sends one key, pressed and let go, to the focused widget (a Tab moves the focus along
    /// the window's tab order).
    static void sendToFocus(const common::KeyStroke& k);

  private:
    struct Private;
    std::unique_ptr<Private> d;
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
