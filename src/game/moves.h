// The moves of a game: each takes a state and gives the next one whole, or nothing when the move
// does not apply there (a given cell, a mark in a cell that holds a digit, a change that changes
// nothing).
#pragma once

#include "game/state.h"

#include <functional>
#include <optional>

namespace game {

using Move = std::optional<State>;

// A digit (1 to 9) into a cell the player fills; the digit leaves the marks of the cell's row,
// column and box in the same move.
Move writeDigit(const State &state, int index, int digit);
Move eraseDigit(const State &state, int index);

// Marks live in empty cells that the player fills.
Move toggleMark(const State &state, int index, int digit);
Move clearMarks(const State &state, int index);
// Every empty cell's marks become the digits its row, column and box still allow.
Move fillCandidates(const State &state);

// The hint: three tries that each write the solution's digit into an empty cell drawn at random
// (a draw is uniform in [0, 1)), a failed try being repeated, the tries of the whole game capped.
// Always a move: its counters change even when no cell does.
State giveHint(const State &state, const std::function<double()> &draw);

// The solution into every cell, and the solution counted as used.
State solve(const State &state);

// The givens alone again, every mark gone; the commands' state stays as it is.
State reset(const State &state);

} // namespace game
