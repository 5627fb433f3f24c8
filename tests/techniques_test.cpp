// Each technique of the grader on its own: needed and sound on a puzzle of its own, at the
// board's last cell too, and ranked at its level.
#include "engine/grader.h"
#include "engine/solver.h"
#include "engine/text.h"
#include "support/symmetry.h"

#include <QTest>

using engine::Grid;
using engine::Level;
using engine::Technique;

namespace {

Grid gridOf(const char *text)
{
    const engine::ReadResult read = engine::readPuzzle(text);
    if (!read.ok())
        qFatal("bad fixture: %s", engine::describe(read.error).c_str());
    return read.grid;
}

// Puzzles that the grader solves with the technique as its hardest.
const std::pair<Technique, const char *> kFixtures[] = {
    {Technique::HiddenSingle,
     ".8..6.13.5...436...6......5..2..6......7.5......1..9..6......7...162...3.45.1..6."},
    {Technique::Pointing,
     "..438.9...16.......8.6.7...47....1....1...2....9....58...7.8.1.......59...2.958.."},
    {Technique::Claiming,
     "...3.1.7...9.2...1..2.5.634......4.6.1.....9.5.4......285.3.1..6...9.3...9.1.8..."},
    {Technique::NakedPair,
     "48...5...6..92..........51....8..1.25..274..32.6..3....63..........97..4...3...95"},
    {Technique::HiddenPair,
     ".9...8.7..83.4.51.6....2....1.9.......5...6.......4.3....4....3.68.1.75..3.5...9."},
    {Technique::NakedTriple,
     "1.6..25.....5...26.32.8.7...59.....7.........8.....43...1.5.24.92...4.....41..3.8"},
    {Technique::HiddenTriple,
     ".91...7...42..6..9...4.....2...5.....8.1.7.3.....3...1.....4...1..8..35...8...12."},
    {Technique::NakedQuad,
     "...871..3....3.82...34..1..592........7...2........465..8..96...74.5....2..718..."},
    {Technique::XWing,
     "8...9.17..5......9...742....96...4.3..2...8..4.5...96....539...9......3..38.2...1"},
    {Technique::Swordfish,
     "..6.5.3..9.5.3...4..49.2..74..1..7......6......9..5..15..8.61..6...7.8.5..3.1.9.."},
    {Technique::XYWing,
     ".8.1.73.......275.73..54...6.4.......73...16.......4.8...52..19.167.......84.1.3."},
    {Technique::XYZWing,
     "..3..65.4.1....6..6.2.3..7.7....896.....6.....614....5.4..7.8.2..9....1.2.79..3.."},
    {Technique::Skyscraper,
     ".1.4...5.7...38....4.571..31.....4.9...7.6...5.6.....83..615.9....34...2.5...2.3."},
    {Technique::TwoStringKite,
     "4....85.2..9..3...2..19......8..4...63.....47...6..8......76..1...5..6..9.64....3"},
    {Technique::TurbotFish,
     "....67...16...53.....18..5.4.....73.6.3...2.9.89.....5.2..19.....52...93...83...."},
    {Technique::EmptyRectangle,
     "5...7..2..27.....88...9..5..318....775.....492....183..4..8...23.....58..8..2...6"},
    {Technique::WWing,
     "....8.5..1....2.3..23..1....9.7..4....4...8....2..4.6....4..98..7.8....1..6.2...."},
    {Technique::RemotePair,
     "19..........7..51.....39..8..2..1.875.......146.3..2..8..95.....79..2..........74"},
    {Technique::SimpleColouring,
     "..153.4.2.6..2..8.3....8.56..71..9.............8..96..58.7....4.1..5..6.4.6.918.."},
    {Technique::Jellyfish,
     "85...4.7..7.89...4..3......18..6.7....7...1....4.1..38......4..9...85.1..1.4...52"},
    {Technique::FinnedXWing,
     "7..2..8..23.91...7...7....66......8...4.3.6...5......11....8...4...67.25..7..2..8"},
    {Technique::FinnedSwordfish,
     ".61..8...3.9.4....48.6...3..45........67.18........96..1...6.45....1.6.7...3..12."},
    {Technique::XChain,
     ".19.8..5.82.6.3..9...9........8....6.32...58.1....4........6...3..5.2.98.5..9.36."},
    {Technique::XYChain,
     ".12.....89..2..73........9..6.3....7.786.291.3....4.5..3........27..8..58.....37."},
    {Technique::SueDeCoq,
     ".859....47..3...6.....5....8.1....4..3..9..8..6....1.3....4.....2...5..95....721."},
    {Technique::NiceLoop,
     ".5......1....7..4.6..4....5.....49.6.2.8.7.1.9.71.....5....3..2.7..2....1......9."},
    {Technique::GroupedNiceLoop,
     ".9...127.........56..25.8...6..29....82.1.49....48..2...7.98..18.........195...8."},
    {Technique::AlsXZ,
     ".7...9..22..8...6.9..2.63..1.......3..4.2.1..5.......7..96.7..5.2...1..68..3...4."},
    {Technique::AlsXYWing,
     "..429.....791.8...5....4....4....1.57.5...4.89.1....3....5....3...9.274.....165.."},
};

// Replays the steps from the puzzle: every placement and every elimination agrees with the
// solution, and every elimination removes a candidate still there.
void checkSteps(const Grid &grid, const std::vector<engine::Step> &steps)
{
    const Grid solution = engine::solve(grid, 1).first;
    engine::Pencil pencil = engine::Pencil::fromGrid(grid);
    for (const engine::Step &step : steps) {
        const char *name = engine::techniqueName(step.technique);
        if (step.cell >= 0)
            QCOMPARE(int(solution[std::size_t(step.cell)]), step.digit);
        else
            QVERIFY2(!step.eliminations.empty(), name);
        for (const engine::Elimination &elimination : step.eliminations) {
            QVERIFY2(
                !(elimination.digits & engine::digitBit(solution[std::size_t(elimination.cell)])),
                name);
            QVERIFY2(pencil.candidates[std::size_t(elimination.cell)] & elimination.digits, name);
        }
        engine::apply(pencil, step);
    }
    QCOMPARE(pencil.value, solution);
}

bool touches(const engine::Step &step, int cell)
{
    if (step.cell == cell)
        return true;
    for (const engine::Elimination &elimination : step.eliminations) {
        if (elimination.cell == cell)
            return true;
    }
    return false;
}

} // namespace

