// Bad input never crashes the engine, never hangs it, and never gets a wrong answer from it:
// random texts and grids through the reader, the solver, the counter and the grader.
//
// SUDOKU_FUZZ_INPUTS sets how many inputs (20,000 by default) and SUDOKU_FUZZ_SEED the first of
// the run; a failure prints both, to replay it. scripts/fuzz runs it for longer.
#include "engine/grader.h"
#include "engine/random.h"
#include "engine/solver.h"
#include "engine/text.h"
#include "support/magazine.h"

#include <QTest>

namespace {

// Mostly the characters a puzzle is made of, now and then anything at all.
std::string randomText(engine::Random &random)
{
    static constexpr char kAlphabet[] = "123456789.0 \n\r|-+:,x\t";
    std::string text(random.below(200), ' ');
    for (char &c : text) {
        c = random.below(10) == 0 ? char(random.below(256))
                                  : kAlphabet[random.below(sizeof kAlphabet - 1)];
    }
    return text;
}

// The magazine's puzzle with a few bytes changed, inserted or removed.
std::string mutatedPuzzle(engine::Random &random)
{
    std::string text = kMagazinePuzzle;
    for (std::uint32_t k = random.below(4) + 1; k > 0 && !text.empty(); --k) {
        const std::size_t at = random.below(std::uint32_t(text.size()));
        switch (random.below(3)) {
        case 0:
            text[at] = char('0' + random.below(10));
            break;
        case 1:
            text.insert(at, 1, char(random.below(256)));
            break;
        default:
            text.erase(at, 1);
        }
    }
    return text;
}

// A grid of a few random digits, which may repeat or contradict each other.
engine::Grid randomGrid(engine::Random &random)
{
    engine::Grid grid {};
    for (std::uint32_t k = random.below(30); k > 0; --k)
        grid[random.below(81)] = std::uint8_t(random.below(10));
    return grid;
}

bool agrees(const engine::Grid &puzzle, const engine::Grid &solution)
{
    for (std::size_t i = 0; i < puzzle.size(); ++i) {
        if (solution[i] < 1 || solution[i] > 9 || (puzzle[i] != 0 && puzzle[i] != solution[i]))
            return false;
    }
    return engine::findRepeatedGiven(solution).kind == engine::ReadError::Kind::None;
}

} // namespace

class EngineFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void randomInputs();
};

void EngineFuzzTest::randomInputs()
{
    const int inputs = qEnvironmentVariableIsSet("SUDOKU_FUZZ_INPUTS")
                           ? qEnvironmentVariableIntValue("SUDOKU_FUZZ_INPUTS")
                           : 20000;
    const quint64 seed = qEnvironmentVariableIsSet("SUDOKU_FUZZ_SEED")
                             ? qEnvironmentVariable("SUDOKU_FUZZ_SEED").toULongLong()
                             : 1;
    engine::Random random(seed);
    int puzzles = 0;
    for (int k = 0; k < inputs; ++k) {
        const auto where
            = QStringLiteral("input %1 of SUDOKU_FUZZ_SEED=%2").arg(k).arg(seed).toStdString();
        engine::Grid grid {};
        switch (k % 3) {
        case 0:
        case 1: {
            const std::string text = k % 3 == 0 ? randomText(random) : mutatedPuzzle(random);
            const engine::ReadResult line = engine::readPuzzleLine(text);
            const engine::ReadResult read = engine::readPuzzle(text);
            QVERIFY2(!engine::describe(read.error).empty() || read.ok(), where.c_str());
            if (!read.ok())
                continue;
            QVERIFY2(line.ok() || line.error.kind != engine::ReadError::Kind::RepeatedGiven,
                     where.c_str());
            grid = read.grid;
            ++puzzles;
            break;
        }
        default:
            grid = randomGrid(random);
        }
        const engine::Solutions found = engine::solve(grid, 2);
        QVERIFY2(found.count >= 0 && found.count <= 2, where.c_str());
        QVERIFY2(found.count == 0 || agrees(grid, found.first), where.c_str());
        QCOMPARE(engine::countSolutions(grid), found.count);
        if (engine::findRepeatedGiven(grid).kind != engine::ReadError::Kind::None)
            QVERIFY2(found.count == 0, where.c_str());
        // The techniques must end, whatever they are given.
        engine::solveLogically(grid, engine::Technique::XYZWing);
        if (found.count == 1) {
            const engine::Grade grade = engine::grade(grid);
            QVERIFY2(grade.uniqueness == engine::Uniqueness::Unique, where.c_str());
        }
    }
    qInfo("%d inputs, %d of them read as puzzles", inputs, puzzles);
}

QTEST_APPLESS_MAIN(EngineFuzzTest)
#include "engine_fuzz_test.moc"
