// What the finders of the techniques share: where a digit can go in a unit, and how a step
// records what it removes.
#pragma once

#include "engine/techniques.h"

namespace engine::finding {

using Positions = std::uint16_t; // bit k: the unit's k-th cell

inline int unitCell(int unit, int position)
{
    return kUnitCells[std::size_t(unit)][std::size_t(position)];
}

inline bool has(const Pencil &pencil, int cell, int digit)
{
    return (pencil.candidates[std::size_t(cell)] & digitBit(digit)) != 0;
}

// Where a digit can still go in a unit.
inline Positions positionsOf(const Pencil &pencil, int unit, int digit)
{
    Positions positions = 0;
    for (int k = 0; k < board::kSide; ++k) {
        if (has(pencil, unitCell(unit, k), digit))
            positions = Positions(positions | (1u << k));
    }
    return positions;
}

inline std::vector<int> cellsAt(int unit, Positions positions)
{
    std::vector<int> cells;
    for (int k = 0; k < board::kSide; ++k) {
        if (positions & (1u << k))
            cells.push_back(unitCell(unit, k));
    }
    return cells;
}

// Eliminates `digits` from `cell` in the step, when the cell still has any of them.
inline void eliminate(const Pencil &pencil, Step &step, int cell, Digits digits)
{
    const Digits present = Digits(pencil.candidates[std::size_t(cell)] & digits);
    if (present == 0)
        return;
    for (Elimination &elimination : step.eliminations) {
        if (elimination.cell == cell) {
            elimination.digits = Digits(elimination.digits | present);
            return;
        }
    }
    step.eliminations.push_back({cell, present});
}

inline bool isBivalue(const Pencil &pencil, int cell)
{
    return digitCount(pencil.candidates[std::size_t(cell)]) == 2;
}

inline bool contains(const std::vector<int> &cells, int cell)
{
    for (int c : cells) {
        if (c == cell)
            return true;
    }
    return false;
}

// Whether a cell outside `cells` sees every one of them.
inline bool seesAll(int cell, const std::vector<int> &cells)
{
    for (int c : cells) {
        if (!arePeers(cell, c))
            return false;
    }
    return true;
}

// Removes `digit` from every cell outside `cells` that sees all of them.
inline void eliminateSeeingAll(const Pencil &pencil, Step &step, const std::vector<int> &cells,
                               int digit)
{
    for (int cell = 0; cell < board::kCells; ++cell) {
        if (has(pencil, cell, digit) && !contains(cells, cell) && seesAll(cell, cells))
            eliminate(pencil, step, cell, digitBit(digit));
    }
}

// The unit other than `except` that holds both cells, or -1.
inline int commonUnit(int a, int b, int except = -1)
{
    for (int unit : {rowUnit(a), columnUnit(a), boxUnit(a)}) {
        if (unit != except && (unit == rowUnit(b) || unit == columnUnit(b) || unit == boxUnit(b)))
            return unit;
    }
    return -1;
}

// 81 cells as bits.
struct CellSet
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    void add(int cell) { (cell < 64 ? low : high) |= std::uint64_t(1) << (cell % 64); }
    bool has(int cell) const { return ((cell < 64 ? low : high) >> (cell % 64)) & 1u; }
    bool empty() const { return low == 0 && high == 0; }
    CellSet operator&(const CellSet &o) const { return {low & o.low, high & o.high}; }
    CellSet operator|(const CellSet &o) const { return {low | o.low, high | o.high}; }
    bool operator==(const CellSet &o) const = default;
    bool within(const CellSet &o) const { return (low & ~o.low) == 0 && (high & ~o.high) == 0; }
};

inline const std::array<CellSet, board::kCells> &peerSets()
{
    static const std::array<CellSet, board::kCells> sets = [] {
        std::array<CellSet, board::kCells> result {};
        for (int cell = 0; cell < board::kCells; ++cell) {
            for (std::uint8_t peer : kPeerCells[std::size_t(cell)])
                result[std::size_t(cell)].add(peer);
        }
        return result;
    }();
    return sets;
}

// The cells that see every cell of a set.
inline CellSet seenByAll(const std::vector<int> &cells)
{
    CellSet seen;
    seen.low = ~std::uint64_t(0);
    seen.high = (std::uint64_t(1) << (board::kCells - 64)) - 1;
    for (int cell : cells)
        seen = seen & peerSets()[std::size_t(cell)];
    return seen;
}

} // namespace engine::finding
