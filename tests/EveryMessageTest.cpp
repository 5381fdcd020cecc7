/*
 * Drives a freshly loaded window through every action that raises a message box, and several that
 * must raise none, then checks the recorded boxes in order. Each case gets its own window built on
 * new fakes and runs a lambda of clicks, page changes and typed values. The test then compares the
 * title, icon, buttons and owner of each box with the expected list. Text is compared exactly, or,
 * where the expected text is left empty, it only has to be present.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/TextBox.h"

namespace {

struct Box {
    QString title;
    QString text;  // empty where another test reads the text line by line
    MessageIcon icon;
    MessageButtons buttons;
};

Box inputError(const QString& text)
{
    return {QStringLiteral("Ошибка ввода"), text, MessageIcon::Error, MessageButtons::Ok};
}

Box rowWarning(const QString& secondLine)
{
    return {QStringLiteral("Предупреждение!"),
            QStringLiteral("Для хоз.бытовой сети интреполяция в этих пределах не имеет смысла!\r") + secondLine,
            MessageIcon::Exclamation, MessageButtons::Ok};
}

Box printQuestion()
{
    return {QStringLiteral("Вывод на принтер"),
            QStringLiteral("Вам действительно необходимо рапечатать текущую страницу?"), MessageIcon::Question,
            MessageButtons::OkCancel};
}

}  // namespace

// Every message box the program shows, what it takes to show it, from a
// window just started on page 15, and that the window owns it.
class EveryMessage : public WindowTest {
protected:
    // Shows the page, picks the cell pair k, r and types the value q into Text1, which is the
    // setup every interpolation case starts from.
    void pickAndType(int page, int k, int r, const char* q)
    {
        showPage(page);
        window->SelectCellPair(k, r);
        window->Text1->setText(q);
    }
};

TEST_F(EveryMessage, EachBoxHasItsTitleIconAndButtons)
{
    // Both ends of the book show this same box: << on page 15, the first page, and >> on page 138,
    // the last.
    const Box bound{"Таблицы Трубомер", "", MessageIcon::Information, MessageButtons::Ok};
    const struct {
        const char* what;
        std::function<void()> run;
        std::vector<Box> boxes;
    } cases[] = {
        {"<< on page 15", [&] { QTest::mouseClick(window->Command2, Qt::LeftButton); }, {bound}},
        {">> on page 138",
         [&] {
             showPage(138);
             QTest::mouseClick(window->Command3, Qt::LeftButton);
         },
         {bound}},
        {"a flow of row 18",
         [&] {
             showPage(40);
             QTest::mouseClick(window->QCells[4][18], Qt::LeftButton);
         },
         {rowWarning("                                         Интерполируем?")}},
        {"a flow of row 19",
         [&] {
             showPage(120);
             QTest::mouseClick(window->QCells[6][19], Qt::LeftButton);
         },
         {rowWarning("Значения q и v при наполнении 1.0d вам необходимы для расчета ливневки ")}},
        {"interpolation with nothing picked", [&] { pressEnter(window->Text1); },
         {inputError("Ну и что Вы ввели?\rнулевые значения!")}},
        {"interpolation without a flow",
         [&] {
             // Page 31's pair (2, 9) with nothing typed; the next case types 21, which lies
             // outside the pair, and a case further down types a value inside it.
             pickAndType(31, 2, 9, "");
             QTest::mouseClick(window->Command1, Qt::LeftButton);
         },
         {inputError("Ну так введите значение q!")}},
        {"interpolation outside the pair",
         [&] {
             pickAndType(31, 2, 9, "21");
             QTest::mouseClick(window->Command1, Qt::LeftButton);
         },
         {inputError("Введенное значение q за пределами интерполирования!")}},
        {"help", [&] { QTest::mouseClick(window->Command6, Qt::LeftButton); },
         {{"Информация пользователю", "", MessageIcon::Question, MessageButtons::Ok}}},
        {"About", [&] { QTest::mouseClick(window->Command7, Qt::LeftButton); },
         {{"О программе", "", MessageIcon::Information, MessageButtons::Ok}}},
        {"print", [&] { QTest::mouseClick(window->Command8, Qt::LeftButton); }, {printQuestion()}},
        {"a print that fails",
         [&] {
             // The first box is the print question, answered OK because no answer is queued; the
             // printer then returns this outcome, and its reason is appended to the window's own
             // sentence.
             fakes.printer->outcome = {PrintOutcome::Result::NotPrinted, "принтер по умолчанию не найден."};
             QTest::mouseClick(window->Command8, Qt::LeftButton);
         },
         {printQuestion(),
          {"Вывод на принтер", "Страница не напечатана: принтер по умолчанию не найден.", MessageIcon::Error,
           MessageButtons::Ok}}},
        {"a print whose outcome cannot be told",
         [&] {
             fakes.printer->outcome = {PrintOutcome::Result::Unknown, "сервер печати не ответил вовремя."};
             QTest::mouseClick(window->Command8, Qt::LeftButton);
         },
         {printQuestion(),
          {"Вывод на принтер", "Неизвестно, напечатана ли страница: сервер печати не ответил вовремя.",
           MessageIcon::Exclamation, MessageButtons::Ok}}},
        {"a second copy",
         [&] {
             // fakes.services(true) also replaces the recorders, so only the boxes of this second
             // window are counted, and loading it gives the single error box.
             window = std::make_unique<Form1>(fakes.services(true));
             window->Form_Load();
         },
         {{"Ошибка", "Программа уже загружена. Не надо вызывать ее еще раз.", MessageIcon::Error,
           MessageButtons::Ok}}},
        // What shows no message at all.
        {"steps within the book",
         [&] {
             // Each step here stays between the first and last pages, so none of them shows the
             // end-of-book box.
             QTest::mouseClick(window->Command3, Qt::LeftButton);
             QTest::mouseClick(window->Command2, Qt::LeftButton);
             showPage(137);
             QTest::mouseClick(window->Command3, Qt::LeftButton);
         },
         {}},
        {"searches",
         [&] {
             // Empty, non-numeric, negative, overflowing and large values, each tried with the
             // search button and with Enter under both options, must all pass without a message.
             for (const char* typed : {"", "abc", "-5", "1E400", "300"}) {
                 window->Text9->setText(typed);
                 QTest::mouseClick(window->Command4, Qt::LeftButton);
                 QTest::mouseClick(window->Option2, Qt::LeftButton);
                 pressEnter(window->Text9);
                 QTest::mouseClick(window->Option1, Qt::LeftButton);
             }
         },
         {}},
        {"flows of rows 0 to 17 and a completed interpolation",
         [&] {
             // r % kSlopeColumns spreads the clicks across the columns; rows 18 and 19 are the
             // ones with warnings, in the cases above.
             for (int r = 0; r < 18; ++r)
                 QTest::mouseClick(window->QCells[r % kSlopeColumns][r], Qt::LeftButton);
             pickAndType(31, 2, 9, "18.5");
             QTest::mouseClick(window->Command1, Qt::LeftButton);
             QTest::mouseClick(window->Command5, Qt::LeftButton);
         },
         {}},
        {"Enter in the pair's fields",
         [&] {
             for (TextBox* field : {window->Text2, window->Text3, window->Text4, window->Text5, window->Text6,
                                    window->Text7, window->Text8, window->Text10, window->Text11})
                 pressEnter(field);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // fakes.services() makes new recorders for every case, so shown() and owners start empty
        // and index from this case's first box.
        window = std::make_unique<Form1>(fakes.services());
        window->Form_Load();

        c.run();

        // ASSERT stops the case when the counts differ, so the indexing below never runs past
        // either list.
        ASSERT_EQ(shown().size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            const Box& expected = c.boxes[i];
            EXPECT_EQ(shown()[i].title, expected.title);
            EXPECT_EQ(shown()[i].icon, expected.icon);
            EXPECT_EQ(shown()[i].buttons, expected.buttons);
            // owners records the widget passed with each box, which must be the window itself.
            EXPECT_EQ(fakes.messages->owners[i], window.get()) << "the box stands over the window";
            if (expected.text.isEmpty())
                EXPECT_FALSE(shown()[i].text.isEmpty());
            else
                EXPECT_EQ(shown()[i].text, expected.text);
        }
    }
}
