#pragma once

#include <QPoint>
#include <QWidget>

// A straight horizontal or vertical rule, 1 or 2 pixels wide, in the
// window-text colour.
class Line final : public QWidget {
    Q_OBJECT

public:
    Line(const QString& objectName, QPoint from, QPoint to, int width, QWidget* parent);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    int lineWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    int width_;
};
