// Where every control of the window stands, in twips as the window was designed.
#pragma once

#include "board/cells.h"

#include <array>

namespace layout {

struct Box
{
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kClientWidth = 11865;

// On the window.
inline constexpr Box kFrame = {0, 60, 7815, 7215};
inline constexpr Box kRules = {7920, 600, 3915, 5115};
inline constexpr int kButtonTop = 7500;
inline constexpr int kButtonHeight = 615;
inline constexpr int kButtonGap = 45; // between two buttons of a row, and between the rows
// The second row, for working the board: under the first, from its left edge.
inline constexpr int kPlayButtonTop = kButtonTop + kButtonHeight + kButtonGap;
inline constexpr int kPlayButtonLeft = 420;
inline constexpr int kPlayButtonWidth = 1095;
// The margin under the buttons stays as it was under the first row.
inline constexpr int kClientHeight = kPlayButtonTop + kButtonHeight + 480;

// On the frame: the box backgrounds, one column and one row of them per third of the board.
inline constexpr std::array<int, board::kBoxSide> kShapeLeft = {120, 2640, 5160};
inline constexpr std::array<int, board::kBoxSide> kShapeTop = {240, 2520, 4800};
inline constexpr int kShapeWidth = 2475;
inline constexpr int kShapeHeight = 2235;

// On the frame: the cells, wider gaps between boxes than within them.
inline constexpr std::array<int, board::kSide> kCellLeft
    = {180, 960, 1740, 2700, 3480, 4260, 5220, 6000, 6780};
inline constexpr std::array<int, board::kSide> kCellTop
    = {300, 1020, 1740, 2580, 3300, 4020, 4860, 5580, 6300};
inline constexpr int kCellWidth = 735;
inline constexpr int kCellHeight = 675;

} // namespace layout
