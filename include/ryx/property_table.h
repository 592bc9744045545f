/// \file
/// The design properties of a control as one table: the name hosts and designers know, the key a
/// form saves it under, the name its change is announced under, its kind and its default. Each
/// control gives its table through a static designProperties(); saving, loading and the change
/// announcements follow it, and a toolkit's property declarations can be checked against it.
#pragma once

#include <cstdint>
#include <string_view>

#include "ryx/variant.h"

namespace ryx {

/// The kind of value a design property holds.
enum class PropertyKind : uint8_t {
    Flag,    ///< True or False
    Number,  ///< a whole number, or one of a list of named values
    Color,   ///< a colour, 0x00BBGGRR
    Text,    ///< a text
};

/// One design property of a control.
struct PropertyInfo {
    std::string_view name;      ///< as hosts and designers name it: "TitleColor"
    std::string_view key;       ///< the key a form saves it under; empty when it is not saved
    std::string_view notified;  ///< the name a change is announced under; empty when none is
    PropertyKind kind = PropertyKind::Number;  ///< the kind of its value
    Variant def;                               ///< its value when a form has none
    bool designed = true;  ///< edited in a designer, as a toolkit property of the same name
};

}  // namespace ryx
