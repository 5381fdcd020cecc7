#include "platform/ClassicPalette.h"
#include "window/Form1.h"
#include "window/Label.h"
#include "window/TextBox.h"

// A click on the q cell of slope column k, row r: loads that row and the
// next into the calculator (rows 19 and 18 from the last two rows, so the
// smaller flow comes first) and marks the six cells.
void Form1::SelectCellPair(int k, int r)
{
    Command5_Click();

    const int first = r < 18 ? r : 19;
    const int second = r < 18 ? r + 1 : 18;

    Text2->setText(QCells[k][first]->caption());
    Text3->setText(QCells[k][second]->caption());
    Text6->setText(Label11[first]->caption());
    Text7->setText(Label11[second]->caption());
    Text4->setText(VCells[k][first]->caption());
    Text5->setText(VCells[k][second]->caption());

    const QColor lightRed = classicColour(kLightRed);
    for (Label* cell : {QCells[k][first], QCells[k][second], Label11[first], Label11[second], VCells[k][first],
                        VCells[k][second]})
        cell->setForeColor(lightRed);

    if (r < 18)
        return;
    const QString secondLine = r == 18
        ? QString(41, u' ') + QStringLiteral("Интерполируем?")
        : QStringLiteral("Значения q и v при наполнении 1.0d вам необходимы для расчета ливневки ");
    services_.messages->show(this, {QStringLiteral("Предупреждение!"),
                                    QStringLiteral("Для хоз.бытовой сети интреполяция в этих пределах не имеет смысла!")
                                        + QChar(u'\r') + secondLine,
                                    MessageIcon::Exclamation, MessageButtons::Ok});
}
