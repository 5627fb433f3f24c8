// Generating puzzles: one solution, a given level, givens symmetric under a half turn.
#pragma once

#include "engine/grader.h"
#include "engine/random.h"

#include <cstdint>
#include <optional>
#include <stop_token>

namespace engine {

// The puzzle of a level and a seed: the same on every machine and every build. Its givens stand
// in half-turn symmetry, it has exactly one solution, its grade is the level, and no symmetric
// pair of givens can go without losing the one solution or needing a harder technique.
// Never fails: it tries solution grids one after another until one gives the level, which is
// one of the levels offered (never Beyond).
Grid generate(Level level, std::uint64_t seed);
// The same puzzle, made on a worker thread: nothing once a stop is requested.
std::optional<Grid> generate(Level level, std::uint64_t seed, std::stop_token stop);

// A random complete grid.
Grid randomSolution(Random &random);

} // namespace engine
