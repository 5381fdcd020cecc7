/*
 * Runs the real Qt message boxes behind the program's message service and checks what they show
 * and what they answer. answerWhenUp arms a press before the blocking show() call, and SeenBox
 * collects the box's title, text, format, icon, buttons, owner and position for the checks. The
 * last test builds a window with fake services except for the real boxes, to see where those boxes
 * appear.
 */
#include <QToolButton>

#include "platform/DialogLanguage.h"
#include "tests/RealMessageBox.h"
#include "tests/TestSupport.h"

namespace {

// Shows a real box and, once it is up, reads it and presses one of its
// buttons or the Escape key.
MessageAnswer showAndPress(const MessageRequest& request, QMessageBox::StandardButton press, SeenBox& seen)
{
    // Armed first because show() blocks until the box is answered, so the press must already be
    // waiting when the box comes up.
    answerWhenUp(press, seen);
    return QtMessageBoxes().show(nullptr, request);
}

}  // namespace

TEST(MessageBoxes, TheRealBoxShowsTheRequestAndReportsTheButton)
{
    // Russian dialog texts make the standard Cancel button read "Отмена".
    useRussianDialogTexts();
    SeenBox seen;
    const MessageRequest question{"Вывод на принтер", "первая <строка>\rвторая", MessageIcon::Question,
                                  MessageButtons::OkCancel};
    EXPECT_EQ(showAndPress(question, QMessageBox::Cancel, seen), MessageAnswer::Cancel);
    EXPECT_EQ(seen.title, "Вывод на принтер");
    EXPECT_EQ(seen.text, "первая <строка>\rвторая");
    // Plain-text format keeps "<строка>" as written instead of reading it as markup.
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.cancelText, "Отмена");
}

TEST(MessageBoxes, EachIconAndButtonSetAsTheDesktopShowsIt)
{
    // Error maps to Critical and Exclamation to Warning. Escape on an Ok-only box still answers
    // Ok, while on an OkCancel box it answers Cancel.
    const struct {
        MessageIcon icon;
        MessageButtons buttons;
        QMessageBox::StandardButton press;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButtons shownButtons;
        MessageAnswer answer;
    } cases[] = {
        {MessageIcon::Error, MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageIcon::Exclamation, MessageButtons::Ok, QMessageBox::Escape, QMessageBox::Warning, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageIcon::Question, MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Question, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageIcon::Information, MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageIcon::Question, MessageButtons::OkCancel, QMessageBox::Ok, QMessageBox::Question,
         QMessageBox::Ok | QMessageBox::Cancel, MessageAnswer::Ok},
        {MessageIcon::Question, MessageButtons::OkCancel, QMessageBox::Cancel, QMessageBox::Question,
         QMessageBox::Ok | QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageIcon::Question, MessageButtons::OkCancel, QMessageBox::Escape, QMessageBox::Question,
         QMessageBox::Ok | QMessageBox::Cancel, MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.icon) << " " << int(c.buttons) << " " << c.press);
        SeenBox seen;
        EXPECT_EQ(showAndPress({"Ошибка ввода", "Ну так введите значение q!", c.icon, c.buttons}, c.press, seen),
                  c.answer);
        EXPECT_EQ(seen.icon, c.shownIcon);
        EXPECT_EQ(seen.buttons, c.shownButtons);
        EXPECT_EQ(seen.title, "Ошибка ввода");
        EXPECT_EQ(seen.text, "Ну так введите значение q!");
    }
}

TEST(MessageBoxes, TheWindowsBoxesAreOwnedByItCentredOverItAndKeptAboveIt)
{
    FakePlatform fakes;
    PlatformServices services = fakes.services();
    services.messages = std::make_unique<QtMessageBoxes>();
    Form1 window(std::move(services));
    window.Form_Load();
    // Off the screen's centre, where a box without an owner would stand.
    window.move(40, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    SeenBox seen;
    answerWhenUp(QMessageBox::Ok, seen);
    QTest::mouseClick(window.Command2, Qt::LeftButton);  // "<<" on page 15: the first-page message

    EXPECT_EQ(seen.title, "Таблицы Трубомер");
    EXPECT_EQ(seen.owner, &window);
    // The box is tied to the window's native handle as well as to the widget, so it stays above
    // that window.
    EXPECT_EQ(seen.keptAbove, window.windowHandle());
    const QPoint offCentre = seen.centre - window.frameGeometry().center();
    // The box's centre may differ from the window frame's centre by at most 2 pixels, counted
    // along both axes together.
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
}
