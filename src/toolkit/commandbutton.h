// A classic command button: its face painted in exactly its colour, its caption wrapped at blanks
// when it is wider than the button.
#pragma once

#include <QPushButton>

namespace toolkit {

class CommandButton : public QPushButton
{
public:
    CommandButton(const QString &caption, const QFont &font, const QColor &face, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace toolkit
