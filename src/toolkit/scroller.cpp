// Scroll bars for a window of fixed places, shown only when it is too small.
#include "toolkit/scroller.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

namespace toolkit {

namespace {

QScrollBar *bar(Qt::Orientation orientation, QWidget *window)
{
    auto *scrollBar = new QScrollBar(orientation, window);
    scrollBar->setFocusPolicy(Qt::NoFocus);
    scrollBar->hide();
    return scrollBar;
}

} // namespace

WindowScroller::WindowScroller(QWidget *window, QSize content)
    : QObject(window)
    , m_window(window)
    , m_content(content)
    , m_vertical(bar(Qt::Vertical, window))
    , m_horizontal(bar(Qt::Horizontal, window))
{
    window->installEventFilter(this);
    connect(m_vertical, &QScrollBar::valueChanged, this, [this](int value) {
        scrollTo({m_offset.x(), value});
    });
    connect(m_horizontal, &QScrollBar::valueChanged, this, [this](int value) {
        scrollTo({value, m_offset.y()});
    });
}

bool WindowScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Resize)
            layOut();
        else if (event->type() == QEvent::Wheel && m_vertical->isVisible())
            return QApplication::sendEvent(m_vertical, event);
    }
    return QObject::eventFilter(watched, event);
}

// Each bar is shown only when its direction lacks room, the other bar's room counted.
void WindowScroller::layOut()
{
    const int thickness = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize size = m_window->size();
    bool vertical = size.height() < m_content.height();
    const bool horizontal = size.width() < m_content.width() + (vertical ? thickness : 0);
    vertical = size.height() < m_content.height() + (horizontal ? thickness : 0);
    const QSize visible(size.width() - (vertical ? thickness : 0),
                        size.height() - (horizontal ? thickness : 0));
    m_vertical->setRange(0, vertical ? m_content.height() - visible.height() : 0);
    m_vertical->setPageStep(visible.height());
    m_horizontal->setRange(0, horizontal ? m_content.width() - visible.width() : 0);
    m_horizontal->setPageStep(visible.width());
    // A range that shrank has already moved the controls through valueChanged.
    m_vertical->setGeometry(visible.width(), 0, thickness, visible.height());
    m_horizontal->setGeometry(0, visible.height(), visible.width(), thickness);
    m_vertical->setVisible(vertical);
    m_horizontal->setVisible(horizontal);
    m_vertical->raise();
    m_horizontal->raise();
}

void WindowScroller::scrollTo(QPoint offset)
{
    const QPoint by = m_offset - offset;
    m_offset = offset;
    // Moves every control, the bars too, which are then put back at the edges.
    m_window->scroll(by.x(), by.y());
    layOut();
}

} // namespace toolkit
