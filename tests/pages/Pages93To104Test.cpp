#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pages/PageLinks.h"
#include "tests/pages/StoredPageLookup.h"

// Book pages 93 to 104: tables 22 (d = 1300 mm, pages 3 and 4), 23 (d = 1400 mm),
// 24 (d = 1500 mm) and 25 (d = 1750 mm, pages 1 and 2).

namespace {

// Reads a stored text as a number, independently of the locale.
double valueOf(const char* text)
{
    const std::string_view view{text};
    double value = 0;
    std::from_chars(view.data(), view.data() + view.size(), value);
    return value;
}

const char* cellText(const TablePage& page, int row, int column, char kind)
{
    const TableCell& cell = page.rows[row].cells[column];
    return kind == 'q' ? cell.q : cell.v;
}

struct CellBreak {
    int page;
    int row;
    int column;
    char kind;  // 'q' or 'v'
};

bool listed(const std::vector<CellBreak>& breaks, int page, int row, int column, char kind)
{
    for (const CellBreak& b : breaks)
        if (b.page == page && b.row == row && b.column == column && b.kind == kind)
            return true;
    return false;
}

}  // namespace

TEST(Pages93To104, LinksHoldTheirPagesInOrder)
{
    const std::vector<std::pair<std::span<const TablePage>, int>> links{
        {StoredPages93To98, 93}, {StoredPages99To104, 99}};
    for (const auto& [link, first] : links) {
        SCOPED_TRACE(first);
        ASSERT_EQ(link.size(), 6u);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(link[i].number, first + i);
    }
}

