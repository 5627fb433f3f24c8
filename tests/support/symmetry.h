// The changes of a board that keep it a Sudoku: rows within a band and bands moved, the same for
// columns, a transposition, and the digits relabelled. Each maps a puzzle, a step and a solution
// alike, so a technique must find the same in both.
#pragma once

#include "engine/grid.h"

#include <array>
#include <numeric>

struct Symmetry
{
    std::array<int, 9> rows {0, 1, 2, 3, 4, 5, 6, 7, 8}; // where each row goes
    std::array<int, 9> columns {0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::array<int, 10> digits {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    bool transpose = false;

    int cell(int from) const
    {
        int row = rows[std::size_t(from / 9)];
        int column = columns[std::size_t(from % 9)];
        if (transpose)
            std::swap(row, column);
        return 9 * row + column;
    }

    engine::Grid grid(const engine::Grid &from) const
    {
        engine::Grid to {};
        for (int c = 0; c < 81; ++c)
            to[std::size_t(cell(c))] = std::uint8_t(digits[from[std::size_t(c)]]);
        return to;
    }

    // A line's place after its band, and it within the band, are swapped with the last ones.
    static std::array<int, 9> lastLine(int line)
    {
        std::array<int, 9> order {};
        for (int x = 0; x < 9; ++x) {
            const auto swapped = [](int v, int with) { return v == with ? 2 : v == 2 ? with : v; };
            const int band = swapped(x / 3, line / 3);
            const int inside = x / 3 == line / 3 ? swapped(x % 3, line % 3) : x % 3;
            order[std::size_t(x)] = 3 * band + inside;
        }
        return order;
    }

    // One that moves a cell to the last one, 80.
    static Symmetry toLastCell(int from)
    {
        Symmetry symmetry;
        symmetry.rows = lastLine(from / 9);
        symmetry.columns = lastLine(from % 9);
        return symmetry;
    }

    // Turns the board half round.
    static Symmetry halfTurn()
    {
        Symmetry symmetry;
        for (int x = 0; x < 9; ++x) {
            symmetry.rows[std::size_t(x)] = 8 - x;
            symmetry.columns[std::size_t(x)] = 8 - x;
        }
        return symmetry;
    }
};
