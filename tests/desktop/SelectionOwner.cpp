// Another program on the desktop that holds a text selected (the X11
// selection, PRIMARY) and another text copied (the clipboard): the first
// and second arguments. It says "ready" once it holds both, and runs until
// it is ended.
#include <QApplication>
#include <QClipboard>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    QApplication::clipboard()->setText(QString::fromUtf8(argv[1]), QClipboard::Selection);
    QApplication::clipboard()->setText(QString::fromUtf8(argv[2]), QClipboard::Clipboard);
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}
