// A game as it is kept on disk between runs: the game model's own state, and the time spent on it.
#pragma once

#include "game/state.h"

#include <QtGlobal>

namespace keeping {

using Source = game::Source;

struct Game
{
    game::State state; // the puzzle, the board with its marks, the commands' state
    qint64 elapsedMilliseconds = 0; // the time spent on the game so far

    friend bool operator==(const Game &, const Game &) = default;
};

// The cells still to fill.
int emptyCells(const Game &game);
// Every cell shows the solution, however it got there: the game is over, with nothing to resume.
bool isOver(const Game &game);

} // namespace keeping
