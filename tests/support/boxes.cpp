// Observes the real message boxes that the game opens, records what they show, and closes them.
#include "support/boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

MessageBoxes::MessageBoxes()
{
    qApp->installEventFilter(this);
}

MessageBoxes::~MessageBoxes()
{
    qApp->removeEventFilter(this);
}

QStringList MessageBoxes::texts() const
{
    QStringList texts;
    for (const SeenBox &box : m_seen)
        texts << box.text;
    return texts;
}

bool MessageBoxes::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (box && event->type() == QEvent::Show) {
        // Closed from its own event loop, once exec() is running.
        const QPointer<QMessageBox> shown(box);
        QMetaObject::invokeMethod(
            this,
            [this, shown] {
                if (shown)
                    close(shown);
            },
            Qt::QueuedConnection);
    }
    return false;
}

void MessageBoxes::close(QMessageBox *box)
{
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = int(box->buttons().size());
    seen.okOnly = box->standardButtons() == QMessageBox::Ok;
    seen.applicationModal
        = box->windowModality() == Qt::ApplicationModal && QApplication::activeModalWidget() == box;
    seen.parent = box->parentWidget();
    m_seen.append(seen);
    box->button(QMessageBox::Ok)->click();
}

void settle()
{
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int shownTopLevels()
{
    int shown = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        shown += widget->isVisible() ? 1 : 0;
    return shown;
}
