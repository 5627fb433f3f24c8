// The engine's command line: one puzzle a line in, one answer a line out.
#include "cli/cli.h"

#include "engine/generator.h"
#include "engine/notation.h"
#include "engine/solver.h"
#include "engine/text.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <random>

namespace cli {

namespace {

constexpr const char *kVersion = "sudoku-engine " SUDOKU_VERSION;

constexpr const char *kUsageText = R"usage(Usage: sudoku-engine COMMAND [OPTION...]

Solves, counts, grades and generates Sudoku puzzles.

Commands that read one puzzle a line from standard input (its first 81 cells, 1-9 for a given,
'.' or '0' for an empty cell; what follows a blank, ':' or ',' after them is ignored; empty lines
and lines starting with '#' are skipped) and answer each with one line:
  solve      the solution as 81 digits, or "no solution" or "multiple solutions"
  count      0, 1, or 2 for two solutions or more
  grade      the level and the hardest technique it needs, separated by a tab; "beyond"
             when the techniques do not finish a puzzle with one solution
  explain    the steps of a logical solution, one a line ("hidden single: r4c6=7 (row 4)",
             "x-wing: 5 rows 2,7 cols 3,8 => r4c3<>5"), then "solved", or "stuck" where the
             techniques end

  generate --level LEVEL [--count N] [--seed S]
             prints N puzzles (1 by default) of the level, one a line; with a seed the output
             is the same on every machine. LEVEL is facile, medio, difficile or diabolico.

  --help     shows this text;  --version  shows the version

A line that is not a puzzle gives "invalid", and a message on standard error.
Exit status: 0 when every line was a proper puzzle, 1 when some had no solution or more than one,
2 when some line was not a puzzle, 64 for wrong usage.
)usage";

int usageError(std::ostream &err, const std::string &message)
{
    err << "sudoku-engine: " << message << "\nTry 'sudoku-engine --help'.\n";
    return kUsage;
}

bool parseNumber(const std::string &text, std::uint64_t &value)
{
    const char *end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

std::string gradeLine(const engine::Grid &puzzle, int &status)
{
    const engine::Grade grade = engine::grade(puzzle);
    if (grade.uniqueness != engine::Uniqueness::Unique) {
        status = std::max(status, kNotUnique);
        return grade.uniqueness == engine::Uniqueness::None ? "no solution" : "multiple solutions";
    }
    return std::string(engine::levelName(grade.level)) + '\t'
           + (grade.hardest ? engine::techniqueName(*grade.hardest) : "trial and error");
}

// The steps, one a line, and how they end.
std::string explainLines(const engine::Grid &puzzle, int &status)
{
    const engine::Grade grade = engine::grade(puzzle);
    if (grade.uniqueness != engine::Uniqueness::Unique) {
        status = std::max(status, kNotUnique);
        return grade.uniqueness == engine::Uniqueness::None ? "no solution" : "multiple solutions";
    }
    std::string lines;
    for (const engine::Step &step : grade.steps)
        lines += engine::notation(step) + '\n';
    return lines + (grade.hardest ? "solved" : "stuck");
}

std::string solveLine(const engine::Grid &puzzle, int &status)
{
    const engine::Solutions found = engine::solve(puzzle, 2);
    if (found.count != 1) {
        status = std::max(status, kNotUnique);
        return found.count == 0 ? "no solution" : "multiple solutions";
    }
    return engine::writePuzzle(found.first);
}

int answerLines(const std::string &command, std::istream &in, std::ostream &out, std::ostream &err)
{
    int status = kAllGood;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#')
            continue;
        const engine::ReadResult read = engine::readPuzzleLine(line);
        if (!read.ok()) {
            out << "invalid\n";
            err << "sudoku-engine: line " << number << ": " << engine::describe(read.error) << '\n';
            status = kMalformed;
            continue;
        }
        if (command == "solve") {
            out << solveLine(read.grid, status) << '\n';
        } else if (command == "count") {
            const int solutions = engine::countSolutions(read.grid);
            out << solutions << '\n';
            if (solutions != 1)
                status = std::max(status, kNotUnique);
        } else if (command == "explain") {
            out << explainLines(read.grid, status) << '\n';
        } else {
            out << gradeLine(read.grid, status) << '\n';
        }
    }
    return status;
}

int generate(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    std::optional<engine::Level> level;
    std::uint64_t count = 1;
    std::optional<std::uint64_t> seed;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string &option = arguments[i];
        if (i + 1 >= arguments.size())
            return usageError(err, "'" + option + "' needs a value");
        const std::string &value = arguments[++i];
        std::uint64_t number = 0;
        if (option == "--level") {
            level = engine::levelNamed(value);
            if (!level)
                return usageError(err, "unknown level '" + value + "'");
        } else if (option == "--count" && parseNumber(value, number)) {
            count = number;
        } else if (option == "--seed" && parseNumber(value, number)) {
            seed = number;
        } else {
            return usageError(err, "unknown option or bad number: '" + option + " " + value + "'");
        }
    }
    if (!level)
        return usageError(err, "generate needs --level");
    // Without a seed each run differs: the first number comes from the system.
    const std::uint64_t first = seed ? *seed : std::random_device()();
    for (std::uint64_t k = 0; k < count; ++k)
        out << engine::writePuzzle(engine::generate(*level, first + k)) << '\n';
    return kAllGood;
}

} // namespace

int run(const std::vector<std::string> &arguments, std::istream &in, std::ostream &out,
        std::ostream &err)
{
    if (arguments.empty())
        return usageError(err, "a command is needed");
    const std::string &command = arguments.front();
    if (command == "--help" || command == "-h") {
        out << kUsageText;
        return kAllGood;
    }
    if (command == "--version") {
        out << kVersion << '\n';
        return kAllGood;
    }
    if (command == "generate")
        return generate(arguments, out, err);
    if (command == "solve" || command == "count" || command == "grade" || command == "explain") {
        if (arguments.size() > 1)
            return usageError(err, "'" + command + "' takes no arguments");
        return answerLines(command, in, out, err);
    }
    return usageError(err, "unknown command '" + command + "'");
}

} // namespace cli
