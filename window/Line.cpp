/*
 * Draws a rule as a widget filled with the window-text colour and sized from its two points; the
 * widget lets mouse events pass through.
 */
#include "window/Line.h"

#include <QPainter>

Line::Line(const QString& objectName, QPoint from, QPoint to, int width, QWidget* parent)
    : QWidget(parent), from_(from), to_(to), width_(width)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Equal y values mean a horizontal rule: from (10,5) to (50,5) with width 2 gives a box 42 by
    // 2.
    const bool horizontal = from.y() == to.y();
    setGeometry(from.x(), from.y(), horizontal ? to.x() - from.x() + width : width,
                horizontal ? width : to.y() - from.y() + width);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), palette().color(QPalette::WindowText));
}
