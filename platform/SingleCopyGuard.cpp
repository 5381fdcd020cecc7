#include "platform/SingleCopyGuard.h"

#include <QDir>

#include <unistd.h>

namespace {

QString lockFilePath()
{
    return QDir::temp().filePath(QStringLiteral("Durav_Uzodirav-%1.lock").arg(::getuid()));
}

}  // namespace

LockFileGuard::LockFileGuard() : lock_(lockFilePath())
{
    // Only a lock whose holder has died is taken over, however old it is.
    lock_.setStaleLockTime(0);
}

bool LockFileGuard::anotherCopyRunning()
{
    return !lock_.isLocked() && !lock_.tryLock(0);
}
