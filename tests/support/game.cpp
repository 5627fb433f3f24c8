// A game window for a test: built, shown, active, and its controls found by name.
#include "support/game.h"

#include "support/boxes.h"

#include <QApplication>
#include <QTest>

std::unique_ptr<Form1> showGame()
{
    auto form = std::make_unique<Form1>();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the game window did not become active");
    settle();
    return form;
}

QLineEdit *cell(const QWidget &form, int index)
{
    return form.findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(index));
}

QPushButton *button(const QWidget &form, const char *name)
{
    return form.findChild<QPushButton *>(QString::fromLatin1(name));
}
