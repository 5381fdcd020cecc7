#include <QInputMethodEvent>
#include <QPushButton>
#include <QRadioButton>

#include <random>
#include <set>

#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/TextBox.h"

namespace {

const QColor kLightRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

const QString kZeroValues = QStringLiteral("Ну и что Вы ввели?\rнулевые значения!");
const QString kNoFlow = QStringLiteral("Ну так введите значение q!");
const QString kOutOfRange = QStringLiteral("Введенное значение q за пределами интерполирования!");

}  // namespace

class Calculator : public WindowTest {
protected:
    // The six fields of a pair, as the user may type them.
    void fillPair(const char* q1, const char* q2, const char* v1, const char* v2, const char* f1, const char* f2)
    {
        window->Text2->setText(q1);
        window->Text3->setText(q2);
        window->Text4->setText(v1);
        window->Text5->setText(v2);
        window->Text6->setText(f1);
        window->Text7->setText(f2);
    }

    // The worked example of the help text: page 31, "17.6" in slope column 2.
    void pickWorkedExample()
    {
        showPage(31);
        QTest::mouseClick(window->QCells[2][9], Qt::LeftButton);
    }

    std::vector<QString> lightRedCells() const
    {
        std::vector<QString> names;
        for (const Label* label : window->findChildren<Label*>())
            if (label->foreColor() == kLightRed)
                names.push_back(label->objectName());
        std::sort(names.begin(), names.end());
        return names;
    }

    void interpolate(const QString& q)
    {
        window->Text1->setText(q);
        window->Command1_Click();
    }
};

TEST_F(Calculator, TheWorkedExampleOfTheHelpText)
{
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
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " column " << c.k << " row " << c.r);
        showPage(c.page);
        window->Text1->setText("7");
        window->Text10->setText("0,5");
        fakes.messages->shown.clear();
        std::vector<QString> fieldsWhileOpen;
        fakes.messages->whileOpen = [&](const MessageRequest&) { fieldsWhileOpen.push_back(window->Text2->text()); };

        QTest::mouseClick(window->QCells[c.k][c.r], Qt::LeftButton);

        const TextBox* fields[] = {window->Text2, window->Text3, window->Text6,
                                   window->Text7, window->Text4, window->Text5};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(fields[i]->text(), QString::fromUtf8(c.fields[i])) << fields[i]->objectName().toStdString();
        EXPECT_TRUE(window->Text1->text().isEmpty());
        EXPECT_TRUE(window->Text10->text().isEmpty());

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
    for (Label* other : {window->VCells[2][9], window->Label11[9], window->Label10[2], window->Label28}) {
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_TRUE(window->Text2->text().isEmpty());
        EXPECT_TRUE(lightRedCells().empty());
    }
}

TEST_F(Calculator, TheClearEmptiesTheFieldsAndBlackensTheGrid)
{
    pickWorkedExample();
    interpolate("18.5");
    window->Text8->setText("4");
    window->Text9->setText("777");
    QTest::mouseClick(window->Command5, Qt::LeftButton);

    for (TextBox* field : {window->Text1, window->Text2, window->Text3, window->Text4, window->Text5, window->Text6,
                           window->Text7, window->Text10, window->Text11})
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_EQ(window->Text8->text(), "4");
    EXPECT_EQ(window->Text9->text(), "777");
    EXPECT_EQ(window->Text10->toolTip(), "результы расчета наполнения");
    EXPECT_EQ(window->Label26->caption(), "31");
    EXPECT_EQ(window->QCells[2][9]->caption(), "17.6");
    for (int r = 0; r < kFillingRows; ++r) {
        EXPECT_EQ(window->Label11[r]->foreColor(), kBlack);
        for (int k = 0; k < kSlopeColumns; ++k) {
            EXPECT_EQ(window->QCells[k][r]->foreColor(), kBlack);
            EXPECT_EQ(window->VCells[k][r]->foreColor(), kBlack);
        }
    }
}

TEST_F(Calculator, TheChecksComeInTheirOrderAndLeaveTheirStates)
{
    const struct {
        const char* q;
        std::array<const char*, 6> pair;  // Text2, Text3, Text4, Text5, Text6, Text7
        const QString* message;
        bool blanks;
    } cases[] = {
        {"18.5", {"", "", "", "", "", ""}, &kZeroValues, false},
        {"", {"17.6", "0", "0.72", "0.75", "0.50", "0.55"}, &kZeroValues, false},
        {"18.5", {"17.6", "20.7", "0.72", "0.75", "abc", "0.55"}, &kZeroValues, false},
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
        fillPair(c.pair[0], c.pair[1], c.pair[2], c.pair[3], c.pair[4], c.pair[5]);
        window->Text11->setText("0.7");
        window->Text10->setText("0.5");
        window->Text10->setToolTip("earlier");
        window->TableSize = 125;
        fakes.messages->shown.clear();
        QString resultWhileOpen;
        fakes.messages->whileOpen = [&](const MessageRequest&) { resultWhileOpen = window->Text11->text(); };

        interpolate(c.q);

        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, "Ошибка ввода");
        EXPECT_EQ(shown()[0].text, *c.message);
        EXPECT_EQ(shown()[0].icon, MessageIcon::Error);
        EXPECT_EQ(resultWhileOpen, "0.7");
        EXPECT_EQ(window->Text11->text(), c.blanks ? " " : "0.7");
        EXPECT_EQ(window->Text10->text(), c.blanks ? " " : "0.5");
        EXPECT_EQ(window->Text10->toolTip(), "earlier");
        EXPECT_EQ(window->TableSize, 125);
        EXPECT_EQ(window->Text1->text(), c.q);
    }
}

