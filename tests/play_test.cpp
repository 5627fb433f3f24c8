// Working the board on the real window: marks by key, by the pencil button and by the cell's
// menu, painted where they belong; undo and redo by key and button; the arrow keys; the digit
// followed, lit.
#include "support/boxes.h"
#include "support/game.h"
#include "support/newgame.h"
#include "support/verdicts.h"
#include "window/boardcell.h"

#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kFirst = 0; // the first cell to fill: row 1, column 1
constexpr int kNeighbour = 1; // the next one in its row
constexpr int kGivenFour = 2; // a given: 4

void typeInto(const QWidget &form, int index, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(cell(form, index), key, modifiers);
}

Qt::Key digitKey(int digit)
{
    return Qt::Key(Qt::Key_0 + digit);
}

game::Marks marksOf(const Form1 &form, int index)
{
    return form.game().state().board.marks[std::size_t(index)];
}

// The ninth of a cell where a digit's mark stands, inside the cell's frame.
QRect markPlace(const QWidget &widget, int digit)
{
    const int width = widget.width() / 3;
    const int height = widget.height() / 3;
    return QRect((digit - 1) % 3 * width, (digit - 1) / 3 * height, width, height)
        .adjusted(3, 3, -3, -3);
}

// Any ink darker than the cell's background in a mark's place.
bool inkAt(QWidget &widget, int digit)
{
    const QImage image = widget.grab().toImage();
    const QRect place = markPlace(widget, digit);
    const qreal ratio = image.devicePixelRatio();
    for (int y = int(place.top() * ratio); y <= int(place.bottom() * ratio); ++y) {
        for (int x = int(place.left() * ratio); x <= int(place.right() * ratio); ++x) {
            if (qGray(image.pixel(x, y)) < 200)
                return true;
        }
    }
    return false;
}

bool lit(const Form1 &form, int index)
{
    return cell(form, index)->palette().color(QPalette::Base) == BoardCell::litColour();
}

} // namespace

class PlayTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void marksToggledWithControlAndDigit();
    void marksPaintedInTheirPlaces();
    void cellWithDigitShowsNoMarks();
    void pencilButtonTurnsDigitsIntoMarks();
    void writtenDigitLeavesItsPeersMarks();
    void candidatesFillEveryEmptyCell();
    void deleteClearsAnEmptyCellsMarks();
    void undoAndRedo_data();
    void undoAndRedo();
    void undoButtonsFollowTheHistory();
    void undoOfSolveLeavesTheSolutionUsed();
    void undoOfHintLeavesTheButtonHidden();
    void newGameStartsWithNoHistory();
    void arrowKeys_data();
    void arrowKeys();
    void followedDigitIsLit();
    void cellMenuOffersTheMarks();
    void smallWindowScrollsToTheSecondRow();
};

void PlayTest::cleanup()
{
    expectCleanEnd();
}

