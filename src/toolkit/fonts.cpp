// The one font family every control asks for.
#include "toolkit/fonts.h"

#include <QFontDatabase>

namespace toolkit {

namespace {

constexpr auto kFamily = "MS Sans Serif";
// Debian has no scalable "MS Sans Serif"; left alone, fontconfig would answer with DejaVu Sans,
// whose digits are wider. Liberation Sans keeps the classic metrics.
constexpr auto kStandIn = "Liberation Sans";

// Asked once. Naming the stand-in directly, rather than registering it as a substitute, spares
// Qt a fontconfig search for the missing family for every size the game uses.
QString family()
{
    static const QString chosen = QFontDatabase::hasFamily(QString::fromLatin1(kFamily))
                                      ? QString::fromLatin1(kFamily)
                                      : QString::fromLatin1(kStandIn);
    return chosen;
}

} // namespace

QFont font(qreal pointSize, bool bold)
{
    QFont font(family());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace toolkit
