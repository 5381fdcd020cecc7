#pragma once

#include <QColor>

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
