#pragma once

#include <QImage>

#include <memory>
#include <optional>
#include <set>

#include "platform/ClassicPalette.h"
#include "tests/Painting.h"
#include "tests/TestSupport.h"
#include "tests/pages/StoredPageLookup.h"

// The window shown on the screen as the program shows it, read back pixel by
// pixel from what was painted there.
class PaintedWindow : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // Starts the window afresh, on page 15.
    void start()
    {
        window = std::make_unique<Form1>(fakes.services());
        window->Form_Load();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Starts the window afresh on a light desktop or on a dark one.
    void startOn(bool darkDesktop)
    {
        desktop.reset();
        if (darkDesktop)
            desktop.emplace();
        start();
    }

    // Shows a page as a step to it would, with the grid already black, and
    // lets the screen show it.
    void onPage(int number)
    {
        window->CurrentPage = number;
        window->ShowPage();
        window->Command5_Click();
        screenOf(window.get());
    }

    QImage screen() { return screenOf(window.get()); }

    void expectShows(const QImage& screen, const Label* label, const QString& text, const QColor& ink)
    {
        EXPECT_TRUE(showsText(screen, window.get(), label, text, ink));
    }

    // Every cell of the grid with its text of the stored page: black, but
    // for the rows of `pickedRows` in slope column `pickedColumn`, which are
    // light red with their filling cells.
    void expectGrid(const QImage& screen, int number, int pickedColumn = -1, std::set<int> pickedRows = {})
    {
        const TablePage& page = storedPage(number);
        const auto ink = [&](int k, int r) {
            const bool picked = pickedRows.count(r) != 0 && (k == pickedColumn || k < 0);
            return classicColour(picked ? kLightRed : kBlack);
        };
        for (int r = 0; r < kFillingRows; ++r) {
            expectShows(screen, window->Label11[r], QString::fromUtf8(page.rows[r].filling), ink(-1, r));
            for (int k = 0; k < kSlopeColumns; ++k) {
                expectShows(screen, window->QCells[k][r], QString::fromUtf8(page.rows[r].cells[k].q), ink(k, r));
                expectShows(screen, window->VCells[k][r], QString::fromUtf8(page.rows[r].cells[k].v), ink(k, r));
            }
        }
    }

    FakePlatform fakes;
    std::unique_ptr<Form1> window;
    std::optional<DarkDesktop> desktop;
};