TEST_F(Calculator, ResultsAreRoundedToTheDecimalsOfText8)
{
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
        EXPECT_EQ(window->Text10->toolTip(), "наполнение результат расчета  129мм  = 0.129м");
    }
    EXPECT_TRUE(shown().empty());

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
    const std::pair<int, int> seams[] = {{15, 50}, {16, 75}, {22, 125}, {114, 2500}, {115, 200}, {138, 2500}};
    for (const auto& [page, size] : seams) {
        SCOPED_TRACE(page);
        showPage(page);
        fillPair("1", "3", "1", "1", "1", "1");
        interpolate("2");
        EXPECT_EQ(window->TableSize, size);
        EXPECT_EQ(window->Text10->toolTip(),
                  QStringLiteral("наполнение результат расчета  %1мм  = %2м").arg(size).arg(size / 1000.0));
    }

    // A page number outside the book leaves the size and the tool tip.
    window->Label26->setCaption("14");
    interpolate("2");
    EXPECT_EQ(window->Text10->text(), "1");
    EXPECT_EQ(window->TableSize, 2500);
}

TEST_F(Calculator, TwoEqualFlowsGiveTheFirstRow)
{
    showPage(31);
    fillPair("5", "5", "0.6", "0.9", "0.40", "0.45");
    interpolate("5");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(window->Text11->text(), "0.6");
    EXPECT_EQ(window->Text10->text(), "0.4");
    EXPECT_EQ(window->Text10->toolTip(), "наполнение результат расчета  100мм  = 0.1м");
}

TEST_F(Calculator, KeyFiltersSwallowRefusedCharactersAndTurnCommasIntoPoints)
{
    const struct {
        const char* typed;
        const char* calculatorField;  // what Text2 to Text7 receive
    } cases[] = {
        {"q", ""},  {"й", ""},   {"!", ""},  {"=", ""},  {"[", ""},  {"'", ""},   {"ю", ""},  {"e", ""},
        {"Q", "Q"}, {"Й", "Й"},  {"E", "E"}, {"ё", "ё"}, {"Ё", "Ё"}, {"7", "7"},  {"-", "-"}, {".", "."},
        {"/", "/"}, {"<", "<"},  {",", "."}, {"?", "?"}, {"ъ", ""},  {"Ъ", "Ъ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (TextBox* field : {window->Text1, window->Text2, window->Text3, window->Text4, window->Text5,
                               window->Text6, window->Text7}) {
            field->clear();
            typeInto(field, QString::fromUtf8(c.typed));
            EXPECT_EQ(field->text(), QString::fromUtf8(c.calculatorField)) << field->objectName().toStdString();
        }
        for (TextBox* unfiltered : {window->Text8, window->Text10, window->Text11}) {
            unfiltered->clear();
            typeInto(unfiltered, QString::fromUtf8(c.typed));
            EXPECT_EQ(unfiltered->text(), QString::fromUtf8(c.typed));
        }
    }
}

TEST_F(Calculator, TypedThroughAnInputMethodTooCharactersAreFiltered)
{
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("йЙ,1"));
    QApplication::sendEvent(window->Text3, &typed);
    EXPECT_EQ(window->Text3->text(), "Й.1");
}

TEST_F(Calculator, BlankAndEnterInText1AreShortcuts)
{
    pickWorkedExample();
    typeInto(window->Text1, "18.5");
    pressEnter(window->Text1);
    EXPECT_EQ(window->Text11->text(), "0.729");

    typeInto(window->Text1, " ");
    EXPECT_EQ(window->Text1->text(), " ");
    EXPECT_TRUE(window->Text2->text().isEmpty());
    EXPECT_TRUE(window->Text11->text().isEmpty());
    EXPECT_EQ(window->QCells[2][9]->foreColor(), kBlack);

    // A blank and then a flow reads as the flow.
    window->SelectCellPair(2, 9);
    typeInto(window->Text1, " 19");
    EXPECT_EQ(window->Text1->text(), " 19");
    EXPECT_TRUE(window->Text2->text().isEmpty());

    // Enter with nothing picked: the first check answers.
    pressEnter(window->Text1);
    EXPECT_EQ(shown().back().text, kZeroValues);

    // In the other fields Enter and the blank are plain keys.
    window->SelectCellPair(2, 9);
    const std::size_t before = shown().size();
    typeInto(window->Text3, " ");
    pressEnter(window->Text3);
    EXPECT_EQ(window->Text3->text(), "20.7 ");
    EXPECT_EQ(window->Text2->text(), "17.6");
    EXPECT_EQ(shown().size(), before);
}

TEST_F(Calculator, RandomInputNeverBreaksTheWindow)
{
    const QString pieces[] = {"0", "1", "9", "5", ".", "-", "+", "E", "e", "E400", "E-400", "1E308", " ",
                              "\t", ",", "x", "й", "999999999999", "0.000001", "2147483648", "nan", "inf"};
    const std::set<QString> messages{kZeroValues, kNoFlow, kOutOfRange};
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
        typeInto(window->Text1, randomText().remove(' '));
        window->Command1_Click();
        for (const QString& text : {window->Text10->text(), window->Text11->text(), window->Text10->toolTip()}) {
            EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive)) << text.toStdString();
        }
        (round % 2 ? window->Option1 : window->Option2)->setChecked(true);
        window->Text9->setText(randomText());
        window->Command4_Click();
        EXPECT_GE(window->CurrentPage, 15);
        EXPECT_LE(window->CurrentPage, 138);
    }
    for (const MessageRequest& box : shown())
        EXPECT_TRUE(messages.count(box.text)) << box.text.toStdString();
}

TEST_F(Calculator, FieldsTakeTextsOfAnyLength)
{
    const QString longText(100000, u'7');
    window->Text1->setText(longText);
    EXPECT_EQ(window->Text1->text().size(), longText.size());
}
