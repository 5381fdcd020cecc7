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

// The design's fonts, 8.25 pt (the window's own), 9.75 pt and 12 pt, at
// their pixel sizes at 96 dots per inch. Like the geometry they are sized in
// pixels, so that the desktop's font resolution cannot push a caption out of
// its fixed box.
inline constexpr int kDefaultFontPixels = 11;
inline constexpr int kMediumFontPixels = 13;
inline constexpr int kLargeFontPixels = 16;

// The substitute font runs wider than the design's: where a caption does not
// fit its box at the design size, its control takes the largest size at
// which it does. The two title sentences (Label3 items 0 and 1) are 394 and
// 704 pixels long at 11 pixels, in boxes of 393 and 681; the search letter
// "d=" or "b=" (Label27) takes 18 pixels at 13, in a box of 17.
inline constexpr int kTitleFontPixels = 10;
inline constexpr int kSearchLetterFontPixels = 12;

// The design's sans-serif font, one that shows Cyrillic and fits the boxes.
QFont designFont(int pixelSize);

Label* addLabel(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                Qt::Alignment alignment = Qt::AlignLeft, int fontPixels = 0);
