// The command buttons besides the verification: hint, solve, reset, rules and information.
#include "window/Form1.h"

void Form1::cmDInfo_Click() { }

void Form1::cmdProva_Click() { }

void Form1::cmdInizio_Click() { }

void Form1::cmdRegole_Click() { }

void Form1::cmdAiuto_Click() { }
