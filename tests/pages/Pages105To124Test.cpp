// Book pages 105 to 124: tables 25 to 27 (the last pipe pages, d = 1750 to
// 2500 mm) and tables 28 to 32 (the first channel pages, b = 200 to 500 mm).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "tests/pages/PageChecks.h"

namespace {

constexpr int kFirstPage = 105;
constexpr int kLastPage = 124;

}  // namespace

TEST(Pages105To124, HeadsOfEveryPage)
{
    const HeadCase cases[] = {
        {105, "d=1750мм", "<< Таблица 25 >", "1750", {"1.8", "1.9", "2", "2.5", "3", "3.5", "4"}},
        {106, "d=1750мм", "<<< Таблица 25.", "1750", {"4.5", "5", "5.5", "6", "6.5", "7", "8"}},
        {107, "d=2000мм", "Таблица 26 >>>", "2000", {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {108, "d=2000мм", "< Таблица 26 >>", "2000", {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
        {109, "d=2000мм", "<< Таблица 26 >", "2000", {"1.8", "1.9", "2", "2.5", "3", "3.5", "4"}},
        {110, "d=2000мм", "<<< Таблица 26.", "2000", {"4.5", "5", "5.5", "6", "6.5", "7", "8"}},
        {111, "d=2500мм", "Таблица 27 >>>", "2500", {"0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}},
        {112, "d=2500мм", "< Таблица 27 >>", "2500", {"1", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6"}},
        {113, "d=2500мм", "<< Таблица 27 >", "2500", {"1.7", "1.8", "1.9", "2", "2.5", "3", "3.5"}},
        {114, "d=2500мм", "<<< Таблица 27.", "2500", {"4", "4.5", "5", "5.5", "6", "6.5", "7"}},
        {115, "b=200мм", "Таблица 28 >", "200", {"1", "2", "3", "4", "5", "6", "7"}},
        {116, "b=200мм", "< Таблица 28.", "200", {"8", "9", "10", "12", "14", "16", "18"}},
        {117, "b=250мм", "Таблица 29 >", "250", {"1", "2", "3", "4", "5", "6", "7"}},
        {118, "b=250мм", "< Таблица 29.", "250", {"8", "9", "10", "11", "12", "13", "14"}},
        {119, "b=300мм", "Таблица 30 >", "300", {"0.8", "0.9", "1", "2", "3", "4", "5"}},
        {120, "b=300мм", "< Таблица 30.", "300", {"6", "7", "8", "9", "10", "11", "12"}},
        {121, "b=400мм", "Таблица 31 >", "400", {"0.6", "0.7", "0.8", "0.9", "1", "2", "3"}},
        {122, "b=400мм", "< Таблица 31.", "400", {"4", "5", "6", "7", "8", "9", "10"}},
        {123, "b=500мм", "Таблица 32 >", "500", {"0.4", "0.6", "0.8", "1", "1.5", "2", "2.5"}},
        {124, "b=500мм", "< Таблица 32.", "500", {"3", "3.5", "4", "4.5", "5", "6", "7"}},
    };
    expectHeads(cases);
}

// Cells the book prints in a notable form or out of shape; each is stored
// exactly as printed, together with the neighbours it breaks the shape against.
TEST(Pages105To124, NotableCellsAreStoredAsPrinted)
{
    const CellCase cases[] = {
        {105, 0, 1, "21.0", "0.47"},  // trailing zero
        {105, 1, 5, "124.0", "0.99"},  // trailing zero
        {105, 5, 4, "1073", "1.77"},  // no decimals from 1000 up
        {105, 12, 5, "4484", "2.71"},
        {105, 12, 6, "4487", "2.89"},  // q/v 6 % low, barely above its left neighbour
        {107, 2, 0, "139", "0.47"},  // no decimal below 1000
        {107, 2, 1, "155.6", "0.53"},
        {108, 0, 5, "27.6", "0.47"},
        {108, 0, 6, "24.8", "0.48"},  // q/v 12 % low, q below its left neighbour
        {109, 18, 0, "6481", "2.10"},
        {109, 18, 1, "6664", "1.62"},  // q/v 33 % high, v below both neighbours
        {109, 18, 2, "6832", "2.22"},
        {110, 18, 5, "12793", "4.15"},
        {110, 19, 5, "12914", "3.79"},  // q/v 8 % high, q above row 18 and its right neighbour
        {110, 19, 6, "12726", "4.05"},
        {111, 4, 5, "1002", "1.04"},
        {111, 5, 0, "875.0", "0.71"},  // trailing zero
        {111, 9, 4, "3413", "1.59"},  // q/v 12 % low, v above its right neighbour
        {111, 9, 5, "3645", "1.49"},
        {114, 7, 3, "6645", "3.51"},  // q/v 3.2 % high
        {115, 0, 0, "0.60", "0.15"},  // trailing zero
        {115, 9, 0, "15.0", "0.38"},  // trailing zero
        {115, 9, 6, "38.8", "1.00"},  // q/v 3 % low
        {116, 0, 0, "1.68", "0.47"},  // q/v 10 % low, v above its right neighbour
        {116, 0, 1, "1.79", "0.45"},
        {116, 7, 0, "32.2", "1.01"},
        {116, 7, 1, "31.2", "1.07"},  // q below its left neighbour
        {116, 7, 3, "37.4", "1.23"},  // q/v 5 % low
        {116, 12, 5, "105.0", "1.64"},  // trailing zero
        {118, 4, 0, "38.1", "1.02"},  // q/v 20 % high, q above its right neighbour
        {118, 4, 1, "33.8", "1.08"},
        {119, 1, 5, "10.7", "0.56"},  // q/v 5 to 8 % high
        {119, 4, 5, "36.5", "0.81"},
        {119, 5, 4, "40.3", "0.75"},
        {119, 5, 5, "46.4", "0.68"},  // q/v 26 to 28 % high, v below left and above
        {123, 0, 4, "8.40", "0.34"},  // trailing zero
        {123, 1, 1, "15.2", "0.30"},  // trailing zero
        {123, 2, 5, "50.0", "0.67"},  // trailing zero
        {124, 6, 1, "270.1", "1.18"},  // q/v 31 % high, q above right and below
        {124, 6, 2, "221.1", "1.26"},
        {124, 7, 1, "245.3", "1.23"},
        {124, 14, 5, "956.4", "1.91"},
        {124, 14, 6, "1033", "2.07"},  // no decimals from 1000 up
    };
    expectCells(cases);
}

// q grows down every slope column (on pipe pages down to row 18, then falls in
// row 19) and from left to right in every row, and v never falls from left to
// right; exactly the printed cells below break that shape.
TEST(Pages105To124, FlowAndVelocityShape)
{
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Column, .lastRisingRow = 18},
              {
                  {110, 19, 5},  // "12914" above "12793" of row 18
                  {124, 7, 1},   // "245.3" below "270.1" of row 6
              });
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Row},
              {
                  {108, 0, 6},   // "24.8" after "27.6"
                  {110, 19, 6},  // "12726" after "12914"
                  {116, 7, 1},   // "31.2" after "32.2"
                  {118, 4, 1},   // "33.8" after "38.1"
                  {124, 6, 2},   // "221.1" after "270.1"
              });
    expectGrowth(kFirstPage, kLastPage, {.kind = 'v', .along = Along::Row, .strict = false},
              {
                  {109, 18, 1},  // "1.62" after "2.10"
                  {111, 9, 5},   // "1.49" after "1.59"
                  {116, 0, 1},   // "0.45" after "0.47"
                  {119, 5, 5},   // "0.68" after "0.75"
              });
}

// q / v, the wetted area, is nearly the same across a row; the cells that the
// book prints more than 4 % off their row's median are exactly these.
TEST(Pages105To124, FlowOverVelocityAgreesAcrossEachRow)
{
    const std::set<CellAt> outliers = {
        {105, 12, 6}, {108, 0, 6}, {109, 18, 1}, {110, 19, 5}, {111, 9, 4}, {116, 0, 0},
        {116, 7, 1},  {116, 7, 3}, {118, 4, 0},  {119, 1, 5},  {119, 5, 5}, {124, 6, 1},
    };
    std::set<CellAt> found;
    forEachFilledRow(kFirstPage, kLastPage, [&](const TablePage& page, int r) {
        std::array<double, kSlopeColumns> area{};
        for (int k = 0; k < kSlopeColumns; ++k)
            area[k] = number(page.rows[r].cells[k].q) / number(page.rows[r].cells[k].v);
        auto sorted = area;
        std::nth_element(sorted.begin(), sorted.begin() + 3, sorted.end());
        const double median = sorted[3];
        for (int k = 0; k < kSlopeColumns; ++k)
            if (std::abs(area[k] / median - 1.0) > 0.04)
                found.insert({page.number, r, k});
    });
    EXPECT_EQ(found, outliers);
}
