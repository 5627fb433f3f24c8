// The engine's command line: solve, count, grade and generate, for scripts and puzzle setters.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit statuses, as command-line users expect them.
inline constexpr int kAllGood = 0;
inline constexpr int kNotUnique = 1; // some puzzle had no solution or more than one
inline constexpr int kMalformed = 2; // some line was not a puzzle
inline constexpr int kUsage = 64; // EX_USAGE
inline constexpr int kIoError = 74; // EX_IOERR: the input could not be read or the output written

// Runs one command; `arguments` leaves out the program's name.
int run(const std::vector<std::string> &arguments, std::istream &in, std::ostream &out,
        std::ostream &err);

} // namespace cli
