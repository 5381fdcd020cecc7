#include "platform/ClassicPalette.h"
#include "window/Form1.h"
#include "window/Label.h"
#include "window/TextBox.h"

// "очистить": empties the calculator, turns the whole grid black and resets
// the tool tip of the filling result.
void Form1::Command5_Click()
{
    for (TextBox* field : {Text2, Text3, Text6, Text7, Text4, Text5, Text1, Text11, Text10})
        field->setText(QString());

    const QColor black = classicColour(kBlack);
    for (Label* filling : Label11)
        filling->setForeColor(black);
    for (int k = 0; k < kSlopeColumns; ++k) {
        for (Label* q : QCells[k])
            q->setForeColor(black);
        for (Label* v : VCells[k])
            v->setForeColor(black);
    }

    Text10->setToolTip(QStringLiteral("результы расчета наполнения"));
}
