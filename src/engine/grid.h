// The engine's value types: a grid of 81 digits, candidate sets as 9-bit masks, and the board's
// units and peers, worked out once at compile time.
#pragma once

#include "board/cells.h"
#include "board/puzzle.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {

// 0 for an empty cell, 1 to 9 for a digit; indexed by cell index, row by row. The engine works on
// the game's own tables, so that a puzzle is one type from the engine to the window.
using Grid = board::Table;

// A set of digits: bit d - 1 stands for digit d.
using Digits = std::uint16_t;
inline constexpr Digits kAllDigits = 0x1FF;
inline constexpr int kUnits = 3 * board::kSide;
inline constexpr int kPeers = 20;

constexpr Digits digitBit(int digit)
{
    return Digits(1u << (digit - 1));
}

// Bits set in a 9-bit set, by table: the baseline x86-64 has no popcount instruction, and the
// library call in its place took a quarter of the generator's time.
inline constexpr std::array<std::uint8_t, 512> kBitCount = [] {
    std::array<std::uint8_t, 512> counts {};
    for (unsigned bits = 0; bits < counts.size(); ++bits)
        counts[bits] = std::uint8_t(std::popcount(bits));
    return counts;
}();

constexpr int digitCount(Digits digits)
{
    return kBitCount[digits & 0x1FFu];
}
// The smallest digit of a non-empty set.
constexpr int firstDigit(Digits digits)
{
    return std::countr_zero(unsigned(digits)) + 1;
}

// Units 0-8 are the rows, 9-17 the columns, 18-26 the boxes.
using UnitCells = std::array<std::array<std::uint8_t, board::kSide>, kUnits>;
inline constexpr UnitCells kUnitCells = [] {
    UnitCells cells {};
    for (int which = 0; which < board::kSide; ++which) {
        for (int k = 0; k < board::kSide; ++k) {
            cells[std::size_t(which)][std::size_t(k)]
                = std::uint8_t(board::unitCell(board::Unit::Row, which, k));
            cells[std::size_t(board::kSide + which)][std::size_t(k)]
                = std::uint8_t(board::unitCell(board::Unit::Column, which, k));
            cells[std::size_t(2 * board::kSide + which)][std::size_t(k)]
                = std::uint8_t(board::unitCell(board::Unit::Box, which, k));
        }
    }
    return cells;
}();

constexpr int rowUnit(int cell)
{
    return board::rowOf(cell);
}
constexpr int columnUnit(int cell)
{
    return board::kSide + board::columnOf(cell);
}
constexpr int boxUnit(int cell)
{
    return 2 * board::kSide + board::boxOf(cell);
}

constexpr bool arePeers(int a, int b)
{
    return a != b
           && (board::rowOf(a) == board::rowOf(b) || board::columnOf(a) == board::columnOf(b)
               || board::boxOf(a) == board::boxOf(b));
}

// The 20 cells that share a row, a column or a box with a cell.
using PeerCells = std::array<std::array<std::uint8_t, kPeers>, board::kCells>;
inline constexpr PeerCells kPeerCells = [] {
    PeerCells peers {};
    for (int cell = 0; cell < board::kCells; ++cell) {
        std::size_t count = 0;
        for (int other = 0; other < board::kCells; ++other) {
            if (arePeers(cell, other))
                peers[std::size_t(cell)][count++] = std::uint8_t(other);
        }
    }
    return peers;
}();

// The cell that a half turn of the board puts in a cell's place.
constexpr int mirrorCell(int cell)
{
    return board::kCells - 1 - cell;
}

} // namespace engine
