// Book pages 81 to 92: table 19 (d = 1100 mm) pages 3 and 4, tables 20 and 21
// (d = 1200 and 1250 mm) whole, table 22 (d = 1300 mm) pages 1 and 2.

#include <gtest/gtest.h>

#include "tests/pages/PageChecks.h"

namespace {

constexpr int kFirstPage = 81;
constexpr int kLastPage = 92;

}  // namespace

TEST(Pages81To92, PageHeads)
{
    const HeadCase heads[] = {
        {81, "d=1100мм", "<< Таблица 19 >", "1100", {"1.9", "2", "2.5", "3", "3.5", "4", "4.5"}},
        {82, "d=1100мм", "<<< Таблица 19.", "1100", {"5", "5.5", "6", "7", "8", "9", "10"}},
        {83, "d=1200мм", "Таблица 20 >>>", "1200", {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {84, "d=1200мм", "< Таблица 20 >>", "1200", {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
        {85, "d=1200мм", "<< Таблица 20 >", "1200", {"1.8", "1.9", "2", "2.5", "3", "3.5", "4"}},
        {86, "d=1200мм", "<<< Таблица 20.", "1200", {"4.5", "5", "5.5", "6", "7", "8", "9"}},
        {87, "d=1250мм", "Таблица 21 >>>", "1250", {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {88, "d=1250мм", "< Таблица 21 >>", "1250", {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
        {89, "d=1250мм", "<< Таблица 21 >", "1250", {"1.8", "1.9", "2", "2.5", "3", "3.5", "4"}},
        {90, "d=1250мм", "<<< Таблица 21.", "1250", {"4.5", "5", "5.5", "6", "7", "8", "9"}},
        {91, "d=1300мм", "Таблица 22 >>>", "1300", {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {92, "d=1300мм", "< Таблица 22 >>", "1300", {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
    };
    expectHeads(heads);
}

TEST(Pages81To92, QuotedCellsAreStoredAsTheBookPrintsThem)
{
    const CellCase cells[] = {
        // Out of the run of their row or column, with the neighbours they break against.
        {81, 16, 5, "1956", nullptr},
        {81, 17, 5, "1968", nullptr},
        {81, 18, 5, "1887", nullptr},
        {82, 18, 4, nullptr, "2.99"},
        {82, 18, 5, nullptr, "2.18"},
        {83, 0, 4, "4.97", nullptr},
        {83, 0, 5, "2.27", nullptr},
        {85, 8, 3, "716.6", nullptr},
        {85, 9, 0, "755.2", nullptr},
        {85, 18, 4, "3153", nullptr},
        {85, 18, 5, "2326", nullptr},
        {90, 3, 4, nullptr, "1.71"},
        {90, 3, 5, nullptr, "1.88"},
        {90, 3, 6, nullptr, "1.94"},
        {91, 7, 1, "331.5", nullptr},
        {91, 7, 2, "363.5", nullptr},
        {91, 7, 3, "394.0", nullptr},
        {91, 7, 4, "421.4", nullptr},
        // Trailing zeros kept.
        {81, 8, 6, "810.0", nullptr},
        {83, 0, 2, nullptr, "0.20"},
        {84, 2, 0, "59.0", nullptr},
        {89, 5, 3, "400.0", nullptr},
        {90, 4, 5, "500.0", nullptr},
    };
    expectCells(cells);
}

// Along every row q and v grow with the slope; down every column q grows to
// filling 0.95 and is smaller at 1.00. Exactly these cells break that run.
TEST(Pages81To92, RunOfRowsAndColumnsBrokenOnlyWhereTheBookIs)
{
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Row},
              {
                  {83, 0, 5},   // "2.27" below "4.97" at slope 0.8
                  {85, 18, 5},  // "2326" below "3153" at slope 3
              });
    expectGrowth(kFirstPage, kLastPage, {.kind = 'v', .along = Along::Row},
              {{82, 18, 5}});  // "2.18" below "2.99" at slope 8
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Column, .lastRisingRow = 18},
              {{81, 18, 5}});  // "1887" below "1968" at 0.90
}
