// Modal message boxes, shown the one way the whole game shows them.
#pragma once

#include "toolkit/message.h"

#include <QString>

class QDialog;
class QWidget;

namespace toolkit {

// Runs a modal dialog and, once it is closed, makes its parent's window active again: every box
// and dialog of the game gives the focus back the same way. Returns the dialog's result.
int execModal(QDialog &dialog);

// Shows the message application-modal over the parent's window and returns when the player has
// closed it; the window is then active again with the focus where it was.
void showMessage(QWidget *parent, const Message &message);

// Asks a question over the parent's window with two buttons; true when the player answers yes.
// No is the default and Escape's answer: nothing is lost by pressing Enter too soon.
bool askYesNo(QWidget *parent, const QString &question, const QString &yes, const QString &no);

} // namespace toolkit
