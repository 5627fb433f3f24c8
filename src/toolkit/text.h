// Numbers to text and back, and the game's line breaks: small pure functions used by every screen.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace toolkit {

// The game separates the lines of its texts with a lone carriage return.
inline constexpr QChar kLineBreak = u'\r';

// A number written into a cell: its decimal digits and nothing else.
QString cellText(int number);

// A number joined into a message: the place of its sign (a blank when it is not negative), then
// its digits.
QString messageNumber(int number);

// A cell's text read as a number: the value of a lone digit; any other text reads as 0.
int cellValue(const QString &text);

// The lines of a text joined by the game's line break, none after the last.
QString joinLines(const QStringList &lines);

// What the player is shown of a text: Qt breaks lines only at a line feed, so each lone carriage
// return becomes one.
QString displayText(const QString &text);

// A time of play as a clock shows it: m:ss, and h:mm:ss from an hour on; whole seconds, the
// fraction dropped.
QString elapsedText(std::chrono::milliseconds elapsed);

} // namespace toolkit
