// The game's layout is designed in twips; the screen wants logical pixels.
#pragma once

#include <QRect>

namespace toolkit {

inline constexpr int kTwipsPerPixel = 15; // at 96 dots per inch

constexpr int pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

} // namespace toolkit
