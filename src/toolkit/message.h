// A message for the player: the text, the icon and the title of one modal box.
#pragma once

#include <QString>

namespace toolkit {

// The title of every box that has none of its own.
inline constexpr auto kApplicationTitle = u"Sudoku";

// The classic message-box styles: the number chooses the icon; every box has one OK button.
enum class MessageStyle : int {
    Plain = 0,
    Critical = 16,
    Exclamation = 48,
    Information = 64,
};

struct Message
{
    QString text; // lines separated by lone carriage returns
    MessageStyle style = MessageStyle::Plain;
    QString title; // empty: the application's title

    friend bool operator==(const Message &, const Message &) = default;
};

} // namespace toolkit
