/// \file
/// The keys, shift bits and the ten events of every control: what a widget tells its control
/// and what a control raises to its host.
#pragma once

#include <cstdint>
#include <functional>

#include "ryx/variant.h"

namespace ryx {

/// Virtual key codes the controls and platforms use.
namespace vk {
/// The key code of the key of that name.
///@{
inline constexpr int16_t Back = 8;
inline constexpr int16_t Tab = 9;
inline constexpr int16_t Return = 13;
inline constexpr int16_t Shift = 16;
inline constexpr int16_t Control = 17;
inline constexpr int16_t Menu = 18;  ///< Alt
inline constexpr int16_t Escape = 27;
inline constexpr int16_t Space = 32;
inline constexpr int16_t PageUp = 33;
inline constexpr int16_t PageDown = 34;
inline constexpr int16_t End = 35;
inline constexpr int16_t Home = 36;
inline constexpr int16_t Left = 37;
inline constexpr int16_t Up = 38;
inline constexpr int16_t Right = 39;
inline constexpr int16_t Down = 40;
inline constexpr int16_t Insert = 45;
inline constexpr int16_t Delete = 46;
inline constexpr int16_t Divide = 111;  ///< the divide key of the numeric keypad
inline constexpr int16_t F4 = 115;
///@}
}  // namespace vk

/// Bits of the Shift argument of key and mouse events.
namespace shift {
/// The bit that is set while that key is down.
///@{
inline constexpr int16_t Shift = 1;
inline constexpr int16_t Ctrl = 2;
inline constexpr int16_t Alt = 4;
///@}
}  // namespace shift

/// The ten events of every control, with their fixed numbers.
enum class EventId : int {
    Click = 1,
    DblClick = 2,
    Change = 3,
    KeyDown = 4,
    KeyPress = 5,
    KeyUp = 6,
    MouseDown = 7,
    MouseMove = 8,
    MouseUp = 9,
    FillList = 10,     ///< RYXPolicyStatus, RYXAgencySelection
    ButtonClick = 10,  ///< RYXRangeSelector, RYXDateRange
};

/// The arguments of an event, all by reference: a host handler may change them and the
/// control goes on with the changed values. Index is Empty for an event without an index.
struct EventArgs {
    Variant Index;         ///< which of a pair of children raised it: 0 or 1
    int16_t KeyCode = 0;   ///< the virtual key code (vk) of KeyDown and KeyUp
    int16_t Shift = 0;     ///< the shift bits of key and mouse events
    int16_t KeyAscii = 0;  ///< the character of KeyPress; 0 types nothing
    int16_t Button = 0;    ///< the mouse buttons: 1 left, 2 right, 4 middle
    float X = 0;           ///< where the mouse is, in twips from the widget's left edge
    float Y = 0;           ///< where the mouse is, in twips from the widget's top edge
};

/// What a widget (or the control surface) tells the control it belongs to.
enum class Notify {
    Click,
    DblClick,
    GotFocus,
    LostFocus,
    KeyDown,
    KeyPress,
    KeyUp,
    MouseDown,
    MouseMove,
    MouseUp,
    /// A text field's text changed by the user's input: once per key, and once for a whole
    /// paste or drop.
    Change,
};
/// The clipboard's text is about to be pasted into a text field, a character at a time as if
/// typed. Index holds its first line as those keys would type it (UTF-8), or an empty text when
/// that line is longer than 64 characters. A handler that enters the text itself (a date box a
/// whole date) sets KeyCode to 0. It stands beside the enumeration, whose enumerators stay those
/// of version 1.0: a toolkit built on 1.0 never sends it, and its pastes are typed as before.
inline constexpr Notify kNotifyPaste = static_cast<Notify>(11);
/// A control's handler of one widget's notifications; it may change the arguments.
using NotifyHandler = std::function<void(Notify, EventArgs&)>;

}  // namespace ryx
