// The game's one window: the board, the command buttons, the rules panel, and the game's state.
#pragma once

#include "board/puzzle.h"
#include "checks/grid.h"
#include "engine/grader.h"
#include "keeping/store.h"
#include "window/games.h"

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PuzzleMaker;

namespace toolkit {
class CellEvents;
class FilledRectangle;
struct Message;
} // namespace toolkit

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // The game's state, as the commands and the checks pass it to each other.
    board::Table Iniziale {}; // the givens; 0 for a cell the player fills
    board::Table Soluzione {}; // the solution
    board::Table Griglia {}; // the cells as numbers, as last read for a verification
    qint16 Errore = 0; // 1 once a check of the running verification has found a fault
    qint16 Caricato = 0; // 1 once start-up is over: from then on given cells are protected
    quint8 SoluzioneUsata = 0; // 1 once the solution has been revealed
    quint8 TentativiAiuto = 0; // random tries of the hint command in this run
    qint16 Aiuti = 0; // the hint command's step counter, left behind for the verdict
    QString Regole; // the rules text

    PuzzleMaker *puzzleMaker() const { return m_maker; }
    // The game as it is kept on disk.
    keeping::Game keptGame() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createBoard();
    void createButtons();
    void connectCells();

    checks::CellTexts cellTexts() const;
    void writeIniziale(int index);
    void colourGiven(int index);
    void showMessage(const toolkit::Message &message);

    void Form_Initialize();
    void Form_Load();

    void Text1_KeyPress(int index, int &KeyAscii);
    void Text1_Click(int index);
    void Text1_Change(int index);
    void Text1_GotFocus(int index);

    void LeggiGriglia();
    void VerifVuote();
    void VerifOrizz();
    void VerifVert();
    void VerifQuadrati();
    void Vittoria();
    void VictoAiuto();

    void cmDInfo_Click();
    void cmdVerifica_Click();
    void cmdProva_Click();
    void cmdInizio_Click();
    void cmdRegole_Click();
    void cmdAiuto_Click();
    void cmdNuova_Click();

    // New games: the board loaded as at start-up, the game's state afresh or as it was kept.
    void startGame(const games::Puzzle &puzzle);
    void resumeGame(const keeping::Game &game);
    void loadBoard(const games::Puzzle &puzzle, const std::array<QString, board::kCells> &cells);
    void colourCell(int index);
    bool cellsWritten() const;
    bool gameInProgress() const;
    bool confirmLeaving(QWidget *asker) const;

    // Keeping the game on disk after every change, and offering it back.
    void scheduleKeep();
    void keepNow();
    void tellNotKeeping();
    bool untouchedMagazine() const;
    void forgetKept();
    std::optional<keeping::Game> keptToOffer(QString *notice);

    QGroupBox *Frame1 = nullptr;
    std::array<toolkit::FilledRectangle *, board::kSide> Shape1 {};
    std::array<QLineEdit *, board::kCells> Text1 {};
    QPushButton *cmDInfo = nullptr;
    QPushButton *cmdVerifica = nullptr;
    QPushButton *cmdProva = nullptr;
    QPushButton *cmdInizio = nullptr;
    QPushButton *cmdRegole = nullptr;
    QPushButton *cmdAiuto = nullptr;
    QPushButton *cmdNuova = nullptr;
    QLabel *lblRegole = nullptr;
    toolkit::CellEvents *m_cellEvents = nullptr;
    PuzzleMaker *m_maker = nullptr;
    games::Puzzle m_puzzle = games::magazine();
    engine::Level m_lastLevel = engine::Level::Facile; // the dialog offers the last level chosen
    keeping::Store m_store;
    // Until this window starts or resumes a game through the dialog, a game kept by an earlier
    // run waits there to be offered back, and the start-up puzzle is not written over it.
    bool m_ownsKept = false;
    bool m_keepPending = false;
    bool m_keepFailureTold = false; // the player hears once per run that the game cannot be kept
    bool m_notKeepingTold = false; // and once that another window keeps its game instead
};
