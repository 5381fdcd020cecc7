#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

class PaintCounter;

// Times one user action on the program and the same on a plain-Qt window,
// each until its window is painted. The benchmark's time is the program's;
// its counters give the plain window's time ("plain", in the benchmark's
// unit), program / plain ("ratio") and the paint events of each side.
class SideBySide {
public:
    SideBySide(benchmark::State& state, const PaintCounter& counter, benchmark::TimeUnit unit);
    ~SideBySide();

    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;

    // One iteration; the side that goes first swaps every time, so that
    // neither always finds the caches warmed by the other. False, with the
    // benchmark stopped, if a window was not painted.
    bool run(const std::function<void()>& program, const std::function<void()>& plain);

private:
    struct Side {
        double seconds = 0;
        std::int64_t paints = 0;
    };

    bool timed(const std::function<void()>& action, Side& side, double& seconds);

    benchmark::State& state_;
    const PaintCounter& counter_;
    double unitsPerSecond_;
    Side program_;
    Side plain_;
    bool programFirst_ = true;
};
