// What a screen reader is told about the game's window.
#pragma once

class QString;
class QWidget;

namespace toolkit {

// Gives a widget a new text to be read by: it becomes its accessible name, and a screen reader
// is told of it at once, as of an alert, so that it is heard as it appears.
void announce(QWidget *widget, const QString &text);

// Makes a top-level window built on a plain QWidget read as a window named by its caption;
// left alone, Qt presents it as an anonymous filler. Safe to call more than once.
void presentWindowsAsWindows();

} // namespace toolkit
