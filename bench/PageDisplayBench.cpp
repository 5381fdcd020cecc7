#include <QApplication>

#include <benchmark/benchmark.h>

#include "pages/PageLinks.h"
#include "window/Form1.h"

namespace {

// Message boxes, printer and guard that never block, so nothing but the
// window's own work is measured.
class SilentMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget*, const MessageRequest&) override { return MessageAnswer::Ok; }
};

class NoPrinter final : public WindowPrinter {
public:
    bool print(const QImage&) override { return false; }
};

class NoOtherCopy final : public SingleCopyGuard {
public:
    bool anotherCopyRunning() override { return false; }
};

PlatformServices quietServices()
{
    return {std::make_unique<SilentMessageBoxes>(), std::make_unique<NoPrinter>(), std::make_unique<NoOtherCopy>()};
}

// One page display, for every page of the book in turn.
void ShowEveryPage(benchmark::State& state)
{
    Form1 window(quietServices());
    window.Form_Load();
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
    for (auto _ : state) {
        Form1 window(quietServices());
        window.Form_Load();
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
