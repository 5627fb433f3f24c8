// Draws a puzzle into any rectangle of a painter, in the device's own units.
#include "printing/puzzlepainter.h"

#include "board/cells.h"
#include "toolkit/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

// Proportions of the board's side, so that a puzzle looks the same at any size.
constexpr qreal kCaptionGap = 0.03; // between the board and its caption
constexpr qreal kCaptionHeight = 0.06; // the caption's line
constexpr qreal kThinLine = 0.0025;
constexpr qreal kHeavyLine = 0.0085;
constexpr qreal kDigitSize = 0.62; // of a cell's side
constexpr qreal kCaptionSize = 0.042; // of the board's side
constexpr qreal kCaptionWidth = 0.9; // of the rectangle's width, at most
const QColor kSolved(70, 70, 70); // a digit of the solution that was not given

QFont sized(qreal pixels, bool bold)
{
    QFont font = toolkit::font(10, bold);
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

void paintLines(QPainter &painter, const QRectF &grid)
{
    const qreal side = grid.width();
    const qreal cell = side / board::kSide;
    QPen pen(Qt::black);
    pen.setCapStyle(Qt::SquareCap);
    // The thin lines first, so that the heavy ones cover their ends.
    for (const bool heavy : {false, true}) {
        pen.setWidthF(side * (heavy ? kHeavyLine : kThinLine));
        painter.setPen(pen);
        for (int k = 0; k <= board::kSide; ++k) {
            if ((k % board::kBoxSide == 0) != heavy)
                continue;
            const qreal x = grid.left() + k * cell;
            const qreal y = grid.top() + k * cell;
            painter.drawLine(QLineF(x, grid.top(), x, grid.bottom()));
            painter.drawLine(QLineF(grid.left(), y, grid.right(), y));
        }
    }
}

void paintDigits(QPainter &painter, const QRectF &grid, const PrintedPuzzle &puzzle, Show show)
{
    const qreal cell = grid.width() / board::kSide;
    const QFont bold = sized(cell * kDigitSize, true);
    const QFont regular = sized(cell * kDigitSize, false);
    for (int i = 0; i < board::kCells; ++i) {
        const bool given = board::isGiven(puzzle.givens, i);
        if (!given && show == Show::Givens)
            continue;
        const int digit = (given ? puzzle.givens : puzzle.solution)[std::size_t(i)];
        if (digit < 1 || digit > board::kSide)
            continue;
        painter.setFont(given ? bold : regular);
        painter.setPen(given ? QColor(Qt::black) : kSolved);
        const QRectF box(grid.left() + board::columnOf(i) * cell,
                         grid.top() + board::rowOf(i) * cell, cell, cell);
        painter.drawText(box, Qt::AlignCenter, QString::number(digit));
    }
}

} // namespace

void paintPuzzle(QPainter &painter, const QRectF &area, const PrintedPuzzle &puzzle, Show show)
{
    const qreal below = kCaptionGap + kCaptionHeight;
    // The heavy outline reaches half its width outside the board.
    const qreal side = std::min(area.width(), area.height() / (1 + below)) / (1 + kHeavyLine);
    const qreal height = side * (1 + below);
    const QRectF grid(area.center().x() - side / 2, area.center().y() - height / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintLines(painter, grid);
    paintDigits(painter, grid, puzzle, show);
    const QString &text = show == Show::Givens ? puzzle.caption : puzzle.solutionCaption;
    // A long caption gets a smaller face rather than being cut at the rectangle's sides (drawText
    // clips to it); whole pixel sizes round, so the last step is measured again.
    QFont font = sized(side * kCaptionSize, false);
    const qreal room = area.width() * kCaptionWidth;
    const auto width = [&](const QFont &f) {
        return QFontMetricsF(f, painter.device()).horizontalAdvance(text);
    };
    if (width(font) > room)
        font = sized(font.pixelSize() * room / width(font), false);
    while (font.pixelSize() > 1 && width(font) > room)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF caption(area.left(), grid.bottom() + side * kCaptionGap, area.width(),
                         side * kCaptionHeight);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, text);
    painter.restore();
}

} // namespace printing
