// The board cells: the key filter and the protection of the given cells.
#include "window/Form1.h"

void Form1::Text1_KeyPress(int, int &) { }

void Form1::Text1_Click(int) { }

void Form1::Text1_Change(int) { }

void Form1::Text1_GotFocus(int) { }
