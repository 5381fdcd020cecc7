/*
 * Drives the window fixture's showPage and FinishPage and checks what the window's controls show
 * against a table of expected cells and against every page from storedPage. Showing a page of the
 * book fills the size caption, table name, page number, search text, slope headings, filling
 * column and the q and v cells; a page outside the book leaves those as they were. In both cases
 * the finishing step then sets the letters, headings and tool tips from the page kind, pipe up to
 * page 114 and channel above it, and from which search option is checked.
 */
#include <QGroupBox>
#include <QRadioButton>

#include "pages/BookTables.h"
#include "tests/TestSupport.h"
#include "tests/pages/StoredPageLookup.h"
#include "window/Label.h"
#include "window/TextBox.h"

using PageDisplay = WindowTest;

// Each case pins one row of one page. cells holds q then v for each slope column, so column k's q
// is cells[2k] and its v is cells[2k+1]: on page 15, row 19, column 0 shows q "0.761" and v
// "0.39". The size texts of pages 19 and 20 end in a space, and captions are compared exactly.
TEST_F(PageDisplay, PagesOfTheFirstAndLastLinksShowTheirHeadsAndRows)
{
    const struct {
        int page;
        const char* size;
        const char* table;
        const char* bare;
        std::array<const char*, 7> slopes;
        int row;
        const char* filling;
        std::array<const char*, 14> cells;  // q and v of slope columns 0 to 6
    } cases[] = {
        {15, "d=50мм", "Таблица 1.", "50", {"10", "20", "30", "40", "50", "100", "150"}, 0, "0.05",
         {"0.004", "0.10", "0.005", "0.14", "0.006", "0.17", "0.007", "0.20", "0.008", "0.22", "0.012", "0.32",
          "0.014", "0.39"}},
        {15, "d=50мм", "Таблица 1.", "50", {"10", "20", "30", "40", "50", "100", "150"}, 19, "1.00",
         {"0.761", "0.39", "1.08", "0.55", "1.32", "0.67", "1.52", "0.78", "1.70", "0.87", "2.41", "1.23", "2.95",
          "1.50"}},
        {16, "d=75мм", "Таблица 2.", "75", {"10", "20", "30", "40", "50", "100", "150"}, 9, "0.50",
         {"1.13", "0.51", "1.59", "0.72", "1.95", "0.88", "2.25", "1.02", "2.52", "1.14", "3.56", "1.61", "4.36",
          "1.97"}},
        {17, "d=100мм", "Таблица 3 >", "100", {"10", "12", "14", "16", "18", "20", "25"}, 4, "0.25",
         {"0.663", "0.43", "0.726", "0.47", "0.784", "0.51", "0.839", "0.54", "0.890", "0.58", "0.937", "0.61",
          "1.05", "0.68"}},
        {18, "d=100мм", "< Таблица 3.", "100", {"30", "35", "40", "45", "50", "100", "150"}, 10, "0.55",
         {"4.91", "1.11", "5.30", "1.20", "5.67", "1.28", "6.01", "1.36", "6.34", "1.43", "8.96", "2.02", "11.0",
          "2.48"}},
        {19, "d=125мм ", "Таблица 4 >>>", "125", {"9", "10", "11", "12", "13", "14", "15"}, 0, "0.05",
         {"0.04", "0.18", "0.04", "0.19", "0.04", "0.19", "0.04", "0.20", "0.05", "0.21", "0.05", "0.22", "0.05",
          "0.23"}},
        {20, "d=125мм ", "< Таблица 4 >>", "125", {"16", "17", "18", "19", "20", "25", "30"}, 19, "1.00",
         {"11.2", "0.91", "11.5", "0.94", "11.8", "0.96", "12.2", "0.99", "12.5", "1.02", "14.0", "1.14", "15.3",
          "1.24"}},
        {137, "b=2500мм", "Таблица 39 >", "2500", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}, 0, "0.1",
         {"158.4", "0.25", "223.4", "0.36", "274.1", "0.44", "316.9", "0.51", "354.9", "0.57", "388.2", "0.62",
          "420.0", "0.67"}},
        {137, "b=2500мм", "Таблица 39 >", "2500", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}, 9, "1.0",
         {"3961", "0.63", "5585", "0.89", "6853", "1.10", "7922", "1.27", "8873", "1.42", "9705", "1.55", "10497",
          "1.68"}},
        {138, "b=2500мм", "< Таблица 39.", "2500", {"0.8", "0.9", "1", "1.1", "1.2", "1.3", "1.4"}, 0, "0.1",
         {"448.4", "0.72", "475.3", "0.76", "500.7", "0.80", "526.0", "0.84", "548.2", "0.88", "572.0", "0.92",
          "592.6", "0.95"}},
        {138, "b=2500мм", "< Таблица 39.", "2500", {"0.8", "0.9", "1", "1.1", "1.2", "1.3", "1.4"}, 9, "1.0",
         {"11210", "1.79", "11884", "1.90", "12518", "2.00", "13151", "2.10", "13706", "2.19", "14300", "2.29",
          "14815", "2.37"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " row " << c.row);
        showPage(c.page);
        EXPECT_EQ(window->Label29->caption(), QString::fromUtf8(c.size));
        EXPECT_EQ(window->Label28->caption(), QString::fromUtf8(c.table));
        EXPECT_EQ(window->Label26->caption(), QString::number(c.page));
        // The search box gets the size's digits alone, without the letter and the unit of the size
        // caption.
        EXPECT_EQ(window->Text9->text(), QString::fromUtf8(c.bare));
        for (int k = 0; k < kSlopeColumns; ++k) {
            EXPECT_EQ(window->Label10[k]->caption(), c.slopes[k]);
            // The cell grids are indexed by slope column first, then by filling row.
            EXPECT_EQ(window->QCells[k][c.row]->caption(), c.cells[2 * k]);
            EXPECT_EQ(window->VCells[k][c.row]->caption(), c.cells[2 * k + 1]);
        }
        EXPECT_EQ(window->Label11[c.row]->caption(), c.filling);
    }
}

