// The one puzzle the game knows: its givens and its solution, constant for every run.
#pragma once

#include "board/cells.h"

#include <array>
#include <cstdint>

namespace board {

// One small signed integer per cell, indexed by cell index.
using Table = std::array<std::int16_t, kCells>;

// 0 marks a cell the player fills; 1 to 9 is the digit given to the player.
inline constexpr Table kGivens = {
    0, 0, 4, 0, 3, 0, 6, 0, 0, //
    0, 1, 0, 4, 0, 6, 0, 9, 0, //
    5, 0, 6, 0, 1, 0, 8, 0, 7, //
    0, 4, 0, 6, 0, 5, 0, 7, 0, //
    1, 0, 9, 0, 0, 0, 3, 0, 2, //
    0, 2, 0, 1, 0, 3, 0, 5, 0, //
    2, 0, 8, 0, 7, 0, 9, 0, 5, //
    0, 9, 0, 2, 0, 1, 0, 8, 0, //
    0, 0, 1, 0, 5, 0, 2, 0, 0, //
};

inline constexpr Table kSolution = {
    9, 8, 4, 5, 3, 7, 6, 2, 1, //
    7, 1, 2, 4, 8, 6, 5, 9, 3, //
    5, 3, 6, 9, 1, 2, 8, 4, 7, //
    8, 4, 3, 6, 2, 5, 1, 7, 9, //
    1, 5, 9, 7, 4, 8, 3, 6, 2, //
    6, 2, 7, 1, 9, 3, 4, 5, 8, //
    2, 6, 8, 3, 7, 4, 9, 1, 5, //
    3, 9, 5, 2, 6, 1, 7, 8, 4, //
    4, 7, 1, 8, 5, 9, 2, 3, 6, //
};

constexpr bool isGiven(const Table &givens, int index)
{
    return givens[index] > 0;
}

} // namespace board
