/*
 * Drives the window through Qt's accessibility interfaces, as a screen reader would. The tests
 * check three things. Every text box and button has its own non-empty accessible name, matching a
 * table. A press action returns before the message box its click opens. Toggling an option through
 * accessibility runs the same handler as a click.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <set>

#include "tests/TestSupport.h"
#include "window/TextBox.h"

namespace {

QAccessibleInterface* accessible(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

}  // namespace

using AssistiveTechnology = WindowTest;

TEST_F(AssistiveTechnology, EveryTextBoxAndButtonHasANameOfItsOwn)
{
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"Text6", "Наполнение в долях d: наполнение трубы табличное значение (меньше расчетного)"},
        {"Text2", "q: значение расхода из таблицы (меньше расчетного)"},
        {"Text4", "v: скорость движения стоков (табличное значение) (меньше расчетного)"},
        {"Text10", "Наполнение в долях d: результат расчета наполнение в долях d"},
        {"Text1", "q: сюда вводим значение расчетного расхода"},
        {"Text11", "v: результат расчета v, м/сек"},
        {"Text7", "Наполнение в долях d: наполнение трубы табличное значение (больше расчетного)"},
        {"Text3", "q: значение расхода из таблицы (больше расчетного)"},
        {"Text5", "v: скорость движения стоков (табличное значение) (больше расчетного)"},
        {"Text8", "Результаты округлять до: точность расчета"},
        {"Text9", "Поиск таблицы по диаметру трубы, мм"},
        {"Command1", "интерполировать"},
        {"Command5", "очистить"},
        {"Command4", "поиск"},
        {"Option1", "трубопроводы круглого сечения"},
        {"Option2", "прямоугольные каналы"},
        {"Command2", "перейти на страницу назад"},
        {"Command3", "перейти на страницу вперед"},
        {"Command8", "Вывод на печать текущей страницы"},
        {"Command6", "Информация пользователю"},
        {"Command7", "О программе"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* field = control(c.control);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(accessible(field)->text(QAccessible::Name), QString::fromUtf8(c.name));
    }

    // Every text box and button of the window, none left out of the table,
    // has a name, and no two the same.
    std::set<QString> names;
    // Radio buttons are QAbstractButtons, so they join this sweep. A duplicate name fails the
    // insert and leaves the set smaller, and a control missing from the table adds a name, so the
    // size check below catches both.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractButton*>(widget))
            continue;
        const QString name = accessible(widget)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString();
        EXPECT_TRUE(names.insert(name).second) << widget->objectName().toStdString() << " repeats " << name.toStdString();
    }
    EXPECT_EQ(names.size(), std::size(cases));

    // The search field is named by its frame, whose heading follows the
    // choice between pipes and channels.
    window->Option2_Click();
    // The name follows Frame2's title, which Option2_Click changes; the last test checks the same
    // text on the frame itself.
    EXPECT_EQ(accessible(window->Text9)->text(QAccessible::Name), "Поиск таблицы по ширине лотка, мм");
}

// A screen reader's press must come back at once: a box that the click
// opens waits for the user, and the screen reader would wait with it.
TEST_F(AssistiveTechnology, APressReturnsBeforeTheBoxItsClickOpens)
{
    const struct {
        const char* control;
        int page;
    } cases[] = {
        {"Command2", 15},  {"Command3", 138}, {"Command6", 31},   {"Command7", 31},
        {"Command8", 31},  {"Command1", 31},  {"Label1218", 31},  {"Label2419", 31},
    };
    // insideThePress is true only while doAction runs. The whileOpen hook records whether a box
    // opened then, which would mean the click ran inside the press.
    bool insideThePress = false;
    bool openedInsideThePress = false;
    fakes.messages->whileOpen = [&](const MessageRequest&) { openedInsideThePress |= insideThePress; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Each control is pressed on a page where its click opens a box, as the wait below
        // requires; pages 15 and 138 are the first and last pages the window shows.
        showPage(c.page);
        // Clearing the record makes the wait below succeed only on this press's own box.
        fakes.messages->shown.clear();
        openedInsideThePress = false;
        QAccessibleActionInterface* actions = accessible(control(c.control))->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        insideThePress = true;
        actions->doAction(QAccessibleActionInterface::pressAction());
        insideThePress = false;
        // qWaitFor runs the event loop, so a click queued by the press runs here, after doAction
        // has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown().empty(); }));
        EXPECT_FALSE(openedInsideThePress);
    }
}

TEST_F(AssistiveTechnology, AnOptionChosenByAScreenReaderRunsItsClickHandler)
{
    QAccessibleInterface* option = accessible(window->Option2);
    EXPECT_EQ(option->role(), QAccessible::RadioButton);
    EXPECT_FALSE(option->state().checked);
    option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The handler may run after doAction returns, so the check waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Option2->isChecked(); }));
    EXPECT_TRUE(option->state().checked);
    EXPECT_EQ(window->Frame2->title(), "Поиск таблицы по ширине лотка, мм");
}
