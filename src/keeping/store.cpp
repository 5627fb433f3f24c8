// The one file the kept game lives in, under $XDG_STATE_HOME/sudoku/. Every write replaces it
// whole or not at all, so that a crash, a full disk or a kill never leaves half a game.
#include "keeping/store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace keeping {

namespace {

const auto kFileName = QStringLiteral("partita.json");
const auto kAsideSuffix = QStringLiteral(".illeggibile-");

} // namespace

QString Store::defaultFolder()
{
    // The XDG base directory rules: a relative path in the variable is to be ignored.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/sudoku");
}

Store::Store(QString folder)
    : m_folder(std::move(folder))
{ }

QString Store::path() const
{
    return m_folder + u'/' + kFileName;
}

bool Store::exists() const
{
    return QFileInfo::exists(path());
}

bool Store::save(const Game &game, QString *error) const
{
    // A folder of the player's own, as the XDG rules ask of the folders they name.
    const bool created = !QFileInfo::exists(m_folder);
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(m_folder);
        return false;
    }
    if (created)
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSaveFile file(path());
    const QByteArray json = toJson(game);
    // Unbuffered: a write that fails (a full disk) is seen at once, and the temporary file is
    // dropped instead of a short one being put in place of the kept game.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(json) != json.size()
        || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

Store::Loaded Store::load() const
{
    QFile file(path());
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {Status::Unreadable, {}, file.errorString()};
    if (file.size() > kLargestFile)
        return {Status::Unreadable, {}, QStringLiteral("larger than any kept game")};
    // Read no more than a kept game can hold, even if the file grows meanwhile.
    const Reading reading = fromJson(file.read(kLargestFile + 1));
    if (!reading.game)
        return {reading.newer ? Status::Newer : Status::Unreadable, {}, reading.problem};
    return {Status::Kept, *reading.game, {}};
}

QString Store::moveAside() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path() + kAsideSuffix + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path() + kAsideSuffix + stamp + u'-' + QString::number(n);
    return QFile::rename(path(), aside) ? aside : QString();
}

void Store::remove() const
{
    QFile::remove(path());
}

} // namespace keeping
