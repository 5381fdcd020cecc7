#include "window/LabelAccessible.h"

#include "window/Label.h"

namespace {

QAccessibleInterface* accessibleLabel(const QString& className, QObject* object)
{
    if (className != QLatin1String(Label::staticMetaObject.className()))
        return nullptr;
    return new LabelAccessible(static_cast<Label*>(object));
}

}  // namespace

LabelAccessible::LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

Label* LabelAccessible::label() const
{
    return static_cast<Label*>(widget());
}

QString LabelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return label()->caption();
    return QAccessibleWidget::text(kind);
}

QStringList LabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (label()->reactsToClick())
        names << pressAction();
    return names;
}

void LabelAccessible::doAction(const QString& action)
{
    // The press returns at once and the click follows, as with Qt's own
    // push button: a message box that the click opens must not hold up
    // the screen reader's request.
    if (action == pressAction() && label()->reactsToClick())
        QMetaObject::invokeMethod(label(), &Label::clicked, Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(action);
}

void LabelAccessible::install()
{
    QAccessible::installFactory(accessibleLabel);
}
