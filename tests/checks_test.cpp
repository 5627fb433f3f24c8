// The checks as plain logic: reading the board, the first empty cell, the duplicate scans, the
// verdict and the exact texts of their messages.
#include "checks/grid.h"
#include "checks/messages.h"
#include "checks/scans.h"
#include "checks/verdict.h"

#include <QTest>

using board::Unit;
using checks::Verdict;

namespace {

using Changes = QList<std::pair<int, int>>; // cell index, value

board::Table changed(board::Table grid, const Changes &changes)
{
    for (const auto &[index, value] : changes)
        grid[std::size_t(index)] = std::int16_t(value);
    return grid;
}

// Rows and columns without a repeat, but every box repeats one value along its diagonal.
board::Table latinSquareWithBoxRepeats()
{
    board::Table grid {};
    for (int i = 0; i < board::kCells; ++i)
        grid[std::size_t(i)] = std::int16_t(
            (board::rowOf(i) - board::columnOf(i) + board::kSide) % board::kSide + 1);
    return grid;
}

checks::CellTexts textsOf(const board::Table &grid)
{
    checks::CellTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = QString::number(grid[i]);
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(board::Table)
Q_DECLARE_METATYPE(board::Unit)
Q_DECLARE_METATYPE(Verdict)

class ChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void readGridGivesDigitValues();
    void firstEmptyCell_data();
    void firstEmptyCell();
    void scans_data();
    void scans();
    void scanMessages();
    void verdict_data();
    void verdict();
    void verdictMessages();
};

void ChecksTest::readGridGivesDigitValues()
{
    checks::CellTexts texts = textsOf(board::kSolution);
    QCOMPARE(checks::readGrid(texts), board::kSolution);
    texts[3] = QStringLiteral("x");
    texts[4] = QStringLiteral("0");
    const board::Table grid = checks::readGrid(texts);
    QCOMPARE(grid[3], 0);
    QCOMPARE(grid[4], 0);
    QCOMPARE(checks::readGrid(texts), grid);
}

void ChecksTest::firstEmptyCell_data()
{
    QTest::addColumn<QList<int>>("empty");
    QTest::addColumn<int>("first"); // -1: none
    QTest::newRow("full board") << QList<int> {} << -1;
    QTest::newRow("only the last") << QList<int> {80} << 80;
    QTest::newRow("many: the lowest") << QList<int> {70, 12, 40} << 12;
    QTest::newRow("the first") << QList<int> {0, 1} << 0;
}

void ChecksTest::firstEmptyCell()
{
    QFETCH(QList<int>, empty);
    QFETCH(int, first);
    checks::CellTexts texts = textsOf(board::kSolution);
    texts[5] = QStringLiteral(" "); // a blank fills a cell
    for (int index : empty)
        texts[std::size_t(index)].clear();
    QCOMPARE(checks::firstEmptyCell(texts).value_or(-1), first);
}

void ChecksTest::scans_data()
{
    QTest::addColumn<board::Table>("grid");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<int>("first"); // cell index, -1: no pair
    QTest::addColumn<int>("second");
    const board::Table solved = board::kSolution;
    for (Unit unit : {Unit::Row, Unit::Column, Unit::Box})
        QTest::addRow("solved board, unit %d", int(unit)) << solved << unit << -1 << -1;
    board::Table outside = solved;
    for (auto &value : outside)
        value = std::int16_t(value * 10 - 50); // -40 to 40: compared, never judged
    for (Unit unit : {Unit::Row, Unit::Column, Unit::Box})
        QTest::addRow("values outside 1 to 9, unit %d", int(unit)) << outside << unit << -1 << -1;

    QTest::newRow("top row, cells 1 and 6") << changed(solved, {{6, 8}}) << Unit::Row << 1 << 6;
    QTest::newRow("earliest position with a partner wins")
        << changed(solved, {{16, 1}, {14, 4}}) << Unit::Row << 10 << 16;
    QTest::newRow("three equal: only the first two")
        << changed(solved, {{21, 5}, {26, 5}}) << Unit::Row << 18 << 21;
    QTest::newRow("the earlier row is reported")
        << changed(solved, {{19, 5}, {46, 6}}) << Unit::Row << 18 << 19;
    QTest::newRow("rightmost column") << changed(solved, {{80, 1}}) << Unit::Column << 8 << 80;
    QTest::newRow("column: later partner named second")
        << changed(solved, {{12, 5}}) << Unit::Column << 3 << 12;
    QTest::newRow("latin square: rows pass")
        << latinSquareWithBoxRepeats() << Unit::Row << -1 << -1;
    QTest::newRow("latin square: columns pass")
        << latinSquareWithBoxRepeats() << Unit::Column << -1 << -1;
    QTest::newRow("box across rows and columns")
        << latinSquareWithBoxRepeats() << Unit::Box << 0 << 10;
    QTest::newRow("centre box") << changed(solved, {{50, 6}}) << Unit::Box << 30 << 50;
    QTest::newRow("last box, last two positions")
        << changed(solved, {{80, 3}}) << Unit::Box << 79 << 80;
}

void ChecksTest::scans()
{
    QFETCH(board::Table, grid);
    QFETCH(Unit, unit);
    QFETCH(int, first);
    QFETCH(int, second);
    const std::optional<checks::RepeatedPair> pair = checks::firstRepeatedPair(grid, unit);
    if (first < 0) {
        QVERIFY(!pair);
        return;
    }
    QVERIFY(pair);
    QCOMPARE(pair->first, first);
    QCOMPARE(pair->second, second);
}

void ChecksTest::scanMessages()
{
    const toolkit::Message empty = checks::emptyCellMessage();
    QCOMPARE(empty.text, QStringLiteral("Completare le caselle vuote!"));
    QCOMPARE(empty.style, toolkit::MessageStyle::Critical);
    QCOMPARE(empty.title, QStringLiteral(" Messaggio di errore"));

    const toolkit::Message cells = checks::repeatedCellsMessage({1, 6});
    QCOMPARE(cells.text, QStringLiteral("Numeri doppi alle caselle  2 e  7"));
    QCOMPARE(cells.style, toolkit::MessageStyle::Plain);
    QCOMPARE(cells.title, QString());
    QCOMPARE(checks::repeatedCellsMessage({30, 50}).text,
             QStringLiteral("Numeri doppi alle caselle  31 e  51"));

    const toolkit::Message column = checks::repeatedColumnMessage(1, {8, 80});
    QCOMPARE(column.text, QStringLiteral("Numero doppio =  1 alla colonna  9"));
    QCOMPARE(column.style, toolkit::MessageStyle::Critical);
    QCOMPARE(column.title, QStringLiteral("Messaggio di Errore"));
}

void ChecksTest::verdict_data()
{
    QTest::addColumn<int>("soluzioneUsata");
    QTest::addColumn<int>("aiuti");
    QTest::addColumn<Verdict>("verdict");
    QTest::newRow("solution used, no hints") << 1 << 0 << Verdict::SolutionUsed;
    QTest::newRow("solution used after hints") << 1 << 3 << Verdict::SolutionUsed;
    QTest::newRow("solution used, failed hint") << 1 << -1 << Verdict::SolutionUsed;
    QTest::newRow("no hints") << 0 << 0 << Verdict::Victory;
    QTest::newRow("three hints") << 0 << 3 << Verdict::VictoryWithHints;
    QTest::newRow("one hint before the cap") << 0 << 1 << Verdict::VictoryWithHints;
    QTest::newRow("failed hint command") << 0 << -1 << Verdict::None;
}

void ChecksTest::verdict()
{
    QFETCH(int, soluzioneUsata);
    QFETCH(int, aiuti);
    QFETCH(Verdict, verdict);
    QCOMPARE(checks::verdictFor(std::uint8_t(soluzioneUsata), aiuti), verdict);
}

void ChecksTest::verdictMessages()
{
    const QString title = QStringLiteral(" M E S S A G G I O    DI CONGRATULAZIONI");
    QCOMPARE(title.size(), 40);

    const auto notice = checks::verdictMessage(Verdict::SolutionUsed);
    QCOMPARE(notice->text, QStringLiteral(" Hai utilizzato la soluzione del programma "));
    QCOMPARE(notice->style, toolkit::MessageStyle::Information);
    QCOMPARE(notice->title, QStringLiteral("Messaggio sulla soluzione"));

    const auto victory = checks::verdictMessage(Verdict::Victory);
    QCOMPARE(victory->text,
             QStringLiteral(" C O M P L I M E N T I !!!!  \r hai fatto un ottimo lavoro . "));
    QCOMPARE(victory->style, toolkit::MessageStyle::Exclamation);
    QCOMPARE(victory->title, title);

    const auto helped = checks::verdictMessage(Verdict::VictoryWithHints);
    QCOMPARE(helped->text,
             QStringLiteral(" C O M P L I M E N T I !!!!  \r hai fatto un buon lavoro . "
                            "\r  Sia pure con qualche aiutino.  "));
    QCOMPARE(helped->style, toolkit::MessageStyle::Exclamation);
    QCOMPARE(helped->title, title);

    QVERIFY(!checks::verdictMessage(Verdict::None));
}

QTEST_APPLESS_MAIN(ChecksTest)
#include "checks_test.moc"