class TechniquesTest : public QObject
{
    Q_OBJECT

private slots:
    void neededAndSound_data();
    void neededAndSound();
    void atTheLastCell_data();
    void atTheLastCell();
    void fullHouseOnTheLastRow();
    void hiddenQuadOnAnOpenRow();
    void levels_data();
    void levels();
    void namesReadBack();
};

void TechniquesTest::neededAndSound_data()
{
    QTest::addColumn<Technique>("technique");
    QTest::addColumn<QByteArray>("puzzle");
    for (const auto &[technique, puzzle] : kFixtures)
        QTest::newRow(engine::techniqueName(technique)) << technique << QByteArray(puzzle);
}

// Without the technique, the simpler ones stall; with it, every step agrees with the solution.
void TechniquesTest::neededAndSound()
{
    QFETCH(Technique, technique);
    QFETCH(QByteArray, puzzle);
    const Grid grid = gridOf(puzzle.constData());
    QCOMPARE(engine::countSolutions(grid), 1);
    QVERIFY(!engine::solveLogically(grid, Technique(int(technique) - 1)));
    std::vector<engine::Step> steps;
    QCOMPARE(engine::solveLogically(grid, technique, &steps), std::optional(technique));
    QVERIFY(std::any_of(steps.begin(), steps.end(),
                        [&](const engine::Step &step) { return step.technique == technique; }));
    checkSteps(grid, steps);
}

void TechniquesTest::atTheLastCell_data()
{
    neededAndSound_data();
}

// The same puzzle with its rows and columns moved so that the technique's first step acts on
// cell 80: the last cell, the last row, the last column and the last box.
void TechniquesTest::atTheLastCell()
{
    QFETCH(Technique, technique);
    QFETCH(QByteArray, puzzle);
    const Grid grid = gridOf(puzzle.constData());
    std::vector<engine::Step> steps;
    engine::solveLogically(grid, technique, &steps);
    const auto first = std::find_if(steps.begin(), steps.end(), [&](const engine::Step &step) {
        return step.technique == technique;
    });
    QVERIFY(first != steps.end());
    // Any cell the step acts on will do, as long as the moved puzzle's step acts on cell 80 (the
    // grader may take another step of the same kind first).
    std::vector<int> acted = {first->cell};
    for (const engine::Elimination &elimination : first->eliminations)
        acted.push_back(elimination.cell);
    for (int cell : acted) {
        if (cell < 0)
            continue;
        const Grid moved = Symmetry::toLastCell(cell).grid(grid);
        QVERIFY(!engine::solveLogically(moved, Technique(int(technique) - 1)));
        std::vector<engine::Step> movedSteps;
        QCOMPARE(engine::solveLogically(moved, technique, &movedSteps), std::optional(technique));
        checkSteps(moved, movedSteps);
        if (std::any_of(movedSteps.begin(), movedSteps.end(), [&](const engine::Step &step) {
                return step.technique == technique && touches(step, 80);
            }))
            return;
    }
    QFAIL("the technique never acted on cell 80");
}

