#include "platform/SingleCopyGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>

#include "platform/LockPathCheck.h"

namespace {

// Tells on the standard error, in one line, that this copy runs without the
// lock and why, since then nothing keeps a second copy out.
void reportNoLock(const QString& path, const QString& reason)
{
    const QString line =
        QStringLiteral("%1: файл блокировки %2 не занят: %3; вторая копия программы не будет замечена\n")
            .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), path, reason);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

}  // namespace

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
    if (!lock_ || lock_->isLocked())
        return false;
    // QLockFile follows links, waits on a named pipe and removes what it
    // takes for a stale lock: it is handed the path only when nothing, or a
    // lock file it can use, stands there. The same holds for the second lock
    // file it takes, with ".rmlock" added to the name, while it takes over a
    // stale one.
    const QString lockPath = lock_->fileName();
    for (const QString& path : {lockPath, lockPath + QStringLiteral(".rmlock")}) {
        const QString problem = lockPathProblem(path);
        if (!problem.isEmpty()) {
            reportNoLock(path, problem);
            return false;
        }
    }
    if (lock_->tryLock(0))
        return false;
    // A lock that cannot be written at all tells nothing of other copies.
    return lock_->error() == QLockFile::LockFailedError;
}
