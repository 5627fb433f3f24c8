// sudoku-engine: the puzzle engine on the command line.
#include "cli/cli.h"

#include <iostream>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    // The answers go out in large writes; the reader flushes them itself when input waits.
    std::cin.tie(nullptr);
    return cli::run(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout,
                    std::cerr);
}
