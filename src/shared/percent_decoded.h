/// \file
/// Percent-encoding undone, as libpq undoes it in a URI: for the records layer, which reads
/// such names on its own, and for the libpq source, which shows them.
#pragma once

#include <string>
#include <string_view>

#include "char_class.h"

namespace ryx::shared {

/// `text` with each "%" and two hexadecimal digits replaced by the byte they write; a "%" without
/// two such digits after it stays as it is ("%70assword" is "password", "100%" stays).
inline std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() && text[i] == '%' ? hexDigitValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigitValue(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace ryx::shared
