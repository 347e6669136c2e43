// X message handling for the render window, including the close button that the engine's own
// message pump does not recognise on this platform.
#include "engine/core/window_messages.h"

#include <OgreRenderWindow.h>
#include <OgreWindowEventUtilities.h>
#include <X11/Xlib.h>

namespace core {

namespace {

// The display connection and window id read back from the render window; a null display makes
// every caller return without touching X.
struct XWindow {
    Display* display = nullptr;
    ::Window id = 0;
};

// Both values come from the window's custom attributes, which write through the given pointers.
XWindow XWindowOf(Ogre::RenderWindow& window) {
    XWindow x;
    window.getCustomAttribute("XDISPLAY", &x.display);
    window.getCustomAttribute("WINDOW", &x.id);
    return x;
}

// Passing False as the last argument creates the atom if the server does not have it yet.
Atom DeleteWindowAtom(Display* display) {
    return XInternAtom(display, "WM_DELETE_WINDOW", False);
}

}  // namespace

void AcceptCloseRequests(Ogre::RenderWindow& window) {
    XWindow x = XWindowOf(window);
    if (x.display == nullptr) return;
    Atom deleteWindow = DeleteWindowAtom(x.display);
    // Registers only the delete protocol. The window manager then sends a ClientMessage carrying
    // this atom when the user closes the window.
    XSetWMProtocols(x.display, x.id, &deleteWindow, 1);
}

void DispatchWindowMessages(Ogre::RenderWindow& window) {
    // A window that is already closed skips the X check but still runs the engine's pump below.
    if (!window.isClosed()) {
        XWindow x = XWindowOf(window);
        if (x.display != nullptr) {
            Atom deleteWindow = DeleteWindowAtom(x.display);
            XEvent event;
            // Takes only ClientMessage events for this window off the queue, leaving all other
            // events for the engine's pump.
            while (XCheckTypedWindowEvent(x.display, x.id, ClientMessage, &event)) {
                // The first long of a protocol message holds the protocol atom; only the delete
                // request acts.
                if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
                    window.destroy();
                    // Stops after destroying the window because its id no longer names a live
                    // window; any later client messages stay queued.
                    break;
                }
            }
        }
    }
    // Runs in every case, after the close check, so resizes and moves are still dispatched.
    OgreBites::WindowEventUtilities::messagePump();
}

}  // namespace core
