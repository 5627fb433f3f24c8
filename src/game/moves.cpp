// The moves of a game, each from one whole state to the next.
#include "game/moves.h"

namespace game {

namespace {

constexpr int kHints = 3;
constexpr int kMaxTries = 30; // over a whole game: a press returns once the count exceeds it
constexpr std::uint8_t kTriesCeiling = 255; // the counter's width: it stays there rather than wrap

bool isDigit(int digit)
{
    return digit >= 1 && digit <= board::kSide;
}

bool playable(const State &state, int index)
{
    return index >= 0 && index < board::kCells && !isGiven(state, index);
}

// A digit placed by the player, a hint or the solution: it is no longer a candidate of its peers.
void place(State &state, int index, int digit)
{
    state.board.cells[std::size_t(index)] = std::int16_t(digit);
    for (const std::uint8_t peer : engine::kPeerCells[std::size_t(index)])
        state.board.marks[peer] &= Marks(~engine::digitBit(digit));
}

Move changed(const State &before, const State &after)
{
    if (after.board == before.board)
        return std::nullopt;
    return after;
}

} // namespace

Move writeDigit(const State &state, int index, int digit)
{
    if (!playable(state, index) || !isDigit(digit))
        return std::nullopt;
    State next = state;
    place(next, index, digit);
    return changed(state, next);
}

Move eraseDigit(const State &state, int index)
{
    if (!playable(state, index) || isEmpty(state, index))
        return std::nullopt;
    State next = state;
    next.board.cells[std::size_t(index)] = 0;
    return next;
}

Move toggleMark(const State &state, int index, int digit)
{
    if (!playable(state, index) || !isEmpty(state, index) || !isDigit(digit))
        return std::nullopt;
    State next = state;
    next.board.marks[std::size_t(index)] ^= engine::digitBit(digit);
    return next;
}

Move clearMarks(const State &state, int index)
{
    if (!playable(state, index) || !isEmpty(state, index))
        return std::nullopt;
    State next = state;
    next.board.marks[std::size_t(index)] = 0;
    return changed(state, next);
}

Move fillCandidates(const State &state)
{
    State next = state;
    for (int i = 0; i < board::kCells; ++i) {
        if (isEmpty(state, i))
            next.board.marks[std::size_t(i)] = allowedDigits(state.board.cells, i);
    }
    return changed(state, next);
}

State giveHint(const State &state, const std::function<double()> &draw)
{
    State next = state;
    std::int16_t &aiuti = next.commands.aiuti;
    std::uint8_t &tries = next.commands.tentativiAiuto;
    for (aiuti = 0; aiuti < kHints; ++aiuti) {
        const auto c = int(draw() * board::kCells);
        if (!isGiven(next, c) && isEmpty(next, c))
            place(next, c, next.puzzle.solution[std::size_t(c)]);
        else
            --aiuti;
        if (tries < kTriesCeiling)
            ++tries;
        if (tries > kMaxTries)
            return next;
    }
    next.commands.hintUsed = true;
    return next;
}

State solve(const State &state)
{
    State next = state;
    for (int i = 0; i < board::kCells; ++i)
        place(next, i, next.puzzle.solution[std::size_t(i)]);
    next.commands.soluzioneUsata = 1;
    return next;
}

State reset(const State &state)
{
    State next = state;
    next.board = start(state.puzzle).board;
    return next;
}

} // namespace game
