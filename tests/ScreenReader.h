#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

// A screen reader at work: the desktop's accessibility turned on, as a
// running screen reader turns it on, and every update the program sends to
// it noted down with the name the object had then. Qt tells assistive
// technology nothing while no screen reader runs.
class ScreenReader {
public:
    struct Update {
        const QObject* object;
        QAccessible::Event type;
        QString name;
    };

    ScreenReader()
    {
        updates().clear();
        previous_ = QAccessible::installUpdateHandler(&note);
        desktop()->setActive(true);
    }

    ~ScreenReader()
    {
        desktop()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
    }

    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    static std::vector<Update>& updates()
    {
        static std::vector<Update> noted;
        return noted;
    }

private:
    static QPlatformAccessibility* desktop()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void note(QAccessibleEvent* event)
    {
        QAccessibleInterface* accessible = event->accessibleInterface();
        updates().push_back({event->object(), event->type(), accessible ? accessible->text(QAccessible::Name) : QString()});
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};