TEST(Pages93To104, Heads)
{
    struct Head {
        int number;
        std::string sizeCaption;
        std::string tableCaption;
        std::string bareSize;
        std::array<std::string, kSlopeColumns> slopes;
    };
    // Pages 94/95, 98/99 and 102/103 are the seams between tables 22, 23, 24 and 25.
    const std::vector<Head> heads{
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
    for (const Head& head : heads) {
        SCOPED_TRACE(head.number);
        const TablePage& page = storedPage(head.number);
        EXPECT_EQ(page.sizeCaption, head.sizeCaption);
        EXPECT_EQ(page.tableCaption, head.tableCaption);
        EXPECT_EQ(page.bareSize, head.bareSize);
        for (int k = 0; k < kSlopeColumns; ++k)
            EXPECT_EQ(page.slopes[k], head.slopes[k]) << "slope column " << k;
    }
}

TEST(Pages93To104, FillingsAreTheTwentyPipeFillings)
{
    const std::array<std::string, kFillingRows> fillings{
        "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50",
        "0.55", "0.60", "0.65", "0.70", "0.75", "0.80", "0.85", "0.90", "0.95", "1.00"};
    for (int number = 93; number <= 104; ++number) {
        SCOPED_TRACE(number);
        const TablePage& page = storedPage(number);
        for (int r = 0; r < kFillingRows; ++r)
            EXPECT_EQ(page.rows[r].filling, fillings[r]) << "row " << r;
    }
}

TEST(Pages93To104, CalledOutCells)
{
    struct Quoted {
        int page;
        int row;
        int column;
        char kind;
        std::string text;
    };
    const std::vector<Quoted> cells{
        {93, 0, 0, 'q', "9.21"},  // first q cell
        {93, 0, 2, 'q', "9.7"},  // one decimal below 10
        {93, 3, 0, 'q', "168.0"},  // final zero kept
        {93, 9, 0, 'q', "959.0"},  // final zero kept
        {93, 1, 5, 'q', "56.0"},  // final zero kept
        {93, 8, 4, 'q', "1033"},  // no decimals from 1000 on
        {93, 5, 6, 'v', "0.67"},  // out of run: 1.51 above, 1.81 below
        {93, 4, 6, 'v', "1.51"},
        {93, 6, 6, 'v', "1.81"},
        {93, 5, 5, 'v', "1.57"},
        {93, 11, 6, 'q', "1616"},  // below 1674 above it and 1799 at slope 3.5
        {93, 10, 6, 'q', "1674"},
        {93, 12, 6, 'q', "2162"},
        {93, 11, 5, 'q', "1799"},
        {93, 19, 6, 'v', "2.15"},  // last cell
        {94, 0, 0, 'q', "14.6"},  // smallest q of page 94
        {94, 19, 6, 'v', "3.23"},  // last cell
        {94, 2, 6, 'v', "0.67"},  // out of run: 1.30 above, 1.99 below
        {94, 1, 6, 'v', "1.30"},
        {94, 3, 6, 'v', "1.99"},
        {94, 2, 5, 'v', "1.57"},
        {95, 0, 0, 'q', "5.29"},
        {95, 0, 0, 'v', "0.18"},
        {95, 19, 6, 'q', "1741"},
        {95, 19, 6, 'v', "1.13"},
        {95, 4, 4, 'q', "231.5"},  // above 226.3 at the next slope
        {95, 4, 5, 'q', "226.3"},
        {95, 4, 3, 'q', "199.9"},
        {95, 3, 4, 'q', "136.6"},
        {95, 5, 4, 'q', "305.3"},
        {95, 8, 0, 'q', "459.0"},  // final zero kept
        {96, 0, 4, 'q', "10.24"},  // two decimals above 10
        {96, 0, 3, 'q', "9.89"},
        {96, 0, 5, 'q', "10.6"},
        {96, 18, 6, 'q', "2439"},  // largest q of pages 95-96
        {96, 18, 6, 'v', "1.61"},
        {97, 0, 0, 'q', "11.2"},
        {97, 0, 0, 'v', "0.39"},
        {97, 19, 6, 'v', "2.26"},
        {97, 9, 0, 'v', "1.52"},
        {97, 19, 0, 'v', "1.52"},
        {97, 11, 0, 'q', "1559"},  // uneven steps 191 and 208
        {97, 10, 0, 'q', "1368"},
        {97, 12, 0, 'q', "1767"},
        {97, 10, 1, 'q', "1407"},
        {97, 11, 1, 'q', "1614"},
        {97, 12, 1, 'q', "1817"},
        {97, 8, 1, 'v', "1.43"},  // below 1.45 at the lower slope
        {97, 8, 0, 'v', "1.45"},
        {97, 7, 1, 'v', "1.41"},
        {97, 9, 1, 'v', "1.56"},
        {97, 6, 0, 'q', "613.0"},  // final zero kept
        {97, 3, 6, 'q', "305.0"},  // final zero kept
        {97, 8, 1, 'q', "1001"},  // smallest q from 1000 on
        {98, 0, 0, 'q', "17.7"},
        {98, 18, 6, 'q', "5292"},  // largest q of pages 97-98
        {98, 19, 6, 'v', "3.20"},
        {98, 13, 1, 'v', "2.88"},  // above 2.87 below it
        {98, 14, 1, 'v', "2.87"},
        {98, 15, 1, 'v', "2.88"},
        {98, 16, 1, 'v', "2.88"},
        {98, 5, 3, 'q', "836"},  // no decimal below 1000
        {98, 5, 2, 'q', "800.4"},
        {98, 5, 4, 'q', "869.5"},
        {98, 6, 0, 'q', "970.0"},  // final zero kept
        {98, 3, 3, 'q', "374.0"},  // final zero kept
        {99, 0, 0, 'q', "6.38"},
        {99, 0, 0, 'v', "0.19"},
        {99, 19, 6, 'q', "2099"},
        {99, 19, 6, 'v', "1.19"},
        {99, 18, 6, 'q', "2255"},
        {99, 3, 0, 'q', "166.3"},  // above 130.3 at the next slope
        {99, 2, 0, 'q', "64.5"},
        {99, 4, 0, 'q', "181.8"},
        {99, 3, 1, 'q', "130.3"},
        {99, 3, 0, 'v', "0.46"},
        {99, 2, 6, 'q', "102.0"},  // final zero kept
        {99, 8, 5, 'q', "830.0"},  // final zero kept
        {99, 13, 0, 'q', "1112"},  // row 15 step
        {99, 14, 0, 'q', "1211"},  // row 15 step
        {99, 15, 0, 'q', "1329"},  // row 15 step
        {99, 16, 0, 'q', "1369"},  // row 15 step
        {99, 17, 0, 'q', "1415"},  // row 15 step
        {99, 13, 6, 'q', "1757"},  // row 15 step
        {99, 14, 6, 'q', "1917"},  // row 15 step
        {99, 15, 6, 'q', "2100"},  // row 15 step
        {99, 16, 6, 'q', "2162"},  // row 15 step
        {99, 17, 6, 'q', "2236"},  // row 15 step
        {100, 0, 0, 'q', "10.6"},
        {100, 0, 0, 'v', "0.32"},
        {100, 18, 6, 'q', "2940"},  // largest q of pages 99-100
        {100, 18, 6, 'v', "1.70"},
        {100, 13, 0, 'q', "1846"},  // row 15 step
        {100, 14, 0, 'q', "2011"},  // row 15 step
        {100, 15, 0, 'q', "2206"},  // row 15 step
        {100, 16, 0, 'q', "2272"},  // row 15 step
        {100, 17, 0, 'q', "2350"},  // row 15 step
        {100, 13, 6, 'q', "2290"},  // row 15 step
        {100, 14, 6, 'q', "2495"},  // row 15 step
        {100, 15, 6, 'q', "2737"},  // row 15 step
        {100, 16, 6, 'q', "2819"},  // row 15 step
        {100, 17, 6, 'q', "2916"},  // row 15 step
        {101, 0, 0, 'q', "13.5"},  // smallest q of pages 101-102
        {101, 0, 0, 'v', "0.41"},
        {101, 19, 6, 'v', "2.38"},
        {101, 7, 2, 'q', "1000"},  // four digits, no decimal
        {101, 7, 1, 'q', "975.8"},
        {101, 9, 0, 'v', "1.59"},
        {101, 19, 0, 'v', "1.59"},
        {101, 1, 2, 'q', "62.0"},  // final zero kept
        {101, 2, 6, 'q', "204.0"},  // final zero kept
        {101, 13, 0, 'q', "2357"},  // row 15 step
        {101, 14, 0, 'q', "2568"},  // row 15 step
        {101, 15, 0, 'q', "2817"},  // row 15 step
        {101, 16, 0, 'q', "2901"},  // row 15 step
        {101, 17, 0, 'q', "3001"},  // row 15 step
        {101, 13, 6, 'q', "3513"},  // row 15 step
        {101, 14, 6, 'q', "3828"},  // row 15 step
        {101, 15, 6, 'q', "4199"},  // row 15 step
        {101, 16, 6, 'q', "4325"},  // row 15 step
        {101, 17, 6, 'q', "4473"},  // row 15 step
        {102, 0, 0, 'q', "21.4"},
        {102, 18, 6, 'q', "6379"},  // largest q of pages 101-102
        {102, 19, 6, 'v', "3.36"},
        {102, 1, 2, 'q', "103.0"},  // final zero kept
        {102, 4, 0, 'q', "610.0"},  // final zero kept
        {102, 4, 5, 'q', "761.0"},  // final zero kept
        {102, 13, 0, 'q', "3730"},  // row 15 step
        {102, 14, 0, 'q', "4064"},  // row 15 step
        {102, 15, 0, 'q', "4458"},  // row 15 step
        {102, 16, 0, 'q', "4592"},  // row 15 step
        {102, 17, 0, 'q', "4749"},  // row 15 step
        {102, 13, 6, 'q', "4970"},  // row 15 step
        {102, 14, 6, 'q', "5415"},  // row 15 step
        {102, 15, 6, 'q', "5940"},  // row 15 step
        {102, 16, 6, 'q', "6117"},  // row 15 step
        {102, 17, 6, 'q', "6327"},  // row 15 step
        {103, 0, 0, 'q', "9.62"},  // only q below 10 on pages 103-104
        {103, 0, 0, 'v', "0.21"},
        {103, 19, 6, 'v', "1.31"},
        {103, 9, 0, 'v', "0.83"},
        {103, 19, 0, 'v', "0.83"},
        {103, 13, 0, 'q', "1696"},  // uneven steps 181 and 122
        {103, 12, 0, 'q', "1515"},
        {103, 14, 0, 'q', "1818"},
        {103, 13, 0, 'v', "0.93"},
        {103, 12, 1, 'q', "1697"},
        {103, 13, 1, 'q', "1869"},
        {103, 14, 1, 'q', "2036"},
        {103, 2, 6, 'q', "154.0"},  // final zero kept
        {103, 7, 1, 'q', "755.0"},  // final zero kept
        {104, 0, 0, 'q', "16.0"},  // final zero kept
        {104, 18, 6, 'q', "4415"},  // largest q of pages 103-104
        {104, 19, 6, 'v', "1.71"},
        {104, 18, 1, 'q', "3697"},  // only 22 above the row before
        {104, 17, 1, 'q', "3675"},
        {104, 17, 0, 'q', "3526"},
        {104, 18, 0, 'q', "3558"},
        {104, 17, 2, 'q', "3834"},
        {104, 18, 2, 'q', "3868"},
        {104, 4, 3, 'q', "512.0"},  // final zero kept
        {104, 5, 6, 'q', "807.0"},  // final zero kept
    };
    for (const Quoted& c : cells) {
        SCOPED_TRACE(::testing::Message() << "page " << c.page << " row " << c.row << " column "
                                          << c.column << ' ' << c.kind);
        EXPECT_EQ(cellText(storedPage(c.page), c.row, c.column, c.kind), c.text);
    }
}

// Down every slope column q grows to the filling 0.95 and falls at 1.00; v grows
// (or stays) to the filling 0.80, does not grow after it, and at 1.00 equals v at 0.50.
TEST(Pages93To104, ColumnShape)
{
    const std::vector<CellBreak> breaks{
        {93, 11, 6, 'q'},  // "1616" under "1674"
        {93, 5, 6, 'v'},   // "0.67" under "1.51"
        {94, 2, 6, 'v'},   // "0.67" under "1.30"
        {98, 14, 1, 'v'},  // "2.87" under "2.88"
    };
    for (int number = 93; number <= 104; ++number) {
        const TablePage& page = storedPage(number);
        for (int k = 0; k < kSlopeColumns; ++k) {
            SCOPED_TRACE(::testing::Message() << "page " << number << " column " << k);
            for (int r = 1; r < kFillingRows; ++r) {
                const double q = valueOf(page.rows[r].cells[k].q);
                const double qAbove = valueOf(page.rows[r - 1].cells[k].q);
                const double v = valueOf(page.rows[r].cells[k].v);
                const double vAbove = valueOf(page.rows[r - 1].cells[k].v);
                const bool qGrows = r < 19 ? q > qAbove : q < qAbove;
                const bool vGrows = r <= 15 ? v >= vAbove : v <= vAbove;
                EXPECT_EQ(qGrows, !listed(breaks, number, r, k, 'q')) << "q row " << r;
                EXPECT_EQ(vGrows, !listed(breaks, number, r, k, 'v')) << "v row " << r;
            }
            EXPECT_STREQ(page.rows[19].cells[k].v, page.rows[9].cells[k].v);
        }
    }
}

// Along every filling row q and v grow strictly with the slope.
TEST(Pages93To104, RowShape)
{
    const std::vector<CellBreak> breaks{
        {93, 5, 6, 'v'},   // "0.67" after "1.57"
        {93, 11, 6, 'q'},  // "1616" after "1799"
        {94, 2, 6, 'v'},   // "0.67" after "1.57"
        {95, 4, 5, 'q'},   // "226.3" after "231.5"
        {97, 8, 1, 'v'},   // "1.43" after "1.45"
        {99, 3, 1, 'q'},   // "130.3" after "166.3"
    };
    for (int number = 93; number <= 104; ++number) {
        const TablePage& page = storedPage(number);
        for (int r = 0; r < kFillingRows; ++r) {
            SCOPED_TRACE(::testing::Message() << "page " << number << " row " << r);
            for (int k = 1; k < kSlopeColumns; ++k) {
                const TableCell& cell = page.rows[r].cells[k];
                const TableCell& left = page.rows[r].cells[k - 1];
                EXPECT_EQ(valueOf(cell.q) > valueOf(left.q), !listed(breaks, number, r, k, 'q'))
                    << "q column " << k;
                EXPECT_EQ(valueOf(cell.v) > valueOf(left.v), !listed(breaks, number, r, k, 'v'))
                    << "v column " << k;
            }
        }
    }
}
