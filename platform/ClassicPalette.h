#pragma once

#include <QColor>
#include <QPalette>

// Colours of the classic 16-colour palette, by number.
inline QColor classicColour(int number)
{
    static const QColor palette[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    return palette[number & 15];
}

inline constexpr int kBlack = 0;
inline constexpr int kLightRed = 12;

// The classic desktop colour scheme in which the window was designed: grey
// 3-D faces with black button text, white text boxes with black text. The
// window keeps it on every desktop, light or dark, so that the black and
// light-red texts of its table always stand on their designed ground.
QPalette classicDesktopPalette();
