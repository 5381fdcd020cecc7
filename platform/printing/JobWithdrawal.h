#pragma once

#include <optional>
#include <string>

#include "platform/printing/PrintRequests.h"
#include "platform/printing/PrintServer.h"

// Withdraws a job that the print opened and that the print server may hold
// without its page, within the time kept for that. Each of its requests is
// safe to make again, and one that fails without an answer to go by (the
// connection ends, an HTTP error, an answer that is not IPP) is made again
// a few times: one more fault on the way does not leave the job behind.
class JobWithdrawal {
public:
    JobWithdrawal(const Printer& printer, std::chrono::milliseconds silence, PrintClock::time_point deadline);

    // The job that the user's jobs not yet done list with the print's
    // identifier; 0 for none.
    int findJob(const std::string& identifier);

    // What the server last said of a job that the withdrawal has seen to.
    struct Withdrawn {
        std::optional<JobState> state;  // none where the server said nothing
        bool cancelFailed = false;      // a cancel was asked for and not confirmed
    };

    // Cancels the job while it waits for its document, never once it may
    // have its page: each cancel follows the server's word that it waits.
    Withdrawn withdraw(int job);

private:
    ServerAnswer ask(const IppMessage& request);
    std::optional<JobState> askState(int job);

    const Printer& printer_;
    PrintServer server_;
};
