// What the checks tell the player, letter for letter.
#include "checks/messages.h"

#include "board/cells.h"
#include "toolkit/text.h"

namespace checks {

namespace {

using toolkit::messageNumber;

toolkit::Message congratulations(const QStringList &lines)
{
    return {toolkit::joinLines(lines), toolkit::MessageStyle::Exclamation,
            QStringLiteral(" M E S S A G G I O   ") + QStringLiteral(" DI CONGRATULAZIONI")};
}

} // namespace

toolkit::Message emptyCellMessage()
{
    return {QStringLiteral("Completare le caselle vuote!"), toolkit::MessageStyle::Critical,
            QStringLiteral(" Messaggio di errore")};
}

toolkit::Message repeatedCellsMessage(const RepeatedPair &pair)
{
    return {QStringLiteral("Numeri doppi alle caselle ")
                + messageNumber(board::cellNumber(pair.first)) + QStringLiteral(" e ")
                + messageNumber(board::cellNumber(pair.second)),
            toolkit::MessageStyle::Plain,
            {}};
}

toolkit::Message repeatedColumnMessage(int value, const RepeatedPair &pair)
{
    return {QStringLiteral("Numero doppio = ") + messageNumber(value)
                + QStringLiteral(" alla colonna ")
                + messageNumber(board::columnNumber(board::columnOf(pair.first))),
            toolkit::MessageStyle::Critical, QStringLiteral("Messaggio di Errore")};
}

std::optional<toolkit::Message> verdictMessage(Verdict verdict)
{
    switch (verdict) {
    case Verdict::SolutionUsed:
        return toolkit::Message {QStringLiteral(" Hai utilizzato la soluzione del programma "),
                                 toolkit::MessageStyle::Information,
                                 QStringLiteral("Messaggio sulla soluzione")};
    case Verdict::Victory:
        return congratulations({QStringLiteral(" C O M P L I M E N T I !!!!  "),
                                QStringLiteral(" hai fatto un ottimo lavoro . ")});
    case Verdict::VictoryWithHints:
        return congratulations({QStringLiteral(" C O M P L I M E N T I !!!!  "),
                                QStringLiteral(" hai fatto un buon lavoro . "),
                                QStringLiteral("  Sia pure con qualche aiutino.  ")});
    case Verdict::None:
        break;
    }
    return std::nullopt;
}

} // namespace checks
