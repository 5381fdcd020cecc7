#include "platform/RejectedKeys.h"
#include "window/Form1.h"

// The filter of the calculator's fields Text1 to Text7: refused characters
// are dropped and a comma becomes a point.
void Form1::calculatorKeyFilter(char16_t& key)
{
    if (isRejectedKey(key))
        key = 0;
    if (key == u',')
        key = u'.';
}

// In the design-flow field Enter also interpolates and a blank clears the
// calculator; the key itself still reaches the field.
void Form1::Text1_KeyPress(char16_t& key)
{
    calculatorKeyFilter(key);
    if (key == 13)
        Command1_Click();
    if (key == 32)
        Command5_Click();
}

void Form1::Text2_KeyPress(char16_t& key)
{
    calculatorKeyFilter(key);
}

void Form1::Text3_KeyPress(char16_t& key)
{
    calculatorKeyFilter(key);
}

void Form1::Text4_KeyPress(char16_t& key)
{
    calculatorKeyFilter(key);
}

void Form1::Text5_KeyPress(char16_t& key)
{
    calculatorKeyFilter(key);
}

void Form1::Text6_KeyPress(char16_t& key)
{
    calculatorKeyFilter(key);
}

void Form1::Text7_KeyPress(char16_t& key)
{
    calculatorKeyFilter(key);
}
