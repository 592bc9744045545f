// The compiled translations the library carries, one for each language of translations/*.ts.
#pragma once

#include <span>

namespace ryx::qt {

struct EmbeddedTranslation {
    const char* language;  // ISO 639: "de"
    const unsigned char* data;
    int size;
};

// Written at build time (cmake/embed_translations.cmake).
std::span<const EmbeddedTranslation> embeddedTranslations();

}  // namespace ryx::qt
