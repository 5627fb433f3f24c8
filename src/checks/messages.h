// What the checks tell the player, letter for letter.
#pragma once

#include "checks/scans.h"
#include "checks/verdict.h"
#include "toolkit/message.h"

#include <optional>

namespace checks {

// Some cell is still empty.
toolkit::Message emptyCellMessage();

// A repeated pair in a row or a box, named by its two cell numbers.
toolkit::Message repeatedCellsMessage(const RepeatedPair &pair);

// A repeated pair in a column, named by the value and the column number.
toolkit::Message repeatedColumnMessage(int value, const RepeatedPair &pair);

// The message of a verdict; a verdict of None has none.
std::optional<toolkit::Message> verdictMessage(Verdict verdict);

} // namespace checks
