/*
 * Draws its caption itself in paintEvent, in its own colour and alignment, and emits clicked when
 * the left button is pressed and released inside the label. setCaption repaints the label only
 * when the text changes and tells a running screen reader of the new name. The accessibility
 * factory is installed once, by the first label built.
 */
#include "window/Label.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "window/LabelAccessible.h"

// The function-local static runs LabelAccessible::install only on the first construction, so the
// factory is installed exactly once.
Label::Label(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    // Every label tells assistive technology its caption.
    [[maybe_unused]] static const bool accessible = (LabelAccessible::install(), true);
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption)
{
    // An unchanged caption triggers neither a repaint nor an accessibility event.
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    // The caption is the label's accessible name; only a running screen
    // reader needs to hear of the change.
    if (QAccessible::isActive()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

void Label::setAlignment(Qt::Alignment horizontal)
{
    alignment_ = horizontal;
    update();
}

QColor Label::foreColor() const
{
    // An invalid foreColor_, the default, falls back to the palette's button text colour.
    return foreColor_.isValid() ? foreColor_ : palette().color(QPalette::ButtonText);
}

void Label::setForeColor(const QColor& color)
{
    if (color == foreColor_)
        return;
    foreColor_ = color;
    update();
}

void Label::setBackColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    // Without auto-fill, the Window colour set in the palette would not be painted behind the
    // text.
    setAutoFillBackground(true);
}

bool Label::reactsToClick() const
{
    // This is true only while some slot is connected to clicked, such as the q cells that
    // Form1::connectHandlers connects.
    return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked));
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(foreColor());
    painter.drawText(rect(), int(alignment_ | Qt::AlignTop | Qt::TextWordWrap), caption_);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    // The press and the release must both be the left button, and the release must fall inside the
    // label. Clearing pressed_ on every release keeps a later release without a press from
    // counting as a click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}
