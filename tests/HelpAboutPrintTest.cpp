/*
 * Drives the help, about and print buttons of the test window and checks the message requests the
 * fake message service records in shown(), and what the fake printer receives. The fakes hold
 * queued answers, a print outcome, and hooks that run while a box is open or a page is printing.
 * Message texts put a lone carriage return between lines, so the tests split on '\r' to count and
 * compare lines.
 */
#include <QGuiApplication>
#include <QToolButton>

#include <optional>
#include <vector>

#include "tests/TestSupport.h"
#include "window/TextBox.h"

namespace {

// The help text as the user should read it, one entry per line; empty strings stand for blank
// lines, 25 entries in all.
const char* const kHelpLines[] = {
    "номера страниц в программе полностью совпадают",
    "с номерами страниц в книге",
    "Р.Т.Трубомер, Е.Т.Трубомер   Таблицы для",
    "            гидравлического расчета",
    "         канализационных сетей и дюкеров",
    "        по формуле акад.Н.Н.Павловского",
    "Изд.,4-е доп. М.,Стройиздат, 1974. 156с.",
    "",
    "В программе имеется калькулятор, ",
    "позволяющий определить наполнение и скорость",
    "для промежуточных значений q ",
    "",
    "например, требуется определить наполнение и скорость",
    "для расхода 18.5л/сек при d=250мм, i=0,004 . ",
    "",
    "расход 18.5л/сек находится между 17.6 и 20.7л/сек",
    "кликните по значению 17.6, затем введите значение 18.5 ",
    "нажмите <интерполировать>",
    "получите значения скорости 0,729м/сек и наполнения 0,515d",
    "если навести курсор мыши на окно расчетного наполнения",
    "в оперативной подсказке получите значение наполнения ",
    "129мм или 0,129м",
    "",
    "кнопки, окна ввода и вывода информации, значения уклонов,",
    "оснащены всплывающими оперативными подсказками",
};

}  // namespace

using HelpAboutPrint = WindowTest;

