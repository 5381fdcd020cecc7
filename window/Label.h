#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A static text of the window: plain text drawn from the top edge of its
// box, wrapped at blanks and clipped to the box; it never resizes itself.
class Label final : public QWidget {
    Q_OBJECT

public:
    Label(const QString& objectName, QWidget* parent);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment horizontal);

    // The colour the text is drawn in: the palette's button text until a
    // colour is set.
    QColor foreColor() const;
    void setForeColor(const QColor& color);

    void setBackColor(const QColor& color);

    // Whether a click on the label runs a handler.
    bool reactsToClick() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QColor foreColor_;  // invalid: the palette's colour
    bool pressed_ = false;
};
