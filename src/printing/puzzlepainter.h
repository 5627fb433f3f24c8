// Draws a puzzle into any rectangle of a painter: the printed pages, the PDF and any picture of a
// board come from here, so that each shows the same board.
#pragma once

#include "board/puzzle.h"

#include <QString>

class QPainter;
class QRectF;

namespace printing {

// A puzzle as it goes on paper: its givens, its solution and the names it is printed under.
struct PrintedPuzzle
{
    board::Table givens {};
    board::Table solution {};
    QString caption; // under the puzzle: "Sudoku Difficile N°4127"
    QString solutionCaption; // under its solution
};

enum class Show { Givens, Solution };

// The board as large as the rectangle allows, centred, with its caption under it: vector lines,
// the boxes' lines heavier, the givens in a bold face and, for the solution, the other digits in
// the regular face.
void paintPuzzle(QPainter &painter, const QRectF &area, const PrintedPuzzle &puzzle, Show show);

} // namespace printing
