/*
 * Extends the console reporter to collect one summary line per benchmark and print them after the
 * usual table, while recording whether any run failed.
 */
#include "bench/RatioSummary.h"

#include <cstdio>
#include <ostream>

// OO_Tabular prints the user counters as table columns.
RatioSummary::RatioSummary() : benchmark::ConsoleReporter(OO_Tabular) {}

void RatioSummary::ReportRuns(const std::vector<Run>& runs)
{
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failure is kept for the rest of the run, including failures from runs skipped below.
        failed_ = failed_ || run.error_occurred;
        // A benchmark without repetitions reports a single iteration run; with repetitions, only
        // its median aggregate is summarised.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        // Runs without a ratio counter are skipped, such as those where no plain time was
        // measured.
        if (!(single || run.aggregate_name == "median") || !run.counters.contains("ratio") || run.error_occurred)
            continue;
        const char* unit = benchmark::GetTimeUnitString(run.time_unit);
        char line[200];
        std::snprintf(line, sizeof line, "%-18s program %6.4g %s   plain Qt %6.4g %s   program/plain %.2f",
                      run.run_name.function_name.c_str(), run.GetAdjustedRealTime(), unit,
                      double(run.counters.at("plain")), unit, double(run.counters.at("ratio")));
        lines_.emplace_back(line);
    }
}

void RatioSummary::Finalize()
{
    std::ostream& out = GetOutputStream();
    if (!lines_.empty())
        out << "\nMedians, each beside a plain-Qt window built in the same run:\n";
    for (const std::string& line : lines_)
        out << line << '\n';
    // The base reporter's Finalize runs after the summary lines.
    benchmark::ConsoleReporter::Finalize();
}
