// The command buttons on the real window: hint, solve, reset, rules and information.
#include "support/boxes.h"
#include "support/game.h"
#include "support/verdicts.h"
#include "toolkit/random.h"

#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr auto kProbe = "SUDOKU_HINT_PROBE";

QList<int> filledCells(const QWidget &form)
{
    QList<int> filled;
    for (int i = 0; i < 81; ++i) {
        if (!board::isGiven(board::kGivens, i) && !cellTextOf(form, i).isEmpty())
            filled << i;
    }
    return filled;
}

// One change counter per cell, on the cells' own change signal.
struct ChangeCounts
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;

    explicit ChangeCounts(const QWidget &form)
    {
        for (int i = 0; i < 81; ++i)
            spies.push_back(std::make_unique<QSignalSpy>(cell(form, i), &QLineEdit::textChanged));
    }
    QList<int> perCell(bool given) const
    {
        QList<int> counts;
        for (int i = 0; i < 81; ++i) {
            if (board::isGiven(board::kGivens, i) == given)
                counts << int(spies[std::size_t(i)]->size());
        }
        return counts;
    }
};

// The child process of the reproducibility test: the same entries, one press, the hinted cells.
int runProbe(int argc, char **argv)
{
    QApplication app(argc, argv);
    MessageBoxes boxes;
    auto form = showGame();
    const QList<int> entries = {0, 1, 43};
    for (int index : entries)
        writeCells(*form, {{index, QString::number(board::kSolution[std::size_t(index)])}});
    press(*form, "cmdAiuto");
    QStringList cells;
    for (int index : filledCells(*form)) {
        if (!entries.contains(index))
            cells << QString::number(index);
    }
    QTextStream(stdout) << cells.join(u' ') << Qt::endl;
    return boxes.seen().isEmpty() ? 0 : 1;
}

} // namespace

class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void hintAtTheStart();
    void hintOnFullBoardGivesUpAfter31Tries();
    void hintPressesOnFullBoardNeverFault();
    void hintCellsAreTheSameInEveryRun();
    void hintLeavesPlayersDigitsAndGivens();
    void everyCellCanReceiveAHint();

    void solveThenVerify();
    void solveResetThenPlayerBoard();
    void resetAfterHint();
    void solveAndResetChangeEvents();

    void rulesToggle();
    void informationBox();
};

void CommandsTest::cleanup()
{
    expectCleanEnd();
}

void CommandsTest::hintAtTheStart()
{
    MessageBoxes boxes;
    auto form = showGame();
    const auto drawsBefore = toolkit::randomSource().draws();
    press(*form, "cmdAiuto");
    const QList<int> hinted = filledCells(*form);
    QCOMPARE(hinted.size(), 3);
    for (int index : hinted) {
        QCOMPARE(cellTextOf(*form, index), QString::number(board::kSolution[std::size_t(index)]));
        QCOMPARE(cell(*form, index)->palette().color(QPalette::Text),
                 QLineEdit().palette().color(QPalette::Text));
    }
    QCOMPARE(form->Aiuti, 3);
    QCOMPARE(qint64(form->TentativiAiuto), qint64(toolkit::randomSource().draws() - drawsBefore));
    QVERIFY(!button(*form, "cmdAiuto")->isVisible());
    QCOMPARE(boxes.seen().size(), 0);

    typeSolution(*form);
    press(*form, "cmdVerifica");
    QCOMPARE(boxes.texts(), QStringList({kVictoAiuto}));
}

void CommandsTest::hintOnFullBoardGivesUpAfter31Tries()
{
    MessageBoxes boxes;
    auto form = showGame();
    writeSolution(*form);
    const auto drawsBefore = toolkit::randomSource().draws();
    press(*form, "cmdAiuto");
    QCOMPARE(toolkit::randomSource().draws() - drawsBefore, 31u);
    QCOMPARE(form->TentativiAiuto, 31);
    QCOMPARE(form->Aiuti, -1);
    QVERIFY(button(*form, "cmdAiuto")->isVisible());
    for (int i = 0; i < 81; ++i)
        QCOMPARE(cellTextOf(*form, i), QString::number(board::kSolution[std::size_t(i)]));
    press(*form, "cmdVerifica");
    QCOMPARE(boxes.seen().size(), 0);
}

