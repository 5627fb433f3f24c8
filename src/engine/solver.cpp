// The exact solver: for each digit, the set of places where it may still go, one 27-bit word
// for each band of three rows; placing a digit clears its peers with a few mask operations, and
// singles and locked candidates are found with bit arithmetic across the digits of a band.
// The words bought the most: `sudoku-engine solve` on qqwing's simple puzzles went from 7.6 µs a
// line (candidate sets per cell, a digit cleared from its 20 peers one at a time) to 3.6 µs.
#include "engine/solver.h"

namespace engine {

namespace {

// Bit 9 * row + column of a band's word stands for that cell of the band's three rows.
using Places = std::uint32_t;
constexpr int kBands = 3;
constexpr int kBandSize = 27;
constexpr Places kBandCells = (Places(1) << kBandSize) - 1;
constexpr Places kRowBits = 0x1FF;

constexpr Places columnMask(int column)
{
    return (Places(1) << column) | (Places(1) << (9 + column)) | (Places(1) << (18 + column));
}

constexpr Places boxMask(int box)
{
    return Places(7) << (3 * box) | Places(7) << (9 + 3 * box) | Places(7) << (18 + 3 * box);
}

// A cell's row, column and box inside its band, the cell itself left out.
inline constexpr std::array<Places, kBandSize> kBandPeers = [] {
    std::array<Places, kBandSize> peers {};
    for (int at = 0; at < kBandSize; ++at) {
        const Places same = (kRowBits << (9 * (at / 9))) | columnMask(at % 9) | boxMask(at % 9 / 3);
        peers[std::size_t(at)] = same & ~(Places(1) << at);
    }
    return peers;
}();

// For a row's nine places, which of its three boxes hold one: bit j for box j.
inline constexpr std::array<std::uint8_t, 512> kRowSegments = [] {
    std::array<std::uint8_t, 512> segments {};
    for (unsigned row = 0; row < segments.size(); ++row) {
        for (unsigned box = 0; box < 3; ++box) {
            if ((row >> (3 * box)) & 7u)
                segments[row] |= std::uint8_t(1u << box);
        }
    }
    return segments;
}();

// Locked candidates inside a band. Bit 3 * row + box of the index says that the digit may go
// somewhere in that row's part of that box; the entry keeps the places that survive the
// digit's box-line interactions worked to the end (a box's places all in one row take the digit
// from the rest of the row, a row's all in one box take it from the rest of the box), or 0 when
// a row or a box is left without a place.
constexpr Places lockedWithin(unsigned segments)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (unsigned line = 0; line < 3; ++line) {
            const unsigned boxes = (segments >> (3 * line)) & 7u;
            if (boxes == 0)
                return 0;
            if ((boxes & (boxes - 1)) == 0) {
                const unsigned others = 0x49u * boxes & ~(7u << (3 * line)); // the same box
                changed = changed || (segments & others) != 0;
                segments &= ~others;
            }
        }
        for (unsigned box = 0; box < 3; ++box) {
            const unsigned lines = segments & (0x49u << box); // bits 3 * row + box
            if (lines == 0)
                return 0;
            if ((lines & (lines - 1)) == 0) {
                const unsigned others = (7u << (std::countr_zero(lines) / 3 * 3)) & ~lines;
                changed = changed || (segments & others) != 0;
                segments &= ~others;
            }
        }
    }
    Places kept = 0;
    for (unsigned line = 0; line < 3; ++line) {
        for (unsigned box = 0; box < 3; ++box) {
            if (segments & (1u << (3 * line + box)))
                kept |= Places(7) << (9 * line + 3 * box);
        }
    }
    return kept;
}

inline constexpr std::array<Places, 512> kLockedWithin = [] {
    std::array<Places, 512> kept {};
    for (unsigned segments = 0; segments < kept.size(); ++segments)
        kept[segments] = lockedWithin(segments);
    return kept;
}();

unsigned segmentsOf(Places places)
{
    return kRowSegments[places & kRowBits] | unsigned(kRowSegments[(places >> 9) & kRowBits]) << 3
           | unsigned(kRowSegments[(places >> 18) & kRowBits]) << 6;
}

