#include "platform/SpokenMessageBox.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

QString spokenLines(const QString& message)
{
    return QString(message).replace(u'\r', u'\n');
}

// What assistive technology learns of the box itself: as of Qt's own
// boxes, an alert named by its title whose value is the message.
class SpokenMessageBoxAccessible final : public QAccessibleWidget {
public:
    explicit SpokenMessageBoxAccessible(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return spokenLines(static_cast<QMessageBox*>(widget())->text());
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleMessageBox(const QString& className, QObject* object)
{
    if (className != QLatin1String(SpokenMessageBox::staticMetaObject.className()))
        return nullptr;
    return new SpokenMessageBoxAccessible(static_cast<SpokenMessageBox*>(object));
}

}  // namespace

SpokenMessageBox::SpokenMessageBox(Icon icon, const QString& title, const QString& text, QWidget* owner)
    : QMessageBox(icon, title, text, QMessageBox::Ok, owner)
{
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(accessibleMessageBox), true);
    // The label that shows the message is known by its text: the box's
    // other label shows its icon. It is given a name rather than an
    // interface of its own: with a screen reader on, Qt makes the label's
    // interface while the box is still being built.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->text() == text)
            label->setAccessibleName(spokenLines(text));
}
