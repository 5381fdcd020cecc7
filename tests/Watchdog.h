/*
 * Runs a watcher thread that ends the test process when a wrapped call outlives a fixed time
 * limit. The call operator records the call's name and deadline under the mutex, wakes the
 * watcher, runs the call on the caller's own thread and then disarms. While unarmed the watcher
 * sleeps on the condition variable; while armed it waits until the deadline. The destructor raises
 * the stop flag, wakes the watcher and joins it.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// Watches calls that might never return. A call still running when its
// time is up ends the test process with a message that names it, so that
// the test fails instead of holding up the whole run.
class Watchdog {
public:
    // thread_ is declared last, so the watcher starts only after the mutex, condition variable and
    // flags that watch() reads are built.
    explicit Watchdog(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { watch(); }) {}

    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // The wake-up pulls the watcher out of either wait so that it sees stopping_ and leaves
        // its loop; without it, join could block forever.
        changed_.notify_one();
        thread_.join();
    }

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    template <typename Call>
    auto operator()(const std::string& what, Call call)
    {
        arm(what);
        auto result = call();
        disarm();
        return result;
    }

private:
    void arm(const std::string& what)
    {
        {
            const std::lock_guard lock(mutex_);
            watched_ = what;
            deadline_ = std::chrono::steady_clock::now() + limit_;
            armed_ = true;
        }
        changed_.notify_one();
    }

    // No wake-up here: the watcher sleeps on to the old deadline, finds armed_ false and returns
    // to the unarmed wait.
    void disarm()
    {
        const std::lock_guard lock(mutex_);
        armed_ = false;
    }

    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!armed_) {
                changed_.wait(lock);
                continue;
            }
            // wait_until can return early on a notify or spuriously, and arm may have moved
            // deadline_, so the process ends only on a timeout while still armed and with the
            // clock truly past the deadline.
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_
                && std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "Failure: %s did not return within %lld ms\n", watched_.c_str(),
                             static_cast<long long>(limit_.count()));
                std::fflush(stderr);
                // _Exit ends the process at once without destructors or exit handlers, so a stuck
                // call cannot hold up shutdown; stderr is flushed first so the message is not
                // lost.
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string watched_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
