// The game's one source of chance: a fixed sequence, the same in every run.
#pragma once

#include <random>

namespace toolkit {

class RandomSource
{
public:
    // The next value, uniform in [0, 1).
    double next();

    // How many values have been drawn so far.
    unsigned long long draws() const { return m_draws; }

private:
    // The Mersenne Twister with its standard default seed: never seeded by the game, so every run
    // draws the same sequence.
    std::mt19937 m_engine;
    unsigned long long m_draws = 0;
};

// The process's one random source.
RandomSource &randomSource();

} // namespace toolkit
