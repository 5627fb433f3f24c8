// Reading standard input a line at a time, with a bound on what one line may hold.
#include "cli/lines.h"

#include <istream>
#include <ostream>

namespace cli {

LineReader::LineReader(std::istream &in, std::ostream &answers)
    : m_in(in.rdbuf())
    , m_answers(answers)
{
    m_line.reserve(kMaxLine);
}

LineReader::Status LineReader::next()
{
    m_line.clear();
    bool anything = false;
    bool tooLong = false;
    for (;;) {
        if (m_in->in_avail() <= 0)
            m_answers.flush();
        const int c = m_in->sbumpc();
        if (c == std::char_traits<char>::eof())
            break;
        anything = true;
        if (c == '\n')
            break;
        if (m_line.size() < kMaxLine)
            m_line += char(c);
        else
            tooLong = true;
    }
    if (tooLong)
        return Status::TooLong;
    return anything ? Status::Line : Status::End;
}

} // namespace cli
