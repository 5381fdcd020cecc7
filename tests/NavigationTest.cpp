/*
 * Checks page navigation in the tables window: the << and >> buttons, the messages at either end
 * of the book, channel pages, the search by size in Text9, and the pipes/channels choice.
 * pickAPair leaves a picked cell and a typed flow, and expectCalculatorCleared confirms that a
 * page change wiped both, so most tests wrap each move in that pair. The window opens on page 15,
 * which a step back never leaves.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/TextBox.h"

namespace {

// The expected first-page text: nine lines joined by carriage returns, the eighth of them empty.
const char* const kFirstPageMessage =
    "Номера страниц в программе полностью\r"
    "совпадают с номерами страниц в книге\r"
    "Р.Т.Трубомер, Е.Т.Трубомер   Таблицы для\r"
    "            гидравлического расчета\r"
    "         канализационных сетей и дюкеров\r"
    "        по формуле акад.Н.Н.Павловского\r"
    "Изд.,4-е доп. М.,Стройиздат, 1974. 156с.\r"
    "\r"
    "Таблицы в книге начинаются с 15-й страницы!";

// The expected last-page text: twelve lines, hence eleven carriage returns.
const char* const kLastPageMessage =
    "Таблицы 40...50 в данной версии  \r"
    "в программу не включены\r"
    "номера страниц в программе полностью совпадают\r"
    "с номерами страниц в книге\r"
    "Р.Т.Трубомер, Е.Т.Трубомер   Таблицы для\r"
    "            гидравлического расчета\r"
    "         канализационных сетей и дюкеров\r"
    "        по формуле акад.Н.Н.Павловского\r"
    "Изд.,4-е доп. М.,Стройиздат, 1974. 156с.\r"
    "\r"
    "Таблицы для расчета прямоугольных каналов \r"
    "в книге заканчиваются на 138-й страницы!";

}  // namespace

class Navigation : public WindowTest {
protected:
    // A picked row pair and a typed flow, which a page change must clear.
    void pickAPair()
    {
        // Column 1, row 4 is the cell that expectCalculatorCleared inspects afterwards.
        window->SelectCellPair(1, 4);
        window->Text1->setText("5");
    }

    void expectCalculatorCleared()
    {
        EXPECT_TRUE(window->Text1->text().isEmpty());
        EXPECT_TRUE(window->Text2->text().isEmpty());
        // Black text means the cell no longer shows as picked; a picked cell shows red elsewhere
        // in these tests.
        EXPECT_EQ(window->QCells[1][4]->foreColor(), QColor(0, 0, 0));
    }
};

TEST_F(Navigation, StepsGoOnePageBackAndForthAndClearTheCalculator)
{
    showPage(16);
    pickAPair();
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    EXPECT_EQ(window->CurrentPage, 15);
    EXPECT_EQ(window->Label26->caption(), "15");
    EXPECT_EQ(window->Label28->caption(), "Таблица 1.");
    expectCalculatorCleared();

    pickAPair();
    QTest::mouseClick(window->Command3, Qt::LeftButton);
    EXPECT_EQ(window->CurrentPage, 16);
    EXPECT_EQ(window->Label28->caption(), "Таблица 2.");
    expectCalculatorCleared();
    EXPECT_TRUE(shown().empty());
}

TEST_F(Navigation, BelowPage15TheFirstPageMessageComesWhilePage14IsShown)
{
    pickAPair();
    QString pageWhileOpen;
    // Records the page label while the box is up: it reads 14 then, and 15 after the box closes.
    fakes.messages->whileOpen = [&](const MessageRequest&) { pageWhileOpen = window->Label26->caption(); };
    window->Command2_Click();

    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Таблицы Трубомер");
    EXPECT_EQ(shown()[0].text, QString::fromUtf8(kFirstPageMessage));
    EXPECT_EQ(shown()[0].icon, MessageIcon::Information);
    EXPECT_EQ(shown()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(pageWhileOpen, "14");
    EXPECT_EQ(window->CurrentPage, 15);
    EXPECT_EQ(window->Label26->caption(), "15");
    expectCalculatorCleared();

    // A second step back from 15 shows the message again and stays on 15, so the box count grows
    // to two.
    window->Command2_Click();
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(window->CurrentPage, 15);
}

TEST_F(Navigation, AbovePage138TheLastPageMessageComesWhilePage138IsShown)
{
    showPage(138);
    pickAPair();
    QString pageWhileOpen;
    int currentWhileOpen = 0;
    fakes.messages->whileOpen = [&](const MessageRequest&) {
        pageWhileOpen = window->Label26->caption();
        currentWhileOpen = window->CurrentPage;
    };
    window->Command3_Click();

    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Таблицы Трубомер");
    EXPECT_EQ(shown()[0].text, QString::fromUtf8(kLastPageMessage));
    EXPECT_EQ(shown()[0].text.count('\r'), 11);
    EXPECT_EQ(shown()[0].icon, MessageIcon::Information);
    EXPECT_EQ(pageWhileOpen, "138");
    // While the box is up, the label still reads 138 but CurrentPage has already advanced to 139.
    // Only after the box closes does CurrentPage return to 138.
    EXPECT_EQ(currentWhileOpen, 139);
    EXPECT_EQ(window->CurrentPage, 138);
    EXPECT_EQ(window->Label28->caption(), "< Таблица 39.");
    expectCalculatorCleared();
}

TEST_F(Navigation, SteppingOntoTheChannelsEmptiesTheirBlankRows)
{
    showPage(114);
    // Page 115 is where the channel search starts. Its rows from 15 on stay empty, and the size
    // label changes to b.
    window->Command3_Click();
    EXPECT_EQ(window->CurrentPage, 115);
    EXPECT_EQ(window->Label14->caption(), "b");
    for (int r = 15; r < kFillingRows; ++r) {
        EXPECT_TRUE(window->Label11[r]->caption().isEmpty());
        for (int k = 0; k < kSlopeColumns; ++k) {
            EXPECT_TRUE(window->QCells[k][r]->caption().isEmpty());
            EXPECT_TRUE(window->VCells[k][r]->caption().isEmpty());
        }
    }
    // Stepping back onto a pipe page refills row 19 and restores the d label.
    window->Command2_Click();
    EXPECT_EQ(window->Label11[19]->caption(), "1.00");
    EXPECT_FALSE(window->QCells[6][19]->caption().isEmpty());
    EXPECT_EQ(window->Label14->caption(), "d");
}

TEST_F(Navigation, TheSearchFindsTheFirstPageOfATable)
{
    // Each case expects the first page of the table for the largest size not above the typed
    // value, with Text9 rewritten to that size. Empty, zero and negative values give the first
    // table, and values past int or double range, such as 2147483648 or 1E400, land on the first
    // or last table. For pipes, 74.9 stays below 75, while for channels 249.5 already reaches 250.
    const struct {
        bool pipes;
        const char* typed;
        int page;
        const char* fieldAfter;
    } cases[] = {
        {true, "", 15, "50"},       {true, "0", 15, "50"},        {true, "-5", 15, "50"},
        {true, "74", 15, "50"},     {true, "749E-1", 15, "50"},   {true, "75", 16, "75"},
        {true, "80", 16, "75"},     {true, "99", 16, "75"},       {true, "100", 17, "100"},
        {true, "124", 17, "100"},   {true, "125", 19, "125"},     {true, "130", 19, "125"},
        {true, "2499", 107, "2000"}, {true, "2500", 111, "2500"}, {true, "99999", 111, "2500"},
        {true, "1E400", 111, "2500"}, {true, "-1E400", 15, "50"},
        {false, "", 115, "200"},    {false, "-3", 115, "200"},    {false, "249", 115, "200"},
        {false, "2485E-1", 115, "200"}, {false, "2495E-1", 117, "250"}, {false, "250", 117, "250"},
        {false, "1599", 131, "1250"}, {false, "1600", 133, "1600"}, {false, "2500", 137, "2500"},
        {false, "3000", 137, "2500"}, {false, "2147483648", 137, "2500"}, {false, "-3E9", 115, "200"},
        {false, "1E400", 137, "2500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pipes ? "pipes " : "channels ") << c.typed);
        (c.pipes ? window->Option1 : window->Option2)->setChecked(true);
        pickAPair();
        window->Text9->setText(QString::fromUtf8(c.typed));
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        EXPECT_EQ(window->CurrentPage, c.page);
        EXPECT_EQ(window->Label26->caption(), QString::number(c.page));
        EXPECT_EQ(window->Text9->text(), QString::fromUtf8(c.fieldAfter));
        expectCalculatorCleared();
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(Navigation, TheSearchFieldTakesDigitsAndSearchesOnEnter)
{
    window->Text9->clear();
    // The blank clears Text9 before it is typed, so the "1" that had passed is lost. Lowercase
    // letters, point and comma are refused, while uppercase letters, digits and '-' stay.
    typeInto(window->Text9, "a.,й1 2E3-A");
    EXPECT_EQ(window->Text9->text(), " 2E3-A");

    window->Text9->setText("300");
    typeInto(window->Text9, " ");
    EXPECT_EQ(window->Text9->text(), " ");

    window->Text9->setText("400");
    // Enter runs the same search as the button; 400 stays in the field unchanged.
    pressEnter(window->Text9);
    EXPECT_EQ(window->CurrentPage, 43);
    EXPECT_EQ(window->Text9->text(), "400");
}

TEST_F(Navigation, TheChoiceShowsThePageAgainWithoutClearing)
{
    showPage(40);
    window->SelectCellPair(2, 5);
    window->Text1->setText("12");
    window->Text9->setText("999");

    // Switching to channels reshows page 40 and rewrites Text9, yet keeps the typed flow, its
    // result and the red picked cell; only the labels and the frame title switch to channel
    // wording.
    QTest::mouseClick(window->Option2, Qt::LeftButton);
    EXPECT_TRUE(window->Option2->isChecked());
    EXPECT_FALSE(window->Option1->isChecked());
    EXPECT_EQ(window->CurrentPage, 40);
    EXPECT_EQ(window->Text9->text(), "350");
    EXPECT_EQ(window->Text1->text(), "12");
    EXPECT_FALSE(window->Text2->text().isEmpty());
    EXPECT_EQ(window->QCells[2][5]->foreColor(), QColor(255, 0, 0));
    EXPECT_EQ(window->Label27->caption(), "b=");
    EXPECT_EQ(window->Frame2->title(), "Поиск таблицы по ширине лотка, мм");

    QTest::mouseClick(window->Option1, Qt::LeftButton);
    EXPECT_TRUE(window->Option1->isChecked());
    EXPECT_EQ(window->Label27->caption(), "d=");
}
