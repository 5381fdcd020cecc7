/*
 * Reads and writes the one text each kind of control shows, so tests can treat labels, fields,
 * buttons and frames alike.
 */
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QString>

#include "window/Label.h"

// What a control shows: a label's caption, a field's text, a button's or
// frame's caption.
inline QString shownText(const QWidget* widget)
{
    // The first cast that fits decides, and a widget of none of these kinds reads as an empty
    // string.
    if (auto* label = qobject_cast<const Label*>(widget))
        return label->caption();
    if (auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    return {};
}

inline void setShownText(QWidget* widget, const QString& text)
{
    // A widget of none of these kinds is left unchanged.
    if (auto* label = qobject_cast<Label*>(widget))
        label->setCaption(text);
    else if (auto* box = qobject_cast<QLineEdit*>(widget))
        box->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(text);
}
