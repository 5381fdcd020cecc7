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
// buttons.
MessageAnswer showAndPress(const MessageRequest& request, QMessageBox::StandardButton press, SeenBox& seen)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), box->textFormat(), box->standardButtons(),
                box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel)->text() : QString()};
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
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(seen.cancelText, "Отмена");

    EXPECT_EQ(showAndPress(question, QMessageBox::Ok, seen), MessageAnswer::Ok);

    const MessageRequest error{"Ошибка ввода", "Ну так введите значение q!", MessageIcon::Error, MessageButtons::Ok};
    EXPECT_EQ(showAndPress(error, QMessageBox::Ok, seen), MessageAnswer::Ok);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}
