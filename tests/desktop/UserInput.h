#pragma once

#include <QDeadlineTimer>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include "tests/desktop/XServerView.h"

// The user's hands: pointer moves, clicks and keys that xdotool makes on the
// X server through its test extension, which reach the programs as any
// input does.
inline void xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(10000)) << "xdotool did not end";
    ASSERT_EQ(tool.exitCode(), 0) << "xdotool " << arguments.join(' ').toStdString();
}

// Returns once the server has the pointer there.
inline void movePointerTo(XServerView& server, const QPoint& place)
{
    xdotool({"mousemove", QString::number(place.x()), QString::number(place.y())});
    const QDeadlineTimer deadline(10000);
    while (server.pointer() != place && !deadline.hasExpired())
        QThread::msleep(1);
    ASSERT_EQ(server.pointer(), place);
}

// Mouse buttons: 1 left, 2 middle, 3 right.
inline void clickAt(XServerView& server, const QPoint& place, int button)
{
    movePointerTo(server, place);
    xdotool({"click", QString::number(button)});
}

// Keys by their X names, joined by "+": "Return", "ctrl+shift+Insert".
inline void pressKeys(const QString& keys)
{
    xdotool({"key", keys});
}
