// A filled rectangle with a thin border: a background drawn beneath other controls.
#include "toolkit/rectangle.h"

#include <QPainter>

namespace toolkit {

FilledRectangle::FilledRectangle(const QColor &fill, QWidget *parent)
    : QWidget(parent)
    , m_fill(fill)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FilledRectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace toolkit