TEST_F(PageDisplay, EveryPageWritesAllItsStoredTexts)
{
    // Sweeps every page from kFirstTablePage to kLastTablePage and checks all kFillingRows rows in
    // all kSlopeColumns columns against the stored texts, so no cell may be left over from the
    // page before.
    for (int number = kFirstTablePage; number <= kLastTablePage; ++number) {
        SCOPED_TRACE(testing::Message() << "page " << number);
        showPage(number);
        const TablePage& page = storedPage(number);
        EXPECT_EQ(window->Label26->caption(), QString::number(number));
        EXPECT_EQ(window->Text9->text(), QString::fromUtf8(page.bareSize));
        for (int r = 0; r < kFillingRows; ++r) {
            EXPECT_EQ(window->Label11[r]->caption(), QString::fromUtf8(page.rows[r].filling));
            for (int k = 0; k < kSlopeColumns; ++k) {
                EXPECT_EQ(window->QCells[k][r]->caption(), QString::fromUtf8(page.rows[r].cells[k].q));
                EXPECT_EQ(window->VCells[k][r]->caption(), QString::fromUtf8(page.rows[r].cells[k].v));
            }
        }
    }
}

// Page 137 is shown first and the search box is then overwritten with "300". Pages 14, 139 and 0
// must leave the page number, the table name and the search text as they were, while Label14 still
// follows the page number: 139 is above 114 and gives "b", 14 and 0 give "d".
TEST_F(PageDisplay, APageOutsideTheBookWritesNothingButTheFinish)
{
    showPage(137);
    window->Text9->setText("300");
    for (int page : {14, 139, 0}) {
        SCOPED_TRACE(page);
        showPage(page);
        EXPECT_EQ(window->Label26->caption(), "137");
        EXPECT_EQ(window->Label28->caption(), "Таблица 39 >");
        EXPECT_EQ(window->Text9->text(), "300");
        // This is page 137's first slope heading, 0.1, divided by a thousand, so the slope
        // headings still hold page 137's values.
        EXPECT_EQ(window->Label10[0]->toolTip(), "уклон i=0.0001");
        EXPECT_EQ(window->Label14->caption(), page > 114 ? "b" : "d");
    }
}

