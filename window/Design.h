#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class Label;
class QWidget;

// The window's design is given in twips; 15 twips make one pixel.
constexpr int pixels(int twips)
{
    return (twips + 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// Pixel sizes of the design's fonts, 8.25 pt (the window's own), 9.75 pt and
// 12 pt: the substitute font runs wider than the design's, so its sizes are
// a tenth below those of 96 dots per inch, which makes every text fit.
inline constexpr int kDefaultFontPixels = 10;
inline constexpr int kMediumFontPixels = 12;
inline constexpr int kLargeFontPixels = 15;

// The design's sans-serif font, one that shows Cyrillic and fits the boxes.
QFont designFont(int pixelSize);

Label* addLabel(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                Qt::Alignment alignment = Qt::AlignLeft, int fontPixels = 0);
