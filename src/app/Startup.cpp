#include "app/Startup.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmere {

SingleInstanceLock::SingleInstanceLock(const QString& applicationFolder)
    : m_path(lockFilePath(applicationFolder))
{ }

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_file < 0)
        return;
    // Removed while still locked, so that no later start can find the file and lock it while it is ours.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_file);
}

namespace {

// The user's runtime folder when it is one only this user can use: a folder of the user's own, closed to
// everyone else. Nothing when the session has none (or one that others could write into).
std::optional<QString> privateRuntimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return std::nullopt;
    struct stat info = {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return std::nullopt;
    return QDir::cleanPath(folder);
}

// Says who holds the lock, in the lines Qt's lock files use (process id, program, machine), for builds that still
// use those. Nothing waits on these lines, so they are not forced to the disk; a file that cannot say who holds
// it still holds the folder.
void nameHolder(int file)
{
    const QByteArray lines = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(file, 0) != 0)
        return;
    const ssize_t written = ::write(file, lines.constData(), static_cast<size_t>(lines.size()));
    Q_UNUSED(written);
}

bool sameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace

QString SingleInstanceLock::lockFilePath(const QString& applicationFolder)
{
    QFileInfo info(applicationFolder);
    const QString canonical = info.canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    if (const std::optional<QString> runtime = privateRuntimeFolder()) {
        const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
        return *runtime + QStringLiteral("/quillmere-%1.lock").arg(QString::fromLatin1(hash));
    }
    return path + QStringLiteral("/.quillmere-instance.lock");
}

bool SingleInstanceLock::tryAcquire()
{
    if (m_file >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_path);
    // The holder before may remove its file between our opening and our locking it; then the lock taken is on a
    // file no later start will find, and the file now at the path is tried instead. A second try settles it unless
    // starts and ends keep racing, and then nobody is refused.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Never through a link: the file is written once locked.
        const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        // A folder in which no lock can be made (read-only, full) cannot be written by any instance either, so it
        // does not keep the program from starting.
        if (file < 0)
            return true;
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            // Only another holder means another instance; a file system without locks refuses nobody.
            const bool heldElsewhere = errno == EWOULDBLOCK;
            ::close(file);
            return !heldElsewhere;
        }
        struct stat locked = {};
        struct stat named = {};
        if (::fstat(file, &locked) == 0 && ::lstat(path.constData(), &named) == 0 && sameFile(locked, named)) {
            nameHolder(file);
            m_file = file;
            return true;
        }
        ::close(file);
    }
    return true;
}

bool hasStartupResources(const AppFolder& folder)
{
    if (folder.hasRequiredResources())
        return true;
    // With the data kept apart, the card pictures come with the program: its cards or its decks.
    return !folder.isPortable() && QFileInfo::exists(folder.profileStore())
        && QFileInfo::exists(folder.spreadPicturesFolder())
        && (QFileInfo::exists(folder.programPath(QStringLiteral("cards")))
            || QFileInfo::exists(folder.builtInDecksFolder()));
}

StartupCheck checkStartup(SingleInstanceLock& lock, const AppFolder& folder, Notifier& notifier)
{
    if (!lock.tryAcquire()) {
        notifier.show(nullptr, Notifier::Icon::Critical, kApplicationTitle, kAlreadyRunningMessage);
        return StartupCheck::AlreadyRunning;
    }
    if (!hasStartupResources(folder)) {
        notifier.show(nullptr, Notifier::Icon::Critical, kApplicationTitle, kMissingResourcesMessage);
        return StartupCheck::ResourcesMissing;
    }
    return StartupCheck::Passed;
}

} // namespace quillmere
