#pragma once

#include <QString>
#include <array>

namespace quillmere {

// The program icon comes as one picture per size, so a window or a title bar that shows it at 16 or 32 pixels
// never decodes the large one; the largest is the About box's and the task switchers'.
inline constexpr std::array<int, 6> kProgramIconSizes{16, 32, 48, 64, 128, 256};

// The resource name of the icon picture of the given size ("icon-32.png"; the largest is "icon.png").
inline QString programIconName(int pixels)
{
    return pixels == kProgramIconSizes.back() ? QStringLiteral("icon.png") : QStringLiteral("icon-%1.png").arg(pixels);
}

} // namespace quillmere
