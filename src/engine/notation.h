// A step in one line of a stable notation, for the command line: "hidden single: r4c6=7 (row 4)",
// "x-wing: 5 rows 2,7 cols 3,8 => r4c3<>5".
#pragma once

#include "engine/techniques.h"

#include <string>

namespace engine {

std::string notation(const Step &step);

} // namespace engine
