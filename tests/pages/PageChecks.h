#pragma once

// Checks the tests of ranges of stored book pages share: the heads and the
// quoted cells of pages as the book prints them, the value of a stored number
// text, and how q and v grow over the cells of a page, with the book's own
// exceptions named cell by cell.

#include <array>
#include <charconv>
#include <set>
#include <span>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>

#include "pages/BookTables.h"
#include "pages/TablePage.h"
#include "tests/pages/StoredPageLookup.h"

// The texts at the head of a page.
struct HeadCase {
    int page;
    const char* sizeCaption;
    const char* tableCaption;
    const char* bareSize;
    std::array<const char*, kSlopeColumns> slopes;
};

inline void expectHeads(std::span<const HeadCase> cases)
{
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page);
        const TablePage& page = storedPage(c.page);
        EXPECT_STREQ(page.sizeCaption, c.sizeCaption);
        EXPECT_STREQ(page.tableCaption, c.tableCaption);
        EXPECT_STREQ(page.bareSize, c.bareSize);
        for (int k = 0; k < kSlopeColumns; ++k)
            EXPECT_STREQ(page.slopes[k], c.slopes[k]) << "slope column " << k;
    }
}

// A cell quoted from the book; a null q or v is not quoted.
struct CellCase {
    int page;
    int row;
    int column;  // slope column
    const char* q;
    const char* v;
};

inline void expectCells(std::span<const CellCase> cases)
{
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " row " << c.row << " slope column " << c.column);
        const TableCell& cell = storedPage(c.page).rows[c.row].cells[c.column];
        if (c.q) {
            EXPECT_STREQ(cell.q, c.q);
        }
        if (c.v) {
            EXPECT_STREQ(cell.v, c.v);
        }
    }
}

// The value of a stored number text. Only digits with at most one point
// between digits are a number; any other text fails the test that reads it.
inline double number(const char* text)
{
    const std::string_view t{text};
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const auto point = t.find('.');
    const bool plain = digits(t.substr(0, point)) && (point == std::string_view::npos || digits(t.substr(point + 1)));
    EXPECT_TRUE(plain) << "not a plain number: \"" << text << '"';
    double value = 0;
    if (plain)
        std::from_chars(t.data(), t.data() + t.size(), value);
    return value;
}

// A row a channel page leaves blank has no filling.
inline bool isFilled(const TableRow& row)
{
    return *row.filling != '\0';
}

// A full pipe runs at the velocity of the half-filled one: on every page the
// v of filling 1.00 repeats the v of filling 0.50.
inline void expectFullPipesRunAsHalfFilledOnes(int firstPage, int lastPage)
{
    for (int pageNumber = firstPage; pageNumber <= lastPage; ++pageNumber) {
        const TablePage& page = storedPage(pageNumber);
        for (int k = 0; k < kSlopeColumns; ++k)
            EXPECT_STREQ(page.rows[19].cells[k].v, page.rows[9].cells[k].v)
                << "page " << pageNumber << " slope column " << k;
    }
}

// A cell of a page: book page, filling row, slope column.
using CellAt = std::tuple<int, int, int>;

enum class Along { Column, Row };

// How q or v runs over the cells of a page. Down a slope column each step
// into a row up to lastRisingRow rises and each step into a later row falls;
// along a filling row each step rises. A blank row stands outside every run.
struct Growth {
    char kind;  // 'q' or 'v'
    Along along;
    bool strict = true;  // a step must change, not merely hold
    int lastRisingRow = kFillingRows - 1;
    bool throughTable = false;  // a row runs on from the last column of a page into the next page of its table
};

inline bool startsTable(int page)
{
    for (const BookTable& table : kPipeTables)
        if (table.firstPage == page)
            return true;
    for (const BookTable& table : kChannelTables)
        if (table.firstPage == page)
            return true;
    return false;
}

inline double valueOf(const TableCell& cell, char kind)
{
    return number(kind == 'q' ? cell.q : cell.v);
}

// Calls visit(page, r) for every filled row r of book pages firstPage to lastPage.
template <typename Visit>
void forEachFilledRow(int firstPage, int lastPage, Visit visit)
{
    for (int pageNumber = firstPage; pageNumber <= lastPage; ++pageNumber) {
        const TablePage& page = storedPage(pageNumber);
        for (int r = 0; r < kFillingRows; ++r)
            if (isFilled(page.rows[r]))
                visit(page, r);
    }
}

// The cells of book pages firstPage to lastPage where the growth breaks, each
// named by the later cell of its step: the one below or right of the other.
inline std::set<CellAt> growthBreaks(int firstPage, int lastPage, const Growth& growth)
{
    std::set<CellAt> breaks;
    forEachFilledRow(firstPage, lastPage, [&](const TablePage& page, int r) {
        for (int k = 0; k < kSlopeColumns; ++k) {
            const TableCell* before = nullptr;
            if (growth.along == Along::Column)
                before = r > 0 && isFilled(page.rows[r - 1]) ? &page.rows[r - 1].cells[k] : nullptr;
            else if (k > 0)
                before = &page.rows[r].cells[k - 1];
            else if (growth.throughTable && !startsTable(page.number))
                before = &storedPage(page.number - 1).rows[r].cells[kSlopeColumns - 1];
            if (!before)
                continue;
            const double from = valueOf(*before, growth.kind);
            const double to = valueOf(page.rows[r].cells[k], growth.kind);
            const bool rising = growth.along == Along::Row || r <= growth.lastRisingRow;
            const bool holds = growth.strict ? (rising ? to > from : to < from) : (rising ? to >= from : to <= from);
            if (!holds)
                breaks.insert({page.number, r, k});
        }
    });
    return breaks;
}

// Names every cell that breaks the growth without being listed, and every listed
// cell where the growth holds.
inline void expectBreaks(const Growth& growth, const std::set<CellAt>& found, const std::set<CellAt>& listed)
{
    const char* way = growth.along == Along::Column ? " down its column" : " along its row";
    for (const auto& [page, row, column] : found)
        if (!listed.contains({page, row, column}))
            ADD_FAILURE() << growth.kind << way << " breaks at page " << page << " row " << row << " slope column "
                          << column;
    for (const auto& [page, row, column] : listed)
        if (!found.contains({page, row, column}))
            ADD_FAILURE() << growth.kind << way << " is listed to break at page " << page << " row " << row
                          << " slope column " << column << " but holds there";
}

inline void expectGrowth(int firstPage, int lastPage, const Growth& growth, const std::set<CellAt>& listed = {})
{
    expectBreaks(growth, growthBreaks(firstPage, lastPage, growth), listed);
}
