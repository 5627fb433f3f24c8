// The new-game dialog from the keyboard and its text field: access keys that act in the order
// they are typed, a refused character named and pointed at, a paste too long for any puzzle.
#include "support/boxes.h"
#include "support/game.h"
#include "support/magazine.h"
#include "support/newgame.h"

#include <QAccessible>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kEntered = QStringLiteral("Sudoku inserito dal giocatore");

} // namespace

class DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { expectCleanEnd(); }

    void accessKeysActInOrder_data();
    void accessKeysActInOrder();
    void refusedCharacter_data();
    void refusedCharacter();
    void longPasteIsRefusedAtOnce();
};

void DialogTest::accessKeysActInOrder_data()
{
    QTest::addColumn<int>("key"); // the access key, typed with Alt
    QTest::addColumn<QString>("caption");
    QTest::newRow("Alt+M, Medio") << int(Qt::Key_M) << "Sudoku Medio N°[1-9][0-9]*";
    QTest::newRow("Alt+F, Facile") << int(Qt::Key_F) << "Sudoku Facile N°[1-9][0-9]*";
    QTest::newRow("Alt+V, the magazine's")
        << int(Qt::Key_V) << QRegularExpression::escape(kMagazineCaption);
    // The numbered puzzle starts from the one on the board: playing it again is Alt+N, Enter.
    QTest::newRow("Alt+N, the same puzzle again") << int(Qt::Key_N) << "Sudoku Difficile N°4127";
    QTest::newRow("Alt+E, into the field") << int(Qt::Key_E) << kEntered;
}

// A choice's access key, then Enter 50 ms later, before the button's press has been shown: Enter
// starts the choice the key made, not the one before it.
void DialogTest::accessKeysActInOrder()
{
    QFETCH(int, key);
    QFETCH(QString, caption);
    MessageBoxes boxes;
    auto form = showGame();
    newNumberedGame(*form, 2, 4127);
    QString focused;
    newGame(*form, [&](NewGameDialog &dialog) {
        // Keys reach the dialog once it is the active window, as on a desktop.
        dialog.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QTest::keyClick(dialog.focusWidget(), Qt::Key(key), Qt::AltModifier);
        focused = dialog.focusWidget()->objectName();
        if (key == Qt::Key_E)
            QTest::keyClicks(dialog.focusWidget(), QString::fromLatin1(kMagazinePuzzle));
        QTest::qWait(50);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!dialog.checking());
        if (dialog.isVisible()) // refused: the caption below tells
            pressCancel(dialog);
    });
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(caption))
                 .match(::caption(*form))
                 .hasMatch(),
             qPrintable(::caption(*form)));
    if (key == Qt::Key_E) {
        QCOMPARE(focused, QStringLiteral("entry"));
        QCOMPARE(givensOf(*form), QString::fromLatin1(kMagazinePuzzle));
    }
    QVERIFY(boxes.seen().isEmpty());
}

void DialogTest::refusedCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at"); // where the refused character stands in the text
    QTest::addColumn<QString>("named"); // as the refusal names it
    const QString magazine = QString::fromLatin1(kMagazinePuzzle);
    const auto with = [&magazine](int at, const QString &character) {
        return magazine.left(at) + character + magazine.mid(at);
    };
    QTest::newRow("a letter") << with(15, QStringLiteral("x")) << 15 << "«x»";
    QTest::newRow("on the third line") << magazine.left(9) + u'\n' + magazine.mid(9, 9) + u'\n'
                                              + magazine.mid(18, 4) + u'?' + magazine.mid(22)
                                       << 24 << "«?»";
    QTest::newRow("a right-to-left mark")
        << with(3, QString(QChar(0x200F))) << 3 << "il carattere U+200F";
    QTest::newRow("a NUL") << with(40, QString(QChar(0))) << 40 << "il carattere U+0000";
    QTest::newRow("an escape") << with(0, QStringLiteral("\x1b")) << 0 << "il carattere U+001B";
    QTest::newRow("a zero-width space")
        << with(7, QString(QChar(0x200B))) << 7 << "il carattere U+200B";
    QTest::newRow("a combining accent")
        << with(7, QString(QChar(0x301))) << 7 << "il carattere U+0301";
    QTest::newRow("after a character of two UTF-16 units")
        << with(5, QStringLiteral("🙂")) << 5 << "«🙂»";
}

// A refused character is named so that it can be read, by its code when it cannot be seen; the
// refusal reaches a screen reader whole; the cursor stands on the character, selected; the next
// edit takes the refusal away.
void DialogTest::refusedCharacter()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(QString, named);
    MessageBoxes boxes;
    auto form = showGame();
    newGame(*form, [&](NewGameDialog &dialog) {
        QPlainTextEdit *entry = entryIn(dialog);
        entry->setPlainText(text);
        pressStart(dialog);
        const QString refusal = refusalIn(dialog);
        QVERIFY2(refusal.contains(QStringLiteral(" del testo: ") + named + u' '),
                 qPrintable(refusal));
        QVERIFY(refusal.endsWith(QStringLiteral("per una casella vuota.")));
        for (const char32_t c : refusal.toUcs4())
            QVERIFY2(QChar::isPrint(c) && (c == u' ' || !QChar::isSpace(c)), qPrintable(refusal));
        QCOMPARE(entry->accessibleDescription(), refusal);
        QCOMPARE(QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Description),
                 refusal);
        QCOMPARE(QApplication::focusWidget(), entry);
        QCOMPARE(entry->textCursor().selectionStart(), at);
        QCOMPARE(entry->textCursor().selectedText(),
                 text.mid(at, text[at].isHighSurrogate() ? 2 : 1));
        QTest::keyClick(entry, Qt::Key_5);
        QCOMPARE(refusalIn(dialog), QString());
        QCOMPARE(entry->accessibleDescription(),
                 QStringLiteral("Una riga di 81 caselle o il disegno della griglia: cifre da 1 a "
                                "9, punto o 0 per le caselle vuote."));
        pressCancel(dialog);
    });
    QCOMPARE(caption(*form), kMagazineCaption);
}

// A paste longer than any puzzle is refused at once and the field stays as it was; one that fits
// is taken.
void DialogTest::longPasteIsRefusedAtOnce()
{
    MessageBoxes boxes;
    auto form = showGame();
    newGame(*form, [&](NewGameDialog &dialog) {
        QPlainTextEdit *entry = entryIn(dialog);
        entry->setFocus();
        QTest::keyClicks(entry, QStringLiteral("12"));
        QApplication::clipboard()->setText(QString(64 * 1024 - 1, u'.'));
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry->toPlainText(), QStringLiteral("12"));
        QCOMPARE(refusalIn(dialog),
                 QStringLiteral("Testo troppo lungo per un rompicapo: il campo ne tiene al "
                                "massimo 65536 caratteri, e resta com'era."));
        QCOMPARE(entry->accessibleDescription(), refusalIn(dialog));
        // With one character selected, the same paste replaces it and fits exactly.
        QTest::keyClick(entry, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry->toPlainText().size(), 64 * 1024);
        QCOMPARE(refusalIn(dialog), QString());
        QTest::keyClick(entry, Qt::Key_1);
        QCOMPARE(entry->toPlainText().size(), 64 * 1024);
        QVERIFY(!refusalIn(dialog).isEmpty());
        pressCancel(dialog);
    });
    QCOMPARE(caption(*form), kMagazineCaption);
}

QTEST_MAIN(DialogTest)
#include "dialog_test.moc"
