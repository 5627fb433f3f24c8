// The floor the game's start-up is measured against: the same widget population in plain Qt, with
// the same captions and font sizes (a frame, nine rectangles, 81 one-character line edits in 14 pt
// bold, six buttons, a hidden label) at the same places, shown maximised, and nothing else.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

QFont sized(const QWidget &window, qreal pointSize, bool bold)
{
    QFont font = window.font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.resize(791, 573);

    auto *frame = new QGroupBox(&window);
    frame->setFont(sized(window, 9.75, true));
    frame->setTitle(QString(26, u' ') + QStringLiteral("Sudoku N°3  tratto dal N°1 della Rivista"));
    frame->setGeometry(0, 4, 521, 481);
    for (int b = 0; b < 9; ++b) {
        auto *rectangle = new QFrame(frame);
        rectangle->setFrameShape(QFrame::Box);
        rectangle->setGeometry(8 + 168 * (b % 3), 16 + 152 * (b / 3), 165, 149);
    }
    const std::array<int, 9> lefts = {12, 64, 116, 180, 232, 284, 348, 400, 452};
    const std::array<int, 9> tops = {20, 68, 116, 172, 220, 268, 324, 372, 420};
    const QFont cellFont = sized(window, 14, true);
    for (int i = 0; i < 81; ++i) {
        auto *cell = new QLineEdit(frame);
        cell->setGeometry(lefts[std::size_t(i % 9)], tops[std::size_t(i / 9)], 49, 45);
        cell->setMaxLength(1);
        cell->setFont(cellFont);
    }
    struct Button
    {
        const char *caption;
        int left;
        int width;
        qreal pointSize;
    };
    const Button buttons[] = {
        {"&Info", 28, 57, 12},       {"&Verifica", 88, 73, 12},
        {"&Risolvi", 164, 73, 9.75}, {"&Torna Situazione Iniziale", 240, 129, 9.75},
        {"&Regole", 372, 73, 9.75},  {"&Aiutami", 448, 61, 9.75},
    };
    for (const Button &entry : buttons) {
        auto *button = new QPushButton(&window);
        button->setFont(sized(window, entry.pointSize, true));
        button->setText(QString::fromLatin1(entry.caption));
        button->setGeometry(entry.left, 500, entry.width, 41);
    }
    auto *label = new QLabel(&window);
    label->setFont(sized(window, 12, false));
    label->setGeometry(528, 40, 261, 341);
    label->hide();

    window.showMaximized();
    return QApplication::exec();
}
