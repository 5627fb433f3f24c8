// The layer over Qt: conversions, palette, random source, fonts, message boxes and cell events.
#include "support/boxes.h"
#include "toolkit/cellevents.h"
#include "toolkit/fonts.h"
#include "toolkit/keyascii.h"
#include "toolkit/messagebox.h"
#include "toolkit/palette.h"
#include "toolkit/random.h"
#include "toolkit/text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

using toolkit::MessageStyle;

namespace {

// A window of three cells and a button, the cells served by one adapter.
struct CellWindow
{
    QWidget window;
    QLineEdit *cells[3];
    QPushButton *button;
    toolkit::CellEvents *events;

    CellWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        events = new toolkit::CellEvents(&window);
        for (int i = 0; i < 3; ++i) {
            cells[i] = new QLineEdit(&window);
            layout->addWidget(cells[i]);
            events->addCell(cells[i], i);
        }
        button = new QPushButton(QStringLiteral("OK"), &window);
        layout->addWidget(button);
        cells[0]->setFocus();
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the test window did not become active");
        settle();
    }
};

QList<int> indexes(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &arguments : spy)
        result << arguments.at(0).toInt();
    return result;
}

} // namespace

class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void conversions_data();
    void conversions();
    void cellValue_data();
    void cellValue();
    void lineBreaksShowAsNewLines();
    void paletteColours();
    void randomSourceIsUniformAndNeverSeeded();
    void fontFamilyHasMetricStandIn();

    void messageBox_data();
    void messageBox();

    void keyAscii_data();
    void keyAscii();
    void keyPressCanDiscardAKey();
    void editingKeysRaiseNoKeyPressAndWork_data();
    void editingKeysRaiseNoKeyPressAndWork();

    void programWriteRaisesOneChange();
    void writeInsideChangeReentersIt();
    void focusFromAnotherControlRaisesGotFocus();
    void messageBoxClosingRaisesNoFocusEvent();
    void windowReactivationRaisesNoFocusEvent();
    void mouseClickRaisesClickAfterFocus();
};

void ToolkitTest::init()
{
    guardAgainstUnexpectedBoxes();
}

void ToolkitTest::cleanup()
{
    expectCleanEnd();
}

void ToolkitTest::conversions_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("inCell");
    QTest::addColumn<QString>("inMessage");
    QTest::newRow("digit") << 7 << "7"
                           << " 7";
    QTest::newRow("zero") << 0 << "0"
                          << " 0";
    QTest::newRow("two digits") << 81 << "81"
                                << " 81";
    QTest::newRow("negative takes its sign place") << -1 << "-1"
                                                   << "-1";
}

void ToolkitTest::conversions()
{
    QFETCH(int, number);
    QFETCH(QString, inCell);
    QFETCH(QString, inMessage);
    QCOMPARE(toolkit::cellText(number), inCell);
    QCOMPARE(toolkit::messageNumber(number), inMessage);
}

void ToolkitTest::cellValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("nine") << "9" << 9;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blank") << " " << 0;
    QTest::newRow("letter") << "a" << 0;
    QTest::newRow("two digits") << "12" << 0;
    QTest::newRow("arabic-indic three") << QString(QChar(0x0663)) << 0;
    QTest::newRow("fullwidth five") << QString(QChar(0xFF15)) << 0;
}

void ToolkitTest::cellValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(toolkit::cellValue(text), value);
}

void ToolkitTest::lineBreaksShowAsNewLines()
{
    const QString record
        = toolkit::joinLines({QStringLiteral("a "), QString(), QStringLiteral(" b")});
    QCOMPARE(record, QStringLiteral("a \r\r b"));
    QCOMPARE(toolkit::displayText(record), QStringLiteral("a \n\n b"));
}

void ToolkitTest::paletteColours()
{
    QCOMPARE(toolkit::paletteColour(toolkit::kLightMagenta), QColor(255, 0, 255));
    QCOMPARE(toolkit::paletteColour(0), QColor(0, 0, 0));
    QCOMPARE(toolkit::paletteColour(7), QColor(192, 192, 192));
    QCOMPARE(toolkit::paletteColour(15), QColor(255, 255, 255));
    QCOMPARE(toolkit::paletteColour(16), QColor(0, 0, 0));
}

void ToolkitTest::randomSourceIsUniformAndNeverSeeded()
{
    toolkit::RandomSource first;
    toolkit::RandomSource second;
    // The standard engine's first output with its default seed is 3499211612.
    QCOMPARE(first.next(), 3499211612.0 / 4294967296.0);
    second.next();
    std::array<int, 81> hits {};
    for (int draw = 0; draw < 81000; ++draw) {
        const double value = first.next();
        QCOMPARE(value, second.next());
        QVERIFY(value >= 0.0 && value < 1.0);
        ++hits[std::size_t(value * 81)];
    }
    for (int count : hits)
        QVERIFY2(count > 800 && count < 1200, qPrintable(QString::number(count)));
    QCOMPARE(&toolkit::randomSource(), &toolkit::randomSource());
}

