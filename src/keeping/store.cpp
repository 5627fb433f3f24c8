// The one file the kept game lives in, under $XDG_STATE_HOME/sudoku/. Every write replaces it
// whole or not at all, so that a crash, a full disk or a kill never leaves half a game.
#include "keeping/store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keeping {

namespace {

const auto kFileName = QStringLiteral("partita.json");
const auto kAsideSuffix = QStringLiteral(".illeggibile-");
const auto kLockSuffix = QStringLiteral(".lock");

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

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

Store::~Store() = default;
Store::Store(Store &&) noexcept = default;
Store &Store::operator=(Store &&) noexcept = default;

bool Store::own()
{
    if (m_askedOwn)
        return m_owned;
    m_askedOwn = true;
    m_owned = true;
    // A folder or a lock that cannot be made is no other game's: the write then fails and says so.
    if (!makeFolder(nullptr))
        return m_owned;
    auto lock = std::make_unique<QLockFile>(path() + kLockSuffix);
    // A game may run for days: only a lock whose game is gone is stale, never an old one.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        m_lock = std::move(lock);
    else
        m_owned = lock->error() != QLockFile::LockFailedError;
    return m_owned;
}

QString Store::path() const
{
    return m_folder + u'/' + kFileName;
}

bool Store::exists() const
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path()).constData(), &info) == 0;
}

// A folder of the player's own, as the XDG rules ask of the folders they name.
bool Store::makeFolder(QString *error) const
{
    const bool created = !QFileInfo::exists(m_folder);
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(m_folder);
        return false;
    }
    if (created)
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool Store::save(const Game &game, QString *error) const
{
    if (!makeFolder(error))
        return false;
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
    const QByteArray name = QFile::encodeName(path());
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Loaded {}
                                                   : Loaded {Status::Unreadable, {}, systemError()};
    if (!S_ISREG(info.st_mode))
        return {Status::Unreadable, {}, QStringLiteral("not a regular file")};
    // Opened without following a link and without waiting on a pipe, then checked again: the
    // name may have been given to something else meanwhile.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return {Status::Unreadable, {}, systemError()};
    QFile file;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {Status::Unreadable, {}, QStringLiteral("not a regular file")};
    }
    if (info.st_size > kLargestFile)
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
    // Whatever the name holds, a pipe or a folder too, goes under the new name as it is.
    return QDir().rename(path(), aside) ? aside : QString();
}

void Store::remove() const
{
    QFile::remove(path());
}

} // namespace keeping
