#include "support/window_manager.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <vector>

namespace testing_support {
namespace {

std::vector<Window> shownTitled(Display* display, const std::string& title) {
    std::vector<Window> found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
        // The name's bytes, whichever encoding they are in (SDL's message box names its
        // window in UTF-8, which XFetchName leaves out): the titles looked for are ASCII.
        XTextProperty name;
        XWindowAttributes attributes;
        if (XGetWMName(display, children[i], &name) && name.value) {
            if (std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title &&
                XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                found.push_back(children[i]);
            XFree(name.value);
        }
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

int askWindowsToClose(const std::string& title) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    const std::vector<Window> windows = shownTitled(display, title);
    for (Window window : windows) {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return int(windows.size());
}

int shownWindows(const std::string& title) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    const int count = int(shownTitled(display, title).size());
    XCloseDisplay(display);
    return count;
}

}  // namespace testing_support
