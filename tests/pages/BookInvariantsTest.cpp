// The book's own invariants over every stored page, 15 to 138, save the
// breaks the book prints, each listed once in tests/pages/BookBreaks.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "pages/BookTables.h"
#include "tests/pages/BookBreaks.h"
#include "tests/pages/StoredPageLookup.h"

namespace {

// The page before the given one in its table; none on a table's first page.
const TablePage* earlierPageOfTable(int number)
{
    for (const auto& tables : {std::span<const BookTable>(kPipeTables), std::span<const BookTable>(kChannelTables)})
        for (const BookTable& table : tables)
            if (table.firstPage == number)
                return nullptr;
    return &storedPage(number - 1);
}

std::vector<BookFinding> findings(const TablePage& page, std::span<const BookBreak> listed = kBookBreaks)
{
    return bookInvariantFindings(page, earlierPageOfTable(page.number), listed);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A text of a cell: its flow or its velocity.
using CellText = const char* TableCell::*;

}  // namespace

TEST(BookInvariants, EveryPageKeepsThemSaveItsListedBreaks)
{
    for (const BookBreak& entry : kBookBreaks) {
        ASSERT_TRUE(entry.page >= kFirstTablePage && entry.page <= kLastTablePage && entry.row >= 0
                    && entry.row < kFillingRows && entry.column >= 0 && entry.column < kSlopeColumns)
            << "no cell for the break listed at page " << entry.page << " row " << entry.row << " slope column "
            << entry.column;
    }
    for (int number = kFirstTablePage; number <= kLastTablePage; ++number) {
        const TablePage& page = storedPage(number);
        for (const BookFinding& finding : findings(page))
            ADD_FAILURE() << describe(finding, page);
    }
}

// A slip of the kind each invariant is there for, typed into one stored
// text: the invariant names it.
TEST(BookInvariants, EachInvariantNamesTheSlipItGuardsAgainst)
{
    const struct {
        int page;
        int row;
        int column;
        CellText text;
        const char* printed;
        const char* typed;
        BookInvariant invariant;
    } slips[] = {
        {75, 9, 2, &TableCell::q, "297.3", "279.3", kFlowChezy},
        {114, 10, 6, &TableCell::q, "12621", "12612", kFlowChezy},
        {45, 12, 3, &TableCell::v, "1.95", "1.59", kVelocityChezy},
        {45, 12, 3, &TableCell::v, "1.95", "1.98", kArea},
        {45, 19, 0, &TableCell::q, "195.4", "194.5", kFullPipeFlow},
        {45, 19, 0, &TableCell::v, "1.56", "1.65", kFullPipeVelocity},
        {45, 19, 0, &TableCell::q, "195.4", "210.4", kFlowDown},
        {125, 5, 3, &TableCell::q, "147.6", "114.6", kFlowDown},
        {45, 16, 0, &TableCell::v, "1.77", "1.78", kVelocityDown},
        {45, 0, 1, &TableCell::q, "0.99", "0.90", kFlowAlong},
        {46, 0, 0, &TableCell::q, "1.23", "1.13", kFlowAlong},
        {45, 0, 1, &TableCell::v, "0.42", "0.39", kVelocityAlong},
    };
    for (const auto& slip : slips) {
        SCOPED_TRACE(testing::Message() << "page " << slip.page << " row " << slip.row << " slope column "
                                        << slip.column << ": \"" << slip.printed << "\" typed \"" << slip.typed
                                        << '"');
        TablePage page = storedPage(slip.page);
        const char*& text = page.rows[slip.row].cells[slip.column].*slip.text;
        ASSERT_STREQ(text, slip.printed);
        text = slip.typed;
        const auto found = findings(page);
        EXPECT_TRUE(std::ranges::any_of(found, [&](const BookFinding& finding) {
            return finding.invariant == slip.invariant && finding.kind == BookFinding::Kind::Unlisted;
        })) << book_invariants::invariantName(slip.invariant) << " does not name it";
    }
}

// The list of breaks is held to the pages too: a listed break that the page
// keeps after all, a break listed with texts the page does not store, and a
// text that is no number are all named.
TEST(BookInvariants, TheListedBreaksAreHeldToThePages)
{
    const BookBreak keptAfterAll[] = {{45, 0, 0, "0.94", "0.40", kArea}};
    const auto kept = findings(storedPage(45), keptAfterAll);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kind, BookFinding::Kind::Holds);
    EXPECT_EQ(kept[0].invariant, unsigned(kArea));

    std::vector<BookBreak> otherTexts;
    std::ranges::copy_if(kBookBreaks, std::back_inserter(otherTexts), [](const BookBreak& b) { return b.page == 76; });
    const auto printed = std::ranges::find_if(otherTexts, [](const BookBreak& b) { return b.row == 9 && b.column == 3; });
    ASSERT_NE(printed, otherTexts.end());
    printed->q = "342.3";
    EXPECT_TRUE(std::ranges::any_of(findings(storedPage(76), otherTexts), [](const BookFinding& finding) {
        return finding.kind == BookFinding::Kind::OtherTexts && finding.row == 9 && finding.column == 3;
    }));

    TablePage comma = storedPage(75);
    comma.rows[9].cells[2].q = "297,3";
    const auto unread = findings(comma);
    ASSERT_FALSE(unread.empty());
    EXPECT_EQ(unread[0].kind, BookFinding::Kind::NotANumber);
}

// Two neighbouring digits of any q or v text of any page swapped, as a slip
// of the fingers would: the page no longer keeps the invariants, also where
// the cell is a listed break, since a break is listed with its texts.
TEST(BookInvariants, AnyTwoNeighbouringDigitsSwappedBreakTheirPage)
{
    int swaps = 0;
    for (int number = kFirstTablePage; number <= kLastTablePage; ++number) {
        const TablePage& stored = storedPage(number);
        const TablePage* earlier = earlierPageOfTable(number);
        // The page's own breaks alone: forty thousand checks stay quick.
        std::vector<BookBreak> listed;
        std::ranges::copy_if(kBookBreaks, std::back_inserter(listed),
                             [number](const BookBreak& b) { return b.page == number; });
        for (int r = 0; r < kFillingRows; ++r) {
            for (int k = 0; k < kSlopeColumns; ++k) {
                for (CellText text : {&TableCell::q, &TableCell::v}) {
                    const std::string printed = stored.rows[r].cells[k].*text;
                    for (std::size_t i = 0; i + 1 < printed.size(); ++i) {
                        if (!isDigit(printed[i]) || !isDigit(printed[i + 1]) || printed[i] == printed[i + 1])
                            continue;
                        std::string slipped = printed;
                        std::swap(slipped[i], slipped[i + 1]);
                        TablePage page = stored;
                        page.rows[r].cells[k].*text = slipped.c_str();
                        ++swaps;
                        EXPECT_FALSE(keepsBookInvariants(page, earlier, listed))
                            << "page " << number << " row " << r << " slope column " << k << ": \"" << printed
                            << "\" typed \"" << slipped << '"';
                    }
                }
            }
        }
    }
    EXPECT_GT(swaps, 0);
}