TEST_F(HelpAboutPrint, HelpShowsItsTwentyFiveLines)
{
    QTest::mouseClick(window->Command6, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Информация пользователю");
    EXPECT_EQ(shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(shown()[0].buttons, MessageButtons::Ok);
    QStringList expected;
    for (const char* line : kHelpLines)
        expected << QString::fromUtf8(line);
    // Splitting on '\r' must give back exactly these 25 lines, so lines are joined by single
    // carriage returns with none at either end: 24 separators for 25 lines.
    EXPECT_EQ(shown()[0].text.split('\r'), expected);
    EXPECT_EQ(shown()[0].text.count('\r'), 24);
    // No line feed anywhere; the request keeps bare carriage returns only.
    EXPECT_FALSE(shown()[0].text.contains('\n'));
}

TEST_F(HelpAboutPrint, AboutShowsTenLinesWithTheNameAndVersion)
{
    QTest::mouseClick(window->Command7, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "О программе");
    EXPECT_EQ(shown()[0].icon, MessageIcon::Information);
    const QStringList lines = shown()[0].text.split('\r');
    // Ten lines means nine carriage returns; blank lines sit at indexes 1, 3 and 8 and every other
    // line carries text.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Таблицы Трубомер   версия 2.0 ");
    for (int empty : {1, 3, 8})
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    for (int credit : {2, 4, 5, 6, 7, 9})
        EXPECT_FALSE(lines[credit].trimmed().isEmpty()) << credit;
    EXPECT_TRUE(lines[7].startsWith(' '));
    EXPECT_EQ(lines[9], "      декабрь 2026 г.");
}

TEST_F(HelpAboutPrint, PrintingAsksFirstAndPrintsTheWindowOnceOnOk)
{
    showPage(31);
    window->SelectCellPair(2, 9);
    QTest::mouseClick(window->Command8, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Вывод на принтер");
    EXPECT_EQ(shown()[0].text, "Вам действительно необходимо рапечатать текущую страницу?");
    EXPECT_EQ(shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(shown()[0].buttons, MessageButtons::OkCancel);
    // One printed image follows the question, and the picked flow is still in Text2 afterwards, so
    // printing leaves the calculator as it was.
    ASSERT_EQ(fakes.printer->printed.size(), 1u);
    EXPECT_EQ(fakes.printer->printed[0].size(), QSize(758, 626));
    EXPECT_EQ(window->Text2->text(), "17.6");
}

TEST_F(HelpAboutPrint, CancelPrintsNothing)
{
    // Queues Cancel as the answer to the question, so no print starts and no report box follows
    // it.
    fakes.messages->answers = {MessageAnswer::Cancel};
    window->Command8_Click();
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_TRUE(fakes.printer->printed.empty());
}

TEST_F(HelpAboutPrint, APrintThatFailsOrMayHaveFailedIsReportedWithItsReason)
{
    using Result = PrintOutcome::Result;
    // Each failing outcome pairs a reason with the expected report, which is a fixed prefix for
    // the result followed by that reason. The icon is Error when the page surely failed and
    // Exclamation when the result is unknown.
    const struct {
        PrintOutcome outcome;
        const char* text;
        MessageIcon icon;
    } cases[] = {
        {{Result::NotPrinted, "принтер «Бухгалтерия» не принимает задания."},
         "Страница не напечатана: принтер «Бухгалтерия» не принимает задания.", MessageIcon::Error},
        {{Result::Unknown, "связь с сервером печати прервалась."},
         "Неизвестно, напечатана ли страница: связь с сервером печати прервалась.", MessageIcon::Exclamation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared each round so the question is again shown()[0] and the report shown()[1].
        fakes.messages->shown.clear();
        fakes.printer->outcome = c.outcome;
        window->Command8_Click();
        ASSERT_EQ(shown().size(), 2u);
        EXPECT_EQ(shown()[1].title, "Вывод на принтер");
        EXPECT_EQ(shown()[1].text, QString::fromUtf8(c.text));
        EXPECT_EQ(shown()[1].icon, c.icon);
        EXPECT_EQ(shown()[1].buttons, MessageButtons::Ok);
    }
}

TEST_F(HelpAboutPrint, ThePointerShowsTheWaitWhilePrintingAndNotAfterWhateverComesOfIt)
{
    // Reads the application-wide override cursor, or nullopt when none is set, so each moment can
    // be compared with Qt::WaitCursor or with no override.
    const auto overridingCursor = []() -> std::optional<Qt::CursorShape> {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? std::optional(cursor->shape()) : std::nullopt;
    };
    for (const PrintOutcome::Result result :
         {PrintOutcome::Result::Printed, PrintOutcome::Result::NotPrinted, PrintOutcome::Result::Unknown}) {
        SCOPED_TRACE(static_cast<int>(result));
        // Failed and unknown outcomes carry a reason to report.
        fakes.printer->outcome = {result, result == PrintOutcome::Result::Printed ? "" : "сервер печати недоступен."};
        std::optional<Qt::CursorShape> whilePrinting;
        std::vector<std::optional<Qt::CursorShape>> whileBoxesOpen;
        // Hooks record the cursor at the moment the fake prints, and at each box opening: the
        // question before printing and any report after it.
        fakes.printer->whilePrinting = [&] { whilePrinting = overridingCursor(); };
        fakes.messages->whileOpen = [&](const MessageRequest&) { whileBoxesOpen.push_back(overridingCursor()); };

        QTest::mouseClick(window->Command8, Qt::LeftButton);

        EXPECT_EQ(whilePrinting, Qt::WaitCursor);
        for (const auto& cursor : whileBoxesOpen)
            EXPECT_EQ(cursor, std::nullopt) << "the question and the report are answered with the usual pointer";
        // Whatever the outcome, the override must be gone once the click returns, so a failure
        // report never leaves the wait cursor up.
        EXPECT_EQ(overridingCursor(), std::nullopt);
    }
}
