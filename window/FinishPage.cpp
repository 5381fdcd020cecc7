/*
 * Sets the captions and tooltips that depend on the page on view and on the chosen search option.
 * The slope headings get their tooltips, the grid and calculator headings switch between pipe
 * diameter d and channel width b, and the search frame follows the radio buttons rather than the
 * page.
 */
#include <QGroupBox>
#include <QRadioButton>

#include "platform/NumberText.h"
#include "window/Form1.h"
#include "window/Label.h"
#include "window/TextBox.h"

// The texts that follow the page on view and the search choice.
void Form1::FinishPage()
{
    // Each slope heading holds the slope in thousandths, and the tooltip shows it as a fraction: a
    // caption of 4 gives i = 0.004, as numberText writes it.
    for (Label* slope : Label10)
        slope->setToolTip(QStringLiteral("уклон i=") + numberText(readNumber(slope->caption()) / 1000));

    // Pages after LastPipePage are channel tables. On pipe pages Label16 is emptied.
    const bool channelPage = CurrentPage > LastPipePage;
    Label14->setCaption(channelPage ? "b" : "d");
    Label16->setCaption(channelPage ? QStringLiteral("прямоугольных каналов") : QString());
    Label41->setCaption(channelPage ? QStringLiteral("Наполнение в долях b") : QStringLiteral("Наполнение в долях d"));
    Label29->setToolTip(channelPage ? QStringLiteral("ширина лотка") : QStringLiteral("диаметр трубы"));

    // Option1 checked means searching by pipe diameter; otherwise the search is by channel width.
    const bool pipeSearch = Option1->isChecked();
    Label27->setCaption(pipeSearch ? "d=" : "b=");
    Frame2->setTitle(pipeSearch ? QStringLiteral("Поиск таблицы по диаметру трубы, мм")
                                : QStringLiteral("Поиск таблицы по ширине лотка, мм"));
    Text9->setToolTip(pipeSearch ? QStringLiteral("сюда вводим диаметр трубы, мм")
                                 : QStringLiteral("сюда вводим ширину лотка, мм"));

    Label26->setToolTip(QStringLiteral("страница по книге Трубомер Р.Т., Трубомер Е.Т. Таблицы для гидравлического "
                                       "расчёта канализационных сетей и дюкеров. - М.:Стройиздат,1974"));
}