// The try counter is 8 bits wide and never reset: it stays at its ceiling rather than wrap, so the
// cap holds and every later press still makes exactly one try.
void CommandsTest::hintPressesOnFullBoardNeverFault()
{
    MessageBoxes boxes;
    auto form = showGame();
    writeSolution(*form);
    for (int pressCount = 1; pressCount <= 300; ++pressCount) {
        const auto drawsBefore = toolkit::randomSource().draws();
        QTest::mouseClick(button(*form, "cmdAiuto"), Qt::LeftButton);
        QCOMPARE(toolkit::randomSource().draws() - drawsBefore, pressCount == 1 ? 31u : 1u);
        QCOMPARE(int(form->TentativiAiuto), std::min(30 + pressCount, 255));
        QCOMPARE(form->Aiuti, -1);
    }
    QVERIFY(button(*form, "cmdAiuto")->isVisible());
    // A cell freed after the cap is still hinted by a single try when the draw falls on it.
    writeCells(*form, {{0, ""}});
    for (int presses = 0; presses < 5000 && cellTextOf(*form, 0).isEmpty(); ++presses)
        QTest::mouseClick(button(*form, "cmdAiuto"), Qt::LeftButton);
    QCOMPARE(cellTextOf(*form, 0), QStringLiteral("9"));
    QCOMPARE(form->Aiuti, 0);
    QCOMPARE(int(form->TentativiAiuto), 255);
    settle();
    QCOMPARE(boxes.seen().size(), 0);
}

void CommandsTest::hintCellsAreTheSameInEveryRun()
{
    QStringList runs;
    for (int run = 0; run < 2; ++run) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kProbe), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        runs << QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    }
    QCOMPARE(runs.at(0).split(u' ').size(), 3);
    QCOMPARE(runs.at(0), runs.at(1));
}

void CommandsTest::hintLeavesPlayersDigitsAndGivens()
{
    auto form = showGame();
    // Every empty cell but one holds a wrong digit of the player's.
    for (int i = 1; i < 81; ++i) {
        if (!board::isGiven(board::kGivens, i))
            writeCells(*form, {{i, QString::number(board::kSolution[std::size_t(i)] % 9 + 1)}});
    }
    // The first press makes 31 tries, every later one a single try, until one falls on cell 0.
    for (int presses = 0; presses < 5000 && cellTextOf(*form, 0).isEmpty(); ++presses)
        QTest::mouseClick(button(*form, "cmdAiuto"), Qt::LeftButton);
    QCOMPARE(cellTextOf(*form, 0), QStringLiteral("9"));
    for (int i = 1; i < 81; ++i) {
        const int shown = board::isGiven(board::kGivens, i)
                              ? board::kGivens[std::size_t(i)]
                              : board::kSolution[std::size_t(i)] % 9 + 1;
        QCOMPARE(cellTextOf(*form, i), QString::number(shown));
    }
    QCOMPARE(form->Aiuti, 0); // the press's one try wrote a hint
    QVERIFY(button(*form, "cmdAiuto")->isVisible());
}

// The draw must reach every cell, the last one included: with one cell left empty, single tries
// fall on it sooner or later.
void CommandsTest::everyCellCanReceiveAHint()
{
    auto form = showGame();
    writeSolution(*form);
    for (int i = 0; i < 81; ++i) {
        if (board::isGiven(board::kGivens, i))
            continue;
        writeCells(*form, {{i, ""}});
        for (int presses = 0; presses < 2000 && cellTextOf(*form, i).isEmpty(); ++presses)
            QTest::mouseClick(button(*form, "cmdAiuto"), Qt::LeftButton);
        QVERIFY2(!cellTextOf(*form, i).isEmpty(),
                 qPrintable(QStringLiteral("no hint reached cell %1 in 2000 presses").arg(i + 1)));
        QCOMPARE(cellTextOf(*form, i), QString::number(board::kSolution[std::size_t(i)]));
    }
}

void CommandsTest::solveThenVerify()
{
    MessageBoxes boxes;
    auto form = showGame();
    QTest::keyClick(cell(*form, 0), Qt::Key_1); // a wrong digit is replaced silently
    press(*form, "cmdProva");
    QCOMPARE(boxes.seen().size(), 0);
    QCOMPARE(form->SoluzioneUsata, 1);
    QCOMPARE(QApplication::focusWidget(), button(*form, "cmdProva"));
    for (int i = 0; i < 81; ++i) {
        QCOMPARE(cellTextOf(*form, i), QString::number(board::kSolution[std::size_t(i)]));
        const bool given = board::isGiven(board::kGivens, i);
        QCOMPARE(cell(*form, i)->palette().color(QPalette::Text) == QColor(255, 0, 255), given);
    }
    press(*form, "cmdVerifica");
    QCOMPARE(boxes.texts(), QStringList({kNotice}));
}

void CommandsTest::solveResetThenPlayerBoard()
{
    MessageBoxes boxes;
    auto form = showGame();
    press(*form, "cmdProva");
    press(*form, "cmdInizio");
    QCOMPARE(filledCells(*form), QList<int>());
    QCOMPARE(form->SoluzioneUsata, 1);
    typeSolution(*form);
    press(*form, "cmdVerifica");
    QCOMPARE(boxes.texts(), QStringList({kNotice}));
}

