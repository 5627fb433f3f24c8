// Reading and writing puzzles as text.
#include "engine/text.h"

namespace engine {

namespace {

bool isSeparator(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '|' || c == '-' || c == '+'
           || (c >= 0x2500 && c <= 0x257F);
}

// What a byte sequence decodes to: a character, or kNotUtf8 for a byte that starts no
// well-formed sequence.
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// Decodes one UTF-8 character at `at`, moving past it; a byte that starts no well-formed
// sequence (a stray continuation byte, C0, C1, F5 to FF, an overlong form, a surrogate, a code
// past U+10FFFF, a sequence cut short) moves past that byte alone.
char32_t nextCharacter(std::string_view text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    // The range of the second byte narrows where the lead alone would allow an overlong form,
    // a surrogate or a code past U+10FFFF.
    int more = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return kNotUtf8;
    }
    if (at + std::size_t(more) > text.size())
        return kNotUtf8;
    char32_t c = lead & (0x3Fu >> more);
    for (int k = 0; k < more; ++k) {
        const auto next = static_cast<unsigned char>(text[at + std::size_t(k)]);
        if (next < (k == 0 ? low : 0x80) || next > (k == 0 ? high : 0xBF))
            return kNotUtf8;
        c = (c << 6) | (next & 0x3Fu);
    }
    at += std::size_t(more);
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

// A character as the message shows it: quoted, or by its code when it cannot be seen.
std::string shown(char32_t c)
{
    if (c < 0x20 || c == 0x7F)
        return "character " + std::to_string(unsigned(c));
    // Built up in steps: GCC 12 warns falsely about "'" + a temporary string.
    std::string quoted = "'";
    quoted += utf8(c);
    quoted += "'";
    return quoted;
}

std::string place(int cell)
{
    return "row " + std::to_string(board::rowOf(cell) + 1) + ", column "
           + std::to_string(board::columnOf(cell) + 1);
}

// A byte's value as a cell: 0 for '.' or '0', 1 to 9 for a digit, 0x10 for anything else.
inline constexpr std::array<std::uint8_t, 256> kCellValue = [] {
    std::array<std::uint8_t, 256> values {};
    values.fill(0x10);
    values['.'] = 0;
    for (int digit = 0; digit <= 9; ++digit)
        values[std::size_t('0' + digit)] = std::uint8_t(digit);
    return values;
}();

// The common line of a data file, 81 cells and then nothing or an ignored rest, read without
// decoding characters (0.08 µs a line, where decoding took 0.4 µs); false for any other line,
// which the general reader then reads, to the same grid or to its error.
bool readPlainLine(std::string_view line, Grid &grid)
{
    if (line.size() < std::size_t(board::kCells))
        return false;
    if (line.size() > std::size_t(board::kCells)) {
        const char next = line[std::size_t(board::kCells)];
        if (next != ' ' && next != '\t' && next != ':' && next != ',')
            return false;
    }
    unsigned bad = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const std::uint8_t value = kCellValue[static_cast<unsigned char>(line[i])];
        bad |= value;
        grid[i] = std::uint8_t(value & 0xF);
    }
    return (bad & 0x10) == 0;
}

// Reads cells from the text; stops after 81 when `stopAfterPuzzle` and the next character ends
// the puzzle.
ReadResult read(std::string_view text, bool stopAfterPuzzle)
{
    ReadResult result;
    if (stopAfterPuzzle && readPlainLine(text, result.grid)) {
        result.error = findRepeatedGiven(result.grid);
        return result;
    }
    int cells = 0;
    int line = 1;
    int column = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = nextCharacter(text, at);
        ++column;
        if (c == kNotUtf8) {
            result.error
                = {ReadError::Kind::BadByte, line, column, static_cast<unsigned char>(text[start])};
            return result;
        }
        if (stopAfterPuzzle && cells == board::kCells
            && (c == ' ' || c == '\t' || c == ':' || c == ','))
            break;
        if (c == '.' || (c >= '0' && c <= '9')) {
            if (cells < board::kCells)
                result.grid[std::size_t(cells)] = std::uint8_t(c == '.' ? 0 : c - '0');
            ++cells;
            continue;
        }
        if (c == '\n') {
            ++line;
            column = 0;
            continue;
        }
        if (isSeparator(c))
            continue;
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
    // Most grids repeat nothing: one pass over the cells with a digit set for each unit tells,
    // before the pairs are looked for (0.07 µs a grid; unit by unit it took 0.7 µs, a fifth of
    // `sudoku-engine solve` on simple puzzles).
    std::array<unsigned, board::kSide> rows {}, columns {}, boxes {};
    unsigned repeats = 0;
    for (int row = 0; row < board::kSide; ++row) {
        for (int column = 0; column < board::kSide; ++column) {
            const unsigned bit = (1u << grid[std::size_t(board::kSide * row + column)]) & ~1u;
            unsigned &box = boxes[std::size_t(row / 3 * 3 + column / 3)];
            repeats |= (rows[std::size_t(row)] | columns[std::size_t(column)] | box) & bit;
            rows[std::size_t(row)] |= bit;
            columns[std::size_t(column)] |= bit;
            box |= bit;
        }
    }
    if (repeats == 0)
        return {};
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

std::string describeProblem(const ReadError &error)
{
    switch (error.kind) {
    case ReadError::Kind::None:
        break;
    case ReadError::Kind::BadCharacter:
        return shown(error.character) + " is not a cell";
    case ReadError::Kind::BadByte: {
        static constexpr char kHex[] = "0123456789ABCDEF";
        return std::string("byte 0x") + kHex[(error.character >> 4) & 0xF]
               + kHex[error.character & 0xF] + " is not UTF-8";
    }
    case ReadError::Kind::CellCount:
        return std::to_string(error.cells) + " cells, 81 expected";
    case ReadError::Kind::RepeatedGiven:
        return "the " + std::to_string(error.digit) + " at " + place(error.firstCell)
               + " is also given at " + place(error.secondCell);
    }
    return {};
}

std::string describe(const ReadError &error)
{
    if (error.line == 0)
        return describeProblem(error);
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": "
           + describeProblem(error);
}

} // namespace engine
