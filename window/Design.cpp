/*
 * Makes the design's font and its labels. addLabel places a Label at a pixel rectangle with its
 * caption and alignment, and a font size of zero leaves the label with its inherited font.
 */
#include "window/Design.h"

#include "window/Label.h"

QFont designFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

Label* addLabel(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                Qt::Alignment alignment, int fontPixels)
{
    auto* label = new Label(name, parent);
    label->setGeometry(geometry);
    label->setCaption(caption);
    label->setAlignment(alignment);
    if (fontPixels != 0)
        label->setFont(designFont(fontPixels));
    return label;
}
