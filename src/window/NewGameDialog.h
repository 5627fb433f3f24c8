// The new-game dialog: a new puzzle at a level, a numbered one again, the magazine's puzzle, or
// one the player types or pastes.
#pragma once

#include "engine/grader.h"
#include "window/games.h"
#include "window/printouts.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class PuzzleMaker;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

// What the player chose: a puzzle ready to play, or a level (and number) still to be generated.
struct NewGameChoice
{
    enum class Kind { Level, Numbered, Magazine, Entered, Resume };
    Kind kind = Kind::Level;
    engine::Level level = engine::Level::Facile; // for Level and Numbered
    std::uint64_t number = 0; // for Numbered
    games::Puzzle puzzle; // for Magazine and Entered
};

class NewGameDialog : public QDialog
{
    Q_OBJECT

public:
    // `level` comes chosen; the numbered puzzle starts from `current` when it is one.
    // `resume` describes a kept game to offer first; `notice` tells of a kept game that could not
    // be read. `confirmLeaving` is asked, over the dialog, once the choice can be played: false
    // keeps the game in progress and closes the dialog.
    NewGameDialog(engine::Level level, const games::Puzzle &current,
                  const std::optional<QString> &resume, const QString &notice,
                  std::function<bool(QWidget *)> confirmLeaving, QWidget *parent);

    const NewGameChoice &choice() const { return m_choice; }
    // An entered puzzle is being checked, off the interface thread.
    bool checking() const;

    // The kept game's puzzle, printed when the game to resume is chosen.
    void setResumedPuzzle(const games::Puzzle &puzzle) { m_resumedPuzzle = puzzle; }
    // Who sets up the printer: the system's print dialog, unless a test gives a PDF file.
    void setPrinterChooser(printouts::PrinterChooser chooser)
    {
        m_choosePrinter = std::move(chooser);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createResume(const std::optional<QString> &resume, const QString &notice);
    void createLevels();
    void createNumbered();
    void createEntry();
    void createButtons();
    void createPrinting(int row);

    // What is chosen; nothing when the entered text is refused.
    std::optional<NewGameChoice> chosen();
    void start();
    void checked(const games::Entry &entry);
    void play(const NewGameChoice &choice);
    void print();
    void refuse(const QString &why, qsizetype at = -1);

    std::function<bool(QWidget *)> m_confirmLeaving;
    NewGameChoice m_choice;
    QGridLayout *m_grid = nullptr;
    QRadioButton *m_resume = nullptr;
    std::array<QRadioButton *, engine::kLevels> m_levels {};
    QRadioButton *m_numbered = nullptr;
    QComboBox *m_numberedLevel = nullptr;
    QSpinBox *m_number = nullptr;
    QRadioButton *m_magazine = nullptr;
    QRadioButton *m_enter = nullptr;
    QPlainTextEdit *m_entry = nullptr;
    QLabel *m_refusal = nullptr;
    std::optional<games::Puzzle> m_resumedPuzzle;
    printouts::PrinterChooser m_choosePrinter = printouts::askPrinter;
    QSpinBox *m_printCount = nullptr;
    QComboBox *m_perPage = nullptr;
    QCheckBox *m_solutions = nullptr;
    PuzzleMaker *m_checker = nullptr;
};