void PlayTest::marksToggledWithControlAndDigit()
{
    MessageBoxes boxes;
    auto form = showGame();
    for (int digit : {2, 5, 7})
        typeInto(*form, kFirst, digitKey(digit), Qt::ControlModifier);
    QCOMPARE(cellTextOf(*form, kFirst), QString());
    QCOMPARE(marksOf(*form, kFirst), game::Marks(0b1010010));
    QCOMPARE(cell(*form, kFirst)->accessibleDescription(), QStringLiteral("candidati 2, 5, 7"));
    typeInto(*form, kFirst, Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(cell(*form, kFirst)->accessibleDescription(), QStringLiteral("candidati 2, 7"));
    typeInto(*form, kFirst, Qt::Key_2, Qt::ControlModifier);
    typeInto(*form, kFirst, Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(cell(*form, kFirst)->accessibleDescription(), QStringLiteral("casella da completare"));
    // A given takes no marks and opens no box.
    typeInto(*form, kGivenFour, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(marksOf(*form, kGivenFour), game::Marks(0));
    QCOMPARE(cellTextOf(*form, kGivenFour), QStringLiteral("4"));
    settle();
    QCOMPARE(boxes.seen().size(), 0);
}

void PlayTest::marksPaintedInTheirPlaces()
{
    MessageBoxes boxes;
    auto form = showGame();
    for (int digit : {1, 5, 9})
        typeInto(*form, kFirst, digitKey(digit), Qt::ControlModifier);
    // Away from the cell, so that its cursor draws nothing.
    typeInto(*form, kFirst, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), cell(*form, kNeighbour));
    for (int digit = 1; digit <= 9; ++digit)
        QVERIFY2(inkAt(*cell(*form, kFirst), digit) == (digit % 4 == 1),
                 qPrintable(QString::number(digit)));
    // Grey, never the givens' magenta; the 9, marked last, is the digit followed and stands
    // on the tint.
    const QImage image = cell(*form, kFirst)->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (int digit : {1, 5}) {
        const QRect place = markPlace(*cell(*form, kFirst), digit);
        for (int y = int(place.top() * ratio); y <= int(place.bottom() * ratio); ++y) {
            for (int x = int(place.left() * ratio); x <= int(place.right() * ratio); ++x) {
                const QColor colour = image.pixelColor(x, y);
                QVERIFY(qAbs(colour.red() - colour.blue()) < 8
                        && qAbs(colour.red() - colour.green()) < 8);
            }
        }
    }
    QVERIFY(image.pixelColor(markPlace(*cell(*form, kFirst), 9).topLeft() * ratio)
            == BoardCell::litColour());
}

void PlayTest::cellWithDigitShowsNoMarks()
{
    MessageBoxes boxes;
    auto plain = showGame();
    typeInto(*plain, kFirst, Qt::Key_9);
    typeInto(*plain, kFirst, Qt::Key_Right);
    const QImage expected = cell(*plain, kFirst)->grab().toImage();
    plain.reset();
    auto marked = showGame();
    for (int digit : {1, 3, 7})
        typeInto(*marked, kFirst, digitKey(digit), Qt::ControlModifier);
    typeInto(*marked, kFirst, Qt::Key_9);
    typeInto(*marked, kFirst, Qt::Key_Right);
    QVERIFY(marksOf(*marked, kFirst) != 0); // kept under the digit
    QCOMPARE(cell(*marked, kFirst)->grab().toImage(), expected);
}

void PlayTest::pencilButtonTurnsDigitsIntoMarks()
{
    MessageBoxes boxes;
    auto form = showGame();
    QPushButton *pencil = button(*form, "cmdMatita");
    QCOMPARE(pencil->text(), QStringLiteral("&Matita"));
    QVERIFY(pencil->isCheckable());
    // An access key clicks its button a moment later, as Qt animates the press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(pencil->isChecked());
    focusCell(*form, kFirst);
    typeInto(*form, kFirst, Qt::Key_4);
    typeInto(*form, kFirst, Qt::Key_6);
    QCOMPARE(cellTextOf(*form, kFirst), QString());
    QCOMPARE(marksOf(*form, kFirst), game::Marks(0b101000));
    // A given is still protected.
    press(*form, "cmdMatita");
    QVERIFY(!pencil->isChecked());
    focusCell(*form, kFirst);
    typeInto(*form, kFirst, Qt::Key_4);
    QCOMPARE(cellTextOf(*form, kFirst), QStringLiteral("4"));
    QCOMPARE(boxes.seen().size(), 0);
}

void PlayTest::writtenDigitLeavesItsPeersMarks()
{
    MessageBoxes boxes;
    auto form = showGame();
    const int rowPeer = 8;
    const int columnPeer = 9;
    const int boxPeer = 19;
    const int stranger = 40;
    for (int index : {rowPeer, columnPeer, boxPeer, stranger}) {
        focusCell(*form, index);
        typeInto(*form, index, Qt::Key_9, Qt::ControlModifier);
        typeInto(*form, index, Qt::Key_2, Qt::ControlModifier);
    }
    focusCell(*form, kFirst);
    typeInto(*form, kFirst, Qt::Key_9);
    for (int index : {rowPeer, columnPeer, boxPeer})
        QCOMPARE(cell(*form, index)->accessibleDescription(), QStringLiteral("candidati 2"));
    QCOMPARE(cell(*form, stranger)->accessibleDescription(), QStringLiteral("candidati 2, 9"));
    // One move: one undo gives the digit and the marks back together.
    typeInto(*form, kFirst, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cellTextOf(*form, kFirst), QString());
    QCOMPARE(cell(*form, rowPeer)->accessibleDescription(), QStringLiteral("candidati 2, 9"));
}

void PlayTest::candidatesFillEveryEmptyCell()
{
    MessageBoxes boxes;
    auto form = showGame();
    QCOMPARE(button(*form, "cmdCandidati")->text(), QStringLiteral("&Candidati"));
    press(*form, "cmdCandidati");
    const game::State &state = form->game().state();
    for (int i = 0; i < 81; ++i) {
        const game::Marks expected
            = game::isEmpty(state, i) ? game::allowedDigits(state.board.cells, i) : 0;
        QCOMPARE(marksOf(*form, i), expected);
    }
    // Row 5, column 5 of the magazine's puzzle may hold a 4 or an 8.
    QCOMPARE(cell(*form, 40)->accessibleDescription(), QStringLiteral("candidati 4, 8"));
    QVERIFY(inkAt(*cell(*form, 40), 4));
    QVERIFY(inkAt(*cell(*form, 40), 8));
    QVERIFY(!inkAt(*cell(*form, 40), 5));
    QCOMPARE(boxes.seen().size(), 0);
}

void PlayTest::deleteClearsAnEmptyCellsMarks()
{
    MessageBoxes boxes;
    auto form = showGame();
    typeInto(*form, kFirst, Qt::Key_3, Qt::ControlModifier);
    typeInto(*form, kFirst, Qt::Key_8, Qt::ControlModifier);
    typeInto(*form, kFirst, Qt::Key_Delete);
    QCOMPARE(marksOf(*form, kFirst), game::Marks(0));
    typeInto(*form, kFirst, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(marksOf(*form, kFirst), game::Marks(0b10000100));
}

void PlayTest::undoAndRedo_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<int>("redoKeys"); // 0: Ctrl+Y, 1: Ctrl+Shift+Z
    QTest::newRow("Ctrl+Z, Ctrl+Y") << false << 0;
    QTest::newRow("Ctrl+Z, Ctrl+Shift+Z") << false << 1;
    QTest::newRow("Annulla, Ripeti") << true << 0;
}

void PlayTest::undoAndRedo()
{
    QFETCH(bool, byButton);
    QFETCH(int, redoKeys);
    MessageBoxes boxes;
    auto form = showGame();
    const auto undo = [&] {
        if (byButton)
            press(*form, "cmdAnnulla");
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    };
    const auto redo = [&] {
        if (byButton)
            press(*form, "cmdRipeti");
        else if (redoKeys == 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                            Qt::ControlModifier | Qt::ShiftModifier);
    };
    typeInto(*form, kFirst, Qt::Key_9);
    focusCell(*form, kNeighbour);
    typeInto(*form, kNeighbour, Qt::Key_5, Qt::ControlModifier);
    undo();
    QCOMPARE(marksOf(*form, kNeighbour), game::Marks(0));
    QCOMPARE(cellTextOf(*form, kFirst), QStringLiteral("9"));
    undo();
    QCOMPARE(cellTextOf(*form, kFirst), QString());
    undo(); // nothing left: nothing happens
    QCOMPARE(cellTextOf(*form, kFirst), QString());
    redo();
    QCOMPARE(cellTextOf(*form, kFirst), QStringLiteral("9"));
    redo();
    QCOMPARE(marksOf(*form, kNeighbour), engine::digitBit(5));
    QCOMPARE(boxes.seen().size(), 0);
}

void PlayTest::undoButtonsFollowTheHistory()
{
    MessageBoxes boxes;
    auto form = showGame();
    QPushButton *undo = button(*form, "cmdAnnulla");
    QPushButton *redo = button(*form, "cmdRipeti");
    QCOMPARE(undo->text(), QStringLiteral("Ann&ulla"));
    QCOMPARE(redo->text(), QStringLiteral("Ri&peti"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    typeInto(*form, kFirst, Qt::Key_9);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(cellTextOf(*form, kFirst), QStringLiteral("9"));
    QVERIFY(!redo->isEnabled());
    // A new move after an undo leaves nothing to redo.
    press(*form, "cmdAnnulla");
    focusCell(*form, kFirst);
    typeInto(*form, kFirst, Qt::Key_8);
    QVERIFY(!redo->isEnabled());
}

void PlayTest::undoOfSolveLeavesTheSolutionUsed()
{
    MessageBoxes boxes;
    auto form = showGame();
    press(*form, "cmdProva");
    QCOMPARE(cellTextOf(*form, kFirst), QStringLiteral("9"));
    press(*form, "cmdAnnulla");
    for (int i = 0; i < 81; ++i) {
        QCOMPARE(cellTextOf(*form, i), board::isGiven(board::kGivens, i)
                                           ? QString::number(board::kGivens[std::size_t(i)])
                                           : QString());
    }
    QCOMPARE(int(form->SoluzioneUsata), 1);
    typeSolution(*form);
    press(*form, "cmdVerifica");
    QCOMPARE(boxes.texts(), QStringList({kNotice}));
}

void PlayTest::undoOfHintLeavesTheButtonHidden()
{
    MessageBoxes boxes;
    auto form = showGame();
    press(*form, "cmdAiuto");
    QVERIFY(!button(*form, "cmdAiuto")->isVisible());
    press(*form, "cmdAnnulla");
    for (int i = 0; i < 81; ++i) {
        if (!board::isGiven(board::kGivens, i))
            QCOMPARE(cellTextOf(*form, i), QString());
    }
    QVERIFY(!button(*form, "cmdAiuto")->isVisible());
    QCOMPARE(int(form->Aiuti), 3);
    typeSolution(*form);
    press(*form, "cmdVerifica");
    QCOMPARE(boxes.texts(), QStringList({kVictoAiuto}));
}

void PlayTest::newGameStartsWithNoHistory()
{
    MessageBoxes boxes;
    auto form = showGame();
    typeInto(*form, kFirst, Qt::Key_9);
    QVERIFY(button(*form, "cmdAnnulla")->isEnabled());
    newGame(*form, [](NewGameDialog &dialog) {
        choiceIn(dialog, "magazine")->setChecked(true);
        pressStart(dialog);
    });
    QVERIFY(!button(*form, "cmdAnnulla")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cellTextOf(*form, kFirst), QString());
}

void PlayTest::arrowKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right to the next cell") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("right over a given") << 1 << int(Qt::Key_Right) << 3;
    QTest::newRow("right at the edge stays") << 8 << int(Qt::Key_Right) << 8;
    QTest::newRow("right with only givens beyond stays") << 43 << int(Qt::Key_Right) << 43;
    QTest::newRow("left at the edge stays") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("left over a given") << 3 << int(Qt::Key_Left) << 1;
    QTest::newRow("up at the edge stays") << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("down over a given") << 9 << int(Qt::Key_Down) << 27;
    QTest::newRow("up over two givens") << 37 << int(Qt::Key_Up) << 19;
}

void PlayTest::arrowKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    MessageBoxes boxes;
    auto form = showGame();
    focusCell(*form, from);
    typeInto(*form, from, Qt::Key(key));
    settle();
    QCOMPARE(QApplication::focusWidget(), cell(*form, to));
    QCOMPARE(boxes.seen().size(), 0);
}

void PlayTest::followedDigitIsLit()
{
    MessageBoxes boxes;
    auto form = showGame();
    const QColor tint = BoardCell::litColour();
    // None of the window's colours, and not the givens'.
    for (const QColor &colour : {QColor(255, 255, 128), QColor(192, 192, 255), QColor(0, 255, 255),
                                 QColor(192, 255, 192), QColor(255, 0, 255), QColor(Qt::white)})
        QVERIFY(tint != colour);
    for (int i = 0; i < 81; ++i)
        QVERIFY2(!lit(*form, i), "lit at start-up");
    typeInto(*form, kFirst, Qt::Key_9);
    const game::State &state = form->game().state();
    for (int i = 0; i < 81; ++i)
        QCOMPARE(lit(*form, i), game::digitAt(state, i) == 9);
    // An empty cell keeps the last digit lit; a cell with a digit lights its own.
    typeInto(*form, kFirst, Qt::Key_Right);
    QVERIFY(lit(*form, kFirst));
    focusCell(*form, 16); // a given 9: the focus guard sends the focus back to the first empty cell
    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(lit(*form, 16));
    focusCell(*form, 10); // a given 1
    for (int i = 0; i < 81; ++i)
        QCOMPARE(lit(*form, i), game::digitAt(state, i) == 1);
    // A mark lights its digit too.
    focusCell(*form, kNeighbour);
    typeInto(*form, kNeighbour, Qt::Key_7, Qt::ControlModifier);
    QVERIFY(lit(*form, 0) == false);
    QVERIFY(lit(*form, 6 * 9 + 4)); // the given 7 of row 7
}

void PlayTest::cellMenuOffersTheMarks()
{
    MessageBoxes boxes;
    auto form = showGame();
    QStringList offered;
    bool picked = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (!action->menu())
                continue;
            for (QAction *mark : action->menu()->actions()) {
                offered << mark->text() + (mark->isChecked() ? QStringLiteral("*") : QString());
                if (mark->text() == QStringLiteral("6")) {
                    mark->trigger();
                    picked = true;
                }
            }
        }
        menu->close();
    });
    typeInto(*form, kFirst, Qt::Key_3, Qt::ControlModifier);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            cell(*form, kFirst)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(cell(*form, kFirst), &event);
    QVERIFY(picked);
    QCOMPARE(offered, QStringList({"1", "2", "3*", "4", "5", "6", "7", "8", "9"}));
    QCOMPARE(marksOf(*form, kFirst), game::Marks(engine::digitBit(3) | engine::digitBit(6)));
}

