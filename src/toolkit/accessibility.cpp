// What a screen reader is told about the game's window.
#include "toolkit/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace toolkit {

namespace {

// Asked once per class of the object's hierarchy, most derived first.
QAccessibleInterface *windowFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const QMetaObject *type = object->metaObject();
    const bool plainWindow = widget->isWindow() && type->superClass() == &QWidget::staticMetaObject
                             && className == QLatin1String(type->className());
    return plainWindow ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void announce(QWidget *widget, const QString &text)
{
    widget->setAccessibleName(text); // itself told as a change of the name
    if (text.isEmpty())
        return;
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void presentWindowsAsWindows()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
}

} // namespace toolkit
