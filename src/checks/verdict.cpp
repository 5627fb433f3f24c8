// What a board that passes every check earns.
#include "checks/verdict.h"

namespace checks {

Verdict verdictFor(std::uint8_t soluzioneUsata, int aiuti)
{
    if (soluzioneUsata > 0)
        return Verdict::SolutionUsed;
    if (aiuti == 0)
        return Verdict::Victory;
    return aiuti > 0 ? Verdict::VictoryWithHints : Verdict::None;
}

} // namespace checks
