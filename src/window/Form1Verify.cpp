// The verification: the four checks in their order, each stopping at its first fault, then the
// verdict.
#include "window/Form1.h"

#include "checks/messages.h"
#include "checks/scans.h"
#include "checks/verdict.h"

void Form1::LeggiGriglia()
{
    Griglia = checks::readGrid(cellTexts());
}

void Form1::VerifVuote()
{
    Errore = 0;
    if (checks::firstEmptyCell(cellTexts())) {
        showMessage(checks::emptyCellMessage());
        Errore = 1;
    }
}

void Form1::VerifOrizz()
{
    LeggiGriglia();
    if (const auto pair = checks::firstRepeatedPair(Griglia, board::Unit::Row)) {
        showMessage(checks::repeatedCellsMessage(*pair));
        Errore = 1;
    }
}

void Form1::VerifVert()
{
    LeggiGriglia();
    if (const auto pair = checks::firstRepeatedPair(Griglia, board::Unit::Column)) {
        showMessage(checks::repeatedColumnMessage(Griglia[std::size_t(pair->first)], *pair));
        Errore = 1;
    }
}

// Scans the grid as the column scan last read it.
void Form1::VerifQuadrati()
{
    if (const auto pair = checks::firstRepeatedPair(Griglia, board::Unit::Box)) {
        showMessage(checks::repeatedCellsMessage(*pair));
        Errore = 1;
    }
}

void Form1::Vittoria()
{
    showMessage(*checks::verdictMessage(checks::Verdict::Victory));
}

void Form1::VictoAiuto()
{
    showMessage(*checks::verdictMessage(checks::Verdict::VictoryWithHints));
}

void Form1::cmdVerifica_Click()
{
    Errore = 0;
    for (void (Form1::*check)() :
         {&Form1::VerifVuote, &Form1::VerifOrizz, &Form1::VerifVert, &Form1::VerifQuadrati}) {
        (this->*check)();
        if (Errore == 1)
            return;
    }
    switch (checks::verdictFor(SoluzioneUsata, Aiuti)) {
    case checks::Verdict::SolutionUsed:
        showMessage(*checks::verdictMessage(checks::Verdict::SolutionUsed));
        break;
    case checks::Verdict::Victory:
        tellWinTime(TentativiAiuto == 0 && !m_game.state().explained);
        Vittoria();
        forgetKept();
        break;
    case checks::Verdict::VictoryWithHints:
        tellWinTime(false);
        VictoAiuto();
        forgetKept();
        break;
    case checks::Verdict::None:
        break;
    }
}
