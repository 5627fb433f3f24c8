// What a board cell accepts from the player: nothing, or one digit 1 to 9.
#include "toolkit/digitvalidator.h"

namespace toolkit {

QValidator::State DigitValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    const bool digit = input.size() == 1 && input.front() >= u'1' && input.front() <= u'9';
    return digit ? Acceptable : Invalid;
}

} // namespace toolkit
