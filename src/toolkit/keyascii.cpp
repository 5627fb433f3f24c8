// Which character code a key typed into a cell stands for.
#include "toolkit/keyascii.h"

namespace toolkit {

namespace {

constexpr int kControlA = 1;
constexpr int kReturn = 13;
constexpr int kEscape = 27;

bool isPrintable(const QString &text)
{
    return !text.isEmpty() && text.front().isPrint();
}

} // namespace

std::optional<int> keyAscii(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    switch (key) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kReturn;
    case Qt::Key_Escape:
        return kEscape;
    default:
        break;
    }
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (control && !alt && key >= Qt::Key_A && key <= Qt::Key_Z)
        return kControlA + (key - Qt::Key_A);
    if (control || alt || modifiers.testFlag(Qt::MetaModifier))
        return std::nullopt;
    // Keys that type nothing printable (Tab, Delete, arrows, function keys) edit or move.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete || !isPrintable(text))
        return std::nullopt;
    return int(text.front().unicode());
}

} // namespace toolkit
