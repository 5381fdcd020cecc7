#include "platform/SingleCopyGuard.h"

#include <QDir>
#include <QStandardPaths>

#include <chrono>

LockFileGuard::LockFileGuard()
{
    // The runtime folder is XDG_RUNTIME_DIR, or else Qt's own runtime-<user>
    // folder in the temporary folder; either is used only when it belongs to
    // this user alone (mode 0700), else the location is empty.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return;
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("Durav_Uzodirav.lock")));
    // A running copy keeps a native lock on its file for as long as it runs,
    // and no file under such a lock is ever taken over, however old it is.
    // A file nobody holds is taken over at once when the copy it names has
    // ended, and whatever it holds (a crash can leave it empty or half
    // written) once it has stood a few seconds: only in the instant between
    // creating the file and locking it can a starting copy own a file that is
    // not locked yet.
    lock_->setStaleLockTime(std::chrono::seconds(5));
}

bool LockFileGuard::anotherCopyRunning()
{
    if (!lock_ || lock_->isLocked() || lock_->tryLock(0))
        return false;
    // A lock that cannot be written at all tells nothing of other copies.
    return lock_->error() == QLockFile::LockFailedError;
}
