#include <QRadioButton>

#include "platform/RejectedKeys.h"
#include "pages/BookTables.h"
#include "platform/NumberText.h"
#include "window/Form1.h"
#include "window/TextBox.h"

void Form1::Command4_Click()
{
    const double typed = readNumber(Text9->text());
    if (Option1->isChecked()) {
        CurrentPage = tableForSize(kPipeTables, typed).firstPage;
    } else {
        // The width is the whole number nearest to the typed one; beyond
        // the 32-bit range it is taken as the largest or smallest width.
        const auto width = roundToInt32(typed);
        CurrentPage = tableForSize(kChannelTables, width ? double(*width) : typed).firstPage;
    }
    Command5_Click();
    ShowPage();
}

void Form1::Option1_Click()
{
    Option1->setChecked(true);
    ShowPage();
}

void Form1::Option2_Click()
{
    Option2->setChecked(true);
    ShowPage();
}

// The search field takes whole sizes only: it refuses the point and the
// comma besides the refused characters.
void Form1::searchKeyFilter(char16_t& key)
{
    if (key == u'.' || key == u',' || isRejectedKey(key))
        key = 0;
}

void Form1::Text9_KeyPress(char16_t& key)
{
    searchKeyFilter(key);
    if (key == 13)
        Command4_Click();
    if (key == 32)
        Text9->setText(QString());
}
