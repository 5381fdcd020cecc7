#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The console table, followed by one line per benchmark with its median
// times and the program / plain-Qt ratio.
class RatioSummary final : public benchmark::ConsoleReporter {
public:
    RatioSummary();

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Whether a benchmark stopped with an error, such as a window that was
    // not painted.
    bool failed() const { return failed_; }

private:
    std::vector<std::string> lines_;
    bool failed_ = false;
};
