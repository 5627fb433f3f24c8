// Numbering of the 81 cells and the nine 3 x 3 boxes: the one place that knows the board's shape.
#pragma once

namespace board {

inline constexpr int kSide = 9; // cells in a row, a column or a box
inline constexpr int kBoxSide = 3; // cells along one side of a box
inline constexpr int kCells = kSide * kSide;

// Cells are numbered row by row from the top left; messages show them counted from 1.
constexpr int cellIndex(int row, int column)
{
    return kSide * row + column;
}
constexpr int rowOf(int index)
{
    return index / kSide;
}
constexpr int columnOf(int index)
{
    return index % kSide;
}
constexpr int cellNumber(int index)
{
    return index + 1;
}
constexpr int columnNumber(int column)
{
    return column + 1;
}

// Boxes are numbered in reading order; a box's cells run row by row from its top-left origin.
constexpr int boxOf(int index)
{
    return kBoxSide * (rowOf(index) / kBoxSide) + columnOf(index) / kBoxSide;
}
constexpr int boxOrigin(int box)
{
    return cellIndex(kBoxSide * (box / kBoxSide), kBoxSide * (box % kBoxSide));
}
constexpr int boxOffset(int position)
{
    return cellIndex(position / kBoxSide, position % kBoxSide);
}

// A unit is nine cells that must hold each digit once: a row, a column or a box.
enum class Unit { Row, Column, Box };

constexpr int unitCell(Unit unit, int which, int position)
{
    switch (unit) {
    case Unit::Row:
        return cellIndex(which, position);
    case Unit::Column:
        return cellIndex(position, which);
    case Unit::Box:
        break;
    }
    return boxOrigin(which) + boxOffset(position);
}

} // namespace board
