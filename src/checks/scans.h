// The duplicate scans: the first value that stands twice in a row, a column or a box.
#pragma once

#include "board/cells.h"
#include "board/puzzle.h"

#include <optional>

namespace checks {

// Two cells of one unit holding the same value; first comes before second in the unit.
struct RepeatedPair
{
    int first; // cell index
    int second; // cell index

    friend bool operator==(const RepeatedPair &, const RepeatedPair &) = default;
};

// Scans the units of one kind in order (rows top to bottom, columns left to right, boxes in
// reading order) and, within a unit, every first position against every other position. The first
// equal pair met is the answer: the earliest position that has a partner, with its earliest
// partner. Values are only compared, never judged: anything outside 1 to 9 passes if unrepeated.
std::optional<RepeatedPair> firstRepeatedPair(const board::Table &grid, board::Unit unit);

} // namespace checks
