// Book pages 63 to 80: tables 15 to 18 (d = 700 to 1000 mm) and the first two
// pages of table 19 (d = 1100 mm), as the three links of the page display hold them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "pages/PageLinks.h"
#include "tests/pages/StoredPageLookup.h"

namespace {

struct CellText {
    int page;
    int row;
    int column;
    char kind;  // 'q' or 'v'
    const char* text;
};

std::string textOf(const CellText& c)
{
    const TableCell& cell = storedPage(c.page).rows[c.row].cells[c.column];
    return c.kind == 'q' ? cell.q : cell.v;
}

double valueOf(int page, int row, int column, char kind)
{
    const std::string text = textOf({page, row, column, kind, ""});
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << "not a number: " << text;
    return value;
}

// Texts that stand outside the progression of their row, as the book prints them.
const std::vector<CellText>& rowOutliers()
{
    static const std::vector<CellText> outliers{
        {63, 12, 6, 'q', "262.7"},
        {64, 0, 0, 'q', "0.67"},
        {64, 13, 6, 'v', "1.49"},
        {64, 14, 6, 'v', "1.50"},
        {64, 15, 6, 'v', "1.51"},
        {64, 16, 6, 'v', "1.51"},
        {64, 17, 6, 'v', "1.49"},
        {65, 2, 0, 'q', "26.0"},
        {65, 6, 0, 'v', "1.17"},
        {65, 10, 5, 'q', "326.4"},
        {65, 18, 0, 'q', "573.4"},
        {68, 17, 3, 'v', "1.13"},
        {69, 5, 4, 'q', "158.3"},
        {69, 8, 0, 'v', "0.29"},
        {72, 4, 0, 'v', "0.58"},
        {76, 9, 3, 'q', "343.2"},
        {77, 5, 1, 'v', "1.99"},
        {77, 12, 5, 'v', "0.98"},
        {79, 2, 1, 'v', "0.93"},
        {79, 8, 1, 'q', "259.8"},
        {80, 0, 0, 'q', "4.18"},
    };
    return outliers;
}

bool isRowOutlier(int page, int row, int column, char kind)
{
    return std::ranges::any_of(rowOutliers(), [&](const CellText& c) {
        return c.page == page && c.row == row && c.column == column && c.kind == kind;
    });
}

}  // namespace

TEST(Pages63To80, LinksHoldTheirPagesInBookOrder)
{
    struct Link {
        std::span<const TablePage> pages;
        int first;
    };
    const std::vector<Link> links{{StoredPages63To68, 63}, {StoredPages69To74, 69}, {StoredPages75To80, 75}};
    for (const Link& link : links) {
        SCOPED_TRACE(link.first);
        ASSERT_EQ(link.pages.size(), 6u);
        for (std::size_t i = 0; i < link.pages.size(); ++i)
            EXPECT_EQ(link.pages[i].number, link.first + static_cast<int>(i));
    }
}

TEST(Pages63To80, PageHeadsAndFillings)
{
    struct Head {
        int page;
        const char* sizeCaption;
        const char* tableCaption;
        const char* bareSize;
        std::array<const char*, kSlopeColumns> slopes;
    };
    const std::vector<Head> heads{
        {63, "d=700мм", "Таблица 15 >>>", "700", {"0.9", "1", "1.1", "1.2", "1.3", "1.4", "1.5"}},
        {64, "d=700мм", "< Таблица 15 >>", "700", {"1.6", "1.7", "1.8", "1.9", "2", "2.5", "3"}},
        {65, "d=700мм", "<< Таблица 15 >", "700", {"3.5", "4", "4.5", "5", "6", "7", "8"}},
        {66, "d=700мм", "<<< Таблица 15.", "700", {"9", "10", "11", "12", "13", "14", "15"}},
        {67, "d=800мм", "Таблица 16 >>>", "800", {"0.8", "0.9", "1", "1.1", "1.2", "1.3", "1.4"}},
        {68, "d=800мм", "< Таблица 16 >>", "800", {"1.5", "1.6", "1.7", "1.8", "1.9", "2", "2.5"}},
        {69, "d=800мм", "<< Таблица 16 >", "800", {"3", "3.5", "4", "5", "6", "7", "8"}},
        {70, "d=800мм", "<<< Таблица 16.", "800", {"9", "10", "11", "12", "13", "14", "15"}},
        {71, "d=900мм", "Таблица 17 >>>", "900", {"0.6", "0.7", "0.8", "0.9", "1", "1.1", "1.2"}},
        {72, "d=900мм", "< Таблица 17 >>", "900", {"1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9"}},
        {73, "d=900мм", "<< Таблица 17 >", "900", {"2", "2.5", "3", "3.5", "4", "5", "6"}},
        {74, "d=900мм", "<<< Таблица 17.", "900", {"7", "8", "9", "10", "11", "12", "15"}},
        {75, "d=1000мм", "Таблица 18 >>>", "1000", {"0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.1"}},
        {76, "d=1000мм", "< Таблица 18 >>", "1000", {"1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8"}},
        {77, "d=1000мм", "<< Таблица 18 >", "1000", {"1.9", "2", "2.5", "3", "3.5", "4", "4.5"}},
        {78, "d=1000мм", "<<< Таблица 18.", "1000", {"5", "5.5", "6", "7", "8", "9", "10"}},
        {79, "d=1100мм", "Таблица 19 >>>", "1100", {"0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.1"}},
        {80, "d=1100мм", "< Таблица 19 >>", "1100", {"1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8"}},
    };
    const std::array<const char*, kFillingRows> fillings{
        "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50",
        "0.55", "0.60", "0.65", "0.70", "0.75", "0.80", "0.85", "0.90", "0.95", "1.00"};
    for (const Head& head : heads) {
        SCOPED_TRACE(head.page);
        const TablePage& page = storedPage(head.page);
        EXPECT_STREQ(page.sizeCaption, head.sizeCaption);
        EXPECT_STREQ(page.tableCaption, head.tableCaption);
        EXPECT_STREQ(page.bareSize, head.bareSize);
        for (int k = 0; k < kSlopeColumns; ++k)
            EXPECT_STREQ(page.slopes[k], head.slopes[k]) << "slope column " << k;
        for (int r = 0; r < kFillingRows; ++r)
            EXPECT_STREQ(page.rows[r].filling, fillings[r]) << "row " << r;
    }
}

