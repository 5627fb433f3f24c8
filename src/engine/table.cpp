// The techniques in the grader's order, each with its name and level.
#include "engine/techniques.h"

namespace engine {

namespace {

template<std::optional<Step> (*Sized)(const Pencil &, int), int Size>
std::optional<Step> sized(const Pencil &pencil)
{
    return Sized(pencil, Size);
}

} // namespace

const std::array<TechniqueRow, kTechniques> kTechniqueTable = {{
    {Technique::FullHouse, "full house", Level::Facile, findFullHouse},
    {Technique::NakedSingle, "naked single", Level::Facile, findNakedSingle},
    {Technique::HiddenSingle, "hidden single", Level::Facile, findHiddenSingle},
    {Technique::Pointing, "pointing", Level::Medio, findPointing},
    {Technique::Claiming, "claiming", Level::Medio, findClaiming},
    {Technique::NakedPair, "naked pair", Level::Medio, sized<findNakedSubset, 2>},
    {Technique::HiddenPair, "hidden pair", Level::Medio, sized<findHiddenSubset, 2>},
    {Technique::NakedTriple, "naked triple", Level::Medio, sized<findNakedSubset, 3>},
    {Technique::HiddenTriple, "hidden triple", Level::Medio, sized<findHiddenSubset, 3>},
    {Technique::NakedQuad, "naked quad", Level::Difficile, sized<findNakedSubset, 4>},
    {Technique::HiddenQuad, "hidden quad", Level::Difficile, sized<findHiddenSubset, 4>},
    {Technique::XWing, "x-wing", Level::Difficile, sized<findFish, 2>},
    {Technique::Skyscraper, "skyscraper", Level::Difficile, findSkyscraper},
    {Technique::TwoStringKite, "two-string kite", Level::Difficile, findTwoStringKite},
    {Technique::TurbotFish, "turbot fish", Level::Difficile, findTurbotFish},
    {Technique::EmptyRectangle, "empty rectangle", Level::Difficile, findEmptyRectangle},
    {Technique::Swordfish, "swordfish", Level::Difficile, sized<findFish, 3>},
    {Technique::XYWing, "xy-wing", Level::Difficile, findXYWing},
    {Technique::XYZWing, "xyz-wing", Level::Difficile, findXYZWing},
    {Technique::WWing, "w-wing", Level::Difficile, findWWing},
    {Technique::RemotePair, "remote pair", Level::Difficile, findRemotePair},
    {Technique::SimpleColouring, "simple colouring", Level::Difficile, findSimpleColouring},
    {Technique::Jellyfish, "jellyfish", Level::Difficile, sized<findFish, 4>},
    {Technique::FinnedXWing, "finned x-wing", Level::Diabolico, sized<findFinnedFish, 2>},
    {Technique::FinnedSwordfish, "finned swordfish", Level::Diabolico, sized<findFinnedFish, 3>},
    {Technique::XChain, "x-chain", Level::Diabolico, findXChain},
    {Technique::XYChain, "xy-chain", Level::Diabolico, findXYChain},
    {Technique::SueDeCoq, "sue de coq", Level::Diabolico, findSueDeCoq},
    {Technique::NiceLoop, "nice loop", Level::Diabolico, findNiceLoop},
    {Technique::GroupedNiceLoop, "grouped nice loop", Level::Diabolico, findGroupedNiceLoop},
    {Technique::AlsXZ, "als-xz", Level::Diabolico, findAlsXZ},
    {Technique::AlsXYWing, "als-xy-wing", Level::Diabolico, findAlsXYWing},
}};

const char *techniqueName(Technique technique)
{
    return kTechniqueTable[std::size_t(technique)].name;
}

std::optional<Technique> techniqueNamed(std::string_view name)
{
    for (const TechniqueRow &row : kTechniqueTable) {
        if (name == row.name)
            return row.technique;
    }
    return std::nullopt;
}

Level levelOf(Technique technique)
{
    return kTechniqueTable[std::size_t(technique)].level;
}

std::optional<Step> find(Technique technique, const Pencil &pencil)
{
    return kTechniqueTable[std::size_t(technique)].find(pencil);
}

} // namespace engine
