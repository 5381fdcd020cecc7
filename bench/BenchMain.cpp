/*
 * Runs all benchmarks through a reporter that adds ratio lines, and exits with 1 when any
 * benchmark failed.
 */
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench/RatioSummary.h"

int main(int argc, char* argv[])
{
    // When no platform is chosen, offscreen lets windows be built without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioSummary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
