/*
 * Times a program action and its plain-Qt counterpart in each iteration, each until the event loop
 * has finished painting, and alternates which side goes first. Each side's seconds and paint count
 * add up across iterations. The destructor turns these totals into per-iteration counters on the
 * benchmark state, so it must run before the benchmark function returns.
 */
#include "bench/SideBySide.h"

#include <chrono>

#include "bench/Painting.h"

SideBySide::SideBySide(benchmark::State& state, const PaintCounter& counter, benchmark::TimeUnit unit)
    : state_(state), counter_(counter), unitsPerSecond_(benchmark::GetTimeUnitMultiplier(unit))
{
}

SideBySide::~SideBySide()
{
    const double iterations = double(state_.iterations());
    // With no iterations or no plain time, the counters stay unset and no division by zero
    // happens.
    if (iterations == 0 || plain_.seconds == 0)
        return;
    // The average plain time per iteration, in the benchmark's unit: e.g. 0.02 s over 10
    // iterations, in microseconds, gives 2000.
    state_.counters["plain"] = plain_.seconds * unitsPerSecond_ / iterations;
    // ratio divides the two totals, which equals the ratio of the two averages.
    state_.counters["ratio"] = program_.seconds / plain_.seconds;
    state_.counters["paints"] = double(program_.paints) / iterations;
    state_.counters["plain_paints"] = double(plain_.paints) / iterations;
}

bool SideBySide::timed(const std::function<void()>& action, Side& side, double& seconds)
{
    using Clock = std::chrono::steady_clock;
    const std::int64_t paintsBefore = counter_.paints();
    const Clock::time_point start = Clock::now();
    action();
    // The wait for painting is inside the timed span, so the time covers the repaint the user
    // sees.
    const bool painted = finishPainting(counter_);
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    side.seconds += seconds;
    side.paints += counter_.paints() - paintsBefore;
    return painted;
}

bool SideBySide::run(const std::function<void()>& program, const std::function<void()>& plain)
{
    double programSeconds = 0;
    double plainSeconds = 0;
    // Because of &&, the second side does not run when the first fails to paint, and its seconds
    // stay 0.
    const bool painted = programFirst_
        ? timed(program, program_, programSeconds) && timed(plain, plain_, plainSeconds)
        : timed(plain, plain_, plainSeconds) && timed(program, program_, programSeconds);
    programFirst_ = !programFirst_;
    // The manual time is the program's alone; the plain side's time goes only into the counters.
    state_.SetIterationTime(programSeconds);
    if (!painted)
        state_.SkipWithError("a window was not painted");
    return painted;
}
