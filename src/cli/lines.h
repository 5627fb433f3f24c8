// Reading standard input a line at a time, with a bound on what one line may hold.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace cli {

// The longest line kept: a drawn grid or a data file's line fits in far less, and no input,
// however long its lines, makes the program hold more.
inline constexpr std::size_t kMaxLine = 64 * 1024;

class LineReader
{
public:
    // `answers` is flushed whenever reading would wait for more input, so that someone typing
    // puzzles sees each answer, while a file or a pipe is answered in large writes.
    LineReader(std::istream &in, std::ostream &answers);

    enum class Status {
        Line, // line() holds the next line, without its line break
        TooLong, // the line ran past kMaxLine bytes; it was read to its end and dropped
        End,
    };
    // A read error of a file stream comes out as std::ios_base::failure.
    Status next();
    std::string_view line() const { return m_line; }

private:
    std::streambuf *m_in;
    std::ostream &m_answers;
    std::string m_line;
};

} // namespace cli
