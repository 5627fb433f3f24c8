// The exact solver: constraint propagation over candidate bit sets (single candidates, hidden
// singles) at every node of a depth-first search that guesses on the fewest choices.
#include "engine/solver.h"

namespace engine {

namespace {

// A partly solved board. Small on purpose: a guess copies it, which is cheaper than undoing.
struct State
{
    std::array<Digits, board::kCells> candidates {}; // a placed cell keeps its one digit
    Grid value {};
    int unsolved = board::kCells;
};

enum class Progress { None, Some, Contradiction };

// Places a digit and everything that follows from single candidates; false on a contradiction.
bool place(State &state, int cell, int digit)
{
    const Digits bit = digitBit(digit);
    if (!(state.candidates[std::size_t(cell)] & bit))
        return false;
    state.candidates[std::size_t(cell)] = bit;
    // Each cell is pushed when it first drops to one candidate, so 81 places suffice.
    std::array<std::uint8_t, board::kCells + 1> pending;
    int top = 0;
    pending[std::size_t(top++)] = std::uint8_t(cell);
    while (top > 0) {
        const int at = pending[std::size_t(--top)];
        if (state.value[std::size_t(at)] != 0)
            continue;
        const Digits only = state.candidates[std::size_t(at)];
        state.value[std::size_t(at)] = std::uint8_t(firstDigit(only));
        --state.unsolved;
        // A placed peer keeps its one digit as its candidates, so a peer holding the same digit,
        // placed or not, is left with none: the one test for every contradiction here.
        for (std::uint8_t peer : kPeerCells[std::size_t(at)]) {
            const Digits before = state.candidates[peer];
            const auto left = Digits(before & ~only);
            state.candidates[peer] = left;
            if (left == 0)
                return false;
            if (left != before && (left & (left - 1)) == 0)
                pending[std::size_t(top++)] = peer;
        }
    }
    return true;
}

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

// Hidden singles until there are no more; false on a contradiction. Locked candidates here
// too were measured slower: they halve the guesses but take three times longer at each step,
// on ordinary puzzles and on the slowest inputs bench/engine finds alike.
bool propagate(State &state)
{
    Progress progress = Progress::Some;
    while (progress == Progress::Some && state.unsolved > 0)
        progress = placeHiddenSingles(state);
    return progress != Progress::Contradiction;
}

// A guess: the digits that a cell may hold, or the cells where a digit may go in a unit; the
// one with the fewest choices, so that a wrong choice shows soon.
struct Choice
{
    int count = board::kSide + 1;
    int cell = -1;
    int unit = -1;
    int digit = 0;
};

Choice fewestChoices(const State &state)
{
    Choice best;
    for (int cell = 0; cell < board::kCells && best.count > 2; ++cell) {
        if (state.value[std::size_t(cell)] != 0)
            continue;
        const int count = digitCount(state.candidates[std::size_t(cell)]);
        if (count < best.count)
            best = {count, cell, -1, 0};
    }
    for (int unit = 0; unit < kUnits && best.count > 2; ++unit) {
        std::array<int, board::kSide + 1> places {};
        for (std::uint8_t cell : kUnitCells[std::size_t(unit)]) {
            if (state.value[cell] != 0)
                continue;
            for (Digits left = state.candidates[cell]; left != 0; left = Digits(left & (left - 1)))
                ++places[std::size_t(firstDigit(left))];
        }
        for (int digit = 1; digit <= board::kSide; ++digit) {
            const int count = places[std::size_t(digit)];
            if (count > 1 && count < best.count)
                best = {count, -1, unit, digit};
        }
    }
    return best;
}

void search(State &state, int limit, Solutions &found)
{
    if (!propagate(state))
        return;
    if (state.unsolved == 0) {
        if (found.count == 0)
            found.first = state.value;
        ++found.count;
        return;
    }
    const Choice choice = fewestChoices(state);
    if (choice.cell >= 0) {
        for (Digits left = state.candidates[std::size_t(choice.cell)];
             left != 0 && found.count < limit; left = Digits(left & (left - 1))) {
            State guess = state;
            if (place(guess, choice.cell, firstDigit(left)))
                search(guess, limit, found);
        }
        return;
    }
    for (std::uint8_t cell : kUnitCells[std::size_t(choice.unit)]) {
        if (found.count >= limit)
            break;
        if (state.value[cell] != 0 || !(state.candidates[cell] & digitBit(choice.digit)))
            continue;
        State guess = state;
        if (place(guess, cell, choice.digit))
            search(guess, limit, found);
    }
}

} // namespace

Solutions solve(const Grid &puzzle, int limit)
{
    Solutions found;
    State state;
    state.candidates.fill(kAllDigits);
    for (int cell = 0; cell < board::kCells; ++cell) {
        const int digit = puzzle[std::size_t(cell)];
        if (digit == 0)
            continue;
        if (digit > board::kSide)
            return found;
        if (state.value[std::size_t(cell)] != 0) {
            if (state.value[std::size_t(cell)] != digit)
                return found;
            continue;
        }
        if (!place(state, cell, digit))
            return found;
    }
    search(state, limit < 1 ? 1 : limit, found);
    return found;
}

} // namespace engine
