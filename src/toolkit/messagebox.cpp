// Modal message boxes, shown the one way the whole game shows them.
#include "toolkit/messagebox.h"

#include "toolkit/text.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace toolkit {

namespace {

QMessageBox::Icon iconFor(MessageStyle style)
{
    switch (style) {
    case MessageStyle::Critical:
        return QMessageBox::Critical;
    case MessageStyle::Exclamation:
        return QMessageBox::Warning;
    case MessageStyle::Information:
        return QMessageBox::Information;
    case MessageStyle::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void showMessage(QWidget *parent, const Message &message)
{
    QMessageBox box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(message.title.isEmpty() ? QString::fromUtf16(kApplicationTitle)
                                               : message.title);
    // Plain text: a message is never read as markup, whatever it holds.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(message.text));
    box.setIcon(iconFor(message.style));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // Without a window manager nothing gives the activation back to the game's window; do it here
    // so that every platform returns the focus the same way.
    if (parent)
        parent->window()->activateWindow();
}

bool askYesNo(QWidget *parent, const QString &question, const QString &yes, const QString &no)
{
    QMessageBox box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromUtf16(kApplicationTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(question);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(yes);
    box.button(QMessageBox::No)->setText(no);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const bool answer = box.exec() == QMessageBox::Yes;
    if (parent)
        parent->window()->activateWindow();
    return answer;
}

} // namespace toolkit
