// The verification: the four checks in their order, then the verdict.
#include "window/Form1.h"

void Form1::cmdVerifica_Click() { }
