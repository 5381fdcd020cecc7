#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

#include <xcb/xcb.h>

// The X server as any other client sees it, through a connection of the
// test's own: which windows come onto the screen, with their titles, their
// processes and their places; where the pointer is; and the request to
// close that a window manager's close button sends.
class XServerView {
public:
    struct Window {
        xcb_window_t id = 0;
        QString title;
        qint64 pid = 0;  // 0 when the window was gone before it was asked
    };

    // Connects to the display that DISPLAY names and from then on notes
    // every window put on the screen (a top-level window mapped).
    XServerView();
    ~XServerView();
    XServerView(const XServerView&) = delete;
    XServerView& operator=(const XServerView&) = delete;

    bool connected() const { return connection_ != nullptr; }

    // The windows put on the screen since the last call, in their order.
    std::vector<Window> newlyMapped();

    bool isViewable(xcb_window_t window);
    QRect geometry(xcb_window_t window);
    QPoint pointer();
    void askToClose(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name);
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};
