// "&Verifica" on the real window: the four checks in their order, one message at most, and the
// verdict.
#include "support/boxes.h"
#include "support/game.h"
#include "support/verdicts.h"

#include <QTest>

namespace {

const QString kEmpty = QStringLiteral("Completare le caselle vuote!");
const QString kCongratulations = QStringLiteral(" M E S S A G G I O    DI CONGRATULAZIONI");

using Cells = QList<std::pair<int, QString>>;

void verify(const QWidget &form)
{
    press(form, "cmdVerifica");
}

} // namespace

class VerifyTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void checksInOrder_data();
    void checksInOrder();
    void verdict_data();
    void verdict();
    void sameVerdictTwice();
    void fullGameTypedThroughTheKeyboard();
};

void VerifyTest::cleanup()
{
    expectCleanEnd();
}

void VerifyTest::checksInOrder_data()
{
    QTest::addColumn<bool>("solved"); // the solution written first
    QTest::addColumn<Cells>("changes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("start-up board")
        << false << Cells {} << kEmpty << " Messaggio di errore" << QMessageBox::Critical;
    QTest::newRow("only the last cell empty")
        << true << Cells {{80, ""}} << kEmpty << " Messaggio di errore" << QMessageBox::Critical;
    QTest::newRow("a row and a column repeat: the row")
        << true << Cells {{0, "8"}} << "Numeri doppi alle caselle  1 e  2"
        << "Sudoku" << QMessageBox::NoIcon;
    QTest::newRow("only a column repeats")
        << true << Cells {{0, "8"}, {1, "9"}} << "Numero doppio =  8 alla colonna  1"
        << "Messaggio di Errore" << QMessageBox::Critical;
    // 7 and 8 traded along a cycle of cells keep every row and column whole.
    QTest::newRow("only a box repeats")
        << true << Cells {{1, "7"}, {5, "8"}, {41, "7"}, {39, "8"}, {75, "7"}, {73, "8"}}
        << "Numeri doppi alle caselle  2 e  10"
        << "Sudoku" << QMessageBox::NoIcon;
}

void VerifyTest::checksInOrder()
{
    QFETCH(bool, solved);
    QFETCH(Cells, changes);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QMessageBox::Icon, icon);
    MessageBoxes boxes;
    auto form = showGame();
    if (solved)
        writeSolution(*form);
    writeCells(*form, changes);
    verify(*form);
    QCOMPARE(boxes.texts(), QStringList({text}));
    QCOMPARE(boxes.seen().front().title, title);
    QCOMPARE(boxes.seen().front().icon, icon);
    QVERIFY(boxes.seen().front().applicationModal);
    QCOMPARE(form->Errore, 1);
}

void VerifyTest::verdict_data()
{
    QTest::addColumn<int>("soluzioneUsata");
    QTest::addColumn<int>("aiuti");
    QTest::addColumn<QString>("text"); // empty: no message at all
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("solution revealed")
        << 1 << 0 << kNotice << "Messaggio sulla soluzione" << QMessageBox::Information;
    QTest::newRow("solution revealed after hints")
        << 1 << 3 << kNotice << "Messaggio sulla soluzione" << QMessageBox::Information;
    QTest::newRow("no hints: Vittoria")
        << 0 << 0 << kVittoria << kCongratulations << QMessageBox::Warning;
    QTest::newRow("hints: VictoAiuto")
        << 0 << 3 << kVictoAiuto << kCongratulations << QMessageBox::Warning;
    QTest::newRow("failed hint command: silence") << 0 << -1 << ""
                                                  << "" << QMessageBox::NoIcon;
}

void VerifyTest::verdict()
{
    QFETCH(int, soluzioneUsata);
    QFETCH(int, aiuti);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QMessageBox::Icon, icon);
    MessageBoxes boxes;
    auto form = showGame();
    writeSolution(*form);
    form->SoluzioneUsata = quint8(soluzioneUsata);
    form->Aiuti = qint16(aiuti);
    verify(*form);
    QCOMPARE(form->Errore, 0);
    if (text.isEmpty()) {
        QCOMPARE(boxes.seen().size(), 0);
        return;
    }
    QCOMPARE(boxes.texts(), QStringList({text}));
    QCOMPARE(boxes.seen().front().title, title);
    QCOMPARE(boxes.seen().front().icon, icon);
    QCOMPARE(form->SoluzioneUsata, quint8(soluzioneUsata));
    QCOMPARE(form->Aiuti, qint16(aiuti));
}

void VerifyTest::sameVerdictTwice()
{
    MessageBoxes boxes;
    auto form = showGame();
    writeSolution(*form);
    verify(*form);
    verify(*form);
    QCOMPARE(boxes.texts(), QStringList({kVittoria, kVittoria}));
    QCOMPARE(form->Griglia, board::kSolution);
}

// The player walks the board with Tab, typing the solution; each given cell met on the way says
// "qui non va bene" and hands the focus to the next empty cell.
void VerifyTest::fullGameTypedThroughTheKeyboard()
{
    MessageBoxes boxes;
    auto form = showGame();
    for (int i = 0; i < 81; ++i) {
        if (board::isGiven(board::kGivens, i))
            continue;
        QCOMPARE(QApplication::focusWidget(), cell(*form, i));
        QTest::keyClick(QApplication::focusWidget(), char('0' + board::kSolution[std::size_t(i)]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    QCOMPARE(boxes.seen().size(), 36); // one for every given cell
    boxes.clear();
    verify(*form);
    QCOMPARE(boxes.texts(), QStringList({kVittoria}));
    for (int i = 0; i < 81; ++i)
        QCOMPARE(cellTextOf(*form, i), QString::number(board::kSolution[std::size_t(i)]));
}

QTEST_MAIN(VerifyTest)
#include "verify_test.moc"
