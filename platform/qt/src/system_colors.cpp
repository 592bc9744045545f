#include "system_colors.h"

#include <array>

namespace ryx::qt {
namespace {

// The system colours by number, as the palette roles that paint the same parts.
struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
constexpr auto A = QPalette::Active;
constexpr std::array<SystemColor, 31> kSystemColors{{
    {A, QPalette::Button},                       // 0 scroll bar
    {A, QPalette::Window},                       // 1 desktop
    {A, QPalette::Highlight},                    // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},   // 3 inactive caption
    {A, QPalette::Window},                       // 4 menu
    {A, QPalette::Base},                         // 5 window
    {A, QPalette::Shadow},                       // 6 window frame
    {A, QPalette::WindowText},                   // 7 menu text
    {A, QPalette::Text},                         // 8 window text
    {A, QPalette::HighlightedText},              // 9 caption text
    {A, QPalette::Window},                       // 10 active border
    {A, QPalette::Window},                       // 11 inactive border
    {A, QPalette::Mid},                          // 12 application workspace
    {A, QPalette::Highlight},                    // 13 highlight
    {A, QPalette::HighlightedText},              // 14 highlighted text
    {A, QPalette::Button},                       // 15 button face
    {A, QPalette::Dark},                         // 16 button shadow
    {QPalette::Disabled, QPalette::Text},        // 17 grey text
    {A, QPalette::ButtonText},                   // 18 button text
    {QPalette::Inactive, QPalette::WindowText},  // 19 inactive caption text
    {A, QPalette::Light},                        // 20 3-D highlight
    {A, QPalette::Shadow},                       // 21 3-D dark shadow
    {A, QPalette::Midlight},                     // 22 3-D light
    {A, QPalette::ToolTipText},                  // 23 tooltip text
    {A, QPalette::ToolTipBase},                  // 24 tooltip background
    {A, QPalette::Window},                       // 25 (unused)
    {A, QPalette::Link},                         // 26 hot-tracked item
    {A, QPalette::Highlight},                    // 27 active caption gradient
    {QPalette::Inactive, QPalette::Highlight},   // 28 inactive caption gradient
    {A, QPalette::Highlight},                    // 29 highlighted menu item
    {A, QPalette::Window},                       // 30 menu bar
}};

}  // namespace

bool isSystemColor(Color c) {
    return (static_cast<uint32_t>(c) & 0xFF000000u) == 0x80000000u;
}

QColor toQColor(Color c, const QPalette& palette) {
    const auto u = static_cast<uint32_t>(c);
    if (isSystemColor(c)) {
        const size_t index = u & 0xFF;
        if (index >= kSystemColors.size()) return palette.color(QPalette::Active, QPalette::Window);
        return palette.color(kSystemColors[index].group, kSystemColors[index].role);
    }
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
                  static_cast<int>((u >> 16) & 0xFF));
}

}  // namespace ryx::qt
