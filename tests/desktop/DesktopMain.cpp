#include <QApplication>

#include <gtest/gtest.h>

// The tests of this folder meet a real X server through Qt's xcb platform;
// run-under-xvfb.sh gives them one of their own.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
