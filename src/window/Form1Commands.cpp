// The command buttons besides the verification: hint, solve, reset, rules and information.
#include "window/Form1.h"

#include "keeping/records.h"
#include "keeping/store.h"
#include "toolkit/random.h"
#include "toolkit/text.h"
#include "window/texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kHints = 3;
constexpr int kMaxTries = 30; // over a whole run: a press returns once the count exceeds it
constexpr quint8 kTriesCeiling = 255; // the counter's width: it stays there rather than wrap

} // namespace

void Form1::cmDInfo_Click()
{
    // Read when asked: another window of the game may have set a best time meanwhile.
    showMessage(texts::withBestTimes(
        texts::infoMessage(m_puzzle),
        keeping::RecordsStore(keeping::Store::defaultFolder()).load().records));
}

void Form1::cmdProva_Click()
{
    for (int i = 0; i < board::kCells; ++i)
        Text1[std::size_t(i)]->setText(toolkit::cellText(Soluzione[std::size_t(i)]));
    SoluzioneUsata = 1;
}

// A cell the player fills passes through "0" on its way to empty; a given cell is rewritten with
// the digit it already shows, which changes nothing and so raises nothing.
void Form1::cmdInizio_Click()
{
    for (int i = 0; i < board::kCells; ++i) {
        writeIniziale(i);
        if (Iniziale[std::size_t(i)] < 1)
            Text1[std::size_t(i)]->setText(QString());
        if (Iniziale[std::size_t(i)] > 0)
            colourGiven(i);
    }
}

void Form1::cmdRegole_Click()
{
    if (cmdRegole->text() == QStringView(texts::kRegole)) {
        lblRegole->setVisible(true);
        cmdRegole->setText(QString::fromUtf16(texts::kCancellaRegole));
    } else {
        lblRegole->setVisible(false);
        cmdRegole->setText(QString::fromUtf16(texts::kRegole));
    }
}

// Three tries that each write a hint, a failed try being repeated; the tries of the whole run are
// capped, so a press on a board with no room for hints ends and leaves Aiuti behind as it stands.
void Form1::cmdAiuto_Click()
{
    for (Aiuti = 0; Aiuti < kHints; ++Aiuti) {
        const auto c = std::size_t(toolkit::randomSource().next() * board::kCells);
        if (Iniziale[c] == 0 && Text1[c]->text().isEmpty())
            Text1[c]->setText(toolkit::cellText(Soluzione[c]));
        else
            --Aiuti;
        if (TentativiAiuto < kTriesCeiling)
            ++TentativiAiuto;
        if (TentativiAiuto > kMaxTries)
            return;
    }
    cmdAiuto->setVisible(false);
}
