// What a board that passes every check earns.
#pragma once

#include <cstdint>

namespace checks {

enum class Verdict {
    SolutionUsed, // the player had the solution revealed
    Victory, // solved without hints
    VictoryWithHints, // solved with the hint command's help
    None, // a hint command that ended in failure leaves nothing to say
};

Verdict verdictFor(std::uint8_t soluzioneUsata, int aiuti);

} // namespace checks
