// Completing a partly filled grid in a fixed order, for the generator.
#pragma once

#include "engine/grid.h"

#include <optional>

namespace engine {

// The first completion of the grid in this search's own order: singles placed, then the digits
// of a cell with the fewest candidates tried from 1 up. The generator's numbered puzzles are
// built on this order, so it never changes, even where the exact solver grows faster.
std::optional<Grid> completeInOrder(const Grid &partial);

} // namespace engine
