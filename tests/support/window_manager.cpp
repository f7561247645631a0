/*
 * Drives the game's windows from outside through Xlib, the way a window manager and a player
 * would. Every public call goes through onWindows, which opens a connection of its own and lists
 * the shown top-level windows with the given title from the root's children, lowest first. It then
 * keeps all of them, only the uppermost or only the lowest, runs an action on each and syncs
 * before closing the connection. The actions either read a window (its size, place or pixels) or
 * send it synthetic events: a close request, a key press or a mouse click. The single-window calls
 * report success only when exactly one window was acted on.
 */
#include "support/window_manager.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <functional>
#include <vector>

namespace testing_support {
namespace {

// Shown top-level windows titled `title`, lowest first.
std::vector<Window> shownTitled(Display* display, const std::string& title) {
    std::vector<Window> found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // When the tree query fails, the empty list makes every caller act on nothing, so counts come
    // back 0 and the single-window calls return false.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
        // The name's bytes, whichever encoding they are in (SDL's message box names its
        // window in UTF-8, which XFetchName leaves out): the titles looked for are ASCII.
        XTextProperty name;
        XWindowAttributes attributes;
        // A name is compared only when the call succeeds and yields bytes, and those bytes are
        // freed whether or not the name matched.
        if (XGetWMName(display, children[i], &name) && name.value) {
            // The comparison uses nitems as the length rather than a terminator, so "Game" matches
            // only a name of exactly those four bytes. A window must also be viewable, not merely
            // exist.
            if (std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title &&
                XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                found.push_back(children[i]);
            XFree(name.value);
        }
    }
    if (children) XFree(children);
    return found;
}

// Runs act on the windows titled `title` through a connection of its own, and returns
// once the display has taken what it sent. The number of windows acted on.
enum class Which { Every, Top, Bottom };

// For three matching windows [a, b, c], Top erases all but the last and leaves [c], and Bottom
// resizes to [a]. An empty list stays empty, so the count returned is 0.
int onWindows(const std::string& title, Which which, const std::function<void(Display*, Window)>& act) {
    Display* display = XOpenDisplay(nullptr);
    // Without a display nothing is acted on, and the callers return 0 or false.
    if (!display) return 0;
    std::vector<Window> windows = shownTitled(display, title);
    if (which == Which::Top && windows.size() > 1) windows.erase(windows.begin(), windows.end() - 1);
    if (which == Which::Bottom && windows.size() > 1) windows.resize(1);
    for (Window window : windows) act(display, window);
    XSync(display, False);
    XCloseDisplay(display);
    return int(windows.size());
}

// This has the shape of the close button's request: a 32-bit-format ClientMessage of type
// WM_PROTOCOLS carrying the WM_DELETE_WINDOW atom and a timestamp. With an empty event mask,
// XSendEvent delivers it to the client that created the window.
void sendCloseRequest(Display* display, Window window) {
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

// An input event at x, y of the window, as the server would deliver it there.
XEvent pointedEvent(Display* display, Window window, int type, int x, int y) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    XKeyEvent& at = event.xkey;   // key, button and motion events share these fields' places
    at.display = display;
    at.window = window;
    at.root = DefaultRootWindow(display);
    at.subwindow = None;
    at.time = CurrentTime;
    at.x = x;
    at.y = y;
    Window child = None;
    // The root coordinates are derived from the window's own x and y, and the child found there is
    // discarded.
    XTranslateCoordinates(display, window, at.root, x, y, &at.x_root, &at.y_root, &child);
    at.same_screen = True;
    return event;
}

// Propagation is on, so if no client selects the mask on this window, the server passes the event
// up to its ancestors as it would a real one.
void send(Display* display, Window window, long mask, XEvent event) { XSendEvent(display, window, True, mask, &event); }

}  // namespace

int askWindowsToClose(const std::string& title) { return onWindows(title, Which::Every, sendCloseRequest); }

int shownWindows(const std::string& title) {
    // The no-op action leaves only the count of matching windows.
    return onWindows(title, Which::Every, [](Display*, Window) {});
}

bool pictureOfTopWindow(const std::string& title, WindowPicture& picture) {
    bool taken = false;
    // taken stays false, and picture stays untouched, when no window matches, its attributes
    // cannot be read or the image cannot be fetched.
    onWindows(title, Which::Top, [&](Display* display, Window window) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes)) return;
        XImage* image =
            XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
        if (!image) return;
        picture.width = attributes.width;
        picture.height = attributes.height;
        picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height));
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)] =
                    0xFF000000u | std::uint32_t(XGetPixel(image, x, y) & 0xFFFFFFu);
        XDestroyImage(image);
        taken = true;
    });
    return taken;
}

bool placeOfTopWindow(const std::string& title, Place& place) {
    return onWindows(title, Which::Top, [&](Display* display, Window window) {
               XWindowAttributes attributes;
               Window child = None;
               if (!XGetWindowAttributes(display, window, &attributes)) return;
               // Translating the window's 0, 0 into root coordinates gives its top-left corner on
               // the screen.
               XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &place.x, &place.y, &child);
               place.width = attributes.width;
               place.height = attributes.height;
           }) == 1;
}

// With no display, the place returned is all zeros.
Place screenPlace() {
    Place screen;
    if (Display* display = XOpenDisplay(nullptr)) {
        screen.width = DisplayWidth(display, DefaultScreen(display));
        screen.height = DisplayHeight(display, DefaultScreen(display));
        XCloseDisplay(display);
    }
    return screen;
}

bool pressKeyInTopWindow(const std::string& title, const std::string& keyName) {
    return onWindows(title, Which::Top, [&](Display* display, Window window) {
               // The key event is aimed at 1, 1 inside the window. The keycode comes from the X
               // key name, so an unknown name yields keycode 0. The release reuses the same event
               // with only its type changed.
               XEvent event = pointedEvent(display, window, KeyPress, 1, 1);
               event.xkey.keycode = XKeysymToKeycode(display, XStringToKeysym(keyName.c_str()));
               send(display, window, KeyPressMask, event);
               event.type = KeyRelease;
               send(display, window, KeyReleaseMask, event);
           }) == 1;
}

bool clickInTopWindow(const std::string& title, int x, int y) {
    return onWindows(title, Which::Top, [&](Display* display, Window window) {
               // The pointer comes over the spot first, as a player's hand brings it.
               send(display, window, PointerMotionMask, pointedEvent(display, window, MotionNotify, x, y));
               XEvent event = pointedEvent(display, window, ButtonPress, x, y);
               event.xbutton.button = Button1;
               send(display, window, ButtonPressMask, event);
               event.type = ButtonRelease;
               // The release carries Button1Mask in its state, as the server reports a button that
               // was held down before its release. The press carries a state of 0.
               event.xbutton.state = Button1Mask;
               send(display, window, ButtonReleaseMask, event);
           }) == 1;
}

bool askTopWindowToClose(const std::string& title) { return onWindows(title, Which::Top, sendCloseRequest) == 1; }

// Bottom keeps the first window in stacking order, the lowest.
bool askBottomWindowToClose(const std::string& title) {
    return onWindows(title, Which::Bottom, sendCloseRequest) == 1;
}

}  // namespace testing_support
