// Book pages 93 to 104: tables 22 (d = 1300 mm, pages 3 and 4), 23 (d = 1400 mm),
// 24 (d = 1500 mm) and 25 (d = 1750 mm, pages 1 and 2).

#include <gtest/gtest.h>

#include "tests/pages/PageChecks.h"

namespace {

constexpr int kFirstPage = 93;
constexpr int kLastPage = 104;

}  // namespace

TEST(Pages93To104, Heads)
{
    // Pages 94/95, 98/99 and 102/103 are the seams between tables 22, 23, 24 and 25.
    const HeadCase heads[] = {
        {93, "d=1300мм", "<< Таблица 22 >", "1300", {"1.8", "1.9", "2", "2.5", "3", "3.5", "4"}},
        {94, "d=1300мм", "<<< Таблица 22.", "1300", {"4.5", "5", "5.5", "6", "7", "8", "9"}},
        {95, "d=1400мм", "Таблица 23 >>>", "1400", {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {96, "d=1400мм", "< Таблица 23 >>", "1400", {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
        {97, "d=1400мм", "<< Таблица 23 >", "1400", {"1.8", "1.9", "2", "2.5", "3", "3.5", "4"}},
        {98, "d=1400мм", "<<< Таблица 23.", "1400", {"4.5", "5", "5.5", "6", "6.5", "7", "8"}},
        {99, "d=1500мм", "Таблица 24 >>>", "1500", {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {100, "d=1500мм", "< Таблица 24 >>", "1500", {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
        {101, "d=1500мм", "<< Таблица 24 >", "1500", {"1.8", "1.9", "2", "2.5", "3", "3.5", "4"}},
        {102, "d=1500мм", "<<< Таблица 24.", "1500", {"4.5", "5", "5.5", "6", "6.5", "7", "8"}},
        {103, "d=1750мм", "Таблица 25 >>>", "1750", {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {104, "d=1750мм", "< Таблица 25 >>", "1750", {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
    };
    expectHeads(heads);
}

TEST(Pages93To104, CalledOutCells)
{
    const CellCase cells[] = {
        {93, 0, 0, "9.21", nullptr},  // first q cell
        {93, 0, 2, "9.7", nullptr},  // one decimal below 10
        {93, 3, 0, "168.0", nullptr},  // final zero kept
        {93, 9, 0, "959.0", nullptr},  // final zero kept
        {93, 1, 5, "56.0", nullptr},  // final zero kept
        {93, 8, 4, "1033", nullptr},  // no decimals from 1000 on
        {93, 5, 6, nullptr, "0.67"},  // out of run: 1.51 above, 1.81 below
        {93, 4, 6, nullptr, "1.51"},
        {93, 6, 6, nullptr, "1.81"},
        {93, 5, 5, nullptr, "1.57"},
        {93, 11, 6, "1616", nullptr},  // below 1674 above it and 1799 at slope 3.5
        {93, 10, 6, "1674", nullptr},
        {93, 12, 6, "2162", nullptr},
        {93, 11, 5, "1799", nullptr},
        {93, 19, 6, nullptr, "2.15"},  // last cell
        {94, 0, 0, "14.6", nullptr},  // smallest q of page 94
        {94, 19, 6, nullptr, "3.23"},  // last cell
        {94, 2, 6, nullptr, "0.67"},  // out of run: 1.30 above, 1.99 below
        {94, 1, 6, nullptr, "1.30"},
        {94, 3, 6, nullptr, "1.99"},
        {94, 2, 5, nullptr, "1.57"},
        {95, 0, 0, "5.29", "0.18"},
        {95, 19, 6, "1741", "1.13"},
        {95, 4, 4, "231.5", nullptr},  // above 226.3 at the next slope
        {95, 4, 5, "226.3", nullptr},
        {95, 4, 3, "199.9", nullptr},
        {95, 3, 4, "136.6", nullptr},
        {95, 5, 4, "305.3", nullptr},
        {95, 8, 0, "459.0", nullptr},  // final zero kept
        {96, 0, 4, "10.24", nullptr},  // two decimals above 10
        {96, 0, 3, "9.89", nullptr},
        {96, 0, 5, "10.6", nullptr},
        {96, 18, 6, "2439", "1.61"},  // largest q of pages 95-96
        {97, 0, 0, "11.2", "0.39"},
        {97, 19, 6, nullptr, "2.26"},
        {97, 9, 0, nullptr, "1.52"},
        {97, 19, 0, nullptr, "1.52"},
        {97, 11, 0, "1559", nullptr},  // uneven steps 191 and 208
        {97, 10, 0, "1368", nullptr},
        {97, 12, 0, "1767", nullptr},
        {97, 10, 1, "1407", nullptr},
        {97, 11, 1, "1614", nullptr},
        {97, 12, 1, "1817", nullptr},
        {97, 8, 1, nullptr, "1.43"},  // below 1.45 at the lower slope
        {97, 8, 0, nullptr, "1.45"},
        {97, 7, 1, nullptr, "1.41"},
        {97, 9, 1, nullptr, "1.56"},
        {97, 6, 0, "613.0", nullptr},  // final zero kept
        {97, 3, 6, "305.0", nullptr},  // final zero kept
        {97, 8, 1, "1001", nullptr},  // smallest q from 1000 on
        {98, 0, 0, "17.7", nullptr},
        {98, 18, 6, "5292", nullptr},  // largest q of pages 97-98
        {98, 19, 6, nullptr, "3.20"},
        {98, 13, 1, nullptr, "2.88"},  // above 2.87 below it
        {98, 14, 1, nullptr, "2.87"},
        {98, 15, 1, nullptr, "2.88"},
        {98, 16, 1, nullptr, "2.88"},
        {98, 5, 3, "836", nullptr},  // no decimal below 1000
        {98, 5, 2, "800.4", nullptr},
        {98, 5, 4, "869.5", nullptr},
        {98, 6, 0, "970.0", nullptr},  // final zero kept
        {98, 3, 3, "374.0", nullptr},  // final zero kept
        {99, 0, 0, "6.38", "0.19"},
        {99, 19, 6, "2099", "1.19"},
        {99, 18, 6, "2255", nullptr},
        {99, 3, 0, "166.3", nullptr},  // above 130.3 at the next slope
        {99, 2, 0, "64.5", nullptr},
        {99, 4, 0, "181.8", nullptr},
        {99, 3, 1, "130.3", nullptr},
        {99, 3, 0, nullptr, "0.46"},
        {99, 2, 6, "102.0", nullptr},  // final zero kept
        {99, 8, 5, "830.0", nullptr},  // final zero kept
        {99, 13, 0, "1112", nullptr},  // row 15 step
        {99, 14, 0, "1211", nullptr},  // row 15 step
        {99, 15, 0, "1329", nullptr},  // row 15 step
        {99, 16, 0, "1369", nullptr},  // row 15 step
        {99, 17, 0, "1415", nullptr},  // row 15 step
        {99, 13, 6, "1757", nullptr},  // row 15 step
        {99, 14, 6, "1917", nullptr},  // row 15 step
        {99, 15, 6, "2100", nullptr},  // row 15 step
        {99, 16, 6, "2162", nullptr},  // row 15 step
        {99, 17, 6, "2236", nullptr},  // row 15 step
        {100, 0, 0, "10.6", "0.32"},
        {100, 18, 6, "2940", "1.70"},  // largest q of pages 99-100
        {100, 13, 0, "1846", nullptr},  // row 15 step
        {100, 14, 0, "2011", nullptr},  // row 15 step
        {100, 15, 0, "2206", nullptr},  // row 15 step
        {100, 16, 0, "2272", nullptr},  // row 15 step
        {100, 17, 0, "2350", nullptr},  // row 15 step
        {100, 13, 6, "2290", nullptr},  // row 15 step
        {100, 14, 6, "2495", nullptr},  // row 15 step
        {100, 15, 6, "2737", nullptr},  // row 15 step
        {100, 16, 6, "2819", nullptr},  // row 15 step
        {100, 17, 6, "2916", nullptr},  // row 15 step
        {101, 0, 0, "13.5", "0.41"},  // smallest q of pages 101-102
        {101, 19, 6, nullptr, "2.38"},
        {101, 7, 2, "1000", nullptr},  // four digits, no decimal
        {101, 7, 1, "975.8", nullptr},
        {101, 9, 0, nullptr, "1.59"},
        {101, 19, 0, nullptr, "1.59"},
        {101, 1, 2, "62.0", nullptr},  // final zero kept
        {101, 2, 6, "204.0", nullptr},  // final zero kept
        {101, 13, 0, "2357", nullptr},  // row 15 step
        {101, 14, 0, "2568", nullptr},  // row 15 step
        {101, 15, 0, "2817", nullptr},  // row 15 step
        {101, 16, 0, "2901", nullptr},  // row 15 step
        {101, 17, 0, "3001", nullptr},  // row 15 step
        {101, 13, 6, "3513", nullptr},  // row 15 step
        {101, 14, 6, "3828", nullptr},  // row 15 step
        {101, 15, 6, "4199", nullptr},  // row 15 step
        {101, 16, 6, "4325", nullptr},  // row 15 step
        {101, 17, 6, "4473", nullptr},  // row 15 step
        {102, 0, 0, "21.4", nullptr},
        {102, 18, 6, "6379", nullptr},  // largest q of pages 101-102
        {102, 19, 6, nullptr, "3.36"},
        {102, 1, 2, "103.0", nullptr},  // final zero kept
        {102, 4, 0, "610.0", nullptr},  // final zero kept
        {102, 4, 5, "761.0", nullptr},  // final zero kept
        {102, 13, 0, "3730", nullptr},  // row 15 step
        {102, 14, 0, "4064", nullptr},  // row 15 step
        {102, 15, 0, "4458", nullptr},  // row 15 step
        {102, 16, 0, "4592", nullptr},  // row 15 step
        {102, 17, 0, "4749", nullptr},  // row 15 step
        {102, 13, 6, "4970", nullptr},  // row 15 step
        {102, 14, 6, "5415", nullptr},  // row 15 step
        {102, 15, 6, "5940", nullptr},  // row 15 step
        {102, 16, 6, "6117", nullptr},  // row 15 step
        {102, 17, 6, "6327", nullptr},  // row 15 step
        {103, 0, 0, "9.62", "0.21"},  // only q below 10 on pages 103-104
        {103, 19, 6, nullptr, "1.31"},
        {103, 9, 0, nullptr, "0.83"},
        {103, 19, 0, nullptr, "0.83"},
        {103, 13, 0, "1696", nullptr},  // uneven steps 181 and 122
        {103, 12, 0, "1515", nullptr},
        {103, 14, 0, "1818", nullptr},
        {103, 13, 0, nullptr, "0.93"},
        {103, 12, 1, "1697", nullptr},
        {103, 13, 1, "1869", nullptr},
        {103, 14, 1, "2036", nullptr},
        {103, 2, 6, "154.0", nullptr},  // final zero kept
        {103, 7, 1, "755.0", nullptr},  // final zero kept
        {104, 0, 0, "16.0", nullptr},  // final zero kept
        {104, 18, 6, "4415", nullptr},  // largest q of pages 103-104
        {104, 19, 6, nullptr, "1.71"},
        {104, 18, 1, "3697", nullptr},  // only 22 above the row before
        {104, 17, 1, "3675", nullptr},
        {104, 17, 0, "3526", nullptr},
        {104, 18, 0, "3558", nullptr},
        {104, 17, 2, "3834", nullptr},
        {104, 18, 2, "3868", nullptr},
        {104, 4, 3, "512.0", nullptr},  // final zero kept
        {104, 5, 6, "807.0", nullptr},  // final zero kept
    };
    expectCells(cells);
}

// Down every slope column q grows to the filling 0.95 and falls at 1.00; v grows
// (or stays) to the filling 0.80, does not grow after it, and at 1.00 equals v at 0.50.
TEST(Pages93To104, ColumnShape)
{
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Column, .lastRisingRow = 18},
              {{93, 11, 6}});  // "1616" under "1674"
    expectGrowth(kFirstPage, kLastPage, {.kind = 'v', .along = Along::Column, .strict = false, .lastRisingRow = 15},
              {
                  {93, 5, 6},   // "0.67" under "1.51"
                  {94, 2, 6},   // "0.67" under "1.30"
                  {98, 14, 1},  // "2.87" under "2.88"
              });
    expectFullPipesRunAsHalfFilledOnes(kFirstPage, kLastPage);
}

// Along every filling row q and v grow strictly with the slope.
TEST(Pages93To104, RowShape)
{
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Row},
              {
                  {93, 11, 6},  // "1616" after "1799"
                  {95, 4, 5},   // "226.3" after "231.5"
                  {99, 3, 1},   // "130.3" after "166.3"
              });
    expectGrowth(kFirstPage, kLastPage, {.kind = 'v', .along = Along::Row},
              {
                  {93, 5, 6},  // "0.67" after "1.57"
                  {94, 2, 6},  // "0.67" after "1.57"
                  {97, 8, 1},  // "1.43" after "1.45"
              });
}
