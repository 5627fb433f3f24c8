// The one font family every control asks for.
#pragma once

#include <QFont>

namespace toolkit {

// "MS Sans Serif" at the given size; where the system lacks it, Liberation Sans, of like metrics.
QFont font(qreal pointSize, bool bold);

} // namespace toolkit
