/*
 * Tests the interpolation calculator through its window. It covers picking a row pair by clicking
 * a flow cell of the grid, and the checks on the six pair fields and on the flow in Text1, in the
 * order their messages come. It also covers the interpolated speed and filling, their rounding to
 * Text8's decimals, the tool tip that turns the filling into millimetres by the page's size, and
 * what each way of clearing resets. The fixture's messages object records each box shown, and its
 * whileOpen hook lets a test read the window while a box is open.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <random>
#include <set>

#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/TextBox.h"

namespace {

// The mark of a picked cell, and the colour of every other grid cell.
const QColor kLightRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// The three input-error texts; \r breaks the first onto a second line.
const QString kZeroValues = QStringLiteral("Ну и что Вы ввели?\rнулевые значения!");
const QString kNoFlow = QStringLiteral("Ну так введите значение q!");
const QString kOutOfRange = QStringLiteral("Введенное значение q за пределами интерполирования!");

// Whether a field shows its text from the first character, as painted: its
// left part matches a plain line edit of its place, font and colours that
// holds the first four characters alone.
::testing::AssertionResult showsItsStart(const QLineEdit* field)
{
    // The reference shares the field's parent and geometry so it paints at the same size over the
    // same background; it is destroyed when the function returns.
    QLineEdit reference(field->parentWidget());
    reference.setGeometry(field->geometry());
    reference.setFont(field->font());
    reference.setPalette(field->palette());
    const QImage empty = reference.grab().toImage();
    reference.setText(field->text().left(4));
    const QImage start = reference.grab().toImage();

    // Up to the last column the four characters paint, which the fifth may
    // touch.
    int last = -1;
    for (int x = 0; x < start.width(); ++x)
        for (int y = 0; y < start.height(); ++y)
            if (start.pixel(x, y) != empty.pixel(x, y))
                last = x;
    // last stays -1 when nothing differs, and a last of 0 would make an empty rectangle that
    // always matches.
    if (last < 1)
        return ::testing::AssertionFailure() << "no text painted";
    // A width of last leaves out column last itself, where the fifth character may start. A field
    // scrolled so that its first characters are hidden differs within these columns.
    const QRect compared(0, 0, last, start.height());
    // grab is not const, hence the cast.
    if (const_cast<QLineEdit*>(field)->grab().toImage().copy(compared) == start.copy(compared))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << field->objectName().toStdString() << " does not show \""
                                         << field->text().left(4).toStdString() << "\" at its start";
}

}  // namespace

class Calculator : public WindowTest {
protected:
    // The six fields of a pair, as the user may type them.
    void fillPair(const char* q1, const char* q2, const char* v1, const char* v2, const char* f1, const char* f2)
    {
        // The argument order follows Text2 to Text7: the two flows, the two speeds, then the two
        // fillings.
        window->Text2->setText(q1);
        window->Text3->setText(q2);
        window->Text4->setText(v1);
        window->Text5->setText(v2);
        window->Text6->setText(f1);
        window->Text7->setText(f2);
    }

    // The 300 cells of the grid by their design names: the filling column
    // and every q and v cell.
    std::vector<Label*> gridCells() const
    {
        std::vector<Label*> cells;
        for (int r = 0; r < kFillingRows; ++r) {
            cells.push_back(control<Label>(QStringLiteral("Label11(%1)").arg(r)));
            for (int k = 0; k < kSlopeColumns; ++k) {
                // Traced for k = 2 and r = 9: Label169 is the flow cell, Label17(9) the speed cell
                // and Label11(9) the filling cell. The clear test below names its marked cells
                // this way.
                cells.push_back(control<Label>(QStringLiteral("Label%1%2").arg(12 + 2 * k).arg(r)));
                cells.push_back(control<Label>(QStringLiteral("Label%1(%2)").arg(13 + 2 * k).arg(r)));
            }
        }
        return cells;
    }

    std::vector<QString> lightRedCells() const
    {
        std::vector<QString> names;
        // Sorted so that the comparison does not depend on the order findChildren returns.
        for (const Label* label : window->findChildren<Label*>())
            if (label->foreColor() == kLightRed)
                names.push_back(label->objectName());
        std::sort(names.begin(), names.end());
        return names;
    }

    void interpolate(const QString& q)
    {
        // Text1 is set rather than typed, so its blank and Enter shortcuts do not fire; the
        // handler is then called directly.
        window->Text1->setText(q);
        window->Command1_Click();
    }
};

TEST_F(Calculator, TheWorkedExampleOfTheHelpText)
{
    // In either locale the pair fields keep their decimal points, while the results take the
    // locale's decimal sign.
    for (const bool comma : {true, false}) {
        SCOPED_TRACE(comma ? "Russian locale" : "C locale");
        ScopedLocale locale(comma ? russian() : QLocale::c());
        pickWorkedExample();
        EXPECT_EQ(window->Text2->text(), "17.6");
        EXPECT_EQ(window->Text3->text(), "20.7");
        EXPECT_EQ(window->Text6->text(), "0.50");
        EXPECT_EQ(window->Text7->text(), "0.55");
        EXPECT_EQ(window->Text4->text(), "0.72");
        EXPECT_EQ(window->Text5->text(), "0.75");

        // Worked numbers: t = (18.5 - 17.6) / (20.7 - 17.6) = 0.2903, so v = 0.72 + 0.03 x 0.2903
        // = 0.7287 and the filling is 0.50 + 0.05 x 0.2903 = 0.5145, shown as 0.729 and 0.515. The
        // filling times the page size of 250 is about 128.7, shown as 129 mm.
        typeInto(window->Text1, "18.5");
        pressEnter(window->Text1);
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(window->Text11->text(), comma ? "0,729" : "0.729");
        EXPECT_EQ(window->Text10->text(), comma ? "0,515" : "0.515");
        EXPECT_EQ(window->Text10->toolTip(), comma ? "наполнение результат расчета  129мм  = 0,129м"
                                                   : "наполнение результат расчета  129мм  = 0.129м");
        EXPECT_EQ(window->TableSize, 250);
    }
}

// The help's own flow with a decimal comma, as the program writes its
// results in a Russian locale, put into Text1 without typing it.
TEST_F(Calculator, TheWorkedExampleWithItsFlowPastedWithADecimalComma)
{
    for (const bool comma : {true, false}) {
        ScopedLocale locale(comma ? russian() : QLocale::c());
        // Each paste way must turn the comma into a point in Text1 before Enter reads it.
        for (PasteWay way : kPasteWays) {
            SCOPED_TRACE(std::string(comma ? "Russian locale, " : "C locale, ") + nameOf(way));
            pickWorkedExample();
            pasteInto(window->Text1, "18,5", way);
            EXPECT_EQ(window->Text1->text(), "18.5");
            pressEnter(window->Text1);
            expectWorkedExampleResults(comma);
        }
    }
    // No box is shown across both locales and all paste ways.
    EXPECT_TRUE(shown().empty());
}

TEST_F(Calculator, FieldsTheProgramWritesShowTheirFirstCharacters)
{
    // Results to eight decimals are wider than their boxes.
    pickWorkedExample();
    // Eight decimals turn 0.5145161290 into 0.51451613, which is wider than the box, so the field
    // must not scroll to its end.
    window->Text8->setText("8");
    interpolate("18.5");
    ASSERT_EQ(window->Text10->text(), "0.51451613");
    ASSERT_EQ(window->Text11->text(), "0.72870968");
    EXPECT_TRUE(showsItsStart(window->Text10));
    EXPECT_TRUE(showsItsStart(window->Text11));

    // No stored cell is wider than its field; these are made so.
    for (Label* cell : {window->QCells[2][9], window->QCells[2][10], window->Label11[9], window->Label11[10],
                        window->VCells[2][9], window->VCells[2][10]})
        cell->setCaption(cell->caption() + "0123456789");
    // Ten more digits on each of the six cells of pair (2, 9) make every field that the pick fills
    // overflow.
    window->SelectCellPair(2, 9);
    for (const TextBox* field : {window->Text2, window->Text3, window->Text4, window->Text5, window->Text6,
                                 window->Text7})
        EXPECT_TRUE(showsItsStart(field));
}

TEST_F(Calculator, AClickLoadsTheRowPairAndMarksItsSixCells)
{
    const struct {
        int page, k, r;
        std::array<const char*, 6> fields;  // Text2, Text3, Text6, Text7, Text4, Text5
        int firstRow, secondRow;
        const char* warning;  // second line, or nullptr for no warning
    } cases[] = {
        {15, 0, 0, {"0.004", "0.016", "0.05", "0.10", "0.10", "0.16"}, 0, 1, nullptr},
        {15, 0, 17, {"0.811", "0.818", "0.90", "0.95", "0.44", "0.43"}, 17, 18, nullptr},
        {15, 0, 18, {"0.761", "0.818", "1.00", "0.95", "0.39", "0.43"}, 19, 18,
         "                                         Интерполируем?"},
        {15, 0, 19, {"0.761", "0.818", "1.00", "0.95", "0.39", "0.43"}, 19, 18,
         "Значения q и v при наполнении 1.0d вам необходимы для расчета ливневки "},
        {31, 3, 4, {"5.13", "7.34", "0.25", "0.30", "0.54", "0.59"}, 4, 5, nullptr},
        {137, 0, 9, {"3961", "", "1.0", "", "0.63", ""}, 9, 10, nullptr},
        {115, 6, 19, {"", "", "", "", "", ""}, 19, 18,
         "Значения q и v при наполнении 1.0d вам необходимы для расчета ливневки "},
        {20, 6, 19, {"15.3", "16.4", "1.00", "0.95", "1.24", "1.36"}, 19, 18,
         "Значения q и v при наполнении 1.0d вам необходимы для расчета ливневки "},
    };
    // Page 115's last rows are empty, yet the click still loads blanks and warns. On page 137 the
    // next row of column 0 gives nothing, so Text3, Text7 and Text5 stay empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " column " << c.k << " row " << c.r);
        showPage(c.page);
        // Text1 and Text10 get values first, to show that a click clears them.
        window->Text1->setText("7");
        window->Text10->setText("0,5");
        fakes.messages->shown.clear();
        std::vector<QString> fieldsWhileOpen;
        // Records Text2 at the moment the warning opens. The expectation below is that the pair is
        // loaded before the box and that the box opens once.
        fakes.messages->whileOpen = [&](const MessageRequest&) { fieldsWhileOpen.push_back(window->Text2->text()); };

        QTest::mouseClick(window->QCells[c.k][c.r], Qt::LeftButton);

        const TextBox* fields[] = {window->Text2, window->Text3, window->Text6,
                                   window->Text7, window->Text4, window->Text5};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(fields[i]->text(), QString::fromUtf8(c.fields[i])) << fields[i]->objectName().toStdString();
        EXPECT_TRUE(window->Text1->text().isEmpty());
        EXPECT_TRUE(window->Text10->text().isEmpty());

        // Six marks: the flow and speed cells of the clicked column, and the filling cells, in
        // both rows of the pair. A click on row 18 or 19 picks rows 19 and 18 in that order, so
        // Text2, Text6 and Text4 hold row 19.
        std::vector<QString> expectedRed{window->QCells[c.k][c.firstRow]->objectName(),
                                         window->QCells[c.k][c.secondRow]->objectName(),
                                         window->VCells[c.k][c.firstRow]->objectName(),
                                         window->VCells[c.k][c.secondRow]->objectName(),
                                         window->Label11[c.firstRow]->objectName(),
                                         window->Label11[c.secondRow]->objectName()};
        std::sort(expectedRed.begin(), expectedRed.end());
        EXPECT_EQ(lightRedCells(), expectedRed);

        if (c.warning) {
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0].title, "Предупреждение!");
            EXPECT_EQ(shown()[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(shown()[0].text, "Для хоз.бытовой сети интреполяция в этих пределах не имеет смысла!\r"
                                           + QString::fromUtf8(c.warning));
            EXPECT_EQ(fieldsWhileOpen, std::vector<QString>{QString::fromUtf8(c.fields[0])});
        } else {
            EXPECT_TRUE(shown().empty());
        }
    }
}

TEST_F(Calculator, OnlyTheCellsOfFlowsReactToAClick)
{
    showPage(31);
    // Speed cells, filling cells, Label10[2] and Label28 neither load a pair nor mark a cell.
    for (Label* other : {window->VCells[2][9], window->Label11[9], window->Label10[2], window->Label28}) {
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_TRUE(window->Text2->text().isEmpty());
        EXPECT_TRUE(lightRedCells().empty());
    }
}

TEST_F(Calculator, EveryClearTurnsAllThreeHundredCellsBlack)
{
    // What runs the clear, each from page 31 with the worked example picked,
    // interpolated and then every cell of the grid painted light red.
    const struct {
        const char* trigger;
        std::function<void(Form1&)> run;
        int pageAfter;
        const char* text1After;
        const char* text9After;  // the clear keeps "777"; a new page writes its size
        bool picksAPair;         // the pair of Label169 stays marked
    } cases[] = {
        {"очистить", [](Form1& w) { QTest::mouseClick(w.Command5, Qt::LeftButton); }, 31, "", "777", false},
        {"a blank in Text1", [](Form1& w) { typeInto(w.Text1, " "); }, 31, " ", "777", false},
        {"<<", [](Form1& w) { QTest::mouseClick(w.Command2, Qt::LeftButton); }, 30, "", "200", false},
        {">>", [](Form1& w) { QTest::mouseClick(w.Command3, Qt::LeftButton); }, 32, "", "250", false},
        {"поиск", [](Form1& w) { QTest::mouseClick(w.Command4, Qt::LeftButton); }, 63, "", "700", false},
        {"a click on a flow", [](Form1& w) { QTest::mouseClick(w.QCells[2][9], Qt::LeftButton); }, 31, "", "777",
         true},
    };
    // Every case starts from the same state, so each trigger is judged alike. Text8 and Text9 get
    // values that a clear could wipe.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        pickWorkedExample();
        interpolate("18.5");
        window->Text8->setText("4");
        window->Text9->setText("777");
        const std::vector<Label*> cells = gridCells();
        for (Label* cell : cells)
            cell->setForeColor(kLightRed);

        c.run(*window);

        // A click on QCells[2][9] clears and then marks its own pair, so these six names, traced
        // through gridCells with k = 2 and rows 9 and 10, stay light red.
        const std::set<QString> marked = c.picksAPair
            ? std::set<QString>{"Label169", "Label1610", "Label17(9)", "Label17(10)", "Label11(9)", "Label11(10)"}
            : std::set<QString>{};
        for (const Label* cell : cells)
            EXPECT_EQ(cell->foreColor(), marked.count(cell->objectName()) ? kLightRed : kBlack)
                << cell->objectName().toStdString();
        EXPECT_EQ(window->Text1->text(), c.text1After);
        for (TextBox* field : {window->Text10, window->Text11})
            EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
        // After a pick the six fields hold the new pair, so they are checked blank only for the
        // other triggers.
        if (!c.picksAPair) {
            for (TextBox* field : {window->Text2, window->Text3, window->Text4, window->Text5, window->Text6,
                                   window->Text7})
                EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
        }
        EXPECT_EQ(window->Text8->text(), "4");
        // The clear and the blank keep 777. Paging and the search write the size of the page they
        // show, and the search for 777 lands on page 63, which shows 700.
        EXPECT_EQ(window->Text9->text(), c.text9After);
        EXPECT_EQ(window->Text10->toolTip(), "результы расчета наполнения");
        EXPECT_EQ(window->CurrentPage, c.pageAfter);
        // Label26 shows the page number, the same caption that the tool-tip test reads back.
        EXPECT_EQ(window->Label26->caption(), QString::number(c.pageAfter));
    }
}

TEST_F(Calculator, TheClearLeavesThePageAsItIs)
{
    pickWorkedExample();
    // The clear resets fields and colours only; the page number, the table heading and the cell
    // captions stay.
    window->Command5_Click();
    EXPECT_EQ(window->Label26->caption(), "31");
    EXPECT_EQ(window->Label28->caption(), "Таблица 7 >>>");
    EXPECT_EQ(window->QCells[2][9]->caption(), "17.6");
    EXPECT_EQ(window->Label11[9]->caption(), "0.50");
    EXPECT_EQ(window->CurrentPage, 31);
}

TEST_F(Calculator, TheChecksComeInTheirOrderAndLeaveTheirStates)
{
    // The checks, in their order. First comes a zero or unreadable flow or filling in the pair,
    // where "-0" and "abc" both count. Then comes a blank or unreadable Text1, then a flow outside
    // the pair; a falling pair such as 53.2 to 52.7, or an overflow such as 1E400, always is
    // outside. Speeds take no zero check: a zero speed is interpolated in the next test.
    const struct {
        const char* q;
        std::array<const char*, 6> pair;  // Text2, Text3, Text4, Text5, Text6, Text7
        const QString* message;
        bool blanks;
    } cases[] = {
        {"18.5", {"", "", "", "", "", ""}, &kZeroValues, false},
        // Each of the four zero tests on its own, with a flow the pair
        // would otherwise take.
        {"18.5", {"0", "20.7", "0.72", "0.75", "0.50", "0.55"}, &kZeroValues, false},
        {"18.5", {"17.6", "0", "0.72", "0.75", "0.50", "0.55"}, &kZeroValues, false},
        {"18.5", {"17.6", "20.7", "0.72", "0.75", "0", "0.55"}, &kZeroValues, false},
        {"18.5", {"17.6", "20.7", "0.72", "0.75", "0.50", "0"}, &kZeroValues, false},
        {"18.5", {"-0", "20.7", "0.72", "0.75", "0.50", "0.55"}, &kZeroValues, false},
        {"18.5", {"17.6", "20.7", "0.72", "0.75", "abc", "0.55"}, &kZeroValues, false},
        // The first test that refuses is the only one answered.
        {"", {"17.6", "0", "0.72", "0.75", "0.50", "0.55"}, &kZeroValues, false},
        {"99", {"17.6", "20.7", "0.72", "0.75", "0.50", "0"}, &kZeroValues, false},
        {"", {"17.6", "20.7", "0.72", "0.75", "0.50", "0.55"}, &kNoFlow, true},
        {"x", {"17.6", "20.7", "0.72", "0.75", "0.50", "0.55"}, &kNoFlow, true},
        {"16", {"17.6", "20.7", "0.72", "0.75", "0.50", "0.55"}, &kOutOfRange, true},
        {"21", {"17.6", "20.7", "0.72", "0.75", "0.50", "0.55"}, &kOutOfRange, true},
        {"53", {"53.2", "52.7", "0.72", "0.75", "0.50", "0.55"}, &kOutOfRange, true},
        {"53.2", {"53.2", "52.7", "0.72", "0.75", "0.50", "0.55"}, &kOutOfRange, true},
        {"1E400", {"17.6", "20.7", "0.72", "0.75", "0.50", "0.55"}, &kOutOfRange, true},
        {"18.5", {"-1E400", "20.7", "0.72", "0.75", "0.50", "0.55"}, &kOutOfRange, true},
        {"18.5", {"17.6", "20.7", "1E308", "-1E308", "0.50", "0.55"}, &kOutOfRange, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        showPage(31);
        // Earlier results, tool tip and TableSize are set so the test sees which of them a refused
        // check leaves.
        fillPair(c.pair[0], c.pair[1], c.pair[2], c.pair[3], c.pair[4], c.pair[5]);
        window->Text11->setText("0.7");
        window->Text10->setText("0.5");
        window->Text10->setToolTip("earlier");
        window->TableSize = 125;
        fakes.messages->shown.clear();
        QString resultWhileOpen;
        // Reads Text11 while the box is open: the box comes before the results are blanked.
        fakes.messages->whileOpen = [&](const MessageRequest&) { resultWhileOpen = window->Text11->text(); };

        interpolate(c.q);

        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, "Ошибка ввода");
        EXPECT_EQ(shown()[0].text, *c.message);
        EXPECT_EQ(shown()[0].icon, MessageIcon::Error);
        EXPECT_EQ(shown()[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(resultWhileOpen, "0.7");
        // The zero test leaves the results as they were; the later two checks set them to a single
        // blank.
        EXPECT_EQ(window->Text11->text(), c.blanks ? " " : "0.7");
        EXPECT_EQ(window->Text10->text(), c.blanks ? " " : "0.5");
        // No refused check touches the tool tip, TableSize or Text1.
        EXPECT_EQ(window->Text10->toolTip(), "earlier");
        EXPECT_EQ(window->TableSize, 125);
        EXPECT_EQ(window->Text1->text(), c.q);
    }
}

TEST_F(Calculator, WhatNoCheckCoversIsInterpolated)
{
    // Worked numbers, with t = 0.9 / 3.1 = 0.2903. A zero v1 gives 0.75 x 0.2903 = 0.218, and a
    // blank v2 reads as 0 and gives 0.72 - 0.72 x 0.2903 = 0.511. With q1 = -5, t = 23.5 / 25.7 =
    // 0.914, so v = 0.747 and the filling is 0.546.
    const struct {
        const char* q;
        std::array<const char*, 6> pair;  // Text2, Text3, Text4, Text5, Text6, Text7
        const char* v;
        const char* f;
    } cases[] = {
        {"18.5", {"17.6", "20.7", "0", "0.75", "0.50", "0.55"}, "0.218", "0.515"},
        {"18.5", {"17.6", "20.7", "0.72", "", "0.50", "0.55"}, "0.511", "0.515"},
        {"18.5", {"-5", "20.7", "0.72", "0.75", "0.50", "0.55"}, "0.747", "0.546"},
        {"-3", {"-5", "20.7", "0.72", "0.75", "0.50", "1.5"}, "0.722", "0.578"},
    };
    showPage(31);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        fillPair(c.pair[0], c.pair[1], c.pair[2], c.pair[3], c.pair[4], c.pair[5]);
        interpolate(c.q);
        EXPECT_EQ(window->Text11->text(), c.v);
        EXPECT_EQ(window->Text10->text(), c.f);
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(Calculator, ResultsAreRoundedToTheDecimalsOfText8)
{
    // Text8 is read as a whole number, with halves going to the even one: 2.5 gives 2 and 3.5
    // gives 4. The comma of 3,5 ends the number. Blank, zero, negative and unreadable text give
    // two decimals, and 1000 shows 15.
    const struct {
        const char* decimals;
        const char* v;
        const char* f;
    } cases[] = {
        {"3", "0.729", "0.515"},   {"", "0.73", "0.51"},       {"0", "0.73", "0.51"},
        {"1.9", "0.73", "0.51"},   {"-4", "0.73", "0.51"},     {"abc", "0.73", "0.51"},
        {"2.5", "0.73", "0.51"},   {"2.6", "0.729", "0.515"},  {"3,5", "0.729", "0.515"},
        {"3.5", "0.7287", "0.5145"}, {"4.5", "0.7287", "0.5145"},
        {"12", "0.728709677419", "0.514516129032"},
        {"1000", "0.728709677419355", "0.514516129032258"},
    };
    pickWorkedExample();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimals);
        window->Text8->setText(c.decimals);
        interpolate("18.5");
        EXPECT_EQ(window->Text11->text(), c.v);
        EXPECT_EQ(window->Text10->text(), c.f);
        // The tool tip does not follow Text8.
        EXPECT_EQ(window->Text10->toolTip(), "наполнение результат расчета  129мм  = 0.129м");
    }
    EXPECT_TRUE(shown().empty());

    // A decimal count past the int range once rounded (2147483648), or an infinite one, is refused
    // with the out-of-range message, and the results go blank.
    for (const char* unusable : {"2147483647.5", "1E400"}) {
        SCOPED_TRACE(unusable);
        window->Text8->setText(unusable);
        interpolate("18.5");
        EXPECT_EQ(shown().back().text, kOutOfRange);
        EXPECT_EQ(window->Text11->text(), " ");
    }
}

TEST_F(Calculator, BoundsHalvesAndFallingFillings)
{
    // The millimetres are the filling times the page's size, rounded with halves to even. On page
    // 19, 0.5 x 125 = 62.5 gives 62 and 0.975 x 125 = 121.875 gives 122; on page 31, 0.55 x 250 =
    // 137.5 gives 138. A flow equal to either bound gives that row, and the results drop trailing
    // zeros.
    const struct {
        int page, k, r;
        const char* q;
        const char* v;
        const char* f;
        const char* toolTip;
    } cases[] = {
        {19, 0, 9, "4.19", "0.68", "0.5", "наполнение результат расчета  62мм  = 0.062м"},
        {19, 0, 9, "4.91", "0.71", "0.55", "наполнение результат расчета  69мм  = 0.069м"},
        {19, 0, 19, "8.7", "0.716", "0.975", "наполнение результат расчета  122мм  = 0.122м"},
        {31, 2, 9, "17.6", "0.72", "0.5", "наполнение результат расчета  125мм  = 0.125м"},
        {31, 2, 9, "20.7", "0.75", "0.55", "наполнение результат расчета  138мм  = 0.138м"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " q " << c.q);
        showPage(c.page);
        window->SelectCellPair(c.k, c.r);
        fakes.messages->shown.clear();
        interpolate(c.q);
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(window->Text11->text(), c.v);
        EXPECT_EQ(window->Text10->text(), c.f);
        EXPECT_EQ(window->Text10->toolTip(), QString::fromUtf8(c.toolTip));
    }
}

TEST_F(Calculator, TheToolTipTakesTheSizeOfThePageNumberShown)
{
    // On every page the size is the one its search field shows.
    for (int page = kFirstTablePage; page <= kLastTablePage; ++page) {
        SCOPED_TRACE(page);
        showPage(page);
        // After showPage the search field shows the page's size.
        const int size = window->Text9->text().toInt();
        // Flows 1 and 3 with fillings of 1 make q = 2 give a filling of 1, so the tool tip shows
        // the size itself.
        fillPair("1", "3", "1", "1", "1", "1");
        interpolate("2");
        EXPECT_EQ(window->TableSize, size);
        EXPECT_EQ(window->Text10->toolTip(),
                  QStringLiteral("наполнение результат расчета  %1мм  = %2м").arg(size).arg(size / 1000.0));
    }

    // The page is read from the number shown in Label26, leniently and
    // brought to the nearest whole number with halves to the even one, not
    // taken from CurrentPage.
    const struct {
        // Traced: "30.5" gives page 30 (half to even) and size 200, "3 1" reads as 31 with the
        // blank skipped, and "30,9" reads as 30, the comma ending the number.
        int currentPage;
        const char* shownPage;
        int size;
    } cases[] = {
        {115, "31", 250}, {31, "115", 200}, {16, "15", 50},  {15, "16", 75},
        {31, "30.5", 200}, {30, "3 1", 250}, {31, "30,9", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownPage);
        window->CurrentPage = c.currentPage;
        window->Label26->setCaption(QString::fromUtf8(c.shownPage));
        fillPair("1", "3", "1", "1", "1", "1");
        interpolate("2");
        EXPECT_EQ(window->TableSize, c.size);
        EXPECT_EQ(window->Text10->toolTip(),
                  QStringLiteral("наполнение результат расчета  %1мм  = %2м").arg(c.size).arg(c.size / 1000.0));
    }

    // A page number outside the book leaves the size and the tool tip.
    for (const char* outside : {"14", "139", "", "abc"}) {
        SCOPED_TRACE(outside);
        window->TableSize = 125;
        window->Text10->setToolTip("earlier");
        window->Label26->setCaption(outside);
        interpolate("2");
        // The interpolation itself still runs and gives a filling of 1.
        EXPECT_EQ(window->Text10->text(), "1");
        EXPECT_EQ(window->TableSize, 125);
        EXPECT_EQ(window->Text10->toolTip(), "earlier");
    }
}

TEST_F(Calculator, TwoEqualFlowsGiveTheFirstRow)
{
    // Equal flows leave t as 0 / 0. The expectation is the first row's speed and filling, with 0.4
    // x 250 = 100 mm.
    showPage(31);
    fillPair("5", "5", "0.6", "0.9", "0.40", "0.45");
    interpolate("5");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(window->Text11->text(), "0.6");
    EXPECT_EQ(window->Text10->text(), "0.4");
    EXPECT_EQ(window->Text10->toolTip(), "наполнение результат расчета  100мм  = 0.1м");
}

TEST_F(Calculator, BlankAndEnterInText1AreShortcuts)
{
    pickWorkedExample();
    typeInto(window->Text1, "18.5");
    pressEnter(window->Text1);
    EXPECT_EQ(window->Text11->text(), "0.729");

    // A blank typed into Text1 clears the pick, the results and the marks, and the blank stays in
    // the field.
    typeInto(window->Text1, " ");
    EXPECT_EQ(window->Text1->text(), " ");
    EXPECT_TRUE(window->Text2->text().isEmpty());
    EXPECT_TRUE(window->Text11->text().isEmpty());
    EXPECT_EQ(window->QCells[2][9]->foreColor(), kBlack);

    // A blank and then a flow reads as the flow.
    window->SelectCellPair(2, 9);
    // The blank clears the pair picked just before, and 19 then follows it in the field.
    typeInto(window->Text1, " 19");
    EXPECT_EQ(window->Text1->text(), " 19");
    EXPECT_TRUE(window->Text2->text().isEmpty());

    // Enter with nothing picked: the first check answers.
    pressEnter(window->Text1);
    // With the pair cleared, the zero test is the first to refuse.
    EXPECT_EQ(shown().back().text, kZeroValues);

    // In the other fields Enter and the blank are plain keys, typed where
    // the pick left the cursor: at the start.
    window->SelectCellPair(2, 9);
    const std::size_t before = shown().size();
    // SelectCellPair leaves the cursor at the start, so the blank goes before 20.7, and Enter adds
    // nothing and runs nothing.
    typeInto(window->Text3, " ");
    pressEnter(window->Text3);
    EXPECT_EQ(window->Text3->text(), " 20.7");
    EXPECT_EQ(window->Text2->text(), "17.6");
    EXPECT_EQ(shown().size(), before);
}

TEST_F(Calculator, RandomInputNeverBreaksTheWindow)
{
    // The pieces join into numbers that overflow, underflow, pass the int range, or read as nan or
    // inf, besides letters and separators.
    const QString pieces[] = {"0", "1", "9", "5", ".", "-", "+", "E", "e", "E400", "E-400", "1E308", " ",
                              "\t", ",", "x", "й", "999999999999", "0.000001", "2147483648", "nan", "inf"};
    const std::set<QString> messages{kZeroValues, kNoFlow, kOutOfRange};
    // A fixed seed repeats the same 400 rounds on every run.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> piece(0, int(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> length(0, 6);
    const auto randomText = [&] {
        QString text;
        for (int i = length(random); i > 0; --i)
            text += pieces[piece(random)];
        return text;
    };
    TextBox* fields[] = {window->Text1, window->Text2, window->Text3, window->Text4,
                         window->Text5, window->Text6, window->Text7, window->Text8};
    for (int round = 0; round < 400; ++round) {
        for (TextBox* field : fields)
            field->setText(randomText());
        // Blanks are taken out because a blank typed into Text1 is the clear shortcut.
        typeInto(window->Text1, randomText().remove(' '));
        window->Command1_Click();
        // No infinity or NaN may reach a result or the tool tip.
        for (const QString& text : {window->Text10->text(), window->Text11->text(), window->Text10->toolTip()}) {
            EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive)) << text.toStdString();
        }
        (round % 2 ? window->Option1 : window->Option2)->setChecked(true);
        window->Text9->setText(randomText());
        window->Command4_Click();
        // Whatever Text9 holds, the search keeps the page within 15 to 138.
        EXPECT_GE(window->CurrentPage, 15);
        EXPECT_LE(window->CurrentPage, 138);
    }
    // Every box shown during the run is one of the three input errors.
    for (const MessageRequest& box : shown())
        EXPECT_TRUE(messages.count(box.text)) << box.text.toStdString();
}

TEST_F(Calculator, FieldsTakeTextsOfAnyLength)
{
    // 100000 characters is past the 32767 that a QLineEdit keeps by default.
    const QString longText(100000, u'7');
    window->Text1->setText(longText);
    EXPECT_EQ(window->Text1->text().size(), longText.size());
}
