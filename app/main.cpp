/*
 * Creates the application, sets it up, then runs its one window.
 */
#include <QApplication>

#include "app/Startup.h"
#include "window/Form1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    setUpApplication();

    Form1 window;
    return runProgram(window);
}
