// Modal message boxes, shown the one way the whole game shows them.
#pragma once

#include "toolkit/message.h"

class QWidget;

namespace toolkit {

// Shows the message application-modal over the parent's window and returns when the player has
// closed it; the window is then active again with the focus where it was.
void showMessage(QWidget *parent, const Message &message);

} // namespace toolkit
