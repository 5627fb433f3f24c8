// A board cell: a line edit for its digit, with the player's marks painted small in it and the
// light tint of the digit being followed.
#pragma once

#include "game/history.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>

class QMenu;

class BoardCell : public QLineEdit
{
public:
    // The cell paints what the game holds for it; the game outlives the cell.
    BoardCell(const game::Game &game, int index, QWidget *parent);

    // The digit the player follows: a cell showing it is tinted and its mark stands out; 0 lights
    // nothing. Also where the window says the game has changed: the cell is painted again only
    // when what it shows besides its text has changed.
    void setLitDigit(int digit);
    bool isLit() const;

    // What the window adds to the cell's own context menu.
    void setMenuExtension(std::function<void(QMenu &)> extension);

    static QColor litColour();
    static QColor markColour();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void paintMarks();

    const game::Game &m_game;
    int m_index;
    int m_litDigit = 0;
    // What the last painting showed of the marks and the tint, to paint only on a change.
    std::uint32_t m_look = 0;
    std::function<void(QMenu &)> m_extendMenu;
};
