// Numbers to text and back, and the game's line breaks.
#include "toolkit/text.h"

namespace toolkit {

QString cellText(int number)
{
    return QString::number(number);
}

QString messageNumber(int number)
{
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

int cellValue(const QString &text)
{
    if (text.size() != 1 || text.front() < u'0' || text.front() > u'9')
        return 0;
    return text.front().unicode() - u'0';
}

QString joinLines(const QStringList &lines)
{
    return lines.join(kLineBreak);
}

QString displayText(const QString &text)
{
    QString shown = text;
    return shown.replace(kLineBreak, u'\n');
}

} // namespace toolkit
