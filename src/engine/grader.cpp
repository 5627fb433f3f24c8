// Grading: the techniques in their order, from the simplest again after every step.
#include "engine/grader.h"

#include "engine/solver.h"

namespace engine {

const char *levelName(Level level)
{
    switch (level) {
    case Level::Facile:
        return "facile";
    case Level::Medio:
        return "medio";
    case Level::Difficile:
        return "difficile";
    case Level::Diabolico:
        return "diabolico";
    }
    return "";
}

std::optional<Level> levelNamed(std::string_view name)
{
    for (int level = 0; level < kLevels; ++level) {
        if (name == levelName(Level(level)))
            return Level(level);
    }
    return std::nullopt;
}

Level levelOf(Technique technique)
{
    if (technique <= Technique::HiddenSingle)
        return Level::Facile;
    if (technique <= Technique::HiddenPair)
        return Level::Medio;
    return Level::Difficile;
}

Technique hardestOf(Level level)
{
    switch (level) {
    case Level::Facile:
        return Technique::HiddenSingle;
    case Level::Medio:
        return Technique::HiddenPair;
    case Level::Difficile:
    case Level::Diabolico:
        break;
    }
    return Technique::XYZWing;
}

std::optional<Technique> solveLogically(const Grid &puzzle, Technique limit,
                                        std::vector<Step> *steps)
{
    Pencil pencil = Pencil::fromGrid(puzzle);
    Technique hardest = Technique::NakedSingle;
    while (!pencil.solved()) {
        std::optional<Step> step;
        for (int technique = 0; technique <= int(limit) && !step; ++technique)
            step = find(Technique(technique), pencil);
        if (!step)
            return std::nullopt;
        apply(pencil, *step);
        hardest = std::max(hardest, step->technique);
        if (steps)
            steps->push_back(std::move(*step));
    }
    return hardest;
}

bool solvesWithin(const Grid &puzzle, Level level)
{
    return solveLogically(puzzle, hardestOf(level)).has_value();
}

Grade grade(const Grid &puzzle)
{
    Grade result;
    const int solutions = countSolutions(puzzle);
    if (solutions != 1) {
        result.uniqueness = solutions == 0 ? Uniqueness::None : Uniqueness::Multiple;
        return result;
    }
    result.uniqueness = Uniqueness::Unique;
    result.hardest = solveLogically(puzzle, Technique::XYZWing, &result.steps);
    result.level = result.hardest ? levelOf(*result.hardest) : Level::Diabolico;
    return result;
}

} // namespace engine
