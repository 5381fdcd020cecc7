#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/Startup.h"
#include "window/Form1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Таблицы Трубомер"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.0.1"));

    // Russian texts on the buttons of the standard message boxes.
    QTranslator buttonTexts;
    if (buttonTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&buttonTexts);

    Form1 window;
    return runProgram(window);
}