// The last row holds every digit but one: the full house places it at cell 80.
void TechniquesTest::fullHouseOnTheLastRow()
{
    engine::Pencil pencil;
    pencil.value.fill(0);
    for (int k = 0; k < 8; ++k)
        pencil.value[std::size_t(72 + k)] = std::uint8_t(k + 1);
    pencil.candidates.fill(engine::kAllDigits);
    for (int k = 0; k < 8; ++k)
        pencil.candidates[std::size_t(72 + k)] = 0;
    pencil.candidates[80] = engine::digitBit(9);
    pencil.open = 81 - 8;
    const std::optional<engine::Step> step = engine::findFullHouse(pencil);
    QVERIFY(step);
    QCOMPARE(step->cell, 80);
    QCOMPARE(step->digit, 9);
    QCOMPARE(step->units, std::vector<int>({8}));
}

// No puzzle among many thousands generated needed a hidden quad as its hardest technique: the
// naked subset of the other cells, tried first, finds the same step unless all nine cells of the
// unit are open. So the finder is shown on such a row, pencilled alone on the board: digits 1 to
// 4 can go only in its first four cells, which lose their other candidates.
void TechniquesTest::hiddenQuadOnAnOpenRow()
{
    engine::Pencil pencil;
    pencil.value.fill(1);
    for (std::size_t k = 0; k < 9; ++k) {
        pencil.value[k] = 0;
        pencil.candidates[k] = k < 4 ? engine::kAllDigits : engine::Digits(0x1F0);
    }
    pencil.open = 9;
    for (int size : {2, 3, 4})
        QVERIFY(!engine::findNakedSubset(pencil, size));
    QVERIFY(!engine::findHiddenSubset(pencil, 2));
    const std::optional<engine::Step> step = engine::findHiddenSubset(pencil, 4);
    QVERIFY(step);
    QCOMPARE(step->technique, Technique::HiddenQuad);
    QCOMPARE(step->digits, engine::Digits(0x00F));
    QCOMPARE(step->pattern, std::vector<int>({0, 1, 2, 3}));
    QCOMPARE(step->units, std::vector<int>({0}));
    QCOMPARE(int(step->eliminations.size()), 4);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(step->eliminations[std::size_t(k)].cell, k);
        QCOMPARE(step->eliminations[std::size_t(k)].digits, engine::Digits(0x1F0));
    }
}

void TechniquesTest::levels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Level>("level");
    const std::pair<const char *, Level> ladder[] = {
        {"full house", Level::Facile},
        {"naked single", Level::Facile},
        {"hidden single", Level::Facile},
        {"pointing", Level::Medio},
        {"claiming", Level::Medio},
        {"naked pair", Level::Medio},
        {"hidden pair", Level::Medio},
        {"naked triple", Level::Medio},
        {"hidden triple", Level::Medio},
        {"naked quad", Level::Difficile},
        {"hidden quad", Level::Difficile},
        {"x-wing", Level::Difficile},
        {"skyscraper", Level::Difficile},
        {"two-string kite", Level::Difficile},
        {"turbot fish", Level::Difficile},
        {"empty rectangle", Level::Difficile},
        {"swordfish", Level::Difficile},
        {"xy-wing", Level::Difficile},
        {"xyz-wing", Level::Difficile},
        {"w-wing", Level::Difficile},
        {"remote pair", Level::Difficile},
        {"simple colouring", Level::Difficile},
        {"jellyfish", Level::Difficile},
        {"finned x-wing", Level::Diabolico},
        {"finned swordfish", Level::Diabolico},
        {"x-chain", Level::Diabolico},
        {"xy-chain", Level::Diabolico},
        {"sue de coq", Level::Diabolico},
        {"nice loop", Level::Diabolico},
        {"grouped nice loop", Level::Diabolico},
        {"als-xz", Level::Diabolico},
        {"als-xy-wing", Level::Diabolico},
    };
    QCOMPARE(int(std::size(ladder)), engine::kTechniques);
    for (const auto &[name, level] : ladder)
        QTest::newRow(name) << QString::fromLatin1(name) << level;
}

// Each technique at its level, and the grader trying them in the table's order, level by level.
void TechniquesTest::levels()
{
    QFETCH(QString, name);
    QFETCH(Level, level);
    const std::optional<Technique> technique = engine::techniqueNamed(name.toStdString());
    QVERIFY(technique);
    QCOMPARE(engine::levelOf(*technique), level);
    QVERIFY(*technique <= engine::hardestOf(level));
    if (level != Level::Facile)
        QVERIFY(*technique > engine::hardestOf(Level(int(level) - 1)));
}

void TechniquesTest::namesReadBack()
{
    for (int t = 0; t < engine::kTechniques; ++t) {
        QCOMPARE(engine::kTechniqueTable[std::size_t(t)].technique, Technique(t));
        QCOMPARE(engine::techniqueNamed(engine::techniqueName(Technique(t))),
                 std::optional(Technique(t)));
    }
    QCOMPARE(engine::levelNamed("beyond"), std::optional(Level::Beyond));
}

QTEST_APPLESS_MAIN(TechniquesTest)
#include "techniques_test.moc"
