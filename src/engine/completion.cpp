// Completing a grid in a fixed order: single candidates and hidden singles, then a depth-first
// search on the cell with the fewest candidates.
#include "engine/completion.h"

namespace engine {

namespace {

// A partly solved board. Small on purpose: a guess copies it, which is cheaper than undoing.
struct State
{
    std::array<Digits, board::kCells> candidates {}; // a placed cell keeps its one digit
    Grid value {};
    int unsolved = board::kCells;
};

// Places a digit and everything that follows from single candidates; false on a contradiction.
bool place(State &state, int cell, int digit)
{
    const Digits bit = digitBit(digit);
    if (!(state.candidates[std::size_t(cell)] & bit))
        return false;
    state.candidates[std::size_t(cell)] = bit;
    // Each cell is pushed when it first drops to one candidate, so 81 places suffice.
    std::array<std::uint8_t, board::kCells + 1> pending {};
    int top = 0;
    pending[std::size_t(top++)] = std::uint8_t(cell);
    while (top > 0) {
        const int at = pending[std::size_t(--top)];
        if (state.value[std::size_t(at)] != 0)
            continue;
        const Digits only = state.candidates[std::size_t(at)];
        state.value[std::size_t(at)] = std::uint8_t(firstDigit(only));
        --state.unsolved;
        for (std::uint8_t peer : kPeerCells[std::size_t(at)]) {
            Digits &left = state.candidates[peer];
            if (!(left & only))
                continue;
            if (state.value[peer] != 0)
                return false;
            left = Digits(left & ~only);
            if (left == 0)
                return false;
            if (digitCount(left) == 1)
                pending[std::size_t(top++)] = peer;
        }
    }
    return true;
}

enum class Progress { None, Some, Contradiction };

// Places every digit that has one place left in some unit.
Progress placeHiddenSingles(State &state)
{
    Progress progress = Progress::None;
    for (const auto &unit : kUnitCells) {
        Digits once = 0;
        Digits twice = 0;
        Digits placed = 0;
        for (std::uint8_t cell : unit) {
            const Digits candidates = state.candidates[cell];
            if (state.value[cell] != 0) {
                placed |= candidates;
            } else {
                twice |= Digits(once & candidates);
                once |= candidates;
            }
        }
        if (Digits(once | placed) != kAllDigits)
            return Progress::Contradiction;
        Digits hidden = Digits(once & ~twice & ~placed);
        while (hidden != 0) {
            const int digit = firstDigit(hidden);
            hidden = Digits(hidden & (hidden - 1));
            for (std::uint8_t cell : unit) {
                if (state.value[cell] == 0 && (state.candidates[cell] & digitBit(digit))) {
                    if (!place(state, cell, digit))
                        return Progress::Contradiction;
                    progress = Progress::Some;
                    break;
                }
            }
        }
    }
    return progress;
}

bool search(State &state, Grid &filled)
{
    Progress progress = Progress::Some;
    while (progress == Progress::Some && state.unsolved > 0)
        progress = placeHiddenSingles(state);
    if (progress == Progress::Contradiction)
        return false;
    if (state.unsolved == 0) {
        filled = state.value;
        return true;
    }
    int guessCell = -1;
    int fewest = board::kSide + 1;
    for (int cell = 0; cell < board::kCells && fewest > 2; ++cell) {
        const int count = state.value[std::size_t(cell)] == 0
                              ? digitCount(state.candidates[std::size_t(cell)])
                              : board::kSide + 1;
        if (count < fewest) {
            fewest = count;
            guessCell = cell;
        }
    }
    for (Digits left = state.candidates[std::size_t(guessCell)]; left != 0;
         left = Digits(left & (left - 1))) {
        State guess = state;
        if (place(guess, guessCell, firstDigit(left)) && search(guess, filled))
            return true;
    }
    return false;
}

} // namespace

std::optional<Grid> completeInOrder(const Grid &partial)
{
    State state;
    state.candidates.fill(kAllDigits);
    for (int cell = 0; cell < board::kCells; ++cell) {
        const int digit = partial[std::size_t(cell)];
        if (digit == 0)
            continue;
        if (digit > board::kSide)
            return std::nullopt;
        if (state.value[std::size_t(cell)] != 0) {
            if (state.value[std::size_t(cell)] != digit)
                return std::nullopt;
            continue;
        }
        if (!place(state, cell, digit))
            return std::nullopt;
    }
    Grid filled {};
    if (!search(state, filled))
        return std::nullopt;
    return filled;
}

} // namespace engine
