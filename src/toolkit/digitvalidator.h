// What a board cell accepts from the player: nothing, or one digit 1 to 9.
#pragma once

#include <QValidator>

namespace toolkit {

// Guards every way the player can put text into a cell (typing, pasting, dropping, input
// methods); the program's own writes are not validated.
class DigitValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};

} // namespace toolkit
