// Every text the window shows of its own, letter for letter and blank for blank.
#include "window/texts.h"

#include "board/cells.h"
#include "toolkit/text.h"

namespace texts {

namespace {

// Credits: the game is written by this project; its puzzle comes from a puzzle magazine.
const auto kAuthor = QStringLiteral("Sviluppatori del progetto Sudoku");
const auto kMagazine = QStringLiteral("di enigmistica");

} // namespace

QString windowCaption()
{
    return QStringLiteral("Sudoku = Rompicapo numerico, a c. di ") + kAuthor;
}

QString frameCaption()
{
    return QString(26, u' ') + QStringLiteral("Sudoku N°3  tratto dal N°1 della Rivista ")
           + kMagazine;
}

QString cellAccessibleName(int index)
{
    return QStringLiteral("Casella %1, riga %2, colonna %3")
        .arg(board::cellNumber(index))
        .arg(board::rowOf(index) + 1)
        .arg(board::columnNumber(board::columnOf(index)));
}

QString cellAccessibleDescription(bool given)
{
    return given ? QStringLiteral("numero dato") : QStringLiteral("casella da completare");
}

QString boxAccessibleName(int box)
{
    return QStringLiteral("Quadrato %1").arg(box + 1);
}

QStringList rulesLines()
{
    return {
        QStringLiteral("  R E G O L A  DEL ROMPICAPO "),
        QStringLiteral(" ** Completare il diagramma"),
        QStringLiteral("  in modo che:"),
        QStringLiteral(" **  in tutte le righe ") + QStringLiteral(" orizzontali,"),
        QStringLiteral(" ** in tutte le righe verticali,"),
        QStringLiteral(" ** e in tutti ")
            + QStringLiteral(" i quadrati 3x3  compaiano una sola volta  le cifre da 1 a 9."),
        QStringLiteral("       A T T E N Z I O N E   :  "),
        QString(),
        QStringLiteral("**  Non si devono modificare  "),
        QStringLiteral("  le celle con i numeri colorati."),
        QStringLiteral("**   Non lasciare caselle vuote"),
        QStringLiteral(" --> Completato il riquadro "),
        QStringLiteral("    cliccare sul pulsante Verifica."),
        QStringLiteral("  *** L'aiuto può essere chiesto una sola volta "),
    };
}

toolkit::Message protectionMessage()
{
    return {toolkit::joinLines({QStringLiteral("Questa casella non deve essere modificata!!"),
                                QStringLiteral(" il cambio è illegale .")}),
            toolkit::MessageStyle::Critical, QStringLiteral("Messaggio di errore")};
}

toolkit::Message wrongCellMessage()
{
    return {QStringLiteral("qui non va bene"), toolkit::MessageStyle::Plain, {}};
}

toolkit::Message infoMessage()
{
    return {
        toolkit::joinLines({
            QStringLiteral(" Rompicapo tratto dal N° 1  "),
            QStringLiteral(" della Rivista ") + kMagazine + u' ',
            QStringLiteral(" Diritti del rompicapo: sito web della Rivista ") + kMagazine + u' ',
            QStringLiteral(" Codice a cura di ") + kAuthor + u' ',
        }),
        toolkit::MessageStyle::Information, QStringLiteral("Duvive Z°3 - Ededezi Derore ")};
}

} // namespace texts
