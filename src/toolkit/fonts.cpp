// The one font family every control asks for.
#include "toolkit/fonts.h"

#include <QStringList>

namespace toolkit {

namespace {

constexpr auto kFamily = "MS Sans Serif";

// Left alone, fontconfig answers the missing family with DejaVu Sans, whose digits are wider;
// Liberation Sans keeps the classic metrics. Registered once, before the first font is made.
void substituteOnce()
{
    static const bool done = [] {
        QFont::insertSubstitutions(
            QString::fromLatin1(kFamily),
            QStringList {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        return true;
    }();
    (void)done;
}

} // namespace

QFont font(qreal pointSize, bool bold)
{
    substituteOnce();
    QFont font(QString::fromLatin1(kFamily));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace toolkit
