/*
 * Builds the classic desktop palette in two passes: each role gets its colour from one table, then
 * the three text roles turn grey in the disabled group only.
 */
#include "platform/ClassicPalette.h"

QPalette classicDesktopPalette()
{
    const QColor buttonFace(212, 208, 200);
    const QColor buttonText(0, 0, 0);
    const QColor grayText(128, 128, 128);

    QPalette palette;
    const struct {
        QPalette::ColorRole role;
        QColor colour;
    } scheme[] = {
        {QPalette::Window, buttonFace},
        {QPalette::WindowText, buttonText},
        {QPalette::Button, buttonFace},
        {QPalette::ButtonText, buttonText},
        {QPalette::Base, QColor(255, 255, 255)},
        {QPalette::AlternateBase, buttonFace},
        {QPalette::Text, QColor(0, 0, 0)},
        {QPalette::BrightText, QColor(255, 255, 255)},
        {QPalette::Light, QColor(255, 255, 255)},
        {QPalette::Midlight, buttonFace},  // the 3-D light colour
        {QPalette::Mid, QColor(160, 160, 160)},
        {QPalette::Dark, grayText},
        {QPalette::Shadow, QColor(64, 64, 64)},
        {QPalette::Highlight, QColor(10, 36, 106)},
        {QPalette::HighlightedText, QColor(255, 255, 255)},
        {QPalette::Link, QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(128, 0, 128)},
        {QPalette::ToolTipBase, QColor(255, 255, 225)},
        {QPalette::ToolTipText, QColor(0, 0, 0)},
        {QPalette::PlaceholderText, grayText},
    };
    // setColor without a group sets the role in every colour group, so this loop must run before
    // the disabled overrides below or it would overwrite them.
    for (const auto& [role, colour] : scheme)
        palette.setColor(role, colour);
    // Disabled labels, button captions and text-box text turn grey (128, 128, 128), while their
    // backgrounds keep the enabled colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, grayText);
    return palette;
}
