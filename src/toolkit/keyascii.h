// Which character code a key typed into a cell stands for.
#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace toolkit {

inline constexpr int kBackspace = 8;

// The character code of a key, or nothing for a key that edits or moves rather than types
// (Tab, Delete, the arrows, Home, End, function keys, modifiers alone, Alt combinations).
// Derived from the key and its modifiers, because the event's own text differs between platforms
// and test drivers: real X sends Delete as "\x7f" and Ctrl+V as "\x16", where a test sends "" and
// "v".
std::optional<int> keyAscii(int key, Qt::KeyboardModifiers modifiers, const QString &text);

} // namespace toolkit
