// The state folder's files: each written whole or not at all, read only up to a size, and moved
// aside under a name of its own when it cannot be read.
#pragma once

#include <QByteArray>
#include <QString>

namespace keeping {

// Replaces the file in `folder` (made for the player alone when missing); false, with the
// reason, when it could not (the old file then stays).
bool writeWhole(const QString &folder, const QString &path, const QByteArray &bytes,
                QString *error);

struct FileRead
{
    enum class Status { None, Read, Unreadable };
    Status status = Status::None;
    QByteArray bytes; // at most `largest` + 1 bytes
    QString problem; // for an unreadable file
};
// The file, or what kept it from being read; one larger than `largest` is not read.
FileRead readSmall(const QString &path, qint64 largest, const char *tooLarge);

// Renames the file to "<path>.illeggibile-<date>-<time>" (numbered when that is taken); returns
// the new name, empty when it could not be moved.
QString moveAside(const QString &path);

} // namespace keeping
