#include "platform/printing/JobWithdrawal.h"

#include <algorithm>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A request of the withdrawal is made at most this often, and a job is
// asked to be cancelled at most this often.
constexpr int kMostTries = 3;

// The pause before a request is made again, longer each time: a server that
// has just failed may need a moment.
constexpr std::chrono::milliseconds kPauseBeforeAskingAgain = 200ms;

}  // namespace

JobWithdrawal::JobWithdrawal(const Printer& printer, std::chrono::milliseconds silence,
                             PrintClock::time_point deadline)
    : printer_(printer), server_(silence, deadline)
{
}

ServerAnswer JobWithdrawal::ask(const IppMessage& request)
{
    for (int tries = 1;; ++tries) {
        ServerAnswer answer = server_.ask(request, printer_.resource);
        if (!answer.failedWithoutAnswer() || tries == kMostTries)
            return answer;
        std::this_thread::sleep_until(std::min(PrintClock::now() + kPauseBeforeAskingAgain * tries, server_.deadline()));
    }
}

std::optional<JobState> JobWithdrawal::askState(int job)
{
    const ServerAnswer answer = ask(jobStateRequest(printer_, job));
    return answer.succeeded() ? std::optional(jobState(answer.message.get())) : std::nullopt;
}

int JobWithdrawal::findJob(const std::string& identifier)
{
    const ServerAnswer jobs = ask(myJobsRequest(printer_));
    return jobs.succeeded() ? jobWithIdentifier(jobs.message.get(), identifier) : 0;
}

JobWithdrawal::Withdrawn JobWithdrawal::withdraw(int job)
{
    Withdrawn withdrawn{askState(job)};
    for (int tries = 1; withdrawn.state == JobState::Waiting && tries <= kMostTries; ++tries) {
        // A cancel is not simply made again: the job may have got its page
        // meanwhile, so the server is asked first whether it still waits.
        const ServerAnswer cancelled = server_.ask(cancelJobRequest(printer_, job), printer_.resource);
        if (cancelled.succeeded())
            return {JobState::Ended};
        withdrawn.cancelFailed = true;
        withdrawn.state = askState(job);
    }
    return withdrawn;
}
