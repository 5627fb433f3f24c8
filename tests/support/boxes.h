// Observes the real message boxes that the game opens, records what they show, and closes them.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

struct SeenBox
{
    QString title;
    QString text; // as shown: one line feed per line break
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool okOnly = false;
    bool applicationModal = false; // modal for the whole application, and the active one
    QWidget *parent = nullptr;
};

// While it lives, every message box that is shown is recorded and then closed with its OK button
// from inside its own event loop, as a player would.
class MessageBoxes : public QObject
{
public:
    MessageBoxes();
    ~MessageBoxes() override;

    const QList<SeenBox> &seen() const { return m_seen; }
    QStringList texts() const;
    void clear() { m_seen.clear(); }
    // A box that asks a question is answered with this button; Yes unless a test says otherwise.
    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void close(QMessageBox *box);

    QList<SeenBox> m_seen;
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
    static int s_observers;
    friend class UnexpectedBoxes;
};

// How many observers of the game's other dialogs live; while none does, such a dialog is
// unexpected too, and cancelled.
int &dialogObservers();

// Message boxes that opened while no MessageBoxes observed them: each was closed at once so that
// the test goes on, and its text is kept here for the test's cleanup to fail on. Returns and
// forgets them.
QStringList takeUnexpectedBoxes();
// Closes and records every box that opens while no MessageBoxes observes; installed once.
void guardAgainstUnexpectedBoxes();

// Fails the running test on an unexpected box or a window left open.
void expectCleanEnd();

// Runs the event loop until the work that events left behind (deferred focus and click handling,
// and the boxes it opens) has been done.
void settle();

// Every top-level window still shown; a test leaves none behind.
int shownTopLevels();
