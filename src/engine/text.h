// Reading and writing puzzles as text.
#pragma once

#include "engine/grid.h"

#include <string>
#include <string_view>

namespace engine {

// Why a text is not a puzzle, with the place to show the player.
struct ReadError
{
    enum class Kind {
        None,
        BadCharacter, // `character` at `line`, `column` (both from 1) is not a cell or separator
        BadByte, // `character` holds a byte at `line`, `column` that does not start UTF-8
        CellCount, // `cells` cells were found
        RepeatedGiven, // `digit` stands at `firstCell` and again at `secondCell` in one unit
    };
    Kind kind = Kind::None;
    int line = 0;
    int column = 0;
    char32_t character = 0;
    int cells = 0;
    int digit = 0;
    int firstCell = -1;
    int secondCell = -1;
};

struct ReadResult
{
    Grid grid {};
    ReadError error;
    bool ok() const { return error.kind == ReadError::Kind::None; }
};

// Reads 81 cells in reading order: 1-9 a given, '.' or '0' an empty cell. Blanks, line breaks,
// the separators '|', '-' and '+' and the box-drawing characters (U+2500 to U+257F) are
// ignored, so one line of 81 cells and the usual drawn grids read alike. The text is strict
// UTF-8: overlong forms, surrogates and stray bytes are refused where they stand.
ReadResult readPuzzle(std::string_view text);

// Reads the puzzle at the start of one line of a data file: its first 81 cells, where anything
// after them that follows a blank, ':' or ',' is ignored.
ReadResult readPuzzleLine(std::string_view line);

// The one-line form: 81 characters, '.' for an empty cell.
std::string writePuzzle(const Grid &grid);

// The error in English, naming the place: "line 2, column 5: 'x' is not a cell".
std::string describe(const ReadError &error);
// The same without the place: "'x' is not a cell".
std::string describeProblem(const ReadError &error);

// The first two givens that share a row, a column or a box, if any.
ReadError findRepeatedGiven(const Grid &grid);

} // namespace engine
