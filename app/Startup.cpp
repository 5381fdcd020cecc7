#include "app/Startup.h"

#include <QApplication>

#include "window/Form1.h"

int runProgram(Form1& window)
{
    window.Form_Load();
    if (window.loadRefused())
        return 1;
    window.show();
    return QApplication::exec();
}
