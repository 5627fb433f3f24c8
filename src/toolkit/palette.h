// The classic 16-colour palette that the game's colours are chosen from.
#pragma once

#include <QColor>

namespace toolkit {

inline constexpr int kLightMagenta = 13;

// Colour 0 to 15 of the palette; any other index gives black.
QColor paletteColour(int index);

} // namespace toolkit
