// Book pages 45 to 62: table 10 pages 3 and 4 (d = 400 mm), tables 11, 12
// and 13 (d = 450, 500, 550 mm) and table 14 (d = 600 mm), held by the links
// ShowPages45To50, ShowPages51To56 and ShowPages57To62.

#include <gtest/gtest.h>

#include "tests/pages/PageChecks.h"

namespace {

constexpr int kFirstPage = 45;
constexpr int kLastPage = 62;

}  // namespace

TEST(Pages45To62, PageHeads)
{
    const HeadCase heads[] = {
        {45, "d=400мм", "<< Таблица 10 >", "400", {"10", "11", "12", "13", "14", "15", "16"}},
        {46, "d=400мм", "<<< Таблица 10.", "400", {"17", "18", "19", "20", "25", "30", "40"}},
        {47, "d=450мм", "Таблица 11 >>>", "450", {"1.4", "1.5", "1.6", "1.8", "2", "2.5", "3"}},
        {48, "d=450мм", "< Таблица 11 >>", "450", {"3.5", "4", "4.5", "5", "6", "7", "8"}},
        {49, "d=450мм", "<< Таблица 11 >", "450", {"9", "10", "11", "12", "13", "14", "15"}},
        {50, "d=450мм", "<<< Таблица 11.", "450", {"16", "17", "18", "19", "20", "25", "30"}},
        {51, "d=500мм", "Таблица 12 >>>", "500", {"1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8"}},
        {52, "d=500мм", "< Таблица 12 >>", "500", {"1.9", "2", "2.5", "3", "3.5", "4", "4.5"}},
        {53, "d=500мм", "<< Таблица 12 >", "500", {"5", "5.5", "6", "7", "8", "9", "10"}},
        {54, "d=500мм", "<<< Таблица 12.", "500", {"11", "12", "13", "14", "15", "20", "25"}},
        {55, "d=550мм", "Таблица 13 >>>", "550", {"1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8"}},
        {56, "d=550мм", "< Таблица 13 >>", "550", {"1.9", "2", "2.5", "3", "3.5", "4", "4.5"}},
        {57, "d=550мм", "<< Таблица 13 >", "550", {"5", "5.5", "6", "7", "8", "9", "10"}},
        {58, "d=550мм", "<<< Таблица 13.", "550", {"11", "12", "13", "14", "15", "20", "25"}},
        {59, "d=600мм", "Таблица 14 >>>", "600", {"1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}},
        {60, "d=600мм", "< Таблица 14 >>", "600", {"1.8", "1.9", "2", "2.5", "3", "3.5", "4"}},
        {61, "d=600мм", "<< Таблица 14 >", "600", {"4.5", "5", "5.5", "6", "7", "8", "9"}},
        {62, "d=600мм", "<<< Таблица 14.", "600", {"10", "11", "12", "13", "14", "15", "20"}},
    };
    expectHeads(heads);
}

// Cells the book prints in a form or value of their own: trailing zeros,
// fewer or more decimals than their neighbours, values out of their row's run.
TEST(Pages45To62, CellsStoredExactlyAsPrinted)
{
    const CellCase cells[] = {
        {45, 8, 6, "103.0", "1.88"},  // trailing zero
        {45, 1, 5, "5.00", "0.76"},  // trailing zeros
        {46, 1, 2, "2.62", "0.86"},  // breaks the run of its row
        {46, 9, 6, "185.4", "3.11"},  // breaks the run of its row
        {51, 11, 6, "101.0", "0.82"},  // trailing zero
        {51, 0, 5, "0.70", "0.19"},  // trailing zero
        {51, 5, 0, "24.0", "0.46"},  // breaks the run of its row
        {52, 12, 4, "164.7", "1.18"},  // breaks the run of its row
        {53, 2, 6, "14.2", "0.93"},  // breaks the run of its row
        {53, 14, 6, "232.4", "2.06"},  // breaks the run of its row
        {54, 0, 5, "2.4", "0.66"},  // one decimal below 10
        {55, 3, 2, "15.0", "0.44"},  // trailing zero
        {55, 1, 3, "3.7", "0.30"},  // one decimal below 10
        {55, 2, 3, "8.6", "0.38"},  // one decimal below 10
        {57, 5, 3, "71.6", "1.25"},  // breaks the run of its row
        {57, 14, 2, "232.1", "1.69"},  // breaks the run of its row
        {58, 1, 0, "10.0", "0.81"},  // trailing zero
        {58, 0, 0, "2.30", "0.52"},  // trailing zero
        {58, 4, 1, "63.5", "1.48"},  // breaks the run of its row
        {58, 13, 2, "436.2", "2.26"},  // breaks the run of its row
        {58, 0, 1, "2.4", "0.54"},  // one decimal below 10
        {58, 0, 2, "2.5", "0.56"},  // one decimal below 10
        {58, 0, 5, "3.1", "0.70"},  // one decimal below 10
        {59, 3, 0, "16.0", "0.40"},  // trailing zero
        {59, 0, 2, "1.00", "0.19"},  // trailing zeros
        {60, 0, 3, "0.39", "0.26"},  // breaks the run of its row
        {61, 9, 2, "231.9", "1.51"},  // breaks the run of its row
        {62, 1, 3, "13.74", "0.93"},  // two decimals at 10 and more
    };
    expectCells(cells);
}

// Down every slope column q grows from row to row to row 18 and is smaller
// again in row 19; two printed values fall below the row above them.
TEST(Pages45To62, FlowGrowsDownEachColumnToRow18)
{
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Column, .lastRisingRow = 18},
              {{53, 14, 6}, {57, 14, 2}});
}

// Along every row q grows from slope to slope and v never falls; the listed
// cells are where a printed value breaks that run (the cell named is the one
// not above its left neighbour).
TEST(Pages45To62, FlowAndVelocityGrowWithTheSlope)
{
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Row},
              {
                  {46, 1, 2},   // "2.62"
                  {53, 2, 6},   // "14.2"
                  {53, 14, 6},  // "232.4"
                  {57, 14, 2},  // "232.1"
                  {58, 4, 1},   // "63.5"
                  {60, 0, 3},   // "0.39"
                  {61, 9, 3},   // "223.4" after the too large "231.9"
              });
    expectGrowth(kFirstPage, kLastPage, {.kind = 'v', .along = Along::Row, .strict = false},
              {{58, 13, 2}});  // "2.26"
}