void CommandsTest::resetAfterHint()
{
    MessageBoxes boxes;
    auto form = showGame();
    press(*form, "cmdAiuto");
    const qint16 aiuti = form->Aiuti;
    const quint8 tries = form->TentativiAiuto;
    press(*form, "cmdRegole");
    press(*form, "cmdInizio");
    QCOMPARE(filledCells(*form), QList<int>());
    for (int i = 0; i < 81; ++i) {
        const bool given = board::isGiven(board::kGivens, i);
        QCOMPARE(cellTextOf(*form, i),
                 given ? QString::number(board::kGivens[std::size_t(i)]) : "");
        QCOMPARE(cell(*form, i)->palette().color(QPalette::Text) == QColor(255, 0, 255), given);
    }
    QVERIFY(!button(*form, "cmdAiuto")->isVisible());
    QCOMPARE(form->Aiuti, aiuti);
    QCOMPARE(form->TentativiAiuto, tries);
    QVERIFY(form->findChild<QLabel *>(QStringLiteral("lblRegole"))->isVisible());
    QCOMPARE(button(*form, "cmdRegole")->text(), QStringLiteral("Cancella &Regole"));
    typeSolution(*form);
    press(*form, "cmdVerifica");
    QCOMPARE(boxes.texts(), QStringList({kVictoAiuto}));
}

void CommandsTest::solveAndResetChangeEvents()
{
    MessageBoxes boxes;
    auto form = showGame();
    {
        const ChangeCounts changes(*form);
        press(*form, "cmdProva");
        QCOMPARE(changes.perCell(false), QList<int>(45, 1));
        QCOMPARE(changes.perCell(true), QList<int>(36, 0));
    }
    {
        const ChangeCounts changes(*form);
        press(*form, "cmdProva");
        QCOMPARE(changes.perCell(false), QList<int>(45, 0));
    }
    {
        const ChangeCounts changes(*form);
        press(*form, "cmdInizio");
        QCOMPARE(changes.perCell(false), QList<int>(45, 2)); // from the solution to "0", to empty
        QCOMPARE(changes.perCell(true), QList<int>(36, 0));
    }
    {
        const ChangeCounts changes(*form);
        press(*form, "cmdInizio");
        QCOMPARE(changes.perCell(false), QList<int>(45, 2)); // from empty to "0", to empty
        QCOMPARE(changes.perCell(true), QList<int>(36, 0));
    }
    QCOMPARE(boxes.seen().size(), 0);
}

void CommandsTest::rulesToggle()
{
    MessageBoxes boxes;
    auto form = showGame();
    const auto *rules = form->findChild<QLabel *>(QStringLiteral("lblRegole"));
    const QString text = rules->text();
    for (int pair = 0; pair < 2; ++pair) {
        press(*form, "cmdRegole");
        QVERIFY(rules->isVisible());
        QCOMPARE(button(*form, "cmdRegole")->text(), QStringLiteral("Cancella &Regole"));
        QCOMPARE(rules->text(), text);
        QCOMPARE(rules->text().split(u'\n').size(), 14);
        QCOMPARE(rules->text().split(u'\n').at(7), QString());
        press(*form, "cmdRegole");
        QVERIFY(!rules->isVisible());
        QCOMPARE(button(*form, "cmdRegole")->text(), QStringLiteral("&Regole"));
    }
    QCOMPARE(boxes.seen().size(), 0);
}

void CommandsTest::informationBox()
{
    MessageBoxes boxes;
    auto form = showGame();
    press(*form, "cmDInfo");
    press(*form, "cmDInfo");
    QCOMPARE(boxes.seen().size(), 2);
    const SeenBox &info = boxes.seen().front();
    QCOMPARE(info.title, QStringLiteral("Duvive Z°3 - Ededezi Derore "));
    QCOMPARE(info.icon, QMessageBox::Information);
    const QStringList lines = info.text.split(u'\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral(" Rompicapo tratto dal N° 1  "));
    QVERIFY(lines.at(1).startsWith(QStringLiteral(" della Rivista ")));
    QVERIFY(lines.at(1).endsWith(u' ') && lines.at(1).size() > 16);
    QVERIFY(lines.at(2).size() > 1);
    QVERIFY(lines.at(3).startsWith(QStringLiteral(" Codice a cura di ")));
    QVERIFY(lines.at(3).endsWith(u' ') && lines.at(3).size() > 19);
    QCOMPARE(boxes.seen().at(1).text, info.text);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kProbe))
        return runProbe(argc, argv);
    QApplication app(argc, argv);
    CommandsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "commands_test.moc"
