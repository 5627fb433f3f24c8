// The grader on generated puzzles: every step it takes agrees with the solution, and a puzzle's
// grade does not depend on how its board is turned, mirrored or relabelled.
#include "engine/generator.h"
#include "engine/solver.h"
#include "engine/text.h"
#include "support/symmetry.h"

#include <QTest>

using engine::Grid;
using engine::Level;

Q_DECLARE_METATYPE(Symmetry)

namespace {

// Puzzles a level for the replay; bench/engine replays a thousand.
constexpr int kReplayed = 100;
constexpr int kTurned = 6;

Symmetry transposed()
{
    Symmetry symmetry;
    symmetry.transpose = true;
    return symmetry;
}

Symmetry quarterTurn()
{
    Symmetry symmetry = transposed();
    for (int x = 0; x < 9; ++x)
        symmetry.rows[std::size_t(x)] = 8 - x;
    return symmetry;
}

Symmetry relabelled()
{
    Symmetry symmetry;
    symmetry.digits = {0, 5, 9, 1, 7, 3, 8, 2, 6, 4};
    return symmetry;
}

Symmetry bandsAndStacks()
{
    Symmetry symmetry;
    symmetry.rows = {6, 8, 7, 0, 1, 2, 4, 5, 3};
    symmetry.columns = {3, 5, 4, 7, 8, 6, 0, 2, 1};
    return symmetry;
}

} // namespace

class GradingTest : public QObject
{
    Q_OBJECT

private slots:
    void stepsAgreeWithTheSolution_data();
    void stepsAgreeWithTheSolution();
    void gradeKeepsUnderSymmetry_data();
    void gradeKeepsUnderSymmetry();
};

void GradingTest::stepsAgreeWithTheSolution_data()
{
    QTest::addColumn<Level>("level");
    for (int level = 0; level < engine::kLevels; ++level)
        QTest::newRow(engine::levelName(Level(level))) << Level(level);
}

// The grader's steps replayed on generated puzzles of the level: each placement is the
// solution's digit, each elimination removes a candidate that is there and is not the solution's.
void GradingTest::stepsAgreeWithTheSolution()
{
    QFETCH(Level, level);
    for (int number = 1; number <= kReplayed; ++number) {
        const Grid puzzle = engine::generate(level, std::uint64_t(number));
        const QByteArray where = QByteArray(engine::writePuzzle(puzzle).c_str());
        const engine::Grade grade = engine::grade(puzzle);
        QCOMPARE(grade.level, level);
        const Grid solution = engine::solve(puzzle, 1).first;
        engine::Pencil pencil = engine::Pencil::fromGrid(puzzle);
        for (const engine::Step &step : grade.steps) {
            if (step.cell >= 0) {
                QVERIFY2(pencil.candidates[std::size_t(step.cell)] & engine::digitBit(step.digit),
                         where);
                QVERIFY2(solution[std::size_t(step.cell)] == step.digit, where);
            }
            for (const engine::Elimination &elimination : step.eliminations) {
                const auto cell = std::size_t(elimination.cell);
                QVERIFY2(pencil.candidates[cell] & elimination.digits, where);
                QVERIFY2(!(elimination.digits & engine::digitBit(solution[cell])), where);
            }
            engine::apply(pencil, step);
        }
        QVERIFY2(pencil.value == solution, where);
    }
}

void GradingTest::gradeKeepsUnderSymmetry_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<Symmetry>("symmetry");
    const std::pair<const char *, Symmetry> symmetries[] = {
        {"quarter turn", quarterTurn()},
        {"half turn", Symmetry::halfTurn()},
        {"transposed", transposed()},
        {"digits relabelled", relabelled()},
        {"bands and stacks moved", bandsAndStacks()},
    };
    for (int level = 0; level < engine::kLevels; ++level) {
        for (const auto &[name, symmetry] : symmetries)
            QTest::addRow("%s, %s", engine::levelName(Level(level)), name)
                << Level(level) << symmetry;
    }
}

// The same puzzle seen another way needs the same techniques.
void GradingTest::gradeKeepsUnderSymmetry()
{
    QFETCH(Level, level);
    QFETCH(Symmetry, symmetry);
    for (int number = 1; number <= kTurned; ++number) {
        const Grid puzzle = engine::generate(level, std::uint64_t(number));
        const engine::Grade grade = engine::grade(puzzle);
        const engine::Grade turned = engine::grade(symmetry.grid(puzzle));
        const QByteArray where = QByteArray(engine::writePuzzle(puzzle).c_str());
        QVERIFY2(turned.level == grade.level, where);
        QVERIFY2(turned.hardest == grade.hardest, where);
    }
}

QTEST_APPLESS_MAIN(GradingTest)
#include "grading_test.moc"
