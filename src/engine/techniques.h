// The human solving techniques: each finds one step on a pencil-marked board, or nothing.
#pragma once

#include "engine/grid.h"

#include <optional>
#include <vector>

namespace engine {

// In the order the grader tries them, simplest first.
enum class Technique {
    NakedSingle,
    HiddenSingle,
    Pointing, // locked candidates: a box's digit confined to one line
    Claiming, // locked candidates: a line's digit confined to one box
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    XYWing,
    XYZWing,
};
inline constexpr int kTechniques = int(Technique::XYZWing) + 1;

// Lower-case English names, as the command line prints them: "hidden single", "xy-wing".
const char *techniqueName(Technique technique);

// The digits and their candidates, as a player pencils them in.
struct Pencil
{
    Grid value {};
    std::array<Digits, board::kCells> candidates {}; // empty for a filled cell
    int open = 0; // cells still empty

    static Pencil fromGrid(const Grid &grid);
    void place(int cell, int digit);
    bool solved() const;
};

struct Elimination
{
    int cell;
    Digits digits;
};

// One step: a digit placed, or candidates removed; with the cells and digits that justify it.
struct Step
{
    Technique technique {};
    int cell = -1; // the placement, for the singles
    int digit = 0;
    std::vector<Elimination> eliminations;
    std::vector<int> pattern; // the cells the technique rests on
    Digits digits = 0; // the digits it rests on
};

void apply(Pencil &pencil, const Step &step);

// Each looks for one step of its kind.
std::optional<Step> findNakedSingle(const Pencil &pencil);
std::optional<Step> findHiddenSingle(const Pencil &pencil);
std::optional<Step> findPointing(const Pencil &pencil);
std::optional<Step> findClaiming(const Pencil &pencil);
std::optional<Step> findNakedSubset(const Pencil &pencil, int size);
std::optional<Step> findHiddenSubset(const Pencil &pencil, int size);
std::optional<Step> findFish(const Pencil &pencil, int size);
std::optional<Step> findXYWing(const Pencil &pencil);
std::optional<Step> findXYZWing(const Pencil &pencil);

// The finder of a technique.
std::optional<Step> find(Technique technique, const Pencil &pencil);

} // namespace engine
