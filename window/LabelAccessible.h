#pragma once

#include <QAccessibleWidget>

class Label;

// What assistive technology learns of a label: a static text whose name is
// its caption, and which can be pressed where the label reacts to a click;
// the click follows the press a moment later.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // Makes every label of the program speak through this interface.
    static void install();

private:
    Label* label() const;
};
