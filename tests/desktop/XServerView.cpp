/*
 * Keeps the test's own libxcb connection to the display that DISPLAY names, and asks the server to
 * queue a MapNotify event whenever a child of the root window is mapped. newlyMapped drains that
 * queue without blocking and reads each window's title and pid through the private atom and
 * property helpers. Each other query sends one request and waits for its reply. owned() frees
 * every reply, and a failed reply gives an empty or sentinel value instead of an error.
 */
#include "tests/desktop/XServerView.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A reply of libxcb, freed with free() as libxcb asks.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Reply is deduced from the pointer, so a null reply gives an empty pointer that tests false.
template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

}  // namespace

XServerView::XServerView()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, and it must still be disconnected;
    // connection_ stays null, so connected() is false.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Steps the roots iterator to the screen the display name chose; for example, ":0.1" gives one
    // step.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    // Flushes so the selection reaches the server before the test maps any window.
    xcb_flush(connection_);
}

XServerView::~XServerView()
{
    if (connection_)
        xcb_disconnect(connection_);
}

std::vector<XServerView::Window> XServerView::newlyMapped()
{
    std::vector<Window> mapped;
    while (auto event = owned(xcb_poll_for_event(connection_))) {
        // Masking the high bit, which marks events sent by SendEvent, keeps those MapNotify events
        // as well.
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const xcb_window_t id = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
        const QByteArray pid = property(id, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        Window window{id, QString::fromUtf8(property(id, atom("_NET_WM_NAME"), atom("UTF8_STRING"))), 0};
        // _NET_WM_PID is one 32-bit CARDINAL; any other length, such as an absent property, leaves
        // pid at 0.
        if (pid.size() == sizeof(uint32_t)) {
            uint32_t number = 0;
            std::memcpy(&number, pid.constData(), sizeof number);
            window.pid = number;
        }
        mapped.push_back(window);
    }
    return mapped;
}

bool XServerView::isViewable(xcb_window_t window)
{
    auto attributes = owned(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

QRect XServerView::geometry(xcb_window_t window)
{
    auto size = owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // Translating the origin to root coordinates gives the window's place on the screen.
    auto place = owned(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!size || !place)
        return {};
    return {place->dst_x, place->dst_y, size->width, size->height};
}

QPoint XServerView::pointer()
{
    auto reply = owned(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
    // On a failed reply, waiting loops that compare this with a target point keep waiting.
    return reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
}

void XServerView::askToClose(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    // A WM_PROTOCOLS message with format 32 carries the protocol atom in the first word and a time
    // in the second.
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

xcb_atom_t XServerView::atom(const char* name)
{
    // With only_if_exists false, the server creates the atom if it is absent.
    auto reply = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, false, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray XServerView::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, false, window, name, type, 0, 1024), nullptr));
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}
