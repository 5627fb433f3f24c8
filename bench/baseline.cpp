// The floor the game's start-up is measured against: the same widget population in plain Qt
// (a frame, nine rectangles, 81 one-character line edits in 14 pt bold, six buttons, a hidden
// label) at the same places, shown maximised, and nothing else.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.resize(791, 573);

    auto *frame = new QGroupBox(QStringLiteral("Frame"), &window);
    frame->setGeometry(0, 4, 521, 481);
    for (int b = 0; b < 9; ++b) {
        auto *rectangle = new QFrame(frame);
        rectangle->setFrameShape(QFrame::Box);
        rectangle->setGeometry(8 + 168 * (b % 3), 16 + 152 * (b / 3), 165, 149);
    }
    const std::array<int, 9> lefts = {12, 64, 116, 180, 232, 284, 348, 400, 452};
    const std::array<int, 9> tops = {20, 68, 116, 172, 220, 268, 324, 372, 420};
    QFont cellFont = window.font();
    cellFont.setPointSize(14);
    cellFont.setBold(true);
    for (int i = 0; i < 81; ++i) {
        auto *cell = new QLineEdit(frame);
        cell->setGeometry(lefts[std::size_t(i % 9)], tops[std::size_t(i / 9)], 49, 45);
        cell->setMaxLength(1);
        cell->setFont(cellFont);
    }
    const std::array<int, 6> buttonLefts = {28, 88, 164, 240, 372, 448};
    const std::array<int, 6> buttonWidths = {57, 73, 73, 129, 73, 61};
    for (std::size_t b = 0; b < buttonLefts.size(); ++b) {
        auto *button = new QPushButton(QStringLiteral("Button"), &window);
        button->setGeometry(buttonLefts[b], 500, buttonWidths[b], 41);
    }
    auto *label = new QLabel(&window);
    label->setGeometry(528, 40, 261, 341);
    label->hide();

    window.showMaximized();
    return QApplication::exec();
}
