/// \file
/// The keyboard of the host's platform as a control sees it: injected keys, key state and the
/// upper-case mapping of one character.
#pragma once

#include <cstdint>
#include <string_view>

#include "ryx/core_export.h"

namespace ryx {

/// Keystrokes, key state and the character mapping of the platform.
class RYX_CORE_EXPORT Keyboard {
  public:
    virtual ~Keyboard() = default;
    /// Queues keystrokes, as if typed, that reach the focused widget after the running handler
    /// has returned and after the key being handled. Notation: "{TAB}" or "{tab}", "+{TAB}",
    /// "{HOME}", "{DEL}", and plain characters for themselves.
    virtual void injectKeys(std::string_view keys) = 0;
    /// High bit: the key is down; low bit: its toggle is on.
    virtual int16_t keyState(int16_t virtualKey) const = 0;
    /// The upper-case form of one key character; a character without one is returned as is.
    virtual int16_t upperCase(int16_t keyChar) const = 0;
};

}  // namespace ryx
