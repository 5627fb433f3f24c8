// Reproducible randomness: the same seed gives the same draws on every machine and library.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The Mersenne Twister, whose sequence the C++ standard fixes, mapped to ranges by hand: the
// standard distributions differ between library implementations.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    { }

    // Uniform in [0, bound), bound > 0, without modulo bias.
    std::uint32_t below(std::uint32_t bound)
    {
        const std::uint64_t range = std::uint64_t(bound);
        const std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % range);
        std::uint64_t draw = 0;
        do
            draw = m_engine() & 0xFFFFFFFFu;
        while (draw >= limit);
        return std::uint32_t(draw % range);
    }

    // Fisher-Yates shuffle.
    template<typename Container> void shuffle(Container &items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[below(std::uint32_t(i))]);
    }

private:
    std::mt19937_64 m_engine;
};

// Mixes several numbers into one seed (the SplitMix64 finaliser), so that nearby seeds start far
// apart.
constexpr std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace engine
