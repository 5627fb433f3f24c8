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

// Application-modal, titled, and its text never read as markup, whatever it holds.
void prepare(QMessageBox &box, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(title.isEmpty() ? QString::fromUtf16(kApplicationTitle) : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(icon);
}

} // namespace

int execModal(QDialog &dialog)
{
    const int result = dialog.exec();
    // Without a window manager nothing gives the activation back to the game's window; do it here
    // so that every platform returns the focus the same way.
    if (QWidget *parent = dialog.parentWidget())
        parent->window()->activateWindow();
    return result;
}

void showMessage(QWidget *parent, const Message &message)
{
    QMessageBox box(parent);
    prepare(box, message.title, displayText(message.text), iconFor(message.style));
    box.setStandardButtons(QMessageBox::Ok);
    execModal(box);
}

bool askYesNo(QWidget *parent, const QString &question, const QString &yes, const QString &no)
{
    QMessageBox box(parent);
    prepare(box, {}, question, QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(yes);
    box.button(QMessageBox::No)->setText(no);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return execModal(box) == QMessageBox::Yes;
}

} // namespace toolkit