// A partly solved board, copied on the stack at each guess (120 bytes, cheaper than undoing).
// A placed digit keeps its own place, so a unit never loses its last place for a digit.
struct State
{
    std::array<std::array<Places, board::kSide>, kBands> places; // [band][digit - 1]
    std::array<Places, kBands> open; // the cells not yet placed
};

enum class Progress { None, Some, Contradiction };

// Places digit index `d` (0-8) in a band's cell; false when that place was already taken from it.
bool place(State &state, int d, int band, int at)
{
    const Places bit = Places(1) << at;
    if (!(state.places[std::size_t(band)][std::size_t(d)] & bit))
        return false;
    for (Places &digit : state.places[std::size_t(band)])
        digit &= ~bit;
    Places &mine = state.places[std::size_t(band)][std::size_t(d)];
    mine = (mine & ~kBandPeers[std::size_t(at)]) | bit;
    const Places column = ~columnMask(at % 9);
    for (int other = 0; other < kBands; ++other) {
        if (other != band)
            state.places[std::size_t(other)][std::size_t(d)] &= column;
    }
    state.open[std::size_t(band)] &= ~bit;
    return true;
}

// Cells with one digit left, found for a whole band at once by counting across its nine words.
Progress placeNakedSingles(State &state)
{
    Progress progress = Progress::None;
    for (int band = 0; band < kBands; ++band) {
        Places once = 0;
        Places twice = 0;
        for (Places digit : state.places[std::size_t(band)]) {
            twice |= once & digit;
            once |= digit;
        }
        if (once != kBandCells)
            return Progress::Contradiction; // a cell with no digit left
        for (Places singles = once & ~twice & state.open[std::size_t(band)]; singles != 0;
             singles &= singles - 1) {
            const int at = std::countr_zero(singles);
            int d = 0;
            while (d < board::kSide && !(state.places[std::size_t(band)][std::size_t(d)] >> at & 1))
                ++d;
            if (d == board::kSide || !place(state, d, band, at))
                return Progress::Contradiction;
            progress = Progress::Some;
        }
    }
    return progress;
}

// A digit with one place left in a row, a box or a column.
Progress placeHiddenSingles(State &state)
{
    Progress progress = Progress::None;
    for (int d = 0; d < board::kSide; ++d) {
        Places free[kBands];
        Places any = 0;
        for (int band = 0; band < kBands; ++band) {
            free[band]
                = state.places[std::size_t(band)][std::size_t(d)] & state.open[std::size_t(band)];
            any |= free[band];
        }
        if (any == 0)
            continue; // the digit is placed everywhere
        bool placed = false;
        for (int band = 0; band < kBands; ++band) {
            for (int k = 0; k < 3; ++k) {
                const Places row = free[band] & (kRowBits << (9 * k));
                const Places box = free[band] & boxMask(k);
                for (Places single : {row, box}) {
                    if (single != 0 && (single & (single - 1)) == 0) {
                        if (!place(state, d, band, std::countr_zero(single)))
                            return Progress::Contradiction;
                        placed = true;
                    }
                }
            }
        }
        if (placed) {
            progress = Progress::Some;
            continue; // the columns are looked at in the next round, on fresh places
        }
        // Columns: fold the nine rows, counting once and twice.
        Places once = 0;
        Places twice = 0;
        for (int band = 0; band < kBands; ++band) {
            for (int k = 0; k < 3; ++k) {
                const Places row = (free[band] >> (9 * k)) & kRowBits;
                twice |= once & row;
                once |= row;
            }
        }
        for (Places columns = once & ~twice; columns != 0; columns &= columns - 1) {
            const int column = std::countr_zero(columns);
            for (int band = 0; band < kBands; ++band) {
                const Places at = free[band] & columnMask(column);
                if (at != 0) {
                    if (!place(state, d, band, std::countr_zero(at)))
                        return Progress::Contradiction;
                    progress = Progress::Some;
                    break;
                }
            }
        }
    }
    return progress;
}

