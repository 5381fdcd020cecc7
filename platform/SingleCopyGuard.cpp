#include "platform/SingleCopyGuard.h"

#include <QDir>
#include <QStandardPaths>

LockFileGuard::LockFileGuard()
{
    // The runtime folder is XDG_RUNTIME_DIR, or else Qt's own runtime-<user>
    // folder in the temporary folder; either is used only when it belongs to
    // this user alone (mode 0700), else the location is empty.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return;
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("Durav_Uzodirav.lock")));
    // Only a lock whose holder has died is taken over, however old it is.
    lock_->setStaleLockTime(0);
}

bool LockFileGuard::anotherCopyRunning()
{
    if (!lock_ || lock_->isLocked() || lock_->tryLock(0))
        return false;
    // A lock that cannot be written at all tells nothing of other copies.
    return lock_->error() == QLockFile::LockFailedError;
}
