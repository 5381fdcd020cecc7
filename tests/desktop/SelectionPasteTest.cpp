/*
 * Checks, on a real X server, that a text selected in another program reaches a text field through
 * the middle button or Ctrl+Shift+Insert and passes through the field's filter, while Shift+Insert
 * still pastes the clipboard. SetUp starts the SelectionOwner helper with both texts and waits for
 * its "ready" line; TearDown kills it, since it runs until it is ended.
 */
#include <QProcess>

#include "tests/TestSupport.h"
#include "tests/desktop/WindowOnScreen.h"
#include "window/TextBox.h"

// Another program holds "18,5" selected and "7,25" copied.
class SelectionPaste : public WindowOnScreen {
protected:
    void SetUp() override
    {
        WindowOnScreen::SetUp();
        // Forwarding the helper's error output keeps its messages visible while its standard
        // output stays readable for the "ready" line.
        owner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        owner.start(SELECTION_OWNER, {"18,5", "7,25"});
        ASSERT_TRUE(owner.waitForReadyRead(20000));
        // The exact line confirms that the helper holds both the selection and the clipboard
        // before any paste is tried.
        ASSERT_EQ(owner.readAll(), "ready\n");
    }

    void TearDown() override
    {
        // The helper never ends by itself, so it is killed, and the wait keeps it from outliving
        // the test.
        owner.kill();
        owner.waitForFinished();
    }

    QProcess owner;
};

TEST_F(SelectionPaste, TheMiddleButtonAndCtrlShiftInsertPasteTheSelectionThroughTheFieldsFilter)
{
    enum class Way { MiddleButton, CtrlShiftInsert, ShiftInsert };
    const struct {
        Way way;
        const char* wayName;
        TextBox* field;
        const char* pasted;
    } cases[] = {
        {Way::MiddleButton, "middle button", window->Text1, "18.5"},
        {Way::CtrlShiftInsert, "Ctrl+Shift+Insert", window->Text1, "18.5"},
        {Way::MiddleButton, "middle button", window->Text5, "18.5"},
        {Way::MiddleButton, "middle button", window->Text9, "185"},
        {Way::CtrlShiftInsert, "Ctrl+Shift+Insert", window->Text9, "185"},
        // The clipboard's own key still pastes the clipboard.
        {Way::ShiftInsert, "Shift+Insert", window->Text1, "7.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString() + ", " + c.wayName);
        // Clearing first lets the wait below tell new pasted text apart from leftovers of the case
        // before.
        c.field->clear();
        const QPoint inField = onScreen(c.field, {c.field->width() / 2, c.field->height() / 2});
        switch (c.way) {
        case Way::MiddleButton:
            // X button 2 is the middle button, which pastes the selection without focusing the
            // field first.
            clickAt(server, inField, 2);
            break;
        case Way::CtrlShiftInsert:
            // The left click gives the field keyboard focus, so the keys that follow go to it.
            clickAt(server, inField, 1);
            pressKeys("ctrl+shift+Insert");
            break;
        case Way::ShiftInsert:
            clickAt(server, inField, 1);
            pressKeys("shift+Insert");
            break;
        }
        // The paste reaches the field only after a round trip to the owning program, so the test
        // waits for text before comparing it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !c.field->text().isEmpty(); })) << "nothing was pasted";
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.pasted));
    }
}
