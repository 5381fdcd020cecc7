// Stored book pages 125 to 136: rectangular channels, tables 33 to 38
// (b = 600, 800, 1000, 1250, 1600 and 2000 mm), two pages to a table.

#include <gtest/gtest.h>

#include "tests/pages/PageChecks.h"

namespace {

constexpr int kFirstPage = 125;
constexpr int kLastPage = 136;

}  // namespace

TEST(Pages125To136, PageHeads)
{
    const HeadCase heads[] = {
        {125, "b=600мм", "Таблица 33 >", "600", {"0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6"}},
        {126, "b=600мм", "< Таблица 33.", "600", {"1.8", "2", "2.5", "3", "4", "5", "6"}},
        {127, "b=800мм", "Таблица 34 >", "800", {"0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4"}},
        {128, "b=800мм", "< Таблица 34.", "800", {"1.6", "1.8", "2", "2.5", "3", "3.5", "4"}},
        {129, "b=1000мм", "Таблица 35 >", "1000", {"0.2", "0.4", "0.6", "0.8", "1", "1.1", "1.2"}},
        {130, "b=1000мм", "< Таблица 35.", "1000", {"1.3", "1.4", "1.6", "1.8", "2", "2.5", "3"}},
        {131, "b=1250мм", "Таблица 36 >", "1250", {"0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"}},
        {132, "b=1250мм", "< Таблица 36.", "1250", {"0.9", "1", "1.2", "1.4", "1.6", "1.8", "2"}},
        {133, "b=1600мм", "Таблица 37 >", "1600", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
        {134, "b=1600мм", "< Таблица 37.", "1600", {"0.8", "0.9", "1", "1.2", "1.4", "1.6", "1.8"}},
        {135, "b=2000мм", "Таблица 38 >", "2000", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
        {136, "b=2000мм", "< Таблица 38.", "2000", {"0.8", "0.9", "1", "1.1", "1.2", "1.3", "1.4"}},
    };
    expectHeads(heads);
}

// Cells the book's pages are known by: trailing zeros, the step to whole
// flows at 1000, and the numbers that stand apart from their neighbours.
TEST(Pages125To136, CalledOutCells)
{
    const CellCase cells[] = {
        {125, 0, 0, "7.06", "0.20"},
        {125, 0, 1, "8.64", "0.24"},
        {125, 0, 2, "9.98", "0.28"},
        {125, 6, 0, "114.0", "0.45"},
        {126, 0, 0, "15.0", "0.42"},
        {126, 14, 2, "1003", "1.39"},
        {128, 14, 5, "2557", "2.00"},
        {129, 2, 0, "100.0", "0.33"},
        // Page 130: v "1.14" below "1.59" above it and "1.47" left of it.
        {130, 6, 5, "1111", "1.59"},
        {130, 7, 4, "1176", "1.47"},
        {130, 7, 5, "1315", "1.14"},
        {130, 7, 6, "1441", "1.80"},
        {130, 8, 5, "1522", "1.69"},
        {130, 14, 6, "4286", "2.14"},
        {131, 0, 0, "37.2", "0.24"},
        {131, 0, 5, "70.0", "0.45"},
        {131, 5, 5, "873.8", "0.93"},
        {131, 6, 5, "1065", "0.97"},
        {131, 5, 6, "933.1", "1.00"},
        {131, 9, 0, "885.0", "0.57"},
        // Page 133: v "0.14" in row 0 of slope column 0, "0.51" twice below.
        {133, 0, 0, "48.2", "0.14"},
        {133, 0, 1, "68.0", "0.27"},
        {133, 1, 0, "138.2", "0.27"},
        {133, 4, 3, "1001", "0.78"},
        {133, 12, 0, "1661", "0.50"},
        {133, 13, 0, "1810", "0.51"},
        {133, 14, 0, "1962", "0.51"},
        {134, 14, 6, "8318", "2.17"},
        {135, 0, 3, "175.0", "0.44"},
        {136, 9, 6, "8189", "2.05"},
    };
    expectCells(cells);
}

// Across a table's two pages, taken as one grid of fourteen slope columns,
// q and v grow down every column and along every row, but for two
// velocities on pages 130 and 133.
TEST(Pages125To136, GrowthAcrossEachTable)
{
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Column});
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Row, .throughTable = true});
    // The v that is not larger than the v above it, or than the v to its left.
    expectGrowth(kFirstPage, kLastPage, {.kind = 'v', .along = Along::Column}, {{130, 7, 5}, {133, 14, 0}});
    expectGrowth(kFirstPage, kLastPage, {.kind = 'v', .along = Along::Row, .throughTable = true}, {{130, 7, 5}});
}
