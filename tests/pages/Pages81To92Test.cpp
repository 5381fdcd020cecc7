#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "pages/PageLinks.h"
#include "tests/pages/StoredPageLookup.h"

// Book pages 81 to 92: table 19 (d = 1100 mm) pages 3 and 4, tables 20 and 21
// (d = 1200 and 1250 mm) whole, table 22 (d = 1300 mm) pages 1 and 2.

namespace {

double valueOf(const char* text)
{
    return std::strtod(text, nullptr);
}

// A cell position on a page: book page, filling row, slope column.
using Cell = std::tuple<int, int, int>;

// The form the tables of these pages give their numbers: v with two decimals;
// q with two decimals below 10, one from 10 to below 1000, none from 1000 on.
bool isPlainDecimal(const char* text, int decimals)
{
    const std::string s = text;
    const auto point = s.find('.');
    const std::string whole = s.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
    const bool digitsOnly = !whole.empty() && whole.find_first_not_of("0123456789") == std::string::npos
                            && fraction.find_first_not_of("0123456789") == std::string::npos;
    const bool pointMatches = (point == std::string::npos) == (decimals == 0);
    const bool noLeadingZero = whole.size() == 1 || whole[0] != '0';
    return digitsOnly && pointMatches && noLeadingZero && static_cast<int>(fraction.size()) == decimals;
}

int qDecimals(double q)
{
    return q < 10 ? 2 : q < 1000 ? 1 : 0;
}

}  // namespace

TEST(Pages81To92Test, LinksHoldTheirPagesInAscendingOrder)
{
    const std::vector<std::tuple<std::span<const TablePage>, int, int>> links = {
        {StoredPages81To86, 81, 86},
        {StoredPages87To92, 87, 92},
    };
    for (const auto& [link, first, last] : links) {
        SCOPED_TRACE(first);
        ASSERT_EQ(link.size(), static_cast<std::size_t>(last - first + 1));
        for (int i = 0; i < static_cast<int>(link.size()); ++i)
            EXPECT_EQ(link[i].number, first + i);
    }
}

TEST(Pages81To92Test, PageHeads)
{
    struct Head {
        int page;
        const char* sizeCaption;
        const char* tableCaption;
        const char* bareSize;
        std::array<const char*, 7> slopes;
    };
    const std::vector<Head> heads = {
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
    for (const Head& head : heads) {
        SCOPED_TRACE(head.page);
        const TablePage& page = storedPage(head.page);
        EXPECT_STREQ(page.sizeCaption, head.sizeCaption);
        EXPECT_STREQ(page.tableCaption, head.tableCaption);
        EXPECT_STREQ(page.bareSize, head.bareSize);
        for (int k = 0; k < 7; ++k)
            EXPECT_STREQ(page.slopes[k], head.slopes[k]) << "slope column " << k;
    }
}

TEST(Pages81To92Test, EveryRowIsFilledWithFillingsFromPointZeroFiveToOne)
{
    for (int number = 81; number <= 92; ++number) {
        SCOPED_TRACE(number);
        const TablePage& page = storedPage(number);
        for (int r = 0; r < 20; ++r) {
            const int hundredths = (r + 1) * 5;
            const std::string filling = std::to_string(hundredths / 100) + (hundredths % 100 < 10 ? ".0" : ".")
                                        + std::to_string(hundredths % 100);
            EXPECT_EQ(page.rows[r].filling, filling);
            for (const TableCell& cell : page.rows[r].cells) {
                EXPECT_STRNE(cell.q, "") << "row " << r;
                EXPECT_STRNE(cell.v, "") << "row " << r;
            }
        }
    }
}

TEST(Pages81To92Test, QuotedCellsAreStoredAsTheBookPrintsThem)
{
    struct Quoted {
        int page, row, column;
        char kind;  // 'q' or 'v'
        const char* text;
    };
    const std::vector<Quoted> cells = {
        // One decimal fewer than the magnitude calls for.
        {81, 10, 3, 'q', "930"},
        {83, 0, 2, 'q', "4.3"},
        {83, 19, 3, 'q', "969"},
        {85, 10, 0, 'q', "908"},
        {86, 7, 3, 'q', "955"},
        {87, 0, 2, 'q', "4.8"},
        {87, 0, 3, 'q', "5.2"},
        {87, 0, 6, 'q', "6.2"},
        {88, 10, 4, 'q', "926"},
        {88, 11, 0, 'q', "911"},
        {92, 0, 4, 'q', "8.4"},
        // Out of the run of their row or column, with the neighbours they break against.
        {81, 16, 5, 'q', "1956"},
        {81, 17, 5, 'q', "1968"},
        {81, 18, 5, 'q', "1887"},
        {82, 18, 4, 'v', "2.99"},
        {82, 18, 5, 'v', "2.18"},
        {83, 0, 4, 'q', "4.97"},
        {83, 0, 5, 'q', "2.27"},
        {85, 8, 3, 'q', "716.6"},
        {85, 9, 0, 'q', "755.2"},
        {85, 18, 4, 'q', "3153"},
        {85, 18, 5, 'q', "2326"},
        {90, 3, 4, 'v', "1.71"},
        {90, 3, 5, 'v', "1.88"},
        {90, 3, 6, 'v', "1.94"},
        {91, 7, 1, 'q', "331.5"},
        {91, 7, 2, 'q', "363.5"},
        {91, 7, 3, 'q', "394.0"},
        {91, 7, 4, 'q', "421.4"},
        // Trailing zeros kept.
        {81, 8, 6, 'q', "810.0"},
        {83, 0, 2, 'v', "0.20"},
        {84, 2, 0, 'q', "59.0"},
        {89, 5, 3, 'q', "400.0"},
        {90, 4, 5, 'q', "500.0"},
    };
    for (const Quoted& c : cells) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " row " << c.row << " column " << c.column << ' '
                                        << c.kind);
        const TableCell& cell = storedPage(c.page).rows[c.row].cells[c.column];
        EXPECT_STREQ(c.kind == 'q' ? cell.q : cell.v, c.text);
    }
}

