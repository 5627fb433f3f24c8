// A classic command button: its face painted in exactly its colour, its caption wrapped at blanks
// when it is wider than the button.
#include "toolkit/commandbutton.h"

#include "toolkit/classicstyle.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace toolkit {

CommandButton::CommandButton(const QString &caption, const QFont &font, const QColor &face,
                             QWidget *parent)
    : QPushButton(parent)
{
    // The caption is measured once, in its own font.
    setFont(font);
    setText(caption);
    useClassicStyle(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Button, face);
    setPalette(colours);
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect label = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown())
        label.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawItemText(label, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         palette(), isEnabled(), text(), QPalette::ButtonText);
}

} // namespace toolkit
