// The exact solver: constraint propagation over candidate bit sets (single candidates, hidden
// singles, locked candidates) at every node of a depth-first search.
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

// Takes digits out of a cell's candidates, placing the last one left.
Progress eliminate(State &state, int cell, Digits digits)
{
    Digits &left = state.candidates[std::size_t(cell)];
    if (!(left & digits))
        return Progress::None;
    if (state.value[std::size_t(cell)] != 0)
        return Progress::Contradiction;
    left = Digits(left & ~digits);
    if (left == 0)
        return Progress::Contradiction;
    if (digitCount(left) == 1 && !place(state, cell, firstDigit(left)))
        return Progress::Contradiction;
    return Progress::Some;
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

// The three cells where a line crosses a box. `across` says whether the line is a column.
struct Segment
{
    int line;
    int box;
    bool across;
};

int segmentCell(const Segment &segment, int k)
{
    const int offset = board::kBoxSide * segment.box + k;
    return segment.across ? board::cellIndex(offset, segment.line)
                          : board::cellIndex(segment.line, offset);
}

Progress eliminateInSegment(State &state, const Segment &segment, Digits digits)
{
    Progress progress = Progress::None;
    for (int k = 0; k < board::kBoxSide && digits != 0; ++k) {
        const Progress step = eliminate(state, segmentCell(segment, k), digits);
        if (step == Progress::Contradiction)
            return step;
        if (step == Progress::Some)
            progress = step;
    }
    return progress;
}

// The other two lines of a band, or the other two boxes of a line: `k + 1` and `k + 2` modulo 3.
std::size_t otherOf(int k, int step)
{
    return std::size_t((k + step) % board::kBoxSide);
}

// Locked candidates along the rows (or the columns) of one band (or stack) of three boxes: a
// digit that a box holds on one line only leaves the rest of that line, and a digit that a line
// holds in one box only leaves the rest of that box.
Progress lockCandidates(State &state, int band, bool across)
{
    // masks[i][j]: the candidates where line i of the band crosses box j of it.
    std::array<std::array<Digits, board::kBoxSide>, board::kBoxSide> masks {};
    for (int i = 0; i < board::kBoxSide; ++i) {
        for (int j = 0; j < board::kBoxSide; ++j) {
            const Segment segment {board::kBoxSide * band + i, j, across};
            Digits mask = 0;
            for (int k = 0; k < board::kBoxSide; ++k)
                mask |= state.candidates[std::size_t(segmentCell(segment, k))];
            masks[std::size_t(i)][std::size_t(j)] = mask;
        }
    }
    Progress progress = Progress::None;
    for (int i = 0; i < board::kBoxSide; ++i) {
        const auto &line = masks[std::size_t(i)];
        for (int j = 0; j < board::kBoxSide; ++j) {
            const Digits here = line[std::size_t(j)];
            const Digits onLineOnly = Digits(here & ~masks[otherOf(i, 1)][std::size_t(j)]
                                             & ~masks[otherOf(i, 2)][std::size_t(j)]);
            const Digits inBoxOnly = Digits(here & ~line[otherOf(j, 1)] & ~line[otherOf(j, 2)]);
            for (int step = 1; step < board::kBoxSide; ++step) {
                const Segment restOfLine {board::kBoxSide * band + i, int(otherOf(j, step)),
                                          across};
                const Segment restOfBox {board::kBoxSide * band + int(otherOf(i, step)), j, across};
                for (const auto &[segment, digits] :
                     {std::pair {restOfLine, onLineOnly}, std::pair {restOfBox, inBoxOnly}}) {
                    const Progress result = eliminateInSegment(state, segment, digits);
                    if (result == Progress::Contradiction)
                        return result;
                    if (result == Progress::Some)
                        progress = result;
                }
            }
        }
    }
    return progress;
}

Progress lockAllCandidates(State &state)
{
    Progress progress = Progress::None;
    for (int band = 0; band < board::kBoxSide; ++band) {
        for (bool across : {false, true}) {
            const Progress step = lockCandidates(state, band, across);
            if (step == Progress::Contradiction)
                return step;
            if (step == Progress::Some)
                progress = step;
        }
    }
    return progress;
}

// Hidden singles and locked candidates until neither finds anything more.
bool propagate(State &state)
{
    while (state.unsolved > 0) {
        Progress progress = placeHiddenSingles(state);
        if (progress == Progress::None && state.unsolved > 0)
            progress = lockAllCandidates(state);
        if (progress == Progress::Contradiction)
            return false;
        if (progress == Progress::None)
            break;
    }
    return true;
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
