#include <QString>

#include <gtest/gtest.h>

#include "tests/pages/StoredPageLookup.h"

TEST(Pages21To32, Heads)
{
    // One case per page; the size captions of pages 21 and 22 end in a space, and EXPECT_STREQ
    // compares that space too.
    const struct {
        int page;
        const char* size;
        const char* table;
        const char* bare;
        std::array<const char*, 7> slopes;
    } cases[] = {
        {21, "d=125мм ", "<< Таблица 4 >", "125", {"35", "40", "45", "50", "60", "70", "80"}},
        {22, "d=125мм ", "<<< Таблица 4.", "125", {"90", "100", "110", "120", "130", "140", "150"}},
        {23, "d=150мм", "Таблица 5 >>>", "150", {"6", "7", "8", "9", "10", "11", "12"}},
        {24, "d=150мм", "< Таблица 5 >>", "150", {"13", "14", "15", "16", "17", "18", "19"}},
        {25, "d=150мм", "<< Таблица 5 >", "150", {"20", "25", "30", "40", "50", "60", "70"}},
        {26, "d=150мм", "<<< Таблица 5.", "150", {"80", "90", "100", "110", "120", "140", "150"}},
        {27, "d=200мм", "Таблица 6 >>>", "200", {"4", "5", "6", "7", "8", "9", "10"}},
        {28, "d=200мм", "< Таблица 6 >>", "200", {"11", "12", "13", "14", "15", "16", "17"}},
        {29, "d=200мм", "<< Таблица 6 >", "200", {"18", "19", "20", "25", "30", "40", "50"}},
        {30, "d=200мм", "<<< Таблица 6.", "200", {"60", "70", "80", "90", "100", "110", "120"}},
        {31, "d=250мм", "Таблица 7 >>>", "250", {"3", "3.5", "4", "4.5", "5", "5.5", "6"}},
        {32, "d=250мм", "< Таблица 7 >>", "250", {"6.5", "7", "8", "9", "10", "11", "12"}},
    };
    for (const auto& c : cases) {
        // A failure is traced by the bare page number only.
        SCOPED_TRACE(c.page);
        const TablePage& page = storedPage(c.page);
        EXPECT_STREQ(page.sizeCaption, c.size);
        EXPECT_STREQ(page.tableCaption, c.table);
        EXPECT_STREQ(page.bareSize, c.bare);
        for (int k = 0; k < kSlopeColumns; ++k)
            EXPECT_STREQ(page.slopes[k], c.slopes[k]);
    }
}

TEST(Pages21To32, TellingRows)
{
    const struct {
        // Column comes before row here, unlike CellCase, so {23, 1, 12} is page 23, slope column
        // 1, row 12.
        int page, column, row;
        const char* q;
        const char* v;
    } cases[] = {
        {23, 1, 12, "9.08", "0.74"},   {23, 1, 13, "10.0", "0.76"}, {28, 4, 6, "9.90", "1.01"},
        {30, 6, 18, "114.5", "3.72"},  {30, 6, 19, "106.7", "3.39"}, {31, 2, 9, "17.6", "0.72"},
        {31, 2, 10, "20.7", "0.75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " row " << c.row);
        const TableCell& cell = storedPage(c.page).rows[c.row].cells[c.column];
        EXPECT_STREQ(cell.q, c.q);
        EXPECT_STREQ(cell.v, c.v);
    }
    // The book's flows that fall from row 17 to row 18.
    EXPECT_STREQ(storedPage(32).rows[17].cells[2].q, "53.2");
    // Both cells are in slope column 2, and the later row holds the smaller flow: 52.7 below 53.2.
    EXPECT_STREQ(storedPage(32).rows[18].cells[2].q, "52.7");

    // No flow of these pages reaches the 114.5 of page 30.
    for (int number = 21; number <= 32; ++number)
        for (const TableRow& row : storedPage(number).rows)
            for (const TableCell& cell : row.cells)
                EXPECT_LE(QString::fromUtf8(cell.q).toDouble(), 114.5) << number;
}
