// The state folder's files: each written whole or not at all, read only up to a size, and moved
// aside under a name of its own when it cannot be read.
#include "keeping/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace keeping {

namespace {

const auto kAsideSuffix = QStringLiteral(".illeggibile-");

} // namespace

bool writeWhole(const QString &folder, const QString &path, const QByteArray &bytes, QString *error)
{
    // A folder of the player's own, as the XDG rules ask of the folders they name.
    const bool created = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    if (created)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSaveFile file(path);
    // Unbuffered: a write that fails (a full disk) is seen at once, and the temporary file is
    // dropped instead of a short one being put in place of the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

FileRead readSmall(const QString &path, qint64 largest, const char *tooLarge)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {FileRead::Status::Unreadable, {}, file.errorString()};
    if (file.size() > largest)
        return {FileRead::Status::Unreadable, {}, QString::fromLatin1(tooLarge)};
    // Read no more than the file can hold, even if it grows meanwhile.
    return {FileRead::Status::Read, file.read(largest + 1), {}};
}

QString moveAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + kAsideSuffix + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + kAsideSuffix + stamp + u'-' + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}

} // namespace keeping
