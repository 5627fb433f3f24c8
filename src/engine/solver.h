// The exact solver: the solution of a puzzle, and how many it has, up to a limit.
#pragma once

#include "engine/grid.h"

namespace engine {

struct Solutions
{
    int count = 0; // 0, 1, or the limit when there are at least that many
    Grid first {}; // the first solution found, when count > 0
};

// Searches for solutions until `limit` are found (at least 1). Each digit's places are bit sets;
// naked and hidden singles and locked candidates inside each band are worked out at every step
// of the search, and a guess takes the choice with the fewest options: a cell's digits, or a
// digit's places in a unit (bench/engine searches for the slowest input).
Solutions solve(const Grid &puzzle, int limit = 2);

// 0, 1, or 2 for two or more.
inline int countSolutions(const Grid &puzzle)
{
    return solve(puzzle, 2).count;
}

} // namespace engine
