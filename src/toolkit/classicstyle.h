// The classic desktop look for the controls whose colours are part of the game's design.
#pragma once

class QWidget;

namespace toolkit {

// Draws the widget (not its children) in the classic style, which paints faces and backgrounds in
// exactly their palette colours; Fusion shades buttons and tints group boxes.
void useClassicStyle(QWidget *widget);

} // namespace toolkit
