// Every text the window shows of its own, letter for letter and blank for blank.
#pragma once

#include "toolkit/message.h"

#include <QString>
#include <QStringList>

namespace texts {

QString windowCaption();
QString frameCaption();

// Button captions; the letter after "&" is the access key.
inline constexpr auto kInfo = u"&Info";
inline constexpr auto kVerifica = u"&Verifica";
inline constexpr auto kRisolvi = u"&Risolvi";
inline constexpr auto kTornaSituazioneIniziale = u"&Torna Situazione Iniziale";
inline constexpr auto kRegole = u"&Regole";
inline constexpr auto kCancellaRegole = u"Cancella &Regole";
inline constexpr auto kAiutami = u"&Aiutami";

// What a screen reader says of a cell: its number, row and column, and whether it is a given.
QString cellAccessibleName(int index);
QString cellAccessibleDescription(bool given);
QString boxAccessibleName(int box);

// The rules, one entry per line; the eighth line is empty.
QStringList rulesLines();

toolkit::Message protectionMessage(); // a given cell was clicked or changed
toolkit::Message wrongCellMessage(); // a given cell received the focus
toolkit::Message infoMessage();

} // namespace texts
