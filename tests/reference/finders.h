// Plain reference finders for the grader's simpler techniques: every instance of a pattern, found
// by enumeration with nothing but row and column arithmetic, to check the engine's own finders.
#pragma once

#include "engine/techniques.h"

#include <array>

namespace reference {

// For each cell, every candidate that some instance of the technique removes.
using Removals = std::array<engine::Digits, 81>;

Removals pointing(const engine::Pencil &pencil);
Removals claiming(const engine::Pencil &pencil);
Removals nakedSubset(const engine::Pencil &pencil, int size);
Removals hiddenSubset(const engine::Pencil &pencil, int size);
Removals fish(const engine::Pencil &pencil, int size);
Removals xyWing(const engine::Pencil &pencil);
Removals xyzWing(const engine::Pencil &pencil);

} // namespace reference
