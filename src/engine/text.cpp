// Reading and writing puzzles as text.
#include "engine/text.h"

namespace engine {

namespace {

bool isSeparator(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '|' || c == '-' || c == '+';
}

// Decodes one UTF-8 character at `at`, moving past it; a malformed byte reads as itself.
char32_t nextCharacter(std::string_view text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead < 0x80 || lead >= 0xF8 || at + std::size_t(more) > text.size())
        return lead;
    char32_t c = lead & (0x3Fu >> more);
    for (; more > 0; --more) {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0) != 0x80)
            return lead;
        c = (c << 6) | (next & 0x3Fu);
        ++at;
    }
    return c;
}

std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::string place(int cell)
{
    return "row " + std::to_string(board::rowOf(cell) + 1) + ", column "
           + std::to_string(board::columnOf(cell) + 1);
}

// Reads cells from the text; stops after 81 when `stopAfterPuzzle` and the next character ends
// the puzzle.
ReadResult read(std::string_view text, bool stopAfterPuzzle)
{
    ReadResult result;
    int cells = 0;
    int line = 1;
    int column = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCharacter(text, at);
        ++column;
        if (stopAfterPuzzle && cells == board::kCells
            && (c == ' ' || c == '\t' || c == ':' || c == ','))
            break;
        if (c == '\n') {
            ++line;
            column = 0;
            continue;
        }
        if (isSeparator(c))
            continue;
        if (c == '.' || (c >= '0' && c <= '9')) {
            if (cells < board::kCells)
                result.grid[std::size_t(cells)] = std::uint8_t(c == '.' ? 0 : c - '0');
            ++cells;
            continue;
        }
        result.error = {ReadError::Kind::BadCharacter, line, column, c};
        return result;
    }
    if (cells != board::kCells) {
        result.error.kind = ReadError::Kind::CellCount;
        result.error.cells = cells;
        return result;
    }
    result.error = findRepeatedGiven(result.grid);
    return result;
}

} // namespace

ReadError findRepeatedGiven(const Grid &grid)
{
    for (const auto &unit : kUnitCells) {
        for (std::size_t i = 0; i < unit.size(); ++i) {
            for (std::size_t j = i + 1; j < unit.size(); ++j) {
                const int digit = grid[unit[i]];
                if (digit != 0 && digit == grid[unit[j]]) {
                    ReadError error;
                    error.kind = ReadError::Kind::RepeatedGiven;
                    error.digit = digit;
                    error.firstCell = unit[i];
                    error.secondCell = unit[j];
                    return error;
                }
            }
        }
    }
    return {};
}

ReadResult readPuzzle(std::string_view text)
{
    return read(text, false);
}

ReadResult readPuzzleLine(std::string_view line)
{
    return read(line, true);
}

std::string writePuzzle(const Grid &grid)
{
    std::string text(board::kCells, '.');
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (grid[i] != 0)
            text[i] = char('0' + grid[i]);
    }
    return text;
}

std::string describe(const ReadError &error)
{
    switch (error.kind) {
    case ReadError::Kind::None:
        break;
    case ReadError::Kind::BadCharacter: {
        std::string shown;
        if (error.character < 0x20 || error.character == 0x7F) {
            shown = "character " + std::to_string(unsigned(error.character));
        } else {
            shown = "'";
            shown += utf8(error.character);
            shown += "'";
        }
        return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column)
               + ": " + shown + " is not a cell";
    }
    case ReadError::Kind::CellCount:
        return std::to_string(error.cells) + " cells, 81 expected";
    case ReadError::Kind::RepeatedGiven:
        return "the " + std::to_string(error.digit) + " at " + place(error.firstCell)
               + " is also given at " + place(error.secondCell);
    }
    return {};
}

} // namespace engine
