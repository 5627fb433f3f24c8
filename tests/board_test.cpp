// The board's numbering and the puzzle's constant tables.
#include "board/cells.h"
#include "board/puzzle.h"

#include <QTest>

#include <algorithm>
#include <bitset>

using board::Unit;

namespace {

// Counts the completions of a partly filled board, stopping at two; the last one found is left in
// `completion`.
int countCompletions(board::Table grid, board::Table &completion, int from = 0)
{
    while (from < board::kCells && grid[std::size_t(from)] > 0)
        ++from;
    if (from == board::kCells) {
        completion = grid;
        return 1;
    }
    int found = 0;
    for (std::int16_t digit = 1; digit <= 9 && found < 2; ++digit) {
        bool fits = true;
        for (Unit unit : {Unit::Row, Unit::Column, Unit::Box}) {
            const int which = unit == Unit::Row      ? board::rowOf(from)
                              : unit == Unit::Column ? board::columnOf(from)
                                                     : board::boxOf(from);
            for (int k = 0; k < board::kSide; ++k)
                fits = fits && grid[std::size_t(board::unitCell(unit, which, k))] != digit;
        }
        if (!fits)
            continue;
        grid[std::size_t(from)] = digit;
        found += countCompletions(grid, completion, from + 1);
        grid[std::size_t(from)] = 0;
    }
    return found;
}

int givensIn(Unit unit, int which)
{
    int count = 0;
    for (int k = 0; k < board::kSide; ++k)
        count += board::isGiven(board::kGivens, board::unitCell(unit, which, k)) ? 1 : 0;
    return count;
}

} // namespace

class BoardTest : public QObject
{
    Q_OBJECT

private slots:
    void numbering_data();
    void numbering();
    void boxCellsRunRowByRow();
    void solutionHoldsEachDigitOncePerUnit();
    void givensAgreeWithTheSolution();
    void givensPattern();
    void givensHaveOneCompletionTheSolution();
};

void BoardTest::numbering_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("number");
    QTest::newRow("first cell") << 0 << 0 << 0 << 0 << 0 << 1;
    QTest::newRow("end of the third row") << 26 << 2 << 8 << 2 << 6 << 27;
    QTest::newRow("start of the fourth row") << 27 << 3 << 0 << 3 << 27 << 28;
    QTest::newRow("centre, origin 30") << 40 << 4 << 4 << 4 << 30 << 41;
    QTest::newRow("bottom middle box") << 66 << 7 << 3 << 7 << 57 << 67;
    QTest::newRow("last cell") << 80 << 8 << 8 << 8 << 60 << 81;
}

void BoardTest::numbering()
{
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, box);
    QFETCH(int, origin);
    QFETCH(int, number);
    QCOMPARE(board::rowOf(index), row);
    QCOMPARE(board::columnOf(index), column);
    QCOMPARE(board::cellIndex(row, column), index);
    QCOMPARE(board::boxOf(index), box);
    QCOMPARE(board::boxOrigin(box), origin);
    QCOMPARE(board::cellNumber(index), number);
    QCOMPARE(board::columnNumber(column), column + 1);
}

void BoardTest::boxCellsRunRowByRow()
{
    QList<int> origins;
    QList<int> box8;
    for (int k = 0; k < board::kSide; ++k) {
        origins << board::unitCell(Unit::Box, k, 0);
        box8 << board::unitCell(Unit::Box, 8, k);
    }
    QCOMPARE(origins, QList<int>({0, 3, 6, 27, 30, 33, 54, 57, 60}));
    QCOMPARE(box8, QList<int>({60, 61, 62, 69, 70, 71, 78, 79, 80}));
    QCOMPARE(board::unitCell(Unit::Row, 2, 5), 23);
    QCOMPARE(board::unitCell(Unit::Column, 8, 8), 80);
}

void BoardTest::solutionHoldsEachDigitOncePerUnit()
{
    for (Unit unit : {Unit::Row, Unit::Column, Unit::Box}) {
        for (int which = 0; which < board::kSide; ++which) {
            std::bitset<10> digits;
            for (int k = 0; k < board::kSide; ++k)
                digits.set(
                    std::size_t(board::kSolution[std::size_t(board::unitCell(unit, which, k))]));
            QVERIFY2(digits.count() == 9 && !digits.test(0),
                     qPrintable(QStringLiteral("unit %1 of kind %2").arg(which).arg(int(unit))));
        }
    }
}

void BoardTest::givensAgreeWithTheSolution()
{
    for (int i = 0; i < board::kCells; ++i) {
        if (board::isGiven(board::kGivens, i))
            QCOMPARE(board::kGivens[std::size_t(i)], board::kSolution[std::size_t(i)]);
        else
            QCOMPARE(board::kGivens[std::size_t(i)], std::int16_t(0));
    }
}

void BoardTest::givensPattern()
{
    const QList<int> perLine = {3, 4, 5, 4, 4, 4, 5, 4, 3};
    for (int k = 0; k < board::kSide; ++k) {
        QCOMPARE(givensIn(Unit::Row, k), perLine[k]);
        QCOMPARE(givensIn(Unit::Column, k), perLine[k]);
        QCOMPARE(givensIn(Unit::Box, k), 4);
    }
    for (int i = 0; i < board::kCells; ++i) {
        const bool given = board::isGiven(board::kGivens, i);
        QCOMPARE(given,
                 board::isGiven(board::kGivens, board::kCells - 1 - i)); // half-turn symmetry
        QVERIFY(!given || i % 2 == 0);
    }
    QCOMPARE(
        std::count_if(board::kGivens.begin(), board::kGivens.end(), [](auto v) { return v > 0; }),
        36);
}

void BoardTest::givensHaveOneCompletionTheSolution()
{
    board::Table completion {};
    QCOMPARE(countCompletions(board::kGivens, completion), 1);
    QCOMPARE(completion, board::kSolution);
    // The counter itself tells two completions from one: with the 9s and 5s of cells 1, 4, 19 and
    // 22 cleared from the solution, they can trade places.
    board::Table fewer = board::kSolution;
    for (int i : {0, 3, 18, 21})
        fewer[std::size_t(i)] = 0;
    QCOMPARE(countCompletions(fewer, completion), 2);
}

QTEST_APPLESS_MAIN(BoardTest)
#include "board_test.moc"
