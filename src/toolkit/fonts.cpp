// The one font family every control asks for.
#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace toolkit {

namespace {

constexpr auto kFamily = "MS Sans Serif";
// Debian has no scalable "MS Sans Serif"; left alone, fontconfig would answer with DejaVu Sans,
// whose digits are wider. Liberation Sans keeps the classic metrics.
constexpr auto kStandIn = "Liberation Sans";

// Asked once. Naming the stand-in directly, rather than registering it as a substitute, spares
// Qt a fontconfig search for the missing family for every size the game uses; looking the family
// up in the list of installed ones, rather than with hasFamily(), spares one more (an alias is
// not the classic face anyway).
QString family()
{
    static const QString chosen
        = QFontDatabase::families().contains(QString::fromLatin1(kFamily), Qt::CaseInsensitive)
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
