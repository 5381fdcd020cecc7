/*
 * Right-clicks each text field that has its own pasting menu, at a real pointer position on the X
 * server, and checks that the menu's top-left corner lands exactly at the pointer. Escape closes
 * each menu before the next field is tried.
 */
#include <QApplication>
#include <QMenu>

#include "tests/TestSupport.h"
#include "tests/desktop/WindowOnScreen.h"
#include "window/TextBox.h"

using MenuAtPointer = WindowOnScreen;

TEST_F(MenuAtPointer, AFieldsMenuOpensWhereTheRightButtonWasClicked)
{
    // The fields whose menu pastes through their filter.
    for (TextBox* field : {window->Text1, window->Text2, window->Text3, window->Text4, window->Text5, window->Text6,
                           window->Text7, window->Text9}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // The point is two thirds across the field, so a menu placed at the field's corner or
        // centre would not match.
        const QPoint pointer = onScreen(field, {field->width() * 2 / 3, field->height() / 2});
        clickAt(server, pointer, 3);
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }))
            << "no menu opened";
        QWidget* menu = QApplication::activePopupWidget();
        // The menu's geometry is read from the X server only once it is viewable, since before
        // that it is not yet on the screen.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.isViewable(menu->winId()); }));
        EXPECT_EQ(server.geometry(menu->winId()).topLeft(), pointer);

        pressKeys("Escape");
        // Waiting until no popup remains keeps the next field's click from landing on a menu that
        // is still open.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    }
}
