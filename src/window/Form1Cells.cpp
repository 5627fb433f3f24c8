// The board cells: the key filter and the protection of the given cells.
#include "window/Form1.h"

#include "toolkit/keyascii.h"
#include "toolkit/text.h"
#include "window/texts.h"

#include <QLineEdit>

// Only the digits 1 to 9 and backspace reach a cell.
void Form1::Text1_KeyPress(int, int &KeyAscii)
{
    if ((KeyAscii < '1' || KeyAscii > '9') && KeyAscii != toolkit::kBackspace)
        KeyAscii = 0;
}

void Form1::Text1_Click(int index)
{
    if (Iniziale[std::size_t(index)] > 0) {
        showMessage(texts::protectionMessage());
        writeIniziale(index);
    }
}

// Writing the digit back is itself a change, so the player is told twice; the second write leaves
// the text as it is and ends the round. Any other cell's new text is a move on the game: its digit
// written, or erased when the text holds none.
void Form1::Text1_Change(int index)
{
    if (Caricato != 1)
        return;
    if (Iniziale[std::size_t(index)] > 0) {
        showMessage(texts::protectionMessage());
        writeIniziale(index);
        return;
    }
    const int digit = toolkit::cellValue(Text1[std::size_t(index)]->text());
    if (digit > 0)
        m_litDigit = digit;
    play(digit > 0 ? game::writeDigit(m_game.state(), index, digit)
                   : game::eraseDigit(m_game.state(), index));
}

void Form1::Text1_GotFocus(int index)
{
    if (!(Iniziale[std::size_t(index)] > 0))
        return;
    showMessage(texts::wrongCellMessage());
    if (const std::optional<int> empty = checks::firstEmptyCell(cellTexts()))
        Text1[std::size_t(*empty)]->setFocus();
}
