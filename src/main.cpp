// The Sudoku game: one window, shown maximised.
#include "toolkit/message.h"
#include "window/Form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(toolkit::kApplicationTitle));
    // Ties the window to its desktop entry and icon in the desktop's menus and task bars.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Sudoku"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.example.Sudoku.svg")));
    Form1 window;
    window.showMaximized();
    return QApplication::exec();
}
