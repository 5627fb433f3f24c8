// What a screen reader is told about the game's window.
#pragma once

namespace toolkit {

// Makes a top-level window built on a plain QWidget read as a window named by its caption;
// left alone, Qt presents it as an anonymous filler. Safe to call more than once.
void presentWindowsAsWindows();

} // namespace toolkit
