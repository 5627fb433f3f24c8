// Times the engine on its own: solving and counting puzzles read from standard input, and
// generating puzzles of a level. Prints one line of figures for bench/engine to compare.
//
//   engine_bench solve|count < puzzles      puzzles per second
//   engine_bench generate LEVEL N [FIRST]   median, 99th percentile and max per puzzle, in ms
#include "engine/generator.h"
#include "engine/solver.h"
#include "engine/text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int timeSolving(bool countOnly)
{
    std::vector<engine::Grid> puzzles;
    std::string line;
    while (std::getline(std::cin, line)) {
        const engine::ReadResult read = engine::readPuzzleLine(line);
        if (read.ok())
            puzzles.push_back(read.grid);
    }
    if (puzzles.empty())
        return 1;
    // Repeated until a second has passed, so that short sets still time well.
    long solved = 0;
    int checksum = 0;
    const auto start = Clock::now();
    do {
        for (const engine::Grid &puzzle : puzzles) {
            checksum
                += countOnly ? engine::countSolutions(puzzle) : engine::solve(puzzle, 1).first[0];
            ++solved;
        }
    } while (millisecondsSince(start) < 1000.0);
    const double seconds = millisecondsSince(start) / 1000.0;
    std::printf("%zu puzzles, %.0f per second, %.2f us each (checksum %d)\n", puzzles.size(),
                double(solved) / seconds, 1e6 * seconds / double(solved), checksum);
    return 0;
}

int timeGenerating(const char *levelName, int count, unsigned long first)
{
    const auto level = engine::levelNamed(levelName);
    if (!level || count < 1)
        return 1;
    std::vector<double> times;
    for (int k = 0; k < count; ++k) {
        const auto start = Clock::now();
        const engine::Grid puzzle = engine::generate(*level, first + unsigned(k));
        times.push_back(millisecondsSince(start));
        if (puzzle[0] > 9)
            return 1;
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) { return times[std::size_t(q * double(times.size() - 1))]; };
    double total = 0;
    for (double t : times)
        total += t;
    std::printf("%s: %d puzzles, median %.2f ms, p99 %.2f ms, max %.2f ms, %.1f per second\n",
                levelName, count, at(0.5), at(0.99), times.back(), 1000.0 * count / total);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "solve" || command == "count")
        return timeSolving(command == "count");
    if (command == "generate" && argc >= 4)
        return timeGenerating(argv[2], std::stoi(argv[3]), argc > 4 ? std::stoul(argv[4]) : 1);
    std::fprintf(stderr, "usage: engine_bench solve|count < puzzles | generate LEVEL N [FIRST]\n");
    return 64;
}
