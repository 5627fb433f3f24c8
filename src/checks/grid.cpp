// Reading the board: the cells' texts as numbers, and where the board is still incomplete.
#include "checks/grid.h"

#include "toolkit/text.h"

#include <algorithm>

namespace checks {

board::Table readGrid(const CellTexts &texts)
{
    board::Table grid {};
    std::transform(texts.begin(), texts.end(), grid.begin(),
                   [](const QString &text) { return std::int16_t(toolkit::cellValue(text)); });
    return grid;
}

std::optional<int> firstEmptyCell(const CellTexts &texts)
{
    const auto empty = std::find_if(texts.begin(), texts.end(),
                                    [](const QString &text) { return text.isEmpty(); });
    if (empty == texts.end())
        return std::nullopt;
    return int(empty - texts.begin());
}

} // namespace checks
