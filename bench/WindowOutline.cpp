/*
 * Walks a window's widget tree and records each widget's kind, geometry, own font, text, alignment
 * and page-write slot, giving the outline that a plain copy is built from. Each widget is appended
 * before its own children, so parent indices always point backwards. Only group boxes are
 * descended into.
 */
#include "bench/WindowOutline.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

#include "window/Label.h"
#include "window/Line.h"

namespace {

WidgetOutline::Kind kindOf(const QWidget& widget)
{
    // The checks run in order: Label and Line come before the stock types, and QRadioButton before
    // its base QAbstractButton, so the most specific kind wins.
    if (qobject_cast<const Label*>(&widget))
        return WidgetOutline::Kind::Label;
    if (qobject_cast<const Line*>(&widget))
        return WidgetOutline::Kind::Line;
    if (qobject_cast<const QLineEdit*>(&widget))
        return WidgetOutline::Kind::LineEdit;
    if (qobject_cast<const QGroupBox*>(&widget))
        return WidgetOutline::Kind::Frame;
    if (qobject_cast<const QRadioButton*>(&widget))
        return WidgetOutline::Kind::Option;
    if (qobject_cast<const QAbstractButton*>(&widget))
        return WidgetOutline::Kind::Button;
    // Any other widget type stops the program, so a new kind of control needs a case here and in
    // PlainWindow.
    qFatal("The window has a widget of a kind the plain copy does not know: %s", widget.metaObject()->className());
}

QString textOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const Label*>(&widget))
        return label->caption();
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        return field->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget))
        return frame->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    // Lines and other widgets without a text give an empty string.
    return QString();
}

void addChildren(const QWidget& parent, int parentIndex, const std::vector<QWidget*>& pageControls,
                 std::vector<WidgetOutline>& widgets)
{
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The slot is the control's index in pageControls, or -1 when the page display does not
        // write it.
        const auto written = std::find(pageControls.begin(), pageControls.end(), child);
        const auto* label = qobject_cast<const Label*>(child);
        // Only a font set on the widget itself is kept; an inherited font comes from the parent in
        // the copy as well.
        widgets.push_back({kindOf(*child), parentIndex, child->geometry(),
                           child->testAttribute(Qt::WA_SetFont) ? std::optional(child->font()) : std::nullopt,
                           textOf(*child), label ? label->alignment() : Qt::Alignment(),
                           written == pageControls.end() ? -1 : int(written - pageControls.begin())});
        // The box just appended becomes the parent of its children; children of any other widget
        // are not outlined.
        if (qobject_cast<const QGroupBox*>(child))
            addChildren(*child, int(widgets.size()) - 1, pageControls, widgets);
    }
}

}  // namespace

WindowOutline outlineOf(const QWidget& window, const std::vector<QWidget*>& pageControls)
{
    // The window's own size and font head the outline, and its direct children get parent -1.
    WindowOutline outline{window.size(), window.font(), {}};
    addChildren(window, -1, pageControls, outline.widgets);
    return outline;
}
