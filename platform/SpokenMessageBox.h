#pragma once

#include <QMessageBox>

// A message box whose message reaches assistive technology line by line.
// The box shows the lines of its message joined by a carriage return
// alone; a screen reader drops that character and runs the last word of a
// line into the first word of the next. So the label that shows the
// message, and the box itself, tell assistive technology of the message
// with a line feed between the lines; what the box shows stays as it is.
class SpokenMessageBox final : public QMessageBox {
    Q_OBJECT
public:
    SpokenMessageBox(Icon icon, const QString& title, const QString& text, QWidget* owner);
};
