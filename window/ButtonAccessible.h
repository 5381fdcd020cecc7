#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What assistive technology learns of a picture or option button: its name
// (the accessible name set, else the caption), whether it is checked, and
// one action that presses it. As with Qt's own push button, a press
// returns at once and the click follows a moment later, so that a message
// box the click opens never holds up the screen reader's request.
class ButtonAccessible final : public QAccessibleWidget {
public:
    ButtonAccessible(QAbstractButton* button, QAccessible::Role role);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // Makes the picture and option buttons speak through this interface;
    // once is enough.
    static void install();

private:
    QAbstractButton* button() const;
};
