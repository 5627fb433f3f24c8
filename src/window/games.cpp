// The puzzles a game can be played on: the magazine's, a generated one, one the player entered.
#include "window/games.h"

#include "engine/solver.h"
#include "engine/text.h"
#include "window/texts.h"

namespace games {

Puzzle magazine()
{
    return game::magazine();
}

Puzzle generated(engine::Level level, std::uint64_t number, const engine::Grid &givens)
{
    return {Source::Generated, level, number, engine::tableOf(givens),
            engine::tableOf(engine::solve(givens, 1).first)};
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
    return {Puzzle {Source::Entered, engine::grade(read.grid).level, 0, engine::tableOf(read.grid),
                    engine::tableOf(solutions.first)},
            {}};
}

Puzzle puzzleOf(const keeping::Game &game)
{
    return {game.source, game.level, game.number, game.givens, game.solution};
}

} // namespace games
