// What the user waits for, each beside the same on a plain-Qt window with
// the same widgets and texts: a page change with its repaint, and the start
// up to the first painted window. The time is the program's alone; the CPU
// column counts both windows.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/PageTexts.h"
#include "bench/Painting.h"
#include "bench/PlainWindow.h"
#include "bench/SideBySide.h"
#include "bench/WindowOutline.h"
#include "tests/FakePlatform.h"
#include "window/Form1.h"

namespace {

constexpr benchmark::TimeUnit kPageChangeUnit = benchmark::kMicrosecond;
constexpr benchmark::TimeUnit kStartUnit = benchmark::kMillisecond;

// The plain copy of the program's window, and the texts of every page.
struct PlainCopy {
    WindowOutline outline;
    std::vector<QStringList> pages;
};

PlainCopy plainCopy()
{
    FakePlatform fakes;
    Form1 window(fakes.services());
    PlainCopy copy{outlineOf(window, pageControls(window)), {}};
    copy.pages = everyPageText(window);
    return copy;
}

// ">>" onto each page of the book in turn, on the shown window.
void PageChange(benchmark::State& state)
{
    const PlainCopy copy = plainCopy();
    FakePlatform fakes;
    Form1 program(fakes.services());
    program.Form_Load();
    program.show();
    PlainWindow plain(copy.outline);
    plain.writePage(copy.pages.front());
    plain.show();
    PaintCounter counter;
    if (!finishPainting(counter)) {
        state.SkipWithError("the windows were not painted when shown");
        return;
    }

    SideBySide sides(state, counter, kPageChangeUnit);
    std::size_t page = 0;
    for (auto _ : state) {
        page = (page + 1) % copy.pages.size();
        const bool painted = sides.run(
            [&] {
                program.CurrentPage = Form1::FirstPage + std::int32_t(page) - 1;
                program.Command3_Click();
            },
            [&] { plain.writePage(copy.pages[page]); });
        if (!painted)
            break;
    }
}
BENCHMARK(PageChange)->Unit(kPageChangeUnit)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The window's construction, its load with the first page, show and the
// first paint.
void StartToFirstPaint(benchmark::State& state)
{
    const PlainCopy copy = plainCopy();
    PaintCounter counter;
    SideBySide sides(state, counter, kStartUnit);
    for (auto _ : state) {
        FakePlatform fakes;
        std::unique_ptr<Form1> program;
        std::unique_ptr<PlainWindow> plain;
        const bool painted = sides.run(
            [&] {
                program = std::make_unique<Form1>(fakes.services());
                program->Form_Load();
                program->show();
            },
            [&] {
                plain = std::make_unique<PlainWindow>(copy.outline);
                plain->writePage(copy.pages.front());
                plain->show();
            });
        program.reset();
        plain.reset();
        QCoreApplication::processEvents();
        if (!painted)
            break;
    }
}
BENCHMARK(StartToFirstPaint)->Unit(kStartUnit)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
