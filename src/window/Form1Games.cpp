// New games: the dialog, the puzzle made or read, and the board loaded for it.
#include "window/Form1.h"

#include "toolkit/messagebox.h"
#include "toolkit/text.h"
#include "window/ClockLabel.h"
#include "window/NewGameDialog.h"
#include "window/PuzzleMaker.h"
#include "window/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

void Form1::cmdNuova_Click()
{
    QString notice;
    const std::optional<keeping::Game> kept = keptToOffer(&notice);
    std::optional<QString> resume;
    if (kept)
        resume = texts::resumeDescription(texts::frameCaption(games::puzzleOf(*kept)).trimmed(),
                                          keeping::emptyCells(*kept));
    NewGameDialog dialog(
        m_lastLevel, m_puzzle, resume, notice,
        [this](QWidget *asker) { return confirmLeaving(asker); }, this);
    if (kept)
        dialog.setResumedPuzzle(games::puzzleOf(*kept));
    if (toolkit::execModal(dialog) != QDialog::Accepted)
        return;
    // Whatever the player starts now replaces what was kept.
    m_ownsKept = true;
    const NewGameChoice &choice = dialog.choice();
    switch (choice.kind) {
    case NewGameChoice::Kind::Level:
        m_lastLevel = choice.level;
        m_maker->start(choice.level, QRandomGenerator::global()->bounded(games::kFirstNumber,
                                                                         games::kLastNumber + 1));
        break;
    case NewGameChoice::Kind::Numbered:
        m_lastLevel = choice.level;
        m_maker->start(choice.level, choice.number);
        break;
    case NewGameChoice::Kind::Magazine:
    case NewGameChoice::Kind::Entered:
        m_maker->cancel();
        startGame(choice.puzzle);
        break;
    case NewGameChoice::Kind::Resume:
        m_maker->cancel();
        resumeGame(*kept);
        break;
    }
}

void Form1::startGame(const games::Puzzle &puzzle)
{
    std::array<QString, board::kCells> cells {};
    for (int i = 0; i < board::kCells; ++i) {
        if (board::isGiven(puzzle.givens, i))
            cells[std::size_t(i)] = toolkit::cellText(puzzle.givens[std::size_t(i)]);
    }
    loadBoard(puzzle, cells);
    SoluzioneUsata = 0;
    Aiuti = 0;
    TentativiAiuto = 0;
    cmdAiuto->setVisible(true);
    m_clock->restart();
    lblTempo->clear();
    scheduleKeep();
}

void Form1::resumeGame(const keeping::Game &game)
{
    loadBoard(games::puzzleOf(game), game.cells, game.marks);
    SoluzioneUsata = game.soluzioneUsata;
    Aiuti = game.aiuti;
    TentativiAiuto = game.tentativiAiuto;
    m_game.commands().hintUsed = !game.hintShown;
    m_game.setExplained(game.explained);
    cmdAiuto->setVisible(game.hintShown);
    m_clock->restart(std::chrono::milliseconds(game.elapsedMilliseconds));
    lblTempo->clear();
    scheduleKeep();
}

// Loads the board the way start-up does: the cells are written with the protection off, so no box
// opens on the way, and the focus lands on the first empty cell.
void Form1::loadBoard(const games::Puzzle &puzzle, const std::array<QString, board::kCells> &cells,
                      const std::array<game::Marks, board::kCells> &marks)
{
    game::State state = game::start(puzzle);
    for (int i = 0; i < board::kCells; ++i)
        state.board.cells[std::size_t(i)] = std::int16_t(toolkit::cellValue(cells[std::size_t(i)]));
    state.board.marks = marks;
    m_game = game::Game(state);
    m_litDigit = 0;
    Caricato = 0;
    for (int i = 0; i < board::kCells; ++i) {
        QLineEdit *cell = Text1[std::size_t(i)];
        cell->setText(cells[std::size_t(i)]);
        colourCell(i);
        cell->setAccessibleDescription(
            texts::cellAccessibleDescription(board::isGiven(Iniziale, i)));
    }
    Griglia = {};
    Errore = 0;
    Frame1->setTitle(texts::frameCaption(puzzle));
    Caricato = 1;
    refreshLook();
    if (const std::optional<int> empty = checks::firstEmptyCell(cellTexts()))
        Text1[std::size_t(*empty)]->setFocus();
}

// A given shows its digit in magenta; any other cell goes back to the colours it inherits.
void Form1::colourCell(int index)
{
    if (board::isGiven(Iniziale, index))
        colourGiven(index);
    else
        Text1[std::size_t(index)]->setPalette(QPalette());
}

// A cell the game did not give holds a digit.
bool Form1::cellsWritten() const
{
    for (int i = 0; i < board::kCells; ++i) {
        if (!board::isGiven(Iniziale, i) && !Text1[std::size_t(i)]->text().isEmpty())
            return true;
    }
    return false;
}

// Digits written, and the board not yet solved.
bool Form1::gameInProgress() const
{
    for (int i = 0; i < board::kCells; ++i) {
        if (Text1[std::size_t(i)]->text() != toolkit::cellText(Soluzione[std::size_t(i)]))
            return cellsWritten();
    }
    return false;
}

bool Form1::confirmLeaving(QWidget *asker) const
{
    return !gameInProgress()
           || toolkit::askYesNo(asker, QString::fromUtf16(texts::kLeaveQuestion),
                                QString::fromUtf16(texts::kYes), QString::fromUtf16(texts::kNo));
}
