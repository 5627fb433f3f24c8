// The game's one source of chance: a fixed sequence, the same in every run.
#include "toolkit/random.h"

namespace toolkit {

double RandomSource::next()
{
    ++m_draws;
    // 32 random bits over 2^32: exactly uniform on a grid in [0, 1), never 1.
    return double(m_engine()) / 4294967296.0;
}

RandomSource &randomSource()
{
    static RandomSource source;
    return source;
}

} // namespace toolkit
