// Numbers to text and back, and the game's line breaks.
#include "toolkit/text.h"

#include <algorithm>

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

QString elapsedText(std::chrono::milliseconds elapsed)
{
    const qint64 seconds
        = std::max<qint64>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count(), 0);
    const auto twoDigits
        = [](qint64 number) { return QStringLiteral("%1").arg(number, 2, 10, QChar(u'0')); };
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    if (hours == 0)
        return QString::number(minutes) + u':' + twoDigits(seconds % 60);
    return QString::number(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(seconds % 60);
}

} // namespace toolkit
