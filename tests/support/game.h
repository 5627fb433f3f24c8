// A game window for a test: built, shown, active, and its controls found by name.
#pragma once

#include "window/Form1.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

// Builds the window and shows it active, with the start-up focus handled.
std::unique_ptr<Form1> showGame();

QLineEdit *cell(const QWidget &form, int index);
QPushButton *button(const QWidget &form, const char *name);
