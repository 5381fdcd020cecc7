// Book pages 33 to 44: table 7 (d = 250 mm) pages 3 and 4, tables 8 and 9
// (d = 300 and 350 mm), table 10 (d = 400 mm) pages 1 and 2.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "tests/pages/PageChecks.h"

namespace {

constexpr int kFirstPage = 33;
constexpr int kLastPage = 44;

// Half a unit of the last written decimal: the rounding of a stored text.
double halfUnit(const char* text)
{
    const char* point = std::strchr(text, '.');
    return 0.5 * std::pow(10.0, point ? -static_cast<double>(std::strlen(point + 1)) : 0.0);
}

const TableCell& cell(int page, int row, int column)
{
    return storedPage(page).rows[row].cells[column];
}

}  // namespace

TEST(Pages33To44, PageHeads)
{
    const HeadCase cases[] = {
        {33, "d=250мм", "<< Таблица 7 >", "250", {"13", "14", "15", "16", "17", "18", "19"}},
        {34, "d=250мм", "<<< Таблица 7.", "250", {"20", "30", "40", "50", "60", "70", "80"}},
        {35, "d=300мм", "Таблица 8 >>>", "300", {"2.5", "3", "3.5", "4", "4.5", "5", "5.5"}},
        {36, "d=300мм", "< Таблица 8 >>", "300", {"6", "7", "8", "9", "10", "11", "12"}},
        {37, "d=300мм", "<< Таблица 8 >", "300", {"13", "14", "15", "16", "17", "18", "19"}},
        {38, "d=300мм", "<<< Таблица 8.", "300", {"20", "25", "30", "40", "50", "60", "70"}},
        {39, "d=350мм", "Таблица 9 >>>", "350", {"2", "2.5", "3", "3.5", "4", "4.5", "5"}},
        {40, "d=350мм", "< Таблица 9 >>", "350", {"5.5", "6", "7", "8", "9", "10", "11"}},
        {41, "d=350мм", "<< Таблица 9 >", "350", {"12", "13", "14", "15", "16", "17", "18"}},
        {42, "d=350мм", "<<< Таблица 9.", "350", {"19", "20", "25", "30", "40", "50", "60"}},
        {43, "d=400мм", "Таблица 10 >>>", "400", {"1.5", "1.6", "1.8", "2", "2.5", "3", "3.5"}},
        {44, "d=400мм", "< Таблица 10 >>", "400", {"4", "4.5", "5", "6", "7", "8", "9"}},
    };
    expectHeads(cases);
}

// The cells the book's own quirks and the worked checks call out, stored as
// printed.
TEST(Pages33To44, CalledOutCellsAreStoredAsPrinted)
{
    const CellCase cases[] = {
        {33, 0, 0, "0.31", "0.33"},   // first cell of the pair of links
        {33, 3, 4, "6.38", "0.91"},   // filling 0.20: q under slope 18 falls to 5.56
        {33, 3, 5, "5.56", "0.94"},
        {33, 3, 6, "6.74", "0.96"},
        {33, 0, 1, "0.32", "0.36"},   // filling 0.05: v under slope 14 equals slope 15
        {33, 0, 2, "0.33", "0.36"},
        {33, 14, 0, "58.0", "1.47"},  // trailing zero
        {33, 9, 0, "31.8", "1.30"},   // full pipe: twice the flow of half filling
        {33, 19, 0, "63.6", "1.30"},
        {34, 9, 3, "62.4", "2.54"},   // slope 60 close to slope 50, well below 70
        {34, 9, 4, "62.8", "2.56"},
        {34, 9, 5, "73.8", "3.01"},
        {34, 11, 6, "106.0", "3.45"}, // trailing zero
        {39, 9, 0, "30.6", "0.64"},
        {39, 19, 0, "61.2", "0.64"},
        {40, 3, 2, "10.0", "0.74"},   // trailing zero
        {42, 0, 5, "1.48", "0.82"},   // filling 0.05: v under slope 60 jumps to 1.90
        {42, 0, 6, "1.62", "1.90"},
        {42, 1, 6, "7.00", "1.40"},
        {42, 11, 1, "130.0", "2.16"}, // trailing zero
        {44, 19, 6, "185.4", "1.48"}, // last cell of the pair of links
    };
    expectCells(cases);
}

// Flow grows with the filling down to 0.95 and drops at the full pipe; the
// full pipe carries the velocity of half filling at twice its flow.
TEST(Pages33To44, ColumnsHaveThePipeShape)
{
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Column, .lastRisingRow = 18});
    expectFullPipesRunAsHalfFilledOnes(kFirstPage, kLastPage);
    for (int p = kFirstPage; p <= kLastPage; ++p)
        for (int k = 0; k < kSlopeColumns; ++k) {
            const char* half = cell(p, 9, k).q;
            const char* full = cell(p, 19, k).q;
            EXPECT_NEAR(number(full), 2 * number(half), 2 * halfUnit(half) + halfUnit(full))
                << "page " << p << " column " << k;
        }
}

// Velocity rises with the filling to one peak and then only falls, except
// where the book prints v "1.90" at filling 0.05 on page 42, slope 60.
TEST(Pages33To44, VelocityColumnsRiseToOnePeak)
{
    const std::set<std::pair<int, int>> broken = {{42, 6}};
    for (int p = kFirstPage; p <= kLastPage; ++p)
        for (int k = 0; k < kSlopeColumns; ++k) {
            SCOPED_TRACE(testing::Message() << "page " << p << " column " << k);
            int turns = 0;
            bool falling = false;
            for (int r = 1; r < kFillingRows; ++r) {
                const double step = number(cell(p, r, k).v) - number(cell(p, r - 1, k).v);
                if (step < 0)
                    falling = true;
                else if (step > 0 && falling) {
                    falling = false;
                    ++turns;
                }
            }
            EXPECT_EQ(turns, broken.contains({p, k}) ? 1 : 0);
        }
}

// Along a row both flow and velocity grow with the slope, except the two
// cells of page 33 that the book prints out of step.
TEST(Pages33To44, RowsGrowWithTheSlope)
{
    expectGrowth(kFirstPage, kLastPage, {.kind = 'q', .along = Along::Row}, {{33, 3, 5}});  // "5.56" after "6.38"
    expectGrowth(kFirstPage, kLastPage, {.kind = 'v', .along = Along::Row}, {{33, 0, 2}});  // "0.36" after "0.36"
}
