#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

#include "bench/WindowOutline.h"

class QLabel;
class QLineEdit;

// A window as plain Qt builds it from an outline: stock labels, line edits,
// push buttons, group boxes, radio buttons and lines at the same places,
// with the same fonts and texts, and no pictures, colours or tool tips.
class PlainWindow final : public QWidget {
public:
    explicit PlainWindow(const WindowOutline& outline);

    // Writes the texts of a page into the widgets of the outline's page
    // writes, in their order.
    void writePage(const QStringList& texts);

private:
    struct PageControl {
        QLabel* label = nullptr;
        QLineEdit* field = nullptr;
    };
    std::vector<PageControl> pageControls_;
};
