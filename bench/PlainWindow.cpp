/*
 * Builds a stock-Qt copy of a window from its outline and writes page texts into it. Each outline
 * widget becomes a plain widget of the matching kind, with the recorded geometry and, where
 * present, its own font. Widgets that carry a page-write slot are collected so that writePage can
 * fill them in slot order.
 */
#include "bench/PlainWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

QWidget* plainWidget(const WidgetOutline& outline, QWidget* parent)
{
    switch (outline.kind) {
    case WidgetOutline::Kind::Label: {
        auto* label = new QLabel(outline.text, parent);
        // Top alignment is added to the outline's own alignment, and word wrap is on, so a caption
        // of several lines starts at the top.
        label->setAlignment(outline.alignment | Qt::AlignTop);
        label->setWordWrap(true);
        return label;
    }
    case WidgetOutline::Kind::Line: {
        const QSize size = outline.geometry.size();
        auto* line = new QFrame(parent);
        line->setFrameShape(size.width() > size.height() ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(std::min(size.width(), size.height()));
        return line;
    }
    case WidgetOutline::Kind::LineEdit:
        return new QLineEdit(outline.text, parent);
    case WidgetOutline::Kind::Button:
        return new QPushButton(outline.text, parent);
    case WidgetOutline::Kind::Frame:
        return new QGroupBox(outline.text, parent);
    case WidgetOutline::Kind::Option:
        return new QRadioButton(outline.text, parent);
    }
    return nullptr;
}

}  // namespace

PlainWindow::PlainWindow(const WindowOutline& outline)
{
    setFont(outline.font);
    setFixedSize(outline.size);
    std::vector<QWidget*> widgets;
    widgets.reserve(outline.widgets.size());
    for (const WidgetOutline& widget : outline.widgets) {
        // A negative parent index means the window itself. Otherwise widgets already holds the
        // parent, because parents come before their children in the outline.
        QWidget* plain = plainWidget(widget, widget.parent < 0 ? this : widgets[widget.parent]);
        plain->setGeometry(widget.geometry);
        if (widget.font)
            plain->setFont(*widget.font);
        widgets.push_back(plain);
        if (widget.pageWrite < 0)
            continue;
        // Slots can arrive in any order, so the vector grows to the highest slot seen so far.
        if (pageControls_.size() <= std::size_t(widget.pageWrite))
            pageControls_.resize(widget.pageWrite + 1);
        pageControls_[widget.pageWrite] = {qobject_cast<QLabel*>(plain), qobject_cast<QLineEdit*>(plain)};
    }
}

void PlainWindow::writePage(const QStringList& texts)
{
    // texts must hold at least as many items as there are slots; item i goes to slot i.
    for (std::size_t i = 0; i < pageControls_.size(); ++i) {
        if (pageControls_[i].label)
            pageControls_[i].label->setText(texts[i]);
        else
            pageControls_[i].field->setText(texts[i]);
    }
}
