#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "pages/PageLinks.h"
#include "tests/pages/StoredPageLookup.h"

// Book pages 33 to 44: table 7 (d = 250 mm) pages 3 and 4, tables 8 and 9
// (d = 300 and 350 mm), table 10 (d = 400 mm) pages 1 and 2.

namespace {

constexpr int kFirstPage = 33;
constexpr int kLastPage = 44;

double number(const char* text)
{
    double value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    EXPECT_TRUE(ec == std::errc{} && ptr == end) << '"' << text << '"';
    return value;
}

// Digits after the point, or -1 when the text is not plain digits with at
// most one point between digits.
int decimals(const std::string& text)
{
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const auto digitsOnly = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digitsOnly(whole) || (point != std::string::npos && !digitsOnly(fraction)))
        return -1;
    return static_cast<int>(fraction.size());
}

// Half a unit of the last written decimal: the rounding of a stored text.
double halfUnit(const char* text)
{
    return 0.5 * std::pow(10.0, -decimals(text));
}

const TableCell& cell(int page, int row, int column)
{
    return storedPage(page).rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

}  // namespace

TEST(Pages33To44, LinksHoldTheirPagesInAscendingOrder)
{
    const struct {
        std::span<const TablePage> link;
        int first;
    } links[] = {{StoredPages33To38, 33}, {StoredPages39To44, 39}};
    for (const auto& [link, first] : links) {
        SCOPED_TRACE(first);
        ASSERT_EQ(link.size(), 6u);
        for (std::size_t i = 0; i < link.size(); ++i)
            EXPECT_EQ(link[i].number, first + static_cast<int>(i));
    }
}

TEST(Pages33To44, PageHeads)
{
    const struct {
        int page;
        const char* size;
        const char* caption;
        const char* bare;
        std::array<const char*, 7> slopes;
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const TablePage& page = storedPage(c.page);
        EXPECT_EQ(page.number, c.page);
        EXPECT_STREQ(page.sizeCaption, c.size);
        EXPECT_STREQ(page.tableCaption, c.caption);
        EXPECT_STREQ(page.bareSize, c.bare);
        for (int k = 0; k < kSlopeColumns; ++k)
            EXPECT_STREQ(page.slopes[static_cast<std::size_t>(k)], c.slopes[static_cast<std::size_t>(k)]) << "column " << k;
    }
}

TEST(Pages33To44, FillingTextsAreTheTwentyPipeFillings)
{
    const std::array<const char*, 20> fillings = {"0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35",
                                                  "0.40", "0.45", "0.50", "0.55", "0.60", "0.65", "0.70",
                                                  "0.75", "0.80", "0.85", "0.90", "0.95", "1.00"};
    for (int p = kFirstPage; p <= kLastPage; ++p)
        for (int r = 0; r < kFillingRows; ++r)
            EXPECT_STREQ(storedPage(p).rows[static_cast<std::size_t>(r)].filling, fillings[static_cast<std::size_t>(r)])
                << "page " << p << " row " << r;
}

// The cells the book's own quirks and the worked checks call out, stored as
// printed.
TEST(Pages33To44, CalledOutCellsAreStoredAsPrinted)
{
    const struct {
        int page, row, column;
        const char* q;
        const char* v;
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " row " << c.row << " column " << c.column);
        EXPECT_STREQ(cell(c.page, c.row, c.column).q, c.q);
        EXPECT_STREQ(cell(c.page, c.row, c.column).v, c.v);
    }
}

TEST(Pages33To44, NumbersHaveTheirStoredForms)
{
    for (int p = kFirstPage; p <= kLastPage; ++p)
        for (int r = 0; r < kFillingRows; ++r)
            for (int k = 0; k < kSlopeColumns; ++k) {
                SCOPED_TRACE(testing::Message() << "page " << p << " row " << r << " column " << k);
                const TableCell& c = cell(p, r, k);
                EXPECT_EQ(decimals(c.v), 2) << c.v;
                EXPECT_EQ(decimals(c.q), number(c.q) < 10 ? 2 : 1) << c.q;
                EXPECT_NE(c.q[0] == '0', number(c.q) >= 1) << c.q;
            }
}

// Flow grows with the filling down to 0.95 and drops at the full pipe; the
// full pipe carries the velocity of half filling at twice its flow.
TEST(Pages33To44, ColumnsHaveThePipeShape)
{
    for (int p = kFirstPage; p <= kLastPage; ++p)
        for (int k = 0; k < kSlopeColumns; ++k) {
            SCOPED_TRACE(testing::Message() << "page " << p << " column " << k);
            for (int r = 1; r < kFillingRows - 1; ++r)
                EXPECT_GT(number(cell(p, r, k).q), number(cell(p, r - 1, k).q)) << "row " << r;
            EXPECT_LT(number(cell(p, 19, k).q), number(cell(p, 18, k).q));

            const TableCell& half = cell(p, 9, k);
            const TableCell& full = cell(p, 19, k);
            EXPECT_STREQ(full.v, half.v);
            EXPECT_NEAR(number(full.q), 2 * number(half.q), 2 * halfUnit(half.q) + halfUnit(full.q));
        }
}

// Velocity rises with the filling to one peak and then only falls, except
// where the book prints v "1.90" at filling 0.05 on page 42, slope 60.
TEST(Pages33To44, VelocityColumnsRiseToOnePeak)
{
    const std::vector<std::pair<int, int>> broken = {{42, 6}};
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
            const bool isBroken = std::find(broken.begin(), broken.end(), std::pair{p, k}) != broken.end();
            EXPECT_EQ(turns, isBroken ? 1 : 0);
        }
}

// Along a row both flow and velocity grow with the slope, except the two
// cells of page 33 that the book prints out of step.
TEST(Pages33To44, RowsGrowWithTheSlope)
{
    const struct {
        int page, row, column;
        char text;
    } breaks[] = {
        {33, 3, 5, 'q'},  // "5.56" after "6.38"
        {33, 0, 2, 'v'},  // "0.36" after "0.36"
    };
    for (int p = kFirstPage; p <= kLastPage; ++p)
        for (int r = 0; r < kFillingRows; ++r)
            for (int k = 1; k < kSlopeColumns; ++k) {
                SCOPED_TRACE(testing::Message() << "page " << p << " row " << r << " column " << k);
                bool qBreaks = false;
                bool vBreaks = false;
                for (const auto& b : breaks)
                    if (b.page == p && b.row == r && b.column == k)
                        (b.text == 'q' ? qBreaks : vBreaks) = true;
                EXPECT_NE(number(cell(p, r, k).q) > number(cell(p, r, k - 1).q), qBreaks);
                EXPECT_NE(number(cell(p, r, k).v) > number(cell(p, r, k - 1).v), vBreaks);
            }
}
