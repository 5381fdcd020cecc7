// Book pages 63 to 80: tables 15 to 18 (d = 700 to 1000 mm) and the first two
// pages of table 19 (d = 1100 mm), as the three links of the page display hold them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/pages/PageChecks.h"

namespace {

// The page range handed to growthBreaks for every growth check in this file.
constexpr int kFirstPage = 63;
constexpr int kLastPage = 80;

// Texts that stand outside the progression of their row, as the book prints them.
const CellCase kRowOutliers[] = {
    {63, 12, 6, "262.7", nullptr},
    {64, 0, 0, "0.67", nullptr},
    {64, 13, 6, nullptr, "1.49"},
    {64, 14, 6, nullptr, "1.50"},
    {64, 15, 6, nullptr, "1.51"},
    {64, 16, 6, nullptr, "1.51"},
    {64, 17, 6, nullptr, "1.49"},
    {65, 2, 0, "26.0", nullptr},
    {65, 6, 0, nullptr, "1.17"},
    {65, 10, 5, "326.4", nullptr},
    {65, 18, 0, "573.4", nullptr},
    {68, 17, 3, nullptr, "1.13"},
    {69, 5, 4, "158.3", nullptr},
    {69, 8, 0, nullptr, "0.29"},
    {72, 4, 0, nullptr, "0.58"},
    {76, 9, 3, "343.2", nullptr},
    {77, 5, 1, nullptr, "1.99"},
    {77, 12, 5, nullptr, "0.98"},
    {79, 2, 1, nullptr, "0.93"},
    {79, 8, 1, "259.8", nullptr},
    {80, 0, 0, "4.18", nullptr},
};

// True when kRowOutliers has an entry at this page, row and column whose text of the asked kind is
// set. Kind 'q' tests the flow text and any other kind tests the velocity text. For example (64,
// 13, 6, 'v') is true through "1.49", while (64, 13, 6, 'q') is false because that entry quotes no
// flow.
bool isRowOutlier(int page, int row, int column, char kind)
{
    return std::ranges::any_of(kRowOutliers, [&](const CellCase& c) {
        return c.page == page && c.row == row && c.column == column && (kind == 'q' ? c.q : c.v);
    });
}

// Where the growth breaks, leaving out each step between two cells of which
// either is a row outlier, save the step down a column into the full pipe row.
std::set<CellAt> breaksBesideTheOutliers(const Growth& growth)
{
    std::set<CellAt> breaks = growthBreaks(kFirstPage, kLastPage, growth);
    // A break is dropped when the cell itself, or the cell before it along the growth, is a listed
    // outlier of the same kind. The cell before is one row up for column growth and one column
    // left for row growth. Row 0 or column 0 looks up row or column -1, which matches no entry.
    // For instance a v break along the row at (65, 6, 1) goes, because (65, 6, 0) quotes velocity
    // "1.17".
    std::erase_if(breaks, [&](const CellAt& c) {
        const auto [page, row, column] = c;
        const bool byColumn = growth.along == Along::Column;
        if (byColumn && row == kFillingRows - 1)
            return false;
        return isRowOutlier(page, row, column, growth.kind)
               || isRowOutlier(page, byColumn ? row - 1 : row, byColumn ? column : column - 1, growth.kind);
    });
    return breaks;
}

}  // namespace

TEST(Pages63To80, PageHeads)
{
    // Caption arrows count pages. A four-page table carries "Таблица 15 >>>" on its first page and
    // "<<< Таблица 15." on its last, with one '<' per page before and one '>' per page after.
    const HeadCase heads[] = {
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
    expectHeads(heads);
}

TEST(Pages63To80, QuotedCellsAreStoredAsPrinted)
{
    const CellCase cells[] = {
        // First and last cells of pages, trailing zeros, the seam between tables 18 and 19.
        {63, 0, 0, "1.25", "0.17"},
        {63, 19, 6, "334.0", "0.87"},
        {63, 0, 6, "1.60", nullptr},
        {63, 14, 0, "238.0", nullptr},
        {64, 0, 1, "1.72", nullptr},
        {69, 0, 0, "3.26", nullptr},
        {69, 19, 6, nullptr, "2.21"},
        {70, 19, 6, nullptr, "3.02"},
        {71, 0, 0, "2.00", nullptr},
        {71, 4, 0, "57.0", nullptr},
        {74, 19, 6, nullptr, "3.27"},
        {75, 0, 0, "2.41", "0.16"},
        {75, 19, 6, "745.0", "0.95"},
        {75, 0, 5, "3.40", nullptr},
        {75, 3, 0, "44.0", nullptr},
        {78, 19, 6, "2244", nullptr},
        {79, 0, 0, "3.12", "0.18"},
        // Falling down their column where the other columns rise.
        {64, 17, 3, "414.2", nullptr},
        {64, 18, 3, "407.5", nullptr},
        {80, 17, 5, "1283", nullptr},
        {80, 18, 5, "1272", nullptr},
    };
    expectCells(cells);
    // The outlier list is checked too, so each text that excuses a break is itself pinned to what
    // is stored.
    expectCells(kRowOutliers);
}

TEST(Pages63To80, FlowGrowsDownEachColumnAndFallsInTheLastRow)
{
    const Growth growth{.kind = 'q', .along = Along::Column, .lastRisingRow = 18};
    // Both survive the filter because no listed outlier sits at them or one row above them in
    // their columns. On page 64 column 3, row 18 reads 407.5 after 414.2. On page 80 column 5 it
    // reads 1272 after 1283.
    expectBreaks(growth, breaksBesideTheOutliers(growth), {{64, 18, 3}, {80, 18, 5}});
}

TEST(Pages63To80, FlowAndVelocityDoNotFallAlongARowBesideTheListedTexts)
{
    for (char kind : {'q', 'v'}) {
        const Growth growth{.kind = kind, .along = Along::Row, .strict = false};
        // Both kinds go through the same outlier filter and must leave no break at all along any
        // row of these pages.
        expectBreaks(growth, breaksBesideTheOutliers(growth), {});
    }
}
