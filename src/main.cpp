// The Sudoku game: one window, shown maximised.
#include "toolkit/message.h"
#include "window/Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(toolkit::kApplicationTitle));
    Form1 window;
    window.showMaximized();
    return QApplication::exec();
}