TEST(Pages81To92Test, NumberTextsFollowTheirFormsSaveTheShortQTexts)
{
    const std::vector<Cell> shortQ = {
        {81, 10, 3}, {83, 0, 2}, {83, 19, 3}, {85, 10, 0}, {86, 7, 3}, {87, 0, 2},
        {87, 0, 3},  {87, 0, 6}, {88, 10, 4}, {88, 11, 0}, {92, 0, 4},
    };
    std::vector<Cell> found;
    for (int number = 81; number <= 92; ++number) {
        const TablePage& page = storedPage(number);
        for (int r = 0; r < 20; ++r)
            for (int k = 0; k < 7; ++k) {
                const TableCell& cell = page.rows[r].cells[k];
                EXPECT_TRUE(isPlainDecimal(cell.v, 2)) << number << ' ' << r << ' ' << k << " v " << cell.v;
                if (!isPlainDecimal(cell.q, qDecimals(valueOf(cell.q))))
                    found.emplace_back(number, r, k);
            }
    }
    EXPECT_EQ(found, shortQ);
    for (const auto& [page, r, k] : shortQ) {
        SCOPED_TRACE(testing::Message() << page << ' ' << r << ' ' << k);
        const char* q = storedPage(page).rows[r].cells[k].q;
        EXPECT_TRUE(isPlainDecimal(q, qDecimals(valueOf(q)) - 1)) << q;
    }
}

// Along every row q and v grow with the slope; down every column q grows to
// filling 0.95 and is smaller at 1.00. Exactly these cells break that run.
TEST(Pages81To92Test, RunOfRowsAndColumnsBrokenOnlyWhereTheBookIs)
{
    enum Break { QAlongRow, VAlongRow, QDownColumn };
    struct Found {
        int page, row, column;  // the later cell of the pair that breaks the run
        Break what;
    };
    const std::vector<Found> expected = {
        {81, 18, 5, QDownColumn},  // "1887" below "1968" at 0.90
        {82, 18, 5, VAlongRow},    // "2.18" below "2.99" at slope 8
        {83, 0, 5, QAlongRow},     // "2.27" below "4.97" at slope 0.8
        {85, 18, 5, QAlongRow},    // "2326" below "3153" at slope 3
    };
    std::vector<Found> found;
    for (int number = 81; number <= 92; ++number) {
        const TablePage& page = storedPage(number);
        const auto q = [&](int r, int k) { return valueOf(page.rows[r].cells[k].q); };
        const auto v = [&](int r, int k) { return valueOf(page.rows[r].cells[k].v); };
        for (int r = 0; r < 20; ++r)
            for (int k = 0; k < 7; ++k) {
                if (k > 0 && !(q(r, k) > q(r, k - 1)))
                    found.push_back({number, r, k, QAlongRow});
                if (k > 0 && !(v(r, k) > v(r, k - 1)))
                    found.push_back({number, r, k, VAlongRow});
                if (r > 0 && r < 19 && !(q(r, k) > q(r - 1, k)))
                    found.push_back({number, r, k, QDownColumn});
                if (r == 19 && !(q(r, k) < q(r - 1, k)))
                    found.push_back({number, r, k, QDownColumn});
            }
    }
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].page, expected[i].page);
        EXPECT_EQ(found[i].row, expected[i].row);
        EXPECT_EQ(found[i].column, expected[i].column);
        EXPECT_EQ(found[i].what, expected[i].what);
    }
}
