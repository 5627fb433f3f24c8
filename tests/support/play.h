// The board as a test works it: keys into cells, the game's marks, and what a cell's pixels show.
#pragma once

#include "support/game.h"
#include "window/boardcell.h"

#include <QTest>

inline constexpr int kFirst = 0; // the first cell to fill: row 1, column 1
inline constexpr int kNeighbour = 1; // the next one in its row
inline constexpr int kGivenFour = 2; // a given: 4

inline void typeInto(const QWidget &form, int index, Qt::Key key,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(cell(form, index), key, modifiers);
}

inline Qt::Key digitKey(int digit)
{
    return Qt::Key(Qt::Key_0 + digit);
}

inline game::Marks marksOf(const Form1 &form, int index)
{
    return form.game().state().board.marks[std::size_t(index)];
}

// The ninth of a cell where a digit's mark stands, inside the cell's frame.
inline QRect markPlace(const QWidget &widget, int digit)
{
    const int width = widget.width() / 3;
    const int height = widget.height() / 3;
    return QRect((digit - 1) % 3 * width, (digit - 1) / 3 * height, width, height)
        .adjusted(3, 3, -3, -3);
}

// Any ink darker than the cell's background in a mark's place.
inline bool inkAt(QWidget &widget, int digit)
{
    const QImage image = widget.grab().toImage();
    const QRect place = markPlace(widget, digit);
    const qreal ratio = image.devicePixelRatio();
    for (int y = int(place.top() * ratio); y <= int(place.bottom() * ratio); ++y) {
        for (int x = int(place.left() * ratio); x <= int(place.right() * ratio); ++x) {
            if (qGray(image.pixel(x, y)) < 200)
                return true;
        }
    }
    return false;
}

inline bool lit(const Form1 &form, int index)
{
    return cell(form, index)->palette().color(QPalette::Base) == BoardCell::litColour();
}
