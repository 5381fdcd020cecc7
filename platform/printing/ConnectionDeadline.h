#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends a connection's socket when its deadline comes, whatever is being
// read from it or written to it then: libcups keeps reading for as long as
// the other end keeps sending, be it the lines of a header without end or
// an answer it skips. From the deadline on, every read of the socket finds
// its end and every write fails. The socket is watched through a duplicate
// of its descriptor, so that the watch never touches a descriptor that has
// since been closed and given to something else.
class ConnectionDeadline {
public:
    explicit ConnectionDeadline(std::chrono::steady_clock::time_point deadline);
    ~ConnectionDeadline();
    ConnectionDeadline(const ConnectionDeadline&) = delete;
    ConnectionDeadline& operator=(const ConnectionDeadline&) = delete;

    // Watches the socket open on the descriptor, in place of the one
    // watched before, or none for -1; a socket given after the deadline is
    // ended at once.
    void watch(int socket);
    bool passed() const;

private:
    void endWatched();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool passed_ = false;
    int watched_ = -1;  // a duplicate of the watched socket's descriptor
    std::thread thread_;
};
