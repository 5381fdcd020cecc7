/*
 * Tests ConnectionDeadline on a local socket pair that stands in for a connection to a print
 * server. A deadline is given a time, and watch hands it the descriptor of the current connection.
 * Once the time passes, the watched connection is ended, so a read blocked on it returns
 * end-of-file instead of waiting on. Watching a new descriptor lets the earlier one go.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "platform/printing/ConnectionDeadline.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A connected pair of sockets, closed with the object.
struct SocketPair {
    SocketPair() { ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends); }
    ~SocketPair()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    // Copying is off because the destructor closes both descriptors, and a copy would close them
    // twice.
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    // Waits on the program's end for a byte that never comes; how long it
    // took, and whether the read found the end of the connection.
    std::pair<Clock::duration, bool> read() const
    {
        const Clock::time_point start = Clock::now();
        char byte;
        const ssize_t count = ::recv(ends[0], &byte, 1, 0);
        return {Clock::now() - start, count == 0};
    }

    int ends[2] = {-1, -1};
};

}  // namespace

TEST(ConnectionDeadline, AReadThatWaitsOnTheServerEndsAtTheDeadline)
{
    SocketPair connection;
    ConnectionDeadline deadline(Clock::now() + 300ms);
    deadline.watch(connection.ends[0]);

    const auto [waited, ended] = connection.read();

    EXPECT_TRUE(ended);
    // This leaves 50ms of slack below the 300ms deadline, and the upper bound shows the read was
    // not left to hang.
    EXPECT_GE(waited, 250ms);
    EXPECT_LT(waited, 2s);
    EXPECT_TRUE(deadline.passed());
}

TEST(ConnectionDeadline, AConnectionWatchedAfterTheDeadlineIsEndedAtOnce)
{
    SocketPair connection;
    ConnectionDeadline deadline(Clock::now());
    while (!deadline.passed())
        std::this_thread::sleep_for(1ms);

    // The deadline has already passed before watch, so the connection must be ended at watch
    // itself.
    deadline.watch(connection.ends[0]);

    const auto [waited, ended] = connection.read();
    EXPECT_TRUE(ended);
    EXPECT_LT(waited, 1s);
}

TEST(ConnectionDeadline, AConnectionNoLongerWatchedIsLeftAlone)
{
    SocketPair former;
    SocketPair current;
    ConnectionDeadline deadline(Clock::now() + 100ms);
    deadline.watch(former.ends[0]);
    deadline.watch(current.ends[0]);
    while (!deadline.passed())
        std::this_thread::sleep_for(1ms);

    // MSG_NOSIGNAL keeps a send on an ended socket from raising SIGPIPE and killing the test, so
    // the send fails with -1 instead.
    EXPECT_EQ(::send(former.ends[0], "x", 1, MSG_NOSIGNAL), 1) << "the former connection is still open";
    EXPECT_EQ(::send(current.ends[0], "x", 1, MSG_NOSIGNAL), -1) << "the watched one is ended";
}
