/*
 * A thread started by the constructor sleeps until the deadline unless the destructor wakes it
 * first; at the deadline it sets passed_ and shuts down the watched duplicate, all under mutex_,
 * which watch also holds.
 */
#include "platform/printing/ConnectionDeadline.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

ConnectionDeadline::ConnectionDeadline(std::chrono::steady_clock::time_point deadline)
    : thread_([this, deadline] {
          std::unique_lock lock(mutex_);
          if (wake_.wait_until(lock, deadline, [this] { return stopping_; }))
              return;
          passed_ = true;
          endWatched();
      })
{
}

ConnectionDeadline::~ConnectionDeadline()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // The thread is joined before the duplicate is closed, so it never shuts down a descriptor
    // already given back.
    thread_.join();
    if (watched_ >= 0)
        ::close(watched_);
}

void ConnectionDeadline::watch(int socket)
{
    const std::lock_guard lock(mutex_);
    if (watched_ >= 0)
        ::close(watched_);
    watched_ = socket >= 0 ? ::fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
    if (passed_)
        endWatched();
}

bool ConnectionDeadline::passed() const
{
    const std::lock_guard lock(mutex_);
    return passed_;
}

void ConnectionDeadline::endWatched()
{
    if (watched_ >= 0)
        ::shutdown(watched_, SHUT_RDWR);
}
