// sudoku-engine: the puzzle engine on the command line.
#include "cli/cli.h"

#include <iostream>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    return cli::run(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout,
                    std::cerr);
}