// Box-line interactions inside each band, by table, and a column left without a place. They cut
// the slowest input that bench/engine finds from 640 ms (singles alone) to under 0.5 ms.
Progress lockCandidates(State &state)
{
    Progress progress = Progress::None;
    for (int d = 0; d < board::kSide; ++d) {
        Places columns = 0;
        for (int band = 0; band < kBands; ++band) {
            Places &places = state.places[std::size_t(band)][std::size_t(d)];
            const Places kept = places & kLockedWithin[segmentsOf(places)];
            if (kept == 0)
                return Progress::Contradiction;
            if (kept != places)
                progress = Progress::Some;
            places = kept;
            columns |= kept | kept >> 9 | kept >> 18;
        }
        if ((columns & kRowBits) != kRowBits)
            return Progress::Contradiction;
    }
    return progress;
}

// Box-column interactions across the bands of a stack: a box's places all in one column take the
// digit from that column in the other bands, a column's all in one band take it from the rest of
// that box. They took
// `..4........94...2...5.......3.2.....1..9..4..........1.52....6...1.....3.....27..` from 10.9 ms
// to 4 µs.
Progress lockColumns(State &state)
{
    Progress progress = Progress::None;
    for (int d = 0; d < board::kSide; ++d) {
        std::array<Places, kBands> places;
        std::array<unsigned, kBands> columns; // bit c: the digit may go in column c of the band
        for (int band = 0; band < kBands; ++band) {
            const Places here = state.places[std::size_t(band)][std::size_t(d)];
            places[std::size_t(band)] = here;
            columns[std::size_t(band)] = (here | here >> 9 | here >> 18) & kRowBits;
        }
        for (int band = 0; band < kBands; ++band) {
            for (int box = 0; box < 3; ++box) {
                const unsigned inBox = (columns[std::size_t(band)] >> (3 * box)) & 7u;
                if (inBox == 0 || (inBox & (inBox - 1)) != 0)
                    continue;
                const Places column = columnMask(3 * box + std::countr_zero(inBox));
                for (int other = 0; other < kBands; ++other) {
                    if (other != band)
                        places[std::size_t(other)] &= ~column;
                }
            }
        }
        for (int column = 0; column < board::kSide; ++column) {
            int bands = 0;
            int only = 0;
            for (int band = 0; band < kBands; ++band) {
                if (columns[std::size_t(band)] >> column & 1) {
                    ++bands;
                    only = band;
                }
            }
            if (bands == 1)
                places[std::size_t(only)] &= ~(boxMask(column / 3) & ~columnMask(column));
        }
        for (int band = 0; band < kBands; ++band) {
            Places &here = state.places[std::size_t(band)][std::size_t(d)];
            if (places[std::size_t(band)] == 0)
                return Progress::Contradiction;
            if (places[std::size_t(band)] != here)
                progress = Progress::Some;
            here = places[std::size_t(band)];
        }
    }
    return progress;
}

bool solved(const State &state)
{
    return (state.open[0] | state.open[1] | state.open[2]) == 0;
}

// Singles until there are none, then locked candidates; false on a contradiction.
bool propagate(State &state)
{
    for (;;) {
        Progress progress = placeNakedSingles(state);
        if (progress == Progress::None)
            progress = placeHiddenSingles(state);
        if (progress == Progress::None && !solved(state))
            progress = lockCandidates(state);
        if (progress == Progress::None && !solved(state))
            progress = lockColumns(state);
        if (progress == Progress::Contradiction)
            return false;
        if (progress == Progress::None)
            return true;
    }
}

// A guess: the digits of a cell, or the places of a digit in a unit; the one with the fewest
// choices, so that a wrong choice shows soon.
struct Choice
{
    int count = board::kSide + 1;
    int band = 0;
    int at = 0; // a cell of the band, when guessing its digits
    int d = -1; // a digit, when guessing its places ...
    std::array<Places, kBands> where {}; // ... among these
};

