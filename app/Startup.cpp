/*
 * Sets the program's name, version, desktop entry and Russian dialog texts before any window
 * exists, then loads the window and runs the event loop.
 */
#include "app/Startup.h"

#include <QApplication>

#include "platform/DialogLanguage.h"
#include "window/Form1.h"

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Таблицы Трубомер"));
    QApplication::setApplicationVersion(QStringLiteral(TRUBOMER_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("Durav_Uzodirav"));
    useRussianDialogTexts();
}

int runProgram(Form1& window)
{
    window.Form_Load();
    // A refused load ends with exit code 1, and the window is never shown.
    if (window.loadRefused())
        return 1;
    window.show();
    return QApplication::exec();
}
