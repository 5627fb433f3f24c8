// A filled rectangle with a thin border: a background drawn beneath other controls.
#pragma once

#include <QColor>
#include <QWidget>

namespace toolkit {

// Decoration only: it takes no focus and no clicks, and a screen reader passes over it as a
// filler rather than announcing another frame.
class FilledRectangle : public QWidget
{
public:
    FilledRectangle(const QColor &fill, QWidget *parent);

    QColor fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

} // namespace toolkit
