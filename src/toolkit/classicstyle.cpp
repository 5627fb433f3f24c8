// The classic desktop look for the controls whose colours are part of the game's design.
#include "toolkit/classicstyle.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace toolkit {

void useClassicStyle(QWidget *widget)
{
    // setStyle() does not take ownership: the widget keeps its own style object.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(widget);
        widget->setStyle(classic);
    }
}

} // namespace toolkit
