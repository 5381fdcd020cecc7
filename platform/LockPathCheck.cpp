#include "platform/LockPathCheck.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

    // Whether it is open on the file that was found at the path.
    bool isOn(const struct stat& found) const
    {
        struct stat status;
        return isOpen() && ::fstat(fd_, &status) == 0 && status.st_dev == found.st_dev &&
               status.st_ino == found.st_ino;
    }

private:
    int fd_;
};

// Opens the path without following a link and without waiting, whatever has
// been put there since it was looked at.
Descriptor openWithoutWaiting(const QByteArray& name, int access)
{
    return Descriptor(::open(name.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString whatStandsThere(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("на его месте символическая ссылка");
    if (S_ISDIR(mode))
        return QStringLiteral("на его месте папка");
    if (S_ISFIFO(mode))
        return QStringLiteral("на его месте именованный канал");
    if (S_ISSOCK(mode))
        return QStringLiteral("на его месте сокет");
    return QStringLiteral("на его месте не обычный файл");
}

bool heldByAnotherProcess(const Descriptor& file)
{
    return ::flock(file.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace

QString lockPathProblem(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Opened only as a name to look at, which neither follows a link nor
    // touches what stands there, be it a named pipe, a socket or a device.
    const Descriptor entry(::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry.isOpen())
        return errno == ENOENT ? QString() : systemError(errno);
    struct stat found;
    if (::fstat(entry.get(), &found) != 0)
        return systemError(errno);
    if (!S_ISREG(found.st_mode))
        return whatStandsThere(found.st_mode);

    // QLockFile keeps out of a file that a running copy holds, and takes over
    // one that no copy holds any more, which it can only do when it can write
    // it.
    const Descriptor writable = openWithoutWaiting(name, O_WRONLY);
    if (writable.isOpen())
        return writable.isOn(found) ? QString() : QStringLiteral("его подменили во время проверки");
    const int writeError = errno;
    if (writeError != EACCES && writeError != EPERM && writeError != EROFS)
        return systemError(writeError);
    // A running copy made under a umask that takes away its write permission
    // still holds its file.
    const Descriptor readable = openWithoutWaiting(name, O_RDONLY);
    if (readable.isOn(found) && heldByAnotherProcess(readable))
        return QString();
    return QStringLiteral("нет права на запись в него");
}
