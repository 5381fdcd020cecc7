#include <QApplication>

#include "app/Startup.h"
#include "platform/DialogLanguage.h"
#include "window/Form1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Таблицы Трубомер"));
    QApplication::setApplicationVersion(QStringLiteral(TRUBOMER_VERSION));
    useRussianDialogTexts();

    Form1 window;
    return runProgram(window);
}
