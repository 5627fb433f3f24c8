// Drives the new-game dialog as a player does, from inside its own event loop.
#pragma once

#include "window/Form1.h"
#include "window/NewGameDialog.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>

#include <functional>

// While it lives, every new-game dialog that shows is handed to the action, once its exec() runs.
// The action must close the dialog, by starting a game or by cancelling.
class NewGameDialogs : public QObject
{
public:
    using Action = std::function<void(NewGameDialog &)>;
    explicit NewGameDialogs(Action action);
    ~NewGameDialogs() override;

    int shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Action m_action;
    int m_shown = 0;
};

// The dialog's controls by name: "level_0" to "level_3", "numbered", "magazine", "enter".
QRadioButton *choiceIn(const NewGameDialog &dialog, const char *name);
QPlainTextEdit *entryIn(const NewGameDialog &dialog);
QString refusalIn(const NewGameDialog &dialog); // empty while nothing is refused
void pressStart(NewGameDialog &dialog); // and waits for the check of an entered puzzle
void pressCancel(NewGameDialog &dialog);

// Presses "&Nuova partita", lets the action drive the dialog, and waits until the game it started
// (if any) is on the board.
void newGame(Form1 &form, const NewGameDialogs::Action &action);

// The same through the dialog: a level's new puzzle, and a text entered.
void newGameAt(Form1 &form, engine::Level level);
void newGameEntered(Form1 &form, const QString &text);
void newNumberedGame(Form1 &form, int level, int number);

// The frame's caption, which names the puzzle on the board; the magazine's as the game starts.
QString caption(const Form1 &form);
inline const QString kMagazineCaption
    = QString(26, u' ') + QStringLiteral("Sudoku N°3  tratto dal N°1 della Rivista di enigmistica");

// The board's givens as one line of 81 characters, '.' for an empty cell.
QString givensOf(const Form1 &form);
