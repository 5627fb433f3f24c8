// Bad input never crashes the engine, never hangs it, and never gets a wrong answer from it:
// random texts and grids through the reader, the solver, the counter and the grader.
//
// SUDOKU_FUZZ_INPUTS sets how many inputs (20,000 by default) and SUDOKU_FUZZ_SEED the first of
// the run; a failure prints both, to replay it. scripts/fuzz runs it for longer.
#include "engine/generator.h"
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

// An independent counter, plain on purpose: each cell's digits worked out from its peers, a
// guess on a cell with the fewest, no other reasoning. Stops at `limit` solutions.
int plainCount(engine::Grid &grid, int limit)
{
    int bestCell = -1;
    engine::Digits bestDigits = 0;
    int fewest = 10;
    for (int cell = 0; cell < board::kCells; ++cell) {
        if (grid[std::size_t(cell)] != 0)
            continue;
        engine::Digits taken = 0;
        for (std::uint8_t peer : engine::kPeerCells[std::size_t(cell)]) {
            if (grid[peer] != 0)
                taken = engine::Digits(taken | engine::digitBit(grid[peer]));
        }
        const auto digits = engine::Digits(engine::kAllDigits & ~taken);
        if (engine::digitCount(digits) < fewest) {
            fewest = engine::digitCount(digits);
            bestCell = cell;
            bestDigits = digits;
        }
    }
    if (bestCell < 0)
        return 1;
    int found = 0;
    for (int digit = 1; digit <= 9 && found < limit; ++digit) {
        if (!(bestDigits & engine::digitBit(digit)))
            continue;
        grid[std::size_t(bestCell)] = std::uint8_t(digit);
        found += plainCount(grid, limit - found);
    }
    grid[std::size_t(bestCell)] = 0;
    return found;
}

// A solution's cells kept at random, now and then with one digit changed that repeats no given:
// puzzles with one, several or no solutions, that a plain search still counts quickly.
engine::Grid nearPuzzle(engine::Random &random)
{
    const engine::Grid solution = engine::randomSolution(random);
    engine::Grid grid {};
    for (std::uint32_t k = 24 + random.below(36); k > 0; --k) {
        const std::uint32_t cell = random.below(board::kCells);
        grid[cell] = solution[cell];
    }
    if (random.below(3) == 0) {
        const std::uint32_t cell = random.below(board::kCells);
        const std::uint8_t before = grid[cell];
        grid[cell] = std::uint8_t(random.below(9) + 1);
        if (engine::findRepeatedGiven(grid).kind != engine::ReadError::Kind::None)
            grid[cell] = before;
    }
    return grid;
}

} // namespace

class EngineFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void randomInputs();
    void countsAgreeWithAPlainSearch();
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

// Every way the solver guesses, on a digit's places in a unit as on a cell's digits, must find
// what a plain search finds.
void EngineFuzzTest::countsAgreeWithAPlainSearch()
{
    const quint64 seed = qEnvironmentVariableIsSet("SUDOKU_FUZZ_SEED")
                             ? qEnvironmentVariable("SUDOKU_FUZZ_SEED").toULongLong()
                             : 1;
    engine::Random random(seed);
    std::array<int, 3> tally {};
    for (int k = 0; k < 3000; ++k) {
        engine::Grid grid = nearPuzzle(random);
        const engine::Solutions found = engine::solve(grid, 2);
        const int expected = plainCount(grid, 2);
        QVERIFY2(found.count == expected,
                 qPrintable(QStringLiteral("%1: %2 solutions, the plain search finds %3")
                                .arg(QString::fromStdString(engine::writePuzzle(grid)))
                                .arg(found.count)
                                .arg(expected)));
        ++tally[std::size_t(expected)];
    }
    // All three kinds must be there, or the comparison proves less than it seems.
    // All three kinds must be there, or the comparison proves less than it seems.
    QVERIFY(tally[0] > 100 && tally[1] > 100 && tally[2] > 100);
    qInfo("%d with none, %d with one, %d with several", tally[0], tally[1], tally[2]);
}

QTEST_APPLESS_MAIN(EngineFuzzTest)
#include "engine_fuzz_test.moc"
