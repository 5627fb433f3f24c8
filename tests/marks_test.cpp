// Pencil marks on the real window: by key, by the pencil button and by the cell's menu, painted
// small and grey where they belong, none under a digit, taken out of the peers by a digit,
// filled by Candidati, cleared by Delete.
#include "support/boxes.h"
#include "support/play.h"

#include <QMenu>
#include <QTimer>

class MarksTest : public QObject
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
    void cellMenuOffersTheMarks();
};

void MarksTest::cleanup()
{
    expectCleanEnd();
}

void MarksTest::marksToggledWithControlAndDigit()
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

void MarksTest::marksPaintedInTheirPlaces()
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

void MarksTest::cellWithDigitShowsNoMarks()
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

void MarksTest::pencilButtonTurnsDigitsIntoMarks()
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

void MarksTest::writtenDigitLeavesItsPeersMarks()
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

void MarksTest::candidatesFillEveryEmptyCell()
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

void MarksTest::deleteClearsAnEmptyCellsMarks()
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

void MarksTest::cellMenuOffersTheMarks()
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

QTEST_MAIN(MarksTest)
#include "marks_test.moc"
