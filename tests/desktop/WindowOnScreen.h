#pragma once

#include <QTest>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "tests/FakePlatform.h"
#include "tests/desktop/UserInput.h"
#include "tests/desktop/XServerView.h"
#include "window/Form1.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}
QT_END_NAMESPACE

// The window on page 15, shown on the X server away from the screen's
// corner, where the user's pointer and keys reach it.
class WindowOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.connected());
        window = std::make_unique<Form1>(fakes.services());
        window->Form_Load();
        window->move(kPlace);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_EQ(server.geometry(window->winId()).topLeft(), kPlace);
    }

    // A point of a control on the screen, as the server places the window.
    QPoint onScreen(const QWidget* control, const QPoint& point)
    {
        return server.geometry(window->winId()).topLeft() + control->mapTo(window.get(), point);
    }

    static constexpr QPoint kPlace{200, 120};

    XServerView server;
    FakePlatform fakes;
    std::unique_ptr<Form1> window;
};
