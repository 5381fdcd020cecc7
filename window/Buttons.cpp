/*
 * Both constructors call ButtonAccessible::install, so the factory is in place before the button
 * is first reached.
 */
#include "window/Buttons.h"

#include "window/ButtonAccessible.h"

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent)
{
    ButtonAccessible::install();
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    ButtonAccessible::install();
}