// The letter, subtitle, filling heading and size tool tip follow the page kind, 114 being the last
// pipe page and 115 the first channel page. The search letter, frame title and search tool tip
// follow the checked option. The cases cross both, and Label26's tool tip and Label4[0] stay the
// same in every case.
TEST_F(PageDisplay, TheFinishFollowsThePageKindAndTheSearchChoice)
{
    const struct {
        int page;
        bool pipeSearch;
        const char* letter;
        const char* subtitle;
        const char* fillingHeading;
        const char* sizeToolTip;
        const char* searchLetter;
        const char* frame;
        const char* searchToolTip;
    } cases[] = {
        {114, true, "d", "", "Наполнение в долях d", "диаметр трубы", "d=", "Поиск таблицы по диаметру трубы, мм",
         "сюда вводим диаметр трубы, мм"},
        {115, true, "b", "прямоугольных каналов", "Наполнение в долях b", "ширина лотка", "d=",
         "Поиск таблицы по диаметру трубы, мм", "сюда вводим диаметр трубы, мм"},
        {40, false, "d", "", "Наполнение в долях d", "диаметр трубы", "b=", "Поиск таблицы по ширине лотка, мм",
         "сюда вводим ширину лотка, мм"},
        {138, false, "b", "прямоугольных каналов", "Наполнение в долях b", "ширина лотка", "b=",
         "Поиск таблицы по ширине лотка, мм", "сюда вводим ширину лотка, мм"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        (c.pipeSearch ? window->Option1 : window->Option2)->setChecked(true);
        // The option is checked before showPage, so the finishing step that showPage runs sees the
        // choice.
        showPage(c.page);
        EXPECT_EQ(window->Label14->caption(), QString::fromUtf8(c.letter));
        EXPECT_EQ(window->Label16->caption(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(window->Label41->caption(), QString::fromUtf8(c.fillingHeading));
        EXPECT_EQ(window->Label29->toolTip(), QString::fromUtf8(c.sizeToolTip));
        EXPECT_EQ(window->Label27->caption(), QString::fromUtf8(c.searchLetter));
        EXPECT_EQ(window->Frame2->title(), QString::fromUtf8(c.frame));
        EXPECT_EQ(window->Text9->toolTip(), QString::fromUtf8(c.searchToolTip));
        EXPECT_EQ(window->Label26->toolTip(),
                  "страница по книге Трубомер Р.Т., Трубомер Е.Т. Таблицы для гидравлического расчёта "
                  "канализационных сетей и дюкеров. - М.:Стройиздат,1974");
        EXPECT_EQ(window->Label4[0]->caption(), "Наполнение    в  долях  d");
    }
}

// Each slope tool tip is its heading read by readNumber, divided by 1000 and written in the
// current locale. Page 137's heading 0.1 gives 0,0001, and page 15's last heading, 150, gives
// 0,15.
TEST_F(PageDisplay, SlopeToolTipsDivideTheSlopeTextsByAThousand)
{
    ScopedLocale locale(russian());
    showPage(137);
    EXPECT_EQ(window->Label10[0]->toolTip(), "уклон i=0,0001");
    EXPECT_EQ(window->Label10[6]->toolTip(), "уклон i=0,0007");
    showPage(31);
    EXPECT_EQ(window->Label10[1]->toolTip(), "уклон i=0,0035");
    showPage(15);
    EXPECT_EQ(window->Label10[6]->toolTip(), "уклон i=0,15");

    // Whatever stands in a slope heading is read leniently.
    for (const auto& [caption, toolTip] : {std::pair{"", "уклон i=0"}, {"abc", "уклон i=0"}, {"2,5", "уклон i=0,002"}}) {
        window->Label10[3]->setCaption(QString::fromUtf8(caption));
        // FinishPage alone rewrites the tool tips from whatever the headings hold: "" and "abc"
        // read as 0, and "2,5" stops at the comma and reads as 2, giving 0,002.
        window->FinishPage();
        EXPECT_EQ(window->Label10[3]->toolTip(), QString::fromUtf8(toolTip));
    }
}
