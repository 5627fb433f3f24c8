// The duplicate scans: the first value that stands twice in a row, a column or a box.
#include "checks/scans.h"

namespace checks {

std::optional<RepeatedPair> firstRepeatedPair(const board::Table &grid, board::Unit unit)
{
    for (int u = 0; u < board::kSide; ++u) {
        for (int i = 0; i < board::kSide; ++i) {
            const int first = board::unitCell(unit, u, i);
            for (int j = 0; j < board::kSide; ++j) {
                const int second = board::unitCell(unit, u, j);
                if (j != i && grid[std::size_t(first)] == grid[std::size_t(second)])
                    return RepeatedPair {first, second};
            }
        }
    }
    return std::nullopt;
}

} // namespace checks
