#pragma once

#include <QLockFile>

#include <memory>

// Tells whether another copy of the program is running.
class SingleCopyGuard {
public:
    virtual ~SingleCopyGuard() = default;
    virtual bool anotherCopyRunning() = 0;
};

// Holds a lock file in the user's private runtime folder for as long as it
// lives, so that only this user's own copies can hold it; a lock file that no
// running copy holds, as a copy that was killed or crashed leaves it, is
// taken over. Without a private runtime folder there is nothing safe to
// lock, and no copy is kept from running; nor is one when something else
// than a usable lock file stands at its path (a folder, a link, a named
// pipe, a file this user cannot write), which is left as it is and named,
// with the reason, in one line on the standard error.
class LockFileGuard final : public SingleCopyGuard {
public:
    LockFileGuard();
    bool anotherCopyRunning() override;

private:
    std::unique_ptr<QLockFile> lock_;
};
