// The command line's notation of a step: the technique's name, what the step rests on, and what
// it places or removes. Cells are r<row>c<column>, counted from 1.
#include "engine/notation.h"

namespace engine {

namespace {

std::string cellText(int cell)
{
    return "r" + std::to_string(board::rowOf(cell) + 1) + "c"
           + std::to_string(board::columnOf(cell) + 1);
}

std::string cellsText(const std::vector<int> &cells)
{
    std::string text;
    for (int cell : cells)
        text += (text.empty() ? "" : ",") + cellText(cell);
    return text;
}

std::string digitsText(Digits digits)
{
    std::string text;
    for (int digit = 1; digit <= board::kSide; ++digit) {
        if (digits & digitBit(digit))
            text += (text.empty() ? "" : ",") + std::to_string(digit);
    }
    return text;
}

std::string unitText(int unit)
{
    static const char *const kinds[] = {"row ", "col ", "box "};
    return kinds[unit / board::kSide] + std::to_string(unit % board::kSide + 1);
}

// "rows 2,7": lines of one kind.
std::string linesText(const std::vector<int> &units, std::size_t first, std::size_t count)
{
    std::string text = units[first] < board::kSide ? "rows " : "cols ";
    for (std::size_t k = first; k < first + count; ++k)
        text += (k == first ? "" : ",") + std::to_string(units[k] % board::kSide + 1);
    return text;
}

std::string nodeText(const ChainNode &node)
{
    if (node.cells.size() == 1)
        return std::to_string(node.digit) + cellText(node.cells.front());
    return std::to_string(node.digit) + "{" + cellsText(node.cells) + "}";
}

std::string chainText(const std::vector<ChainNode> &chain)
{
    std::string text;
    for (std::size_t k = 0; k < chain.size(); ++k)
        text += (k == 0 ? "" : k % 2 == 1 ? "=" : "-") + nodeText(chain[k]);
    return text;
}

// What the technique rests on, between its name and what it does.
std::string basis(const Step &step)
{
    switch (step.technique) {
    case Technique::FullHouse:
    case Technique::NakedSingle:
    case Technique::HiddenSingle:
        return step.units.empty() ? "" : "(" + unitText(step.units.front()) + ")";
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
    case Technique::FinnedXWing:
    case Technique::FinnedSwordfish: {
        const std::size_t size = step.units.size() / 2;
        std::string text = digitsText(step.digits) + " " + linesText(step.units, 0, size) + " "
                           + linesText(step.units, size, size);
        if (!step.sets.empty())
            text += " fins " + cellsText(step.sets.front());
        return text;
    }
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::NiceLoop:
    case Technique::GroupedNiceLoop:
        return chainText(step.chain);
    case Technique::SimpleColouring:
        return digitsText(step.digits) + " " + cellsText(step.sets[0]) + " / "
               + cellsText(step.sets[1]);
    case Technique::AlsXZ:
    case Technique::AlsXYWing:
    case Technique::SueDeCoq: {
        std::string text = digitsText(step.digits);
        for (int unit : step.units)
            text += " " + unitText(unit);
        if (step.technique == Technique::SueDeCoq)
            text += " " + cellsText(step.pattern);
        for (const std::vector<int> &set : step.sets)
            text += " {" + cellsText(set) + "}";
        return text;
    }
    default:
        break;
    }
    std::string text = digitsText(step.digits);
    for (int unit : step.units)
        text += " " + unitText(unit);
    return text + " " + cellsText(step.pattern);
}

} // namespace

std::string notation(const Step &step)
{
    std::string text = std::string(techniqueName(step.technique)) + ": ";
    if (step.cell >= 0) {
        text += cellText(step.cell) + "=" + std::to_string(step.digit);
        const std::string rest = basis(step);
        return rest.empty() ? text : text + " " + rest;
    }
    text += basis(step) + " =>";
    for (std::size_t k = 0; k < step.eliminations.size(); ++k) {
        const Elimination &elimination = step.eliminations[k];
        text += std::string(k == 0 ? " " : ", ") + cellText(elimination.cell) + "<>"
                + digitsText(elimination.digits);
    }
    return text;
}

} // namespace engine
