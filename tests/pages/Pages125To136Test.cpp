// Stored book pages 125 to 136: rectangular channels, tables 33 to 38
// (b = 600, 800, 1000, 1250, 1600 and 2000 mm), two pages to a table.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "pages/PageLinks.h"
#include "tests/pages/StoredPageLookup.h"

namespace {

constexpr int kFirstPage = 125;
constexpr int kLastPage = 136;

// Rows a page fills: 15 on tables 33 to 37, 10 on table 38 (pages 135, 136).
int filledRows(int page)
{
    return page >= 135 ? 10 : 15;
}

double number(const char* text)
{
    return std::strtod(text, nullptr);
}

TEST(Pages125To136, LinksHoldTheirPagesInAscendingOrder)
{
    const std::vector<std::tuple<std::span<const TablePage>, int>> links = {
        {StoredPages125To130, 125},
        {StoredPages131To136, 131},
    };
    for (const auto& [link, first] : links) {
        SCOPED_TRACE(first);
        ASSERT_EQ(link.size(), 6u);
        for (std::size_t i = 0; i < link.size(); ++i)
            EXPECT_EQ(link[i].number, first + static_cast<int>(i));
    }
}

TEST(Pages125To136, PageHeads)
{
    struct Head {
        int page;
        const char* sizeCaption;
        const char* tableCaption;
        const char* bareSize;
        std::array<const char*, 7> slopes;
    };
    const std::vector<Head> heads = {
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
    for (const Head& head : heads) {
        SCOPED_TRACE(head.page);
        const TablePage& page = storedPage(head.page);
        EXPECT_EQ(page.number, head.page);
        EXPECT_STREQ(page.sizeCaption, head.sizeCaption);
        EXPECT_STREQ(page.tableCaption, head.tableCaption);
        EXPECT_STREQ(page.bareSize, head.bareSize);
        for (int k = 0; k < kSlopeColumns; ++k)
            EXPECT_STREQ(page.slopes[k], head.slopes[k]) << "slope column " << k;
    }
}

// Cells the book's pages are known by: trailing zeros, the step to whole
// flows at 1000, and the numbers that stand apart from their neighbours.
TEST(Pages125To136, CalledOutCells)
{
    struct Cell {
        int page;
        int row;
        int column;
        const char* q;
        const char* v;
    };
    const std::vector<Cell> cells = {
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
    for (const Cell& cell : cells) {
        SCOPED_TRACE(testing::Message() << "page " << cell.page << ", row " << cell.row
                                        << ", slope column " << cell.column);
        const TableCell& stored = storedPage(cell.page).rows[cell.row].cells[cell.column];
        EXPECT_STREQ(stored.q, cell.q);
        EXPECT_STREQ(stored.v, cell.v);
    }
}

// Fillings "0.1" to "1.0", then rows 10 to 14 by table; every row below the
// filled ones is blank in its filling and all fourteen cells, and no cell of
// a filled row is empty.
TEST(Pages125To136, FillingsAndBlankRows)
{
    const std::array<const char*, 10> common = {"0.1", "0.2", "0.3", "0.4", "0.5",
                                                "0.6", "0.7", "0.8", "0.9", "1.0"};
    const std::array<const char*, 5> bySteps02 = {"1.2", "1.4", "1.6", "1.8", "2.0"};
    const std::array<const char*, 5> bySteps01 = {"1.1", "1.2", "1.3", "1.4", "1.5"};
    for (int pageNumber = kFirstPage; pageNumber <= kLastPage; ++pageNumber) {
        SCOPED_TRACE(pageNumber);
        const TablePage& page = storedPage(pageNumber);
        const int filled = filledRows(pageNumber);
        for (int r = 0; r < kFillingRows; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            const TableRow& row = page.rows[r];
            if (r < 10)
                EXPECT_STREQ(row.filling, common[r]);
            else if (r < filled)
                EXPECT_STREQ(row.filling, pageNumber <= 132 ? bySteps02[r - 10] : bySteps01[r - 10]);
            else
                EXPECT_STREQ(row.filling, "");
            for (int k = 0; k < kSlopeColumns; ++k) {
                EXPECT_EQ(std::string(row.cells[k].q).empty(), r >= filled) << "q, column " << k;
                EXPECT_EQ(std::string(row.cells[k].v).empty(), r >= filled) << "v, column " << k;
            }
        }
    }
}

// q: two decimals below 10, one decimal below 1000, whole from 1000 on;
// v: always two decimals.
TEST(Pages125To136, CellTextForms)
{
    const std::regex belowTen(R"([1-9]\.\d\d)");
    const std::regex belowThousand(R"([1-9]\d{1,2}\.\d)");
    const std::regex whole(R"([1-9]\d{3})");
    const std::regex velocity(R"(\d\.\d\d)");
    for (int pageNumber = kFirstPage; pageNumber <= kLastPage; ++pageNumber) {
        const TablePage& page = storedPage(pageNumber);
        for (int r = 0; r < filledRows(pageNumber); ++r)
            for (int k = 0; k < kSlopeColumns; ++k) {
                SCOPED_TRACE(testing::Message() << "page " << pageNumber << ", row " << r
                                                << ", slope column " << k);
                const TableCell& cell = page.rows[r].cells[k];
                const double q = number(cell.q);
                const std::regex& form = q < 10 ? belowTen : q < 1000 ? belowThousand : whole;
                EXPECT_TRUE(std::regex_match(cell.q, form)) << cell.q;
                EXPECT_TRUE(std::regex_match(cell.v, velocity)) << cell.v;
            }
    }
}

// Across a table's two pages, taken as one grid of fourteen slope columns,
// q and v grow down every column and along every row, but for two
// velocities on pages 130 and 133.
TEST(Pages125To136, GrowthAcrossEachTable)
{
    // (page, row, slope column, neighbour): the v that is not larger than the
    // v above it ('^') or to its left ('<').
    using Break = std::tuple<int, int, int, char>;
    const std::set<Break> velocityBreaks = {
        {130, 7, 5, '^'},
        {130, 7, 5, '<'},
        {133, 14, 0, '^'},
    };
    std::set<Break> found;
    for (int first = kFirstPage; first < kLastPage; first += 2) {
        const TablePage& left = storedPage(first);
        const TablePage& right = storedPage(first + 1);
        const auto at = [&](int r, int c) -> const TableCell& {
            return c < kSlopeColumns ? left.rows[r].cells[c] : right.rows[r].cells[c - kSlopeColumns];
        };
        for (int r = 0; r < filledRows(first); ++r)
            for (int c = 0; c < 2 * kSlopeColumns; ++c) {
                const int page = c < kSlopeColumns ? first : first + 1;
                const int k = c % kSlopeColumns;
                SCOPED_TRACE(testing::Message() << "page " << page << ", row " << r
                                                << ", slope column " << k);
                if (r > 0) {
                    EXPECT_GT(number(at(r, c).q), number(at(r - 1, c).q));
                    if (number(at(r, c).v) <= number(at(r - 1, c).v))
                        found.insert({page, r, k, '^'});
                }
                if (c > 0) {
                    EXPECT_GT(number(at(r, c).q), number(at(r, c - 1).q));
                    if (number(at(r, c).v) <= number(at(r, c - 1).v))
                        found.insert({page, r, k, '<'});
                }
            }
    }
    EXPECT_EQ(found, velocityBreaks);
}

}  // namespace
