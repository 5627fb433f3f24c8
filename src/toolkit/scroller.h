// A window whose controls stand at fixed places: when it is smaller than they need (a small
// screen, a large scale factor), scroll bars bring every control within reach instead of cutting
// them off.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

namespace toolkit {

class WindowScroller : public QObject
{
public:
    // `content` is the size the window's controls need, from its top-left corner.
    WindowScroller(QWidget *window, QSize content);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void scrollTo(QPoint offset);

    QWidget *m_window;
    QSize m_content;
    QScrollBar *m_vertical;
    QScrollBar *m_horizontal;
    QPoint m_offset; // how far the controls are scrolled
};

} // namespace toolkit
