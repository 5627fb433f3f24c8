// Reading the board: the cells' texts as numbers, and where the board is still incomplete.
#pragma once

#include "board/puzzle.h"

#include <QString>

#include <array>
#include <optional>

namespace checks {

// What the 81 cells show, by cell index.
using CellTexts = std::array<QString, board::kCells>;

// The cells as numbers: a digit's value, 0 for any other text.
board::Table readGrid(const CellTexts &texts);

// The lowest cell index whose cell is empty, if any.
std::optional<int> firstEmptyCell(const CellTexts &texts);

} // namespace checks
