/// \file
/// Classes of characters that the controls, the editing engines and the criteria layer share.
/// A character here is a Unicode scalar value (char32_t); a char or a byte converts to one, and
/// a byte of UTF-8 above ASCII is then no digit and no letter. A key character (KeyAscii) is a
/// UTF-16 code unit held in an int16_t, so that the units from 0x8000 on are negative numbers.
#pragma once

#include <cstdint>

namespace ryx::shared {

/// '0' to '9', and nothing else: no other script's digits.
constexpr bool isAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// The first digit, zero, of each script whose digits a keyboard or a pasted text may carry in
/// place of '0' to '9': Arabic-Indic (Arabic), Extended Arabic-Indic (Persian, Urdu), Devanagari
/// (Hindi, Marathi, Nepali) and the full-width forms an input method types.
inline constexpr char32_t kOtherScriptZeros[] = {0x0660, 0x06F0, 0x0966, 0xFF10};

/// The digit '0' to '9' that a digit of another script stands for; any other character as it
/// is. A date or number box takes "١٥" as "15".
constexpr char32_t asAsciiDigit(char32_t c) {
    for (const char32_t zero : kOtherScriptZeros)
        if (c >= zero && c <= zero + 9) return U'0' + (c - zero);
    return c;
}

/// The same for a key character.
constexpr int16_t asAsciiDigitKey(int16_t keyChar) {
    return static_cast<int16_t>(asAsciiDigit(static_cast<uint16_t>(keyChar)));
}

/// The marks that set the direction of the text around them and show nothing themselves (the
/// left-to-right and right-to-left marks, the Arabic letter mark, the embeddings, overrides and
/// isolates): a text copied from a right-to-left page carries them round its dates and numbers.
constexpr bool isDirectionMark(char32_t c) {
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

/// 'A' to 'Z' and 'a' to 'z': basic Latin letters only.
constexpr bool isAsciiLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

/// A basic Latin letter or digit.
constexpr bool isAsciiAlnum(char32_t c) {
    return isAsciiLetter(c) || isAsciiDigit(c);
}

/// The value of a hexadecimal digit in either case, or -1.
constexpr int hexDigitValue(char32_t c) {
    if (isAsciiDigit(c)) return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

/// A character a text field holds: not a C0 control, DEL or a C1 control, and not half of a
/// surrogate pair, which is no character at all.
constexpr bool isPrintable(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    return c < 0xD800 || c > 0xDFFF;
}

/// A key character that a control key gives (Enter, Tab, Backspace, Escape, Ctrl with a letter,
/// Ctrl+Backspace: the C0 controls and DEL) rather than one the user types. Every other key
/// character, read as the code unit it is, is typed: the units from 0x8000 on (Hangul, the
/// full-width forms) as much as 'A'. A typed key a field refuses is still a typed key.
constexpr bool isControlKey(int16_t keyChar) {
    const auto unit = static_cast<uint16_t>(keyChar);
    return unit < 0x20 || unit == 0x7F;
}

}  // namespace ryx::shared
