/*
 * Measures the window's page display alone, and its construction with the first load. Both use
 * fake platform services and, unless a platform is set, the offscreen one.
 */
#include <QApplication>

#include <benchmark/benchmark.h>

#include "tests/FakePlatform.h"
#include "window/Form1.h"

namespace {

// One page display, for every page of the book in turn.
void ShowEveryPage(benchmark::State& state)
{
    FakePlatform fakes;
    Form1 window(fakes.services());
    window.Form_Load();
    // The page runs from FirstPage to LastPage and then wraps, so every page gets an equal share
    // of the iterations.
    std::int32_t page = Form1::FirstPage;
    for (auto _ : state) {
        window.CurrentPage = page;
        window.ShowPage();
        page = page == Form1::LastPage ? Form1::FirstPage : page + 1;
    }
}
BENCHMARK(ShowEveryPage)->Repetitions(5)->ReportAggregatesOnly(true);

// The window's construction with its first page display.
void StartWindow(benchmark::State& state)
{
    FakePlatform fakes;
    for (auto _ : state) {
        // Each iteration builds and destroys a whole window, so the measured time includes its
        // destruction.
        Form1 window(fakes.services());
        window.Form_Load();
        // Reading the result keeps the load from being optimised away.
        benchmark::DoNotOptimize(window.CurrentPage);
    }
}
BENCHMARK(StartWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // This runner uses the default reporter and returns 0 whatever the benchmarks report.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
