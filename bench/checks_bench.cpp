// The cost of the game's two heaviest commands, measured on the real window: one full
// verification (all four checks on a solved board) and one hint press.
#include "window/Form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QLineEdit *cell(const Form1 &form, int index)
{
    return form.findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(index));
}

QPushButton *button(const Form1 &form, const char *name)
{
    return form.findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class ChecksBench : public QObject
{
    Q_OBJECT

private slots:
    void fullVerification();
    void hintPress();
};

// Aiuti below 0 ends a passing verification without a message box, so nothing waits on the player.
void ChecksBench::fullVerification()
{
    Form1 form;
    for (int i = 0; i < board::kCells; ++i)
        cell(form, i)->setText(QString::number(board::kSolution[std::size_t(i)]));
    form.Aiuti = -1;
    QPushButton *verify = button(form, "cmdVerifica");
    QBENCHMARK
    {
        verify->click();
    }
    QCOMPARE(form.Errore, 0);
    QCOMPARE(form.Griglia, board::kSolution);
}

// Each round writes three hints into the start-up board; the round also empties those three
// cells again, so that every press meets the same board.
void ChecksBench::hintPress()
{
    Form1 form;
    QPushButton *hint = button(form, "cmdAiuto");
    QBENCHMARK
    {
        form.TentativiAiuto = 0;
        hint->click();
        for (int i = 0; i < board::kCells; ++i) {
            if (!board::isGiven(board::kGivens, i) && !cell(form, i)->text().isEmpty())
                cell(form, i)->clear();
        }
    }
    QCOMPARE(form.Aiuti, 3);
}

QTEST_MAIN(ChecksBench)
#include "checks_bench.moc"
