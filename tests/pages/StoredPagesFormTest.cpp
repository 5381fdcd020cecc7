// Checks over every stored page of the program: the chain of links, the
// heads against the book's list of tables, and the text forms of every
// number, with the book's own exceptions listed.
#include <QRegularExpression>
#include <QString>

#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "pages/BookTables.h"
#include "pages/PageLinks.h"
#include "tests/pages/StoredPageLookup.h"

namespace {

// One place where the stored text may depart from its usual form. The last test turns each entry
// into a (page, row, column, kind, text) tuple and compares the whole list with what it finds.
struct FormException {
    int page;
    int row;     // -1 for a slope text
    int column;  // slope column; -1 for a filling text
    char kind;   // 'q', 'v', 'f' (filling) or 's' (slope)
    // The exact stored text, compared character for character.
    const char* text;
};

// Texts the book prints in a form other than its usual one.
const FormException kFormExceptions[] = {
    // one decimal below 10, or two from 10 on
    {54, 0, 5, 'q', "2.4"},     {55, 1, 3, 'q', "3.7"},    {55, 2, 3, 'q', "8.6"},    {58, 0, 1, 'q', "2.4"},
    {58, 0, 2, 'q', "2.5"},     {58, 0, 5, 'q', "3.1"},    {62, 1, 3, 'q', "13.74"},  {63, 1, 5, 'q', "6.8"},
    {65, 0, 2, 'q', "2.8"},     {67, 1, 6, 'q', "9.7"},    {69, 0, 3, 'q', "4.2"},    {77, 0, 0, 'q', "4.7"},
    {77, 0, 3, 'q', "5.9"},     {79, 0, 2, 'q', "3.7"},    {79, 0, 5, 'q', "4.4"},    {80, 0, 2, 'q', "5.2"},
    {83, 0, 2, 'q', "4.3"},     {87, 0, 2, 'q', "4.8"},    {87, 0, 3, 'q', "5.2"},    {87, 0, 6, 'q', "6.2"},
    {92, 0, 4, 'q', "8.4"},     {93, 0, 2, 'q', "9.7"},    {96, 0, 4, 'q', "10.24"},
    // no decimal below 1000
    {66, 15, 4, 'q', "969"},    {76, 19, 6, 'q', "951"},   {77, 11, 3, 'q', "826"},   {77, 12, 3, 'q', "930"},
    {79, 19, 6, 'q', "962"},    {81, 10, 3, 'q', "930"},   {83, 19, 3, 'q', "969"},   {85, 10, 0, 'q', "908"},
    {86, 7, 3, 'q', "955"},     {88, 10, 4, 'q', "926"},   {88, 11, 0, 'q', "911"},   {98, 5, 3, 'q', "836"},
    {107, 2, 0, 'q', "139"},
};

// Stored page texts are UTF-8 C strings; they become QString so they compare with the QString
// forms these tests build.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

bool isPlainDecimal(const QString& t)
{
    // Accepts 0 or an integer without a leading zero, then optionally a point and at least one
    // digit. "0.67" and "1033" pass, while "07", "1.", ".5" and "-1" fail. The static pattern is
    // compiled once.
    static const QRegularExpression form(QStringLiteral(R"(^(0|[1-9][0-9]*)(\.[0-9]+)?$)"));
    return form.match(t).hasMatch();
}

bool isStandardFlow(const QString& t, int page)
{
    if (!isPlainDecimal(t))
        return false;
    const double q = t.toDouble();
    // The decimal count comes from the parsed value, and the text must equal that value reprinted.
    // "262.7" gets one decimal and matches. "9.7" gets two and reprints as "9.70", and "836" gets
    // one and reprints as "836.0", so both are listed exceptions. Below 1, pages up to 18 want
    // three decimals, as in "0.761".
    const int decimals = q < 1 ? (page <= 18 ? 3 : 2) : q < 10 ? 2 : q < 1000 ? 1 : 0;
    return QString::number(q, 'f', decimals) == t;
}

bool isStandardVelocity(const QString& t)
{
    // A velocity must read as its value with two decimals, so "1.5" fails where "1.50" passes.
    return isPlainDecimal(t) && QString::number(t.toDouble(), 'f', 2) == t;
}

bool isShortestSlope(const QString& t)
{
    // With 15 significant digits, 'g' reprints these slopes in their shortest form, so "0.9" and
    // "10" pass while "1.0" or "10.00" fail.
    return isPlainDecimal(t) && QString::number(t.toDouble(), 'g', 15) == t;
}

// The fillings of a page, as the book gives them; empty for a blank row.
std::array<QString, kFillingRows> expectedFillings(int page)
{
    std::array<QString, kFillingRows> fillings;
    // Pipe pages step by 0.05 with two decimals, row 0 "0.05" and row 9 "0.50". Channel pages give
    // rows 0 to 9 as 0.1 to 1.0. Through page 132, rows 10 to 14 then step by 0.2 (row 10 "1.2",
    // row 14 "2.0"); on pages 133 and 134 they step by 0.1 (row 14 "1.5"). Every other row stays
    // empty.
    for (int r = 0; r < kFillingRows; ++r) {
        if (page <= kLastPipeTablePage)
            fillings[r] = QString::number((r + 1) * 0.05, 'f', 2);
        else if (r < 10)
            fillings[r] = QString::number((r + 1) * 0.1, 'f', 1);
        else if (r < 15 && page <= 132)
            fillings[r] = QString::number(1.0 + (r - 9) * 0.2, 'f', 1);
        else if (r < 15 && page <= 134)
            fillings[r] = QString::number(1.0 + (r - 9) * 0.1, 'f', 1);
    }
    return fillings;
}

// number counts the pipe tables first and the channel tables after them, starting at 1; pages is
// how many book pages the table spans.
struct TableOfPage {
    int number;  // 1 to 39
    int size;
    int firstPage;
    int pages;
};

TableOfPage tableOfPage(int page)
{
    std::vector<BookTable> tables(kPipeTables.begin(), kPipeTables.end());
    tables.insert(tables.end(), kChannelTables.begin(), kChannelTables.end());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // A table ends just before the next table's first page, and the last table ends at
        // kLastTablePage. A table starting at 63 and followed by one at 67 therefore spans 4
        // pages. A page past kLastTablePage gets the zero-filled result.
        const int next = i + 1 < tables.size() ? tables[i + 1].firstPage : kLastTablePage + 1;
        if (page < next)
            return {int(i) + 1, tables[i].size, tables[i].firstPage, next - tables[i].firstPage};
    }
    return {};
}

}  // namespace

