#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/DialogLanguage.h"
#include "tests/TestSupport.h"

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    QString cancelText;
};

// Shows a real box and, once it is up, reads it and presses one of its
// buttons or the Escape key.
MessageAnswer showAndPress(const MessageRequest& request, QMessageBox::StandardButton press, SeenBox& seen)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), box->textFormat(), box->standardButtons(),
                box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel)->text() : QString()};
        if (press == QMessageBox::Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(press)->click();
    });
    return QtMessageBoxes().show(nullptr, request);
}

}  // namespace

TEST(MessageBoxes, TheRealBoxShowsTheRequestAndReportsTheButton)
{
    useRussianDialogTexts();
    SeenBox seen;
    const MessageRequest question{"Вывод на принтер", "первая <строка>\rвторая", MessageIcon::Question,
                                  MessageButtons::OkCancel};
    EXPECT_EQ(showAndPress(question, QMessageBox::Cancel, seen), MessageAnswer::Cancel);
    EXPECT_EQ(seen.title, "Вывод на принтер");
    EXPECT_EQ(seen.text, "первая <строка>\rвторая");
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.cancelText, "Отмена");
}

TEST(MessageBoxes, EachIconAndButtonSetAsTheDesktopShowsIt)
{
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