TEST(Pages63To80, QuotedCellsAreStoredAsPrinted)
{
    const std::vector<CellText> cells{
        // First and last cells of pages, trailing zeros, the seam between tables 18 and 19.
        {63, 0, 0, 'q', "1.25"},
        {63, 0, 0, 'v', "0.17"},
        {63, 19, 6, 'q', "334.0"},
        {63, 19, 6, 'v', "0.87"},
        {63, 0, 6, 'q', "1.60"},
        {63, 14, 0, 'q', "238.0"},
        {64, 0, 1, 'q', "1.72"},
        {69, 0, 0, 'q', "3.26"},
        {69, 19, 6, 'v', "2.21"},
        {70, 19, 6, 'v', "3.02"},
        {71, 0, 0, 'q', "2.00"},
        {71, 4, 0, 'q', "57.0"},
        {74, 19, 6, 'v', "3.27"},
        {75, 0, 0, 'q', "2.41"},
        {75, 0, 0, 'v', "0.16"},
        {75, 19, 6, 'q', "745.0"},
        {75, 19, 6, 'v', "0.95"},
        {75, 0, 5, 'q', "3.40"},
        {75, 3, 0, 'q', "44.0"},
        {78, 19, 6, 'q', "2244"},
        {79, 0, 0, 'q', "3.12"},
        {79, 0, 0, 'v', "0.18"},
        // Fewer decimals than the other texts of their size.
        {63, 1, 5, 'q', "6.8"},
        {65, 0, 2, 'q', "2.8"},
        {66, 15, 4, 'q', "969"},
        {67, 1, 6, 'q', "9.7"},
        {69, 0, 3, 'q', "4.2"},
        {76, 19, 6, 'q', "951"},
        {77, 0, 0, 'q', "4.7"},
        {77, 0, 3, 'q', "5.9"},
        {77, 11, 3, 'q', "826"},
        {77, 12, 3, 'q', "930"},
        {79, 0, 2, 'q', "3.7"},
        {79, 0, 5, 'q', "4.4"},
        {79, 19, 6, 'q', "962"},
        {80, 0, 2, 'q', "5.2"},
        // Falling down their column where the other columns rise.
        {64, 17, 3, 'q', "414.2"},
        {64, 18, 3, 'q', "407.5"},
        {80, 17, 5, 'q', "1283"},
        {80, 18, 5, 'q', "1272"},
    };
    std::vector<CellText> all = cells;
    all.insert(all.end(), rowOutliers().begin(), rowOutliers().end());
    for (const CellText& c : all) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " row " << c.row << " column " << c.column << " " << c.kind);
        EXPECT_EQ(textOf(c), c.text);
    }
}

TEST(Pages63To80, FlowGrowsDownEachColumnAndFallsInTheLastRow)
{
    struct ColumnFall {
        int page;
        int column;
        int row;  // q here is below q in the row above
    };
    const std::vector<ColumnFall> falls{
        {64, 3, 18},
        {80, 5, 18},
    };
    for (int page = 63; page <= 80; ++page) {
        for (int k = 0; k < kSlopeColumns; ++k) {
            SCOPED_TRACE(testing::Message() << "page " << page << " column " << k);
            for (int r = 1; r < kFillingRows - 1; ++r) {
                if (isRowOutlier(page, r - 1, k, 'q') || isRowOutlier(page, r, k, 'q'))
                    continue;
                const bool listedFall = std::ranges::any_of(falls, [&](const ColumnFall& f) {
                    return f.page == page && f.column == k && f.row == r;
                });
                if (listedFall)
                    EXPECT_LT(valueOf(page, r, k, 'q'), valueOf(page, r - 1, k, 'q')) << "row " << r;
                else
                    EXPECT_GT(valueOf(page, r, k, 'q'), valueOf(page, r - 1, k, 'q')) << "row " << r;
            }
            EXPECT_LT(valueOf(page, kFillingRows - 1, k, 'q'), valueOf(page, kFillingRows - 2, k, 'q'));
        }
    }
}

TEST(Pages63To80, FlowAndVelocityDoNotFallAlongARowBesideTheListedTexts)
{
    for (int page = 63; page <= 80; ++page) {
        for (int r = 0; r < kFillingRows; ++r) {
            for (char kind : {'q', 'v'}) {
                SCOPED_TRACE(testing::Message() << "page " << page << " row " << r << " " << kind);
                for (int k = 1; k < kSlopeColumns; ++k) {
                    if (isRowOutlier(page, r, k - 1, kind) || isRowOutlier(page, r, k, kind))
                        continue;
                    EXPECT_GE(valueOf(page, r, k, kind), valueOf(page, r, k - 1, kind)) << "column " << k;
                }
            }
        }
    }
}
