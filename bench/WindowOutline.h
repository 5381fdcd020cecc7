#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

// What a plain copy of a window needs to know of it: each widget's kind,
// place, own font and text, parents before their children.
struct WidgetOutline {
    enum class Kind { Label, Line, LineEdit, Button, Frame, Option };

    Kind kind;
    int parent;  // index of the frame it sits in; -1 for the window itself
    QRect geometry;
    std::optional<QFont> font;  // only where the widget has a font of its own
    QString text;
    Qt::Alignment alignment;
    int pageWrite;  // its place among the page display's writes; -1 for none
};

struct WindowOutline {
    QSize size;
    QFont font;
    std::vector<WidgetOutline> widgets;
};

// The outline of a window; pageControls are the widgets that a page display
// writes, in its order.
WindowOutline outlineOf(const QWidget& window, const std::vector<QWidget*>& pageControls);