TEST(StoredPages, EveryBookPageStandsInExactlyOneLinkInPageOrder)
{
    // The inclusive range of book pages that each link, in link order, must hold in ascending
    // order.
    const std::pair<int, int> linkPages[] = {
        {15, 20},  {21, 26},  {27, 32},  {33, 38},   {39, 44},   {45, 50},   {51, 56},   {57, 62},
        {63, 68},  {69, 74},  {75, 80},  {81, 86},   {87, 92},   {93, 98},   {99, 104},  {105, 110},
        {111, 114}, {115, 118}, {119, 124}, {125, 130}, {131, 136}, {137, 138},
    };
    const auto links = storedPageLinks();
    for (std::size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "link " << i + 1);
        std::vector<int> numbers;
        for (const TablePage& page : links[i])
            numbers.push_back(page.number);
        std::vector<int> expected;
        for (int page = linkPages[i].first; page <= linkPages[i].second; ++page)
            expected.push_back(page);
        EXPECT_EQ(numbers, expected);
    }
}

TEST(StoredPages, HeadsFollowTheBooksListOfTables)
{
    for (int number = kFirstTablePage; number <= kLastTablePage; ++number) {
        SCOPED_TRACE(testing::Message() << "page " << number);
        const TablePage& page = storedPage(number);
        const TableOfPage table = tableOfPage(number);
        const int index = number - table.firstPage;
        const QString size = QString::number(table.size);

        EXPECT_EQ(text(page.bareSize), size);
        EXPECT_EQ(tableSizeOfPage(number), table.size);
        // Pipe pages read "d=" and channel pages "b="; only table 4 carries a space after "мм".
        EXPECT_EQ(text(page.sizeCaption),
                  (number <= kLastPipeTablePage ? "d=" : "b=") + size + "мм" + (table.number == 4 ? " " : ""));
        // Index 2 of a 4-page table gives "<< Таблица 15 >": index '<' marks and a space before,
        // and pages minus 1 minus index '>' marks after. The last page ends in "." instead.
        const QString before = index == 0 ? QString() : QString(index, u'<') + ' ';
        const QString after = index == table.pages - 1 ? QStringLiteral(".")
                                                       : ' ' + QString(table.pages - 1 - index, u'>');
        EXPECT_EQ(text(page.tableCaption), before + "Таблица " + QString::number(table.number) + after);
    }
}

TEST(StoredPages, FillingsAndBlankRowsFollowTheKindOfTable)
{
    for (int number = kFirstTablePage; number <= kLastTablePage; ++number) {
        SCOPED_TRACE(testing::Message() << "page " << number);
        const TablePage& page = storedPage(number);
        const auto fillings = expectedFillings(number);
        for (int r = 0; r < kFillingRows; ++r) {
            EXPECT_EQ(text(page.rows[r].filling), fillings[r]) << "row " << r;
            for (const TableCell& cell : page.rows[r].cells) {
                EXPECT_EQ(text(cell.q).isEmpty(), fillings[r].isEmpty()) << "row " << r;
                EXPECT_EQ(text(cell.v).isEmpty(), fillings[r].isEmpty()) << "row " << r;
            }
        }
    }
}

TEST(StoredPages, NumberTextsHaveTheBooksFormsSaveItsListedExceptions)
{
    using Place = std::tuple<int, int, int, char, std::string>;
    std::set<Place> found;
    for (int number = kFirstTablePage; number <= kLastTablePage; ++number) {
        const TablePage& page = storedPage(number);
        for (int k = 0; k < kSlopeColumns; ++k)
            if (!isShortestSlope(text(page.slopes[k])))
                found.insert({number, -1, k, 's', page.slopes[k]});
        for (int r = 0; r < kFillingRows; ++r) {
            for (int k = 0; k < kSlopeColumns; ++k) {
                const TableCell& cell = page.rows[r].cells[k];
                // Blank rows are skipped because their empty texts would fail every form.
                if (text(page.rows[r].filling).isEmpty())
                    continue;
                if (!isStandardFlow(text(cell.q), number))
                    found.insert({number, r, k, 'q', cell.q});
                if (!isStandardVelocity(text(cell.v)))
                    found.insert({number, r, k, 'v', cell.v});
            }
        }
    }
    std::set<Place> listed;
    for (const FormException& e : kFormExceptions)
        listed.insert({e.page, e.row, e.column, e.kind, e.text});
    // Equality fails on a new off-form text, and also on a listed exception that the stored pages
    // no longer contain.
    EXPECT_EQ(found, listed);
}