void PlayTest::smallWindowScrollsToTheSecondRow()
{
    MessageBoxes boxes;
    auto form = showGame();
    const QRect designed = button(*form, "cmdRipeti")->geometry();
    const auto bars = [&form] {
        QList<QScrollBar *> shown;
        for (QScrollBar *bar : form->findChildren<QScrollBar *>()) {
            if (bar->isVisible())
                shown << bar;
        }
        return shown;
    };
    QVERIFY(bars().isEmpty());
    const QSize full = form->size();
    form->resize(400, 300);
    QTRY_COMPARE(bars().size(), 2);
    // The second row stands at the bottom left: the vertical bar at its end reaches it.
    for (QScrollBar *bar : bars()) {
        if (bar->orientation() == Qt::Vertical)
            bar->setValue(bar->maximum());
    }
    const QRect reached = button(*form, "cmdRipeti")->geometry();
    QVERIFY2(form->rect().contains(reached), "the second row's last button is within reach");
    QVERIFY(!bars().at(0)->geometry().intersects(reached)
            && !bars().at(1)->geometry().intersects(reached));
    // Back to its size, the window shows every control where it was designed.
    form->resize(full);
    QTRY_VERIFY(bars().isEmpty());
    QCOMPARE(button(*form, "cmdRipeti")->geometry(), designed);
}

QTEST_MAIN(PlayTest)
#include "play_test.moc"
