// Working the board: pencil marks, undo and redo, the arrow keys, and the digit being followed.
#include "window/Form1.h"

#include "toolkit/commandbutton.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "window/layout.h"
#include "window/texts.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace {

const QColor kButtonColour(0, 255, 255); // the first row's
constexpr qreal kButtonFontSize = 9.75;

// The digit of a key typed with the number row or the keypad, 0 for any other key.
int digitOf(const QKeyEvent &key)
{
    return key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9 ? key.key() - Qt::Key_0 : 0;
}

} // namespace

void Form1::createPlayButtons()
{
    struct Button
    {
        QPushButton *Form1::*member;
        const char *name;
        const char16_t *caption;
        void (Form1::*handler)();
    };
    static constexpr Button kButtons[] = {
        {&Form1::cmdMatita, "cmdMatita", texts::kMatita, nullptr},
        {&Form1::cmdCandidati, "cmdCandidati", texts::kCandidati, &Form1::cmdCandidati_Click},
        {&Form1::cmdAnnulla, "cmdAnnulla", texts::kAnnulla, &Form1::cmdAnnulla_Click},
        {&Form1::cmdRipeti, "cmdRipeti", texts::kRipeti, &Form1::cmdRipeti_Click},
    };
    int left = layout::kPlayButtonLeft;
    for (const Button &entry : kButtons) {
        auto *button
            = new toolkit::CommandButton(QString::fromUtf16(entry.caption),
                                         toolkit::font(kButtonFontSize, true), kButtonColour, this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setGeometry(toolkit::twipsRect(left, layout::kPlayButtonTop,
                                               layout::kPlayButtonWidth, layout::kButtonHeight));
        if (entry.handler)
            connect(button, &QPushButton::clicked, this, entry.handler);
        this->*entry.member = button;
        left += layout::kPlayButtonWidth + layout::kButtonGap;
    }
    cmdMatita->setCheckable(true);
    // Where no cell holds the focus (a button does), the window answers the same keys.
    const auto shortcut = [this](QKeySequence keys, void (Form1::*handler)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &Form1::cmdAnnulla_Click);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &Form1::cmdRipeti_Click);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &Form1::cmdRipeti_Click);
    refreshLook();
}

void Form1::cmdCandidati_Click()
{
    play(game::fillCandidates(m_game.state()));
}

void Form1::cmdAnnulla_Click()
{
    if (m_game.undo()) {
        drawCells();
        refreshLook();
    }
}

void Form1::cmdRipeti_Click()
{
    if (m_game.redo()) {
        drawCells();
        refreshLook();
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = std::find(Text1.begin(), Text1.end(), watched);
    if (found == Text1.end())
        return QWidget::eventFilter(watched, event);
    const int index = int(found - Text1.begin());
    switch (event->type()) {
    case QEvent::KeyPress:
        return cellKey(index, *static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        followCell(index);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The keys for working the board; true when the key was one of them and has been answered.
bool Form1::cellKey(int index, const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const int digit = digitOf(key);
    if (modifiers == Qt::ControlModifier && digit > 0) {
        markCell(index, digit);
        return true;
    }
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Z) {
        cmdAnnulla_Click();
        return true;
    }
    if ((modifiers == Qt::ControlModifier && key.key() == Qt::Key_Y)
        || (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key.key() == Qt::Key_Z)) {
        cmdRipeti_Click();
        return true;
    }
    if (modifiers == Qt::NoModifier) {
        switch (key.key()) {
        case Qt::Key_Up:
            moveFocus(index, -1, 0);
            return true;
        case Qt::Key_Down:
            moveFocus(index, 1, 0);
            return true;
        case Qt::Key_Left:
            moveFocus(index, 0, -1);
            return true;
        case Qt::Key_Right:
            moveFocus(index, 0, 1);
            return true;
        case Qt::Key_Delete:
            return play(game::clearMarks(m_game.state(), index));
        default:
            break;
        }
        // With the pencil down, a digit typed into an empty cell is a mark.
        if (cmdMatita->isChecked() && digit > 0 && game::isEmpty(m_game.state(), index)
            && !game::isGiven(m_game.state(), index)) {
            markCell(index, digit);
            return true;
        }
    }
    return false;
}

void Form1::markCell(int index, int digit)
{
    if (play(game::toggleMark(m_game.state(), index, digit))) {
        m_litDigit = digit;
        refreshLook();
    }
}

// To the nearest cell in that direction that is not a given, so that no box opens; at the edge
// of the board the focus stays.
void Form1::moveFocus(int index, int rowStep, int columnStep)
{
    int row = board::rowOf(index);
    int column = board::columnOf(index);
    for (;;) {
        row += rowStep;
        column += columnStep;
        if (row < 0 || row >= board::kSide || column < 0 || column >= board::kSide)
            return;
        const int next = board::cellIndex(row, column);
        if (!game::isGiven(m_game.state(), next)) {
            Text1[std::size_t(next)]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// An empty cell's menu offers its marks, each checked when the cell holds it.
void Form1::offerMarks(int index, QMenu &menu)
{
    if (game::isGiven(m_game.state(), index) || !game::isEmpty(m_game.state(), index))
        return;
    menu.addSeparator();
    QMenu *marks = menu.addMenu(QString::fromUtf16(texts::kMarksMenu));
    for (int digit = 1; digit <= board::kSide; ++digit) {
        QAction *action = marks->addAction(QString::number(digit));
        action->setCheckable(true);
        action->setChecked(game::hasMark(m_game.state(), index, digit));
        connect(action, &QAction::triggered, this,
                [this, index, digit] { markCell(index, digit); });
    }
}

// A cell that holds a digit lights that digit; an empty one leaves the last digit lit.
void Form1::followCell(int index)
{
    if (const int digit = game::digitAt(m_game.state(), index); digit > 0) {
        m_litDigit = digit;
        refreshLook();
    }
}

// What the screen shows besides the digits: the marks, the tint, what a screen reader hears of
// the marks, and which of undo and redo there is to do.
void Form1::refreshLook()
{
    const game::State &state = m_game.state();
    for (int i = 0; i < board::kCells; ++i) {
        BoardCell *cell = Text1[std::size_t(i)];
        cell->setLitDigit(m_litDigit);
        QList<int> marks;
        for (int digit = 1; digit <= board::kSide; ++digit) {
            if (game::hasMark(state, i, digit))
                marks << digit;
        }
        const QString description = game::isEmpty(state, i) && !marks.isEmpty()
                                        ? texts::marksDescription(marks)
                                        : texts::cellAccessibleDescription(game::isGiven(state, i));
        if (cell->accessibleDescription() != description)
            cell->setAccessibleDescription(description);
    }
    if (cmdAnnulla) {
        cmdAnnulla->setEnabled(m_game.canUndo());
        cmdRipeti->setEnabled(m_game.canRedo());
    }
}
