#pragma once

#include <QRadioButton>
#include <QToolButton>

// The picture buttons and the option buttons of the window. They are Qt's
// own, but for what assistive technology learns of them (ButtonAccessible).
class PictureButton final : public QToolButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent);
};

class OptionButton final : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(const QString& caption, QWidget* parent);
};
