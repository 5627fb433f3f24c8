// Searches for the input that keeps the exact solver busiest: random near-puzzles (a solution's
// cells kept at random, or random digits that break no rule, now and then one digit wrong) and
// mutations of the slowest found so far. Prints the worst time found, for bench/engine.
//
//   engine_worst [SECONDS [SEED]]      (20 s, seed 1 by default)
#include "engine/generator.h"
#include "engine/solver.h"
#include "engine/text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using engine::Grid;

struct Candidate
{
    Grid grid;
    double microseconds;
};

// The fastest of a few runs: a run that the system interrupted says nothing about the solver.
double timeSolving(const Grid &grid, int runs)
{
    double best = 1e30;
    for (int k = 0; k < runs; ++k) {
        const auto start = Clock::now();
        const engine::Solutions found = engine::solve(grid, 2);
        const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        if (found.count > 2)
            std::abort();
        best = std::min(best, took);
    }
    return best;
}

bool breaksNoRule(const Grid &grid)
{
    return engine::findRepeatedGiven(grid).kind == engine::ReadError::Kind::None;
}

// Sets a digit in a cell unless it repeats a given of the cell's row, column or box.
void trySet(Grid &grid, int cell, int digit)
{
    const std::uint8_t before = grid[std::size_t(cell)];
    grid[std::size_t(cell)] = std::uint8_t(digit);
    if (!breaksNoRule(grid))
        grid[std::size_t(cell)] = before;
}

Grid randomNearPuzzle(engine::Random &random)
{
    Grid grid {};
    const int givens = 17 + int(random.below(14));
    if (random.below(2) == 0) {
        const Grid solution = engine::randomSolution(random);
        for (int k = 0; k < givens; ++k) {
            const std::uint32_t cell = random.below(board::kCells);
            grid[cell] = solution[cell];
        }
        // Now and then one digit wrong: a puzzle without a solution, found only by search.
        if (random.below(2) == 0)
            trySet(grid, int(random.below(board::kCells)), int(random.below(board::kSide)) + 1);
        return grid;
    }
    for (int k = 0; k < givens; ++k)
        trySet(grid, int(random.below(board::kCells)), int(random.below(board::kSide)) + 1);
    return grid;
}

Grid mutated(Grid grid, engine::Random &random)
{
    for (std::uint32_t k = random.below(3) + 1; k > 0; --k) {
        const int cell = int(random.below(board::kCells));
        if (random.below(3) == 0)
            grid[std::size_t(cell)] = 0;
        else
            trySet(grid, cell, int(random.below(board::kSide)) + 1);
    }
    return grid;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const double seconds = argc > 1 ? std::stod(argv[1]) : 20.0;
    engine::Random random(argc > 2 ? std::stoull(argv[2]) : 1);
    constexpr std::size_t kKept = 16;
    std::vector<Candidate> slowest; // the slowest first
    long tried = 0;
    const auto start = Clock::now();
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        const bool fresh = slowest.size() < kKept || random.below(2) == 0;
        const Grid grid
            = fresh ? randomNearPuzzle(random)
                    : mutated(slowest[random.below(std::uint32_t(slowest.size()))].grid, random);
        ++tried;
        const double took = timeSolving(grid, 3);
        if (slowest.size() == kKept && took <= slowest.back().microseconds)
            continue;
        const auto at = std::find_if(slowest.begin(), slowest.end(),
                                     [&](const Candidate &c) { return c.microseconds < took; });
        slowest.insert(at, {grid, took});
        if (slowest.size() > kKept)
            slowest.pop_back();
    }
    // The finalists timed again, many times each: the median is what a user would meet.
    Candidate worst {};
    for (const Candidate &candidate : slowest) {
        std::vector<double> times;
        for (int k = 0; k < 11; ++k)
            times.push_back(timeSolving(candidate.grid, 1));
        const double typical = median(times);
        if (typical > worst.microseconds)
            worst = {candidate.grid, typical};
    }
    std::printf("%ld inputs tried in %.0f s; worst %.3f ms (median of 11 runs), %d solutions: %s\n",
                tried, seconds, worst.microseconds / 1000.0, engine::solve(worst.grid, 2).count,
                engine::writePuzzle(worst.grid).c_str());
    return 0;
}