void ToolkitTest::fontFamilyHasMetricStandIn()
{
    // The classic family where the system has it, else the stand-in of like metrics, asked by
    // name so that fontconfig never answers with a wider face.
    const bool classic
        = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive);
    const QString expected
        = classic ? QStringLiteral("MS Sans Serif") : QStringLiteral("Liberation Sans");
    const QFont font = toolkit::font(14, true);
    QCOMPARE(font.family(), expected);
    QCOMPARE(font.pointSizeF(), 14.0);
    QVERIFY(font.bold());
    QCOMPARE(QFontInfo(font).family(), expected);
}

void ToolkitTest::messageBox_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("0, no title: the application's") << 0 << "" << QMessageBox::NoIcon << "Sudoku";
    QTest::newRow("16 critical") << 16 << " T" << QMessageBox::Critical << " T";
    QTest::newRow("48 exclamation") << 48 << "T" << QMessageBox::Warning << "T";
    QTest::newRow("64 information") << 64 << "T " << QMessageBox::Information << "T ";
}

void ToolkitTest::messageBox()
{
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, shownTitle);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    MessageBoxes boxes;
    // Markup would be read as rich text if the box were left to guess.
    toolkit::showMessage(&window,
                         {QStringLiteral(" <b>one</b> \r two "), MessageStyle(style), title});
    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox &seen = boxes.seen().front();
    QCOMPARE(seen.title, shownTitle);
    QCOMPARE(seen.text, QStringLiteral(" <b>one</b> \n two "));
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.okOnly);
    QVERIFY(seen.applicationModal);
    QCOMPARE(seen.parent, &window);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

void ToolkitTest::keyAscii_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: no KeyPress at all
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("digit 1") << int(Qt::Key_1) << none << "1" << 49;
    QTest::newRow("digit 9") << int(Qt::Key_9) << none << "9" << 57;
    QTest::newRow("digit 0") << int(Qt::Key_0) << none << "0" << 48;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "5"
                              << 53;
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << 97;
    QTest::newRow("shifted letter")
        << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A" << 65;
    QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << 32;
    QTest::newRow("accented") << int(Qt::Key_Egrave) << none << "è" << 232;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("backspace, test form") << int(Qt::Key_Backspace) << none << "" << 8;
    QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << 13;
    QTest::newRow("enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                           << "\r" << 13;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << 27;
    QTest::newRow("ctrl+v, real X")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x16" << 22;
    QTest::newRow("ctrl+v, test form")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "v" << 22;
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << ""
                            << 1;
    QTest::newRow("alt+v is an access key")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::AltModifier) << "v" << -1;
    QTest::newRow("delete, real X") << int(Qt::Key_Delete) << none << "\x7f" << -1;
    QTest::newRow("delete, test form") << int(Qt::Key_Delete) << none << "" << -1;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << -1;
    QTest::newRow("shift+tab, test form")
        << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "\x0b" << -1;
    QTest::newRow("shift+tab, real X")
        << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << -1;
    QTest::newRow("left") << int(Qt::Key_Left) << none << "" << -1;
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << -1;
    QTest::newRow("end") << int(Qt::Key_End) << none << "" << -1;
    QTest::newRow("f2") << int(Qt::Key_F2) << none << "" << -1;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << "" << -1;
}

void ToolkitTest::keyAscii()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(toolkit::keyAscii(key, modifiers, text).value_or(-1), code);
}

void ToolkitTest::keyPressCanDiscardAKey()
{
    CellWindow w;
    QList<int> codes;
    QObject::connect(w.events, &toolkit::CellEvents::keyPress, w.events,
                     [&codes](int index, int &keyAscii) {
                         codes << index << keyAscii;
                         if (keyAscii == '0')
                             keyAscii = 0;
                     });
    QTest::keyClick(w.cells[0], Qt::Key_0);
    QCOMPARE(w.cells[0]->text(), QString());
    QTest::keyClick(w.cells[0], Qt::Key_4);
    QCOMPARE(w.cells[0]->text(), QStringLiteral("4"));
    QCOMPARE(codes, QList<int>({0, '0', 0, '4'}));
}

