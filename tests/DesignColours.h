#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/ClassicPalette.h"

// Colours as the window's design writes them: 0x00BBGGRR for a fixed colour,
// red in the low byte; 0x800000nn for system colour nn of the desktop's
// colour scheme, which is the classic scheme the window keeps on every
// desktop.
inline constexpr std::uint32_t kWindowBackground = 0x80000005;  // text boxes
inline constexpr std::uint32_t kWindowText = 0x80000008;        // rules
inline constexpr std::uint32_t kButtonFace = 0x8000000F;        // the window, labels, frames, buttons
inline constexpr std::uint32_t kLight3D = 0x80000016;           // the two result fields
inline constexpr std::uint32_t kLightYellow = 0x00C0FFFF;       // the size caption
inline constexpr std::uint32_t kRed = 0x000000FF;               // the calculator's own texts

inline QColor designColour(std::uint32_t value)
{
    if ((value & 0x80000000u) == 0)
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    const struct {
        std::uint32_t number;
        QPalette::ColorRole role;
    } systemColours[] = {
        {5, QPalette::Base}, {8, QPalette::Text}, {15, QPalette::Button}, {18, QPalette::ButtonText},
        {22, QPalette::Midlight},
    };
    for (const auto& colour : systemColours)
        if (colour.number == (value & 0xFF))
            return classicDesktopPalette().color(colour.role);
    ADD_FAILURE() << "system colour " << (value & 0xFF) << " is not in the design";
    return {};
}
