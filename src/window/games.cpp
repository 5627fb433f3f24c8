// The puzzles a game can be played on: the magazine's, a generated one, one the player entered.
#include "window/games.h"

#include "engine/solver.h"
#include "engine/text.h"
#include "window/texts.h"

namespace games {

namespace {

board::Table tableOf(const engine::Grid &grid)
{
    board::Table table {};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::int16_t(grid[i]);
    return table;
}

} // namespace

Puzzle magazine()
{
    return {Source::Magazine, engine::Level::Facile, 0, board::kGivens, board::kSolution};
}

Puzzle generated(engine::Level level, std::uint64_t number, const engine::Grid &givens)
{
    return {Source::Generated, level, number, tableOf(givens),
            tableOf(engine::solve(givens, 1).first)};
}

Entry entered(const QString &text)
{
    const engine::ReadResult read = engine::readPuzzle(text.toStdString());
    if (!read.ok())
        return {std::nullopt, texts::refusal(read.error)};
    const engine::Solutions solutions = engine::solve(read.grid, 2);
    if (solutions.count != 1)
        return {std::nullopt, texts::refusal(solutions.count == 0 ? engine::Uniqueness::None
                                                                  : engine::Uniqueness::Multiple)};
    return {Puzzle {Source::Entered, engine::grade(read.grid).level, 0, tableOf(read.grid),
                    tableOf(solutions.first)},
            {}};
}

Puzzle puzzleOf(const keeping::Game &game)
{
    return {game.source, game.level, game.number, game.givens, game.solution};
}

} // namespace games
