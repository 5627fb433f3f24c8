// The window as the desktop sees it: what a screen reader reads, the access keys of the captions,
// and the picture at twice the pixel density.
#include "support/boxes.h"
#include "support/game.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

QString accessibleText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QStringLiteral("<no interface>");
}

void pressAccessKey(QWidget *focus, Qt::Key key)
{
    QTest::keyClick(focus, key, Qt::AltModifier);
}

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void windowReadsAsAWindow();
    void cellNames_data();
    void cellNames();
    void cellNamesAreAllDifferent();
    void buttonNamesAreCaptionsWithoutAccessKeyMarker();
    void accessKeys_data();
    void accessKeys();
    void sharedAccessKeyMovesFocusBetweenItsButtons();
    void sharpAtTwicePixelDensity();
};

void DesktopTest::cleanup()
{
    expectCleanEnd();
}

void DesktopTest::windowReadsAsAWindow()
{
    Form1 form;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), form.windowTitle());
    QVERIFY(window->childCount() > 0);
}

void DesktopTest::cellNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("first") << 0 << "Casella 1, riga 1, colonna 1"
                           << "casella da completare";
    QTest::newRow("given 4") << 2 << "Casella 3, riga 1, colonna 3"
                             << "numero dato";
    QTest::newRow("second row") << 11 << "Casella 12, riga 2, colonna 3"
                                << "casella da completare";
    QTest::newRow("centre") << 40 << "Casella 41, riga 5, colonna 5"
                            << "casella da completare";
    QTest::newRow("last given") << 78 << "Casella 79, riga 9, colonna 7"
                                << "numero dato";
    QTest::newRow("last") << 80 << "Casella 81, riga 9, colonna 9"
                          << "casella da completare";
}

void DesktopTest::cellNames()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Form1 form;
    QCOMPARE(accessibleText(cell(form, index), QAccessible::Name), name);
    QCOMPARE(accessibleText(cell(form, index), QAccessible::Description), description);
}

void DesktopTest::cellNamesAreAllDifferent()
{
    Form1 form;
    QSet<QString> names;
    int givens = 0;
    for (int i = 0; i < 81; ++i) {
        names.insert(accessibleText(cell(form, i), QAccessible::Name));
        givens += accessibleText(cell(form, i), QAccessible::Description)
                          == QStringLiteral("numero dato")
                      ? 1
                      : 0;
    }
    QCOMPARE(names.size(), 81);
    QCOMPARE(givens, 36);
}

void DesktopTest::buttonNamesAreCaptionsWithoutAccessKeyMarker()
{
    MessageBoxes boxes;
    auto form = showGame();
    const QList<std::pair<const char *, QString>> names = {
        {"cmDInfo", "Info"},     {"cmdVerifica", "Verifica"},
        {"cmdProva", "Risolvi"}, {"cmdInizio", "Torna Situazione Iniziale"},
        {"cmdRegole", "Regole"}, {"cmdAiuto", "Aiutami"},
    };
    for (const auto &[name, accessible] : names) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button(*form, name));
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), accessible);
    }
    press(*form, "cmdRegole");
    QCOMPARE(accessibleText(button(*form, "cmdRegole"), QAccessible::Name),
             QStringLiteral("Cancella Regole"));
    QAccessibleInterface *rules
        = QAccessible::queryAccessibleInterface(form->findChild<QLabel *>("lblRegole"));
    QCOMPARE(rules->role(), QAccessible::StaticText);
    QVERIFY(rules->text(QAccessible::Name).startsWith(QStringLiteral("  R E G O L A")));
}

void DesktopTest::accessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box"); // the box the key's command shows, if any
    QTest::newRow("Alt+V verifies") << int(Qt::Key_V) << "Completare le caselle vuote!";
    QTest::newRow("Alt+I informs") << int(Qt::Key_I) << " Rompicapo tratto dal N° 1  ";
    QTest::newRow("Alt+A hints") << int(Qt::Key_A) << "";
    QTest::newRow("Alt+T resets") << int(Qt::Key_T) << "";
}

void DesktopTest::accessKeys()
{
    QFETCH(int, key);
    QFETCH(QString, box);
    MessageBoxes boxes;
    auto form = showGame();
    QTest::keyClick(cell(*form, 0), Qt::Key_9);
    pressAccessKey(cell(*form, 0), Qt::Key(key));
    if (!box.isEmpty()) {
        QTRY_COMPARE(boxes.seen().size(), 1);
        QVERIFY(boxes.seen().front().text.startsWith(box));
    } else if (key == Qt::Key_A) {
        QTRY_VERIFY(!button(*form, "cmdAiuto")->isVisible());
        QCOMPARE(form->Aiuti, 3);
    } else {
        QTRY_COMPARE(cellTextOf(*form, 0), QString());
    }
    settle();
}

// "&Risolvi" and "&Regole" share R: Qt takes an ambiguous access key as a request to move the
// focus, from one of its buttons to the next, pressing neither.
void DesktopTest::sharedAccessKeyMovesFocusBetweenItsButtons()
{
    MessageBoxes boxes;
    auto form = showGame();
    pressAccessKey(cell(*form, 0), Qt::Key_R);
    QTRY_COMPARE(QApplication::focusWidget(), button(*form, "cmdProva"));
    pressAccessKey(QApplication::focusWidget(), Qt::Key_R);
    QTRY_COMPARE(QApplication::focusWidget(), button(*form, "cmdRegole"));
    pressAccessKey(QApplication::focusWidget(), Qt::Key_R);
    QTRY_COMPARE(QApplication::focusWidget(), button(*form, "cmdProva"));
    QTest::qWait(250); // longer than a button's animated click
    QCOMPARE(form->SoluzioneUsata, 0);
    QVERIFY(!form->findChild<QLabel *>("lblRegole")->isVisible());
    QCOMPARE(boxes.seen().size(), 0);
}

void DesktopTest::sharpAtTwicePixelDensity()
{
    auto form = showGame();
    form->resize(791, 573);
    const QPixmap picture = form->grab();
    QCOMPARE(picture.devicePixelRatio(), qreal(2));
    QCOMPARE(picture.size(), QSize(2 * 791, 2 * 573));
    // The layout stays in logical pixels.
    QCOMPARE(cell(*form, 80)->geometry(), QRect(452, 420, 49, 45));
    // A given digit is drawn at full density: magenta fills more device pixels than it would at 1x.
    const QImage image = cell(*form, 2)->grab().toImage();
    QCOMPARE(image.size(), QSize(98, 90));
    int magenta = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            magenta += image.pixelColor(x, y) == QColor(255, 0, 255) ? 1 : 0;
    QVERIFY2(magenta > 100, qPrintable(QString::number(magenta)));
}

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
