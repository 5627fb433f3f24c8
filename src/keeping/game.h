// A game as it is kept on disk between runs: the puzzle, what every cell shows, the player's
// marks, the commands' state.
#pragma once

#include "board/puzzle.h"
#include "engine/grader.h"
#include "game/state.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>

namespace keeping {

using Source = game::Source;

struct Game
{
    game::Puzzle puzzle; // the game model's own: where it comes from, its givens and solution
    std::array<QString, board::kCells> cells {}; // as shown: empty or one digit
    std::array<game::Marks, board::kCells> marks {}; // the candidates the player marked
    quint8 soluzioneUsata = 0;
    qint16 aiuti = 0;
    quint8 tentativiAiuto = 0;
    bool hintShown = true;

    friend bool operator==(const Game &, const Game &) = default;
};

// The cells still to fill.
int emptyCells(const Game &game);
// Every cell shows the solution, however it got there: the game is over, with nothing to resume.
bool isOver(const Game &game);

} // namespace keeping