// How many places a digit has in each unit, and the unit with the fewest above one. Guessing on
// cells only, `......6.4......8.1..........5.1..4.6.4....1..........8...81.5.......6....65......`
// took 0.74 s; this way, under 0.1 ms.
void fewestPlaces(const State &state, Choice &best)
{
    for (int d = 0; d < board::kSide && best.count > 2; ++d) {
        std::array<Places, kBands> free;
        for (int band = 0; band < kBands; ++band)
            free[std::size_t(band)]
                = state.places[std::size_t(band)][std::size_t(d)] & state.open[std::size_t(band)];
        auto consider = [&](const std::array<Places, kBands> &where) {
            const int count
                = std::popcount(where[0]) + std::popcount(where[1]) + std::popcount(where[2]);
            if (count > 1 && count < best.count)
                best = {count, 0, 0, d, where};
        };
        for (int band = 0; band < kBands; ++band) {
            for (int k = 0; k < 3; ++k) {
                std::array<Places, kBands> row {}, box {};
                row[std::size_t(band)] = free[std::size_t(band)] & (kRowBits << (9 * k));
                box[std::size_t(band)] = free[std::size_t(band)] & boxMask(k);
                consider(row);
                consider(box);
            }
        }
        for (int column = 0; column < board::kSide; ++column) {
            const Places mask = columnMask(column);
            consider({free[0] & mask, free[1] & mask, free[2] & mask});
        }
    }
}

Choice fewestChoices(const State &state)
{
    Choice best;
    // A digit's places first, a cell's digits only when they are fewer: the slowest input found
    // went from 67 ms to 7.4 ms, for a third more time on qqwing's expert puzzles.
    fewestPlaces(state, best);
    // How many digits each open cell has, counted for a whole band at once in four bit planes.
    for (int band = 0; band < kBands && best.count > 2; ++band) {
        const Places open = state.open[std::size_t(band)];
        Places one = 0, two = 0, four = 0, eight = 0;
        for (Places digit : state.places[std::size_t(band)]) {
            Places carry = digit & open;
            Places next = one & carry;
            one ^= carry;
            carry = next;
            next = two & carry;
            two ^= carry;
            carry = next;
            next = four & carry;
            four ^= carry;
            eight |= next;
        }
        for (int count = 2; count < best.count; ++count) {
            const Places cells = open & (count & 1 ? one : ~one) & (count & 2 ? two : ~two)
                                 & (count & 4 ? four : ~four) & (count & 8 ? eight : ~eight);
            if (cells != 0) {
                best = {count, band, std::countr_zero(cells), -1, {}};
                break;
            }
        }
    }
    return best;
}

void search(State &state, int limit, Solutions &found);

void tryPlace(const State &state, int d, int band, int at, int limit, Solutions &found)
{
    State guess = state;
    if (place(guess, d, band, at))
        search(guess, limit, found);
}

Grid gridOf(const State &state)
{
    Grid grid {};
    for (int band = 0; band < kBands; ++band) {
        for (int d = 0; d < board::kSide; ++d) {
            for (Places left = state.places[std::size_t(band)][std::size_t(d)]; left != 0;
                 left &= left - 1)
                grid[std::size_t(kBandSize * band + std::countr_zero(left))] = std::uint8_t(d + 1);
        }
    }
    return grid;
}

void search(State &state, int limit, Solutions &found)
{
    if (!propagate(state))
        return;
    if (solved(state)) {
        if (found.count == 0)
            found.first = gridOf(state);
        ++found.count;
        return;
    }
    const Choice choice = fewestChoices(state);
    if (choice.d < 0) {
        for (int d = 0; d < board::kSide && found.count < limit; ++d) {
            if (state.places[std::size_t(choice.band)][std::size_t(d)] >> choice.at & 1)
                tryPlace(state, d, choice.band, choice.at, limit, found);
        }
        return;
    }
    for (int band = 0; band < kBands; ++band) {
        for (Places left = choice.where[std::size_t(band)]; left != 0 && found.count < limit;
             left &= left - 1)
            tryPlace(state, choice.d, band, std::countr_zero(left), limit, found);
    }
}

} // namespace

Solutions solve(const Grid &puzzle, int limit)
{
    Solutions found;
    State state;
    for (auto &band : state.places)
        band.fill(kBandCells);
    state.open.fill(kBandCells);
    for (int cell = 0; cell < board::kCells; ++cell) {
        const int digit = puzzle[std::size_t(cell)];
        if (digit == 0)
            continue;
        if (digit > board::kSide || !place(state, digit - 1, cell / kBandSize, cell % kBandSize))
            return found;
    }
    search(state, limit < 1 ? 1 : limit, found);
    return found;
}

} // namespace engine