void ToolkitTest::editingKeysRaiseNoKeyPressAndWork_data()
{
    QTest::addColumn<QString>("deleteText");
    QTest::addColumn<QString>("backtabText");
    QTest::newRow("test forms") << ""
                                << "\x0b";
    QTest::newRow("real X forms") << "\x7f"
                                  << "";
}

void ToolkitTest::editingKeysRaiseNoKeyPressAndWork()
{
    QFETCH(QString, deleteText);
    QFETCH(QString, backtabText);
    CellWindow w;
    int keys = 0;
    QObject::connect(w.events, &toolkit::CellEvents::keyPress, w.events,
                     [&keys](int, int &) { ++keys; });
    w.cells[0]->setText(QStringLiteral("12"));
    QTest::keyClick(w.cells[0], Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, w.cells[0], Qt::Key_Delete, deleteText, Qt::NoModifier);
    QCOMPARE(w.cells[0]->text(), QStringLiteral("2"));
    QTest::keyClick(w.cells[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cells[1]);
    QTest::sendKeyEvent(QTest::Click, w.cells[1], Qt::Key_Backtab, backtabText, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.cells[0]);
    QCOMPARE(keys, 0);
}

void ToolkitTest::programWriteRaisesOneChange()
{
    CellWindow w;
    QSignalSpy changes(w.events, &toolkit::CellEvents::change);
    w.cells[1]->setText(QStringLiteral("5"));
    QCOMPARE(indexes(changes), QList<int>({1}));
    w.cells[1]->setText(QStringLiteral("5"));
    QCOMPARE(changes.size(), 1);
    QTest::keyClick(w.cells[0], Qt::Key_3);
    QCOMPARE(indexes(changes), QList<int>({1, 0}));
}

void ToolkitTest::writeInsideChangeReentersIt()
{
    CellWindow w;
    QStringList seen;
    QObject::connect(w.events, &toolkit::CellEvents::change, w.events, [&](int index) {
        seen << w.cells[index]->text();
        if (w.cells[index]->text() != QStringLiteral("9"))
            w.cells[index]->setText(QStringLiteral("9"));
        seen << QStringLiteral("back");
    });
    w.cells[2]->setText(QStringLiteral("1"));
    // The inner write ran to its end inside the outer one.
    QCOMPARE(seen, QStringList({"1", "9", "back", "back"}));
    QCOMPARE(w.cells[2]->text(), QStringLiteral("9"));
}

void ToolkitTest::focusFromAnotherControlRaisesGotFocus()
{
    CellWindow w;
    QSignalSpy focus(w.events, &toolkit::CellEvents::gotFocus);
    QTest::keyClick(w.cells[0], Qt::Key_Tab);
    QCOMPARE(focus.size(), 0); // answered from the event loop, not inside Qt's focus change
    settle();
    QCOMPARE(indexes(focus), QList<int>({1}));
    w.button->setFocus();
    w.cells[2]->setFocus();
    w.cells[0]->setFocus();
    settle();
    QCOMPARE(indexes(focus), QList<int>({1, 0})); // cell 2 had lost the focus before its turn
}

void ToolkitTest::messageBoxClosingRaisesNoFocusEvent()
{
    CellWindow w;
    MessageBoxes boxes;
    QSignalSpy focus(w.events, &toolkit::CellEvents::gotFocus);
    w.cells[1]->setFocus();
    settle();
    QCOMPARE(indexes(focus), QList<int>({1}));
    toolkit::showMessage(w.cells[1], {QStringLiteral("x"), MessageStyle::Plain, {}});
    QCOMPARE(boxes.seen().size(), 1);
    settle();
    QCOMPARE(QApplication::focusWidget(), w.cells[1]);
    QCOMPARE(indexes(focus), QList<int>({1}));
}

void ToolkitTest::windowReactivationRaisesNoFocusEvent()
{
    CellWindow w;
    QSignalSpy focus(w.events, &toolkit::CellEvents::gotFocus);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    settle();
    QCOMPARE(QApplication::focusWidget(), w.cells[0]);
    QCOMPARE(focus.size(), 0);
}

void ToolkitTest::mouseClickRaisesClickAfterFocus()
{
    CellWindow w;
    QStringList events;
    QObject::connect(w.events, &toolkit::CellEvents::gotFocus, w.events,
                     [&events](int index) { events << QStringLiteral("focus %1").arg(index); });
    QObject::connect(w.events, &toolkit::CellEvents::click, w.events,
                     [&events](int index) { events << QStringLiteral("click %1").arg(index); });
    QTest::mouseClick(w.cells[2], Qt::LeftButton);
    QTest::mouseClick(w.cells[2], Qt::LeftButton);
    settle();
    QCOMPARE(events, QStringList({"focus 2", "click 2", "click 2"}));
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
