/*
 * Gives PictureButton and OptionButton their accessibility interface. A factory that is registered
 * once maps their class names to a ButtonAccessible. That interface reports the button's name and
 * check state, and it turns a press or toggle request into an animated click.
 */
#include "window/ButtonAccessible.h"

#include "window/Buttons.h"

namespace {

// Qt passes each object's class name here, and a null result leaves every other widget to Qt's own
// interfaces.
QAccessibleInterface* accessibleButton(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureButton::staticMetaObject.className()))
        return new ButtonAccessible(static_cast<PictureButton*>(object), QAccessible::Button);
    if (className == QLatin1String(OptionButton::staticMetaObject.className()))
        return new ButtonAccessible(static_cast<OptionButton*>(object), QAccessible::RadioButton);
    return nullptr;
}

}  // namespace

ButtonAccessible::ButtonAccessible(QAbstractButton* button, QAccessible::Role role)
    : QAccessibleWidget(button, role)
{
}

QAbstractButton* ButtonAccessible::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString ButtonAccessible::text(QAccessible::Text kind) const
{
    // An explicit accessible name wins, and only when it is empty does the caption serve as the
    // name.
    if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
        return button()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
}

// An option button is "toggled" by assistive technology, and that too is
// a click: its handler runs as on a click with the mouse.
QStringList ButtonAccessible::actionNames() const
{
    QStringList names;
    if (button()->isEnabled())
        names << (role() == QAccessible::RadioButton ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString& action)
{
    // Any other action goes to the base class, and a disabled button ignores both press and
    // toggle.
    if (action != pressAction() && action != toggleAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    if (button()->isEnabled())
        button()->animateClick();
}

void ButtonAccessible::install()
{
    // A static's initializer runs once, so the factory is registered a single time however many
    // buttons call install.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(accessibleButton), true);
}
