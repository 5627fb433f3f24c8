// A board cell with the player's marks and the tint of the digit being followed.
#include "window/boardcell.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include <memory>

namespace {

// Neither a colour of the board, the frame, the buttons or the rules, nor the givens' magenta.
const QColor kLit(255, 236, 170);
const QColor kMark(128, 128, 128);
const QColor kLitMark(64, 64, 64);
constexpr qreal kMarkShare = 0.30; // a mark's height as a share of the cell's

} // namespace

BoardCell::BoardCell(const game::Game &game, int index, QWidget *parent)
    : QLineEdit(parent)
    , m_game(game)
    , m_index(index)
{ }

void BoardCell::setMenuExtension(std::function<void(QMenu &)> extension)
{
    m_extendMenu = std::move(extension);
}

// The line edit's own menu, in the language Qt was given, and what the window adds to it.
void BoardCell::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (m_extendMenu)
        m_extendMenu(*menu);
    menu->exec(event->globalPos());
}

QColor BoardCell::litColour()
{
    return kLit;
}

QColor BoardCell::markColour()
{
    return kMark;
}

bool BoardCell::isLit() const
{
    return m_litDigit > 0 && game::digitAt(m_game.state(), m_index) == m_litDigit;
}

// The tint is the cell's base colour, so the line edit paints it under the digit; every other
// colour of the cell stays as the board gave it.
void BoardCell::setLitDigit(int digit)
{
    m_litDigit = digit;
    const QColor base = isLit() ? kLit : parentWidget()->palette().color(QPalette::Base);
    if (palette().color(QPalette::Base) != base) {
        QPalette colours = palette();
        colours.setColor(QPalette::Base, base);
        setPalette(colours);
    }
    // The marks shown (none under a digit) and which of them stands out.
    const game::Marks marks = game::isEmpty(m_game.state(), m_index)
                                  ? m_game.state().board.marks[std::size_t(m_index)]
                                  : game::Marks(0);
    const bool litMark = digit > 0 && (marks & engine::digitBit(digit)) != 0;
    const std::uint32_t look = std::uint32_t(marks) | (litMark ? std::uint32_t(digit) << 16 : 0u);
    if (look != m_look) {
        m_look = look;
        update();
    }
}

void BoardCell::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (game::isEmpty(m_game.state(), m_index))
        paintMarks();
}

// Digit 1 at the top left, 9 at the bottom right, each in its ninth of the cell.
void BoardCell::paintMarks()
{
    const game::Marks marks = m_game.state().board.marks[std::size_t(m_index)];
    if (marks == 0)
        return;
    QPainter painter(this);
    QFont small = font();
    small.setBold(false);
    small.setPixelSize(std::max(6, int(height() * kMarkShare)));
    painter.setFont(small);
    const qreal width = rect().width() / qreal(board::kBoxSide);
    const qreal height = rect().height() / qreal(board::kBoxSide);
    for (int digit = 1; digit <= board::kSide; ++digit) {
        if (!(marks & engine::digitBit(digit)))
            continue;
        const int place = digit - 1;
        const QRectF box(rect().left() + width * (place % board::kBoxSide),
                         rect().top() + height * (place / board::kBoxSide), width, height);
        if (digit == m_litDigit) {
            painter.fillRect(box, kLit);
            painter.setPen(kLitMark);
        } else {
            painter.setPen(kMark);
        }
        painter.drawText(box, Qt::AlignCenter, QString::number(digit));
    }
}
