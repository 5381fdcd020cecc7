#include <QAccessible>

#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/TextBox.h"

using GridCells = WindowTest;

TEST_F(GridCells, ScreenReadersHearTheCaptionsOfThePageOnView)
{
    window->CurrentPage = 30;
    window->Command3_Click();  // on to page 31
    const struct {
        const Label* label;
        const char* name;
    } cases[] = {
        {window->QCells[2][9], "17.6"},
        {window->VCells[2][9], "0.72"},
        {window->Label29, "d=250мм"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<Label*>(c.label));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    }
}

TEST_F(GridCells, OnlyTheQCellsCanBePressedByAssistiveTechnology)
{
    showPage(31);
    const QString press = QAccessibleActionInterface::pressAction();
    for (Label* notClickable : {window->VCells[2][9], window->Label11[9], window->Label10[2], window->Label29}) {
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(notClickable)->actionInterface();
        EXPECT_TRUE(actions == nullptr || !actions->actionNames().contains(press))
            << notClickable->objectName().toStdString();
    }

    QAccessibleActionInterface* cell = QAccessible::queryAccessibleInterface(window->QCells[2][9])->actionInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->actionNames().contains(press));
    cell->doAction(press);
    EXPECT_EQ(window->Text2->text(), "17.6");
    EXPECT_EQ(window->Text3->text(), "20.7");
}
