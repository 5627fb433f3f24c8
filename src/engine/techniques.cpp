// The human solving techniques, one finder each.
#include "engine/techniques.h"

#include <initializer_list>

namespace engine {

namespace {

using Positions = std::uint16_t; // bit k: the unit's k-th cell

// Where a digit can still go in a unit.
Positions positionsOf(const Pencil &pencil, int unit, int digit)
{
    Positions positions = 0;
    for (int k = 0; k < board::kSide; ++k) {
        if (pencil.candidates[kUnitCells[std::size_t(unit)][std::size_t(k)]] & digitBit(digit))
            positions = Positions(positions | (1u << k));
    }
    return positions;
}

int unitCell(int unit, int position)
{
    return kUnitCells[std::size_t(unit)][std::size_t(position)];
}

using Sets = std::array<std::uint16_t, board::kSide>;

// The search that naked and hidden subsets and fish share: among nine sets (the candidates of a
// unit's cells, the places of a digit in a unit, or in each line), `size` of them whose union has
// only `size` members. Sets with fewer than `fewest` or more than `size` members take no part.
// make(chosen, together) turns a choice and its union into a step; the first step that eliminates
// anything is the answer.
template<typename Make>
std::optional<Step> findLockedSets(const Sets &sets, int size, int fewest, Make make)
{
    std::uint16_t eligible = 0;
    for (int k = 0; k < board::kSide; ++k) {
        const int count = digitCount(Digits(sets[std::size_t(k)]));
        if (count >= fewest && count <= size)
            eligible = std::uint16_t(eligible | (1u << k));
    }
    if (digitCount(Digits(eligible)) < size)
        return std::nullopt;
    for (unsigned chosen = 1; chosen < (1u << board::kSide); ++chosen) {
        if ((chosen & ~unsigned(eligible)) != 0 || digitCount(Digits(chosen)) != size)
            continue;
        std::uint16_t together = 0;
        for (int k = 0; k < board::kSide; ++k) {
            if (chosen & (1u << k))
                together = std::uint16_t(together | sets[std::size_t(k)]);
        }
        if (digitCount(Digits(together)) != size)
            continue;
        Step step = make(std::uint16_t(chosen), together);
        if (!step.eliminations.empty())
            return step;
    }
    return std::nullopt;
}

Step placement(Technique technique, int cell, int digit)
{
    Step step;
    step.technique = technique;
    step.cell = cell;
    step.digit = digit;
    step.pattern = {cell};
    step.digits = digitBit(digit);
    return step;
}

// Eliminates `digits` from `cell` in the step, when the cell still has any of them.
void eliminate(const Pencil &pencil, Step &step, int cell, Digits digits)
{
    const Digits present = Digits(pencil.candidates[std::size_t(cell)] & digits);
    if (present != 0)
        step.eliminations.push_back({cell, present});
}

std::vector<int> cellsAt(int unit, Positions positions)
{
    std::vector<int> cells;
    for (int k = 0; k < board::kSide; ++k) {
        if (positions & (1u << k))
            cells.push_back(unitCell(unit, k));
    }
    return cells;
}

// Locked candidates: within one of the nine units from `insideFirst`, a digit confined to the
// cells it shares with one unit of `lines`; it then goes in those cells, and leaves the rest of
// that unit.
std::optional<Step> findLocked(const Pencil &pencil, Technique technique, int insideFirst,
                               std::initializer_list<int (*)(int)> lines)
{
    for (int unit = insideFirst; unit < insideFirst + board::kSide; ++unit) {
        for (int digit = 1; digit <= board::kSide; ++digit) {
            const Positions positions = positionsOf(pencil, unit, digit);
            if (digitCount(Digits(positions)) < 2)
                continue;
            const std::vector<int> cells = cellsAt(unit, positions);
            for (auto *line : lines) {
                const int target = line(cells.front());
                bool confined = true;
                for (int cell : cells)
                    confined = confined && line(cell) == target;
                if (!confined)
                    continue;
                Step step;
                step.technique = technique;
                step.pattern = cells;
                step.digits = digitBit(digit);
                for (std::uint8_t cell : kUnitCells[std::size_t(target)]) {
                    if (rowUnit(cell) != unit && columnUnit(cell) != unit && boxUnit(cell) != unit)
                        eliminate(pencil, step, cell, digitBit(digit));
                }
                if (!step.eliminations.empty())
                    return step;
            }
        }
    }
    return std::nullopt;
}

Technique subsetTechnique(bool naked, int size)
{
    switch (size) {
    case 2:
        return naked ? Technique::NakedPair : Technique::HiddenPair;
    case 3:
        return naked ? Technique::NakedTriple : Technique::HiddenTriple;
    default:
        return naked ? Technique::NakedQuad : Technique::HiddenQuad;
    }
}

// The fish of a size on one digit, with rows as the base and columns as the cover or the other
// way round.
std::optional<Step> findFishOn(const Pencil &pencil, int size, int digit, int baseFirst,
                               int coverFirst)
{
    Sets lines {};
    for (int line = 0; line < board::kSide; ++line)
        lines[std::size_t(line)] = positionsOf(pencil, baseFirst + line, digit);
    return findLockedSets(lines, size, 1, [&](std::uint16_t base, std::uint16_t cover) {
        Step step;
        step.technique = size == 2 ? Technique::XWing : Technique::Swordfish;
        step.digits = digitBit(digit);
        for (int line = 0; line < board::kSide; ++line) {
            if (base & (1u << line)) {
                for (int cell : cellsAt(baseFirst + line, lines[std::size_t(line)]))
                    step.pattern.push_back(cell);
            }
        }
        for (int k = 0; k < board::kSide; ++k) {
            if (!(cover & (1u << k)))
                continue;
            for (int line = 0; line < board::kSide; ++line) {
                if (!(base & (1u << line)))
                    eliminate(pencil, step, unitCell(coverFirst + k, line), digitBit(digit));
            }
        }
        return step;
    });
}

bool isBivalue(const Pencil &pencil, int cell)
{
    return digitCount(pencil.candidates[std::size_t(cell)]) == 2;
}

} // namespace

const char *techniqueName(Technique technique)
{
    switch (technique) {
    case Technique::NakedSingle:
        return "naked single";
    case Technique::HiddenSingle:
        return "hidden single";
    case Technique::Pointing:
        return "pointing";
    case Technique::Claiming:
        return "claiming";
    case Technique::NakedPair:
        return "naked pair";
    case Technique::HiddenPair:
        return "hidden pair";
    case Technique::NakedTriple:
        return "naked triple";
    case Technique::HiddenTriple:
        return "hidden triple";
    case Technique::NakedQuad:
        return "naked quad";
    case Technique::HiddenQuad:
        return "hidden quad";
    case Technique::XWing:
        return "x-wing";
    case Technique::Swordfish:
        return "swordfish";
    case Technique::XYWing:
        return "xy-wing";
    case Technique::XYZWing:
        return "xyz-wing";
    }
    return "";
}

Pencil Pencil::fromGrid(const Grid &grid)
{
    Pencil pencil;
    pencil.value = grid;
    for (int cell = 0; cell < board::kCells; ++cell) {
        if (grid[std::size_t(cell)] != 0)
            continue;
        ++pencil.open;
        Digits seen = 0;
        for (std::uint8_t peer : kPeerCells[std::size_t(cell)]) {
            if (grid[peer] != 0)
                seen = Digits(seen | digitBit(grid[peer]));
        }
        pencil.candidates[std::size_t(cell)] = Digits(kAllDigits & ~seen);
    }
    return pencil;
}

void Pencil::place(int cell, int digit)
{
    value[std::size_t(cell)] = std::uint8_t(digit);
    candidates[std::size_t(cell)] = 0;
    --open;
    for (std::uint8_t peer : kPeerCells[std::size_t(cell)])
        candidates[peer] = Digits(candidates[peer] & ~digitBit(digit));
}

bool Pencil::solved() const
{
    return open == 0;
}

void apply(Pencil &pencil, const Step &step)
{
    if (step.cell >= 0)
        pencil.place(step.cell, step.digit);
    for (const Elimination &elimination : step.eliminations) {
        Digits &candidates = pencil.candidates[std::size_t(elimination.cell)];
        candidates = Digits(candidates & ~elimination.digits);
    }
}

std::optional<Step> findNakedSingle(const Pencil &pencil)
{
    for (int cell = 0; cell < board::kCells; ++cell) {
        const Digits candidates = pencil.candidates[std::size_t(cell)];
        if (digitCount(candidates) == 1)
            return placement(Technique::NakedSingle, cell, firstDigit(candidates));
    }
    return std::nullopt;
}

std::optional<Step> findHiddenSingle(const Pencil &pencil)
{
    for (int unit = 0; unit < kUnits; ++unit) {
        for (int digit = 1; digit <= board::kSide; ++digit) {
            const Positions positions = positionsOf(pencil, unit, digit);
            if (digitCount(Digits(positions)) == 1) {
                return placement(Technique::HiddenSingle,
                                 unitCell(unit, std::countr_zero(unsigned(positions))), digit);
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> findPointing(const Pencil &pencil)
{
    return findLocked(pencil, Technique::Pointing, 2 * board::kSide, {rowUnit, columnUnit});
}

std::optional<Step> findClaiming(const Pencil &pencil)
{
    if (auto step = findLocked(pencil, Technique::Claiming, 0, {boxUnit}))
        return step;
    return findLocked(pencil, Technique::Claiming, board::kSide, {boxUnit});
}

std::optional<Step> findNakedSubset(const Pencil &pencil, int size)
{
    for (int unit = 0; unit < kUnits; ++unit) {
        Sets candidates {};
        for (int k = 0; k < board::kSide; ++k)
            candidates[std::size_t(k)] = pencil.candidates[std::size_t(unitCell(unit, k))];
        auto step = findLockedSets(candidates, size, 2, [&](std::uint16_t cells, Digits digits) {
            Step found;
            found.technique = subsetTechnique(true, size);
            found.digits = digits;
            found.pattern = cellsAt(unit, cells);
            for (int k = 0; k < board::kSide; ++k) {
                if (!(cells & (1u << k)))
                    eliminate(pencil, found, unitCell(unit, k), digits);
            }
            return found;
        });
        if (step)
            return step;
    }
    return std::nullopt;
}

std::optional<Step> findHiddenSubset(const Pencil &pencil, int size)
{
    for (int unit = 0; unit < kUnits; ++unit) {
        Sets places {}; // entry d - 1 for digit d, like a set of digits
        for (int digit = 1; digit <= board::kSide; ++digit)
            places[std::size_t(digit - 1)] = positionsOf(pencil, unit, digit);
        auto step = findLockedSets(places, size, 2, [&](Digits digits, std::uint16_t positions) {
            Step found;
            found.technique = subsetTechnique(false, size);
            found.digits = digits;
            found.pattern = cellsAt(unit, positions);
            for (int cell : found.pattern)
                eliminate(pencil, found, cell, Digits(kAllDigits & ~digits));
            return found;
        });
        if (step)
            return step;
    }
    return std::nullopt;
}

std::optional<Step> findFish(const Pencil &pencil, int size)
{
    for (int digit = 1; digit <= board::kSide; ++digit) {
        if (auto step = findFishOn(pencil, size, digit, 0, board::kSide))
            return step;
        if (auto step = findFishOn(pencil, size, digit, board::kSide, 0))
            return step;
    }
    return std::nullopt;
}

std::optional<Step> findXYWing(const Pencil &pencil)
{
    for (int pivot = 0; pivot < board::kCells; ++pivot) {
        if (!isBivalue(pencil, pivot))
            continue;
        const Digits xy = pencil.candidates[std::size_t(pivot)];
        for (std::uint8_t first : kPeerCells[std::size_t(pivot)]) {
            const Digits xz = pencil.candidates[first];
            if (!isBivalue(pencil, first) || digitCount(Digits(xz & xy)) != 1)
                continue;
            const Digits z = Digits(xz & ~xy);
            const Digits yz = Digits((xy & ~xz) | z);
            for (std::uint8_t second : kPeerCells[std::size_t(pivot)]) {
                if (second == first || pencil.candidates[second] != yz)
                    continue;
                Step step;
                step.technique = Technique::XYWing;
                step.pattern = {pivot, first, second};
                step.digits = Digits(xy | z);
                for (int cell = 0; cell < board::kCells; ++cell) {
                    if (cell != first && cell != second && arePeers(cell, first)
                        && arePeers(cell, second))
                        eliminate(pencil, step, cell, z);
                }
                if (!step.eliminations.empty())
                    return step;
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> findXYZWing(const Pencil &pencil)
{
    for (int pivot = 0; pivot < board::kCells; ++pivot) {
        const Digits xyz = pencil.candidates[std::size_t(pivot)];
        if (digitCount(xyz) != 3)
            continue;
        for (std::uint8_t first : kPeerCells[std::size_t(pivot)]) {
            const Digits xz = pencil.candidates[first];
            if (!isBivalue(pencil, first) || Digits(xz & ~xyz) != 0)
                continue;
            for (std::uint8_t second : kPeerCells[std::size_t(pivot)]) {
                const Digits yz = pencil.candidates[second];
                if (second == first || !isBivalue(pencil, second) || Digits(yz & ~xyz) != 0
                    || yz == xz)
                    continue;
                const Digits z = Digits(xz & yz);
                Step step;
                step.technique = Technique::XYZWing;
                step.pattern = {pivot, first, second};
                step.digits = xyz;
                for (int cell = 0; cell < board::kCells; ++cell) {
                    if (cell != pivot && cell != first && cell != second && arePeers(cell, pivot)
                        && arePeers(cell, first) && arePeers(cell, second))
                        eliminate(pencil, step, cell, z);
                }
                if (!step.eliminations.empty())
                    return step;
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> find(Technique technique, const Pencil &pencil)
{
    switch (technique) {
    case Technique::NakedSingle:
        return findNakedSingle(pencil);
    case Technique::HiddenSingle:
        return findHiddenSingle(pencil);
    case Technique::Pointing:
        return findPointing(pencil);
    case Technique::Claiming:
        return findClaiming(pencil);
    case Technique::NakedPair:
        return findNakedSubset(pencil, 2);
    case Technique::HiddenPair:
        return findHiddenSubset(pencil, 2);
    case Technique::NakedTriple:
        return findNakedSubset(pencil, 3);
    case Technique::HiddenTriple:
        return findHiddenSubset(pencil, 3);
    case Technique::NakedQuad:
        return findNakedSubset(pencil, 4);
    case Technique::HiddenQuad:
        return findHiddenSubset(pencil, 4);
    case Technique::XWing:
        return findFish(pencil, 2);
    case Technique::Swordfish:
        return findFish(pencil, 3);
    case Technique::XYWing:
        return findXYWing(pencil);
    case Technique::XYZWing:
        return findXYZWing(pencil);
    }
    return std::nullopt;
}

} // namespace engine
