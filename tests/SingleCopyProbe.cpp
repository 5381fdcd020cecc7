// Starts like the program, with the real single-copy guard, but answers the
// refusal box at once and prints what happened: "refused" (exit 1) or
// "shown" (then it runs for the given number of milliseconds).
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "app/Startup.h"
#include "window/Form1.h"

namespace {

class AnsweringMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget*, const MessageRequest& request) override
    {
        std::printf("%s\n", qPrintable(request.text));
        return MessageAnswer::Ok;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    setUpApplication();
    const int runMilliseconds = argc > 1 ? QString(argv[1]).toInt() : 0;

    Form1 window({std::make_unique<AnsweringMessageBoxes>(), std::make_unique<QtWindowPrinter>(),
                  std::make_unique<LockFileGuard>()});
    QTimer::singleShot(0, [&window] {
        std::printf("%s\n", window.isVisible() ? "shown" : "hidden");
        std::fflush(stdout);
    });
    QTimer::singleShot(runMilliseconds, &application, &QApplication::quit);
    const int code = runProgram(window);
    if (code != 0)
        std::printf("refused\n");
    return code;
}
