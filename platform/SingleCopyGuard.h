#pragma once

#include <QLockFile>

#include <memory>

// Tells whether another copy of the program is running.
class SingleCopyGuard {
public:
    virtual ~SingleCopyGuard() = default;
    virtual bool anotherCopyRunning() = 0;
};

// Holds a lock file in the temporary folder for as long as it lives; a lock
// left behind by a copy that was killed is taken over.
class LockFileGuard final : public SingleCopyGuard {
public:
    LockFileGuard();
    bool anotherCopyRunning() override;

private:
    QLockFile lock_;
};
