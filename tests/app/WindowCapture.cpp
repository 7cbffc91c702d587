/*
 * Reads the windows of another program back from an X display through the Composite extension. The
 * constructor has the server draw top-level windows off screen and report their changes; Pump
 * works through those reports and lets Follow take hold of the newest or resized window's pixmap,
 * which Last copies into a Picture. The capture must therefore exist before the program opens its
 * window. Built without X11, the same methods do nothing and Ready() stays false.
 */
#include "tests/app/WindowCapture.h"

#ifdef LANTERNFIELD_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>
#endif

namespace lf::test {

#ifdef LANTERNFIELD_X11

namespace {

// A window that went away before it was asked about raises an X error; it is no reason to end the test.
int IgnoreErrors(Display*, XErrorEvent*) {
    // Xlib's default handler would end the process; returning lets the failed call report its
    // failure to its caller.
    return 0;
}

// Gives the position of a mask's lowest set bit, 16 for 0xff0000. The test for zero keeps an empty
// mask from looping forever.
int Shift(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1))
        mask >>= 1, ++s;
    return s;
}

}  // namespace

WindowCapture::WindowCapture(const std::string& name) {
    Display* d = XOpenDisplay(name.c_str());
    if (!d) {
        problem_ = "cannot connect to the display " + name;
        return;
    }
    display_ = d;
    // The handler holds for the whole process, not just for this display.
    XSetErrorHandler(IgnoreErrors);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XCompositeQueryExtension(d, &event, &error) || !XCompositeQueryVersion(d, &major, &minor) ||
        (major == 0 && minor < 2)) {
        problem_ = "the display " + name + " has no Composite extension (0.2 or later)";
        return;
    }
    Window root = DefaultRootWindow(d);
    // Manual means that the server only keeps the windows' pictures and does not paint them on the
    // screen itself.
    XCompositeRedirectSubwindows(d, root, CompositeRedirectManual);
    // Selected on the root, this brings the MapNotify and ConfigureNotify events of its child
    // windows, which Pump depends on.
    XSelectInput(d, root, SubstructureNotifyMask);
    // Waits until the server has handled the requests, so a program started after this has its
    // windows redirected.
    XSync(d, False);
}

WindowCapture::~WindowCapture() {
    if (!display_) return;
    Display* d = static_cast<Display*>(display_);
    if (pixmap_) XFreePixmap(d, pixmap_);
    XCloseDisplay(d);
}

void WindowCapture::MovePointer(int x, int y) {
    if (!display_) return;
    Display* d = static_cast<Display*>(display_);
    XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, x, y);
    XSync(d, False);
}

void WindowCapture::Follow(unsigned long window) {
    Display* d = static_cast<Display*>(display_);
    XWindowAttributes a;
    // If the window is already gone, the pixmap held so far stays, and with it the last good
    // picture.
    if (!XGetWindowAttributes(d, window, &a)) return;
    if (pixmap_) XFreePixmap(d, pixmap_);
    // Named, the window's picture lives on after the window: it is freed only here.
    pixmap_ = XCompositeNameWindowPixmap(d, window);
    window_ = window;
    width_ = a.width;
    height_ = a.height;
    // A pixmap has no visual of its own: its pixels are read with the window's.
    masks_[0] = a.visual->red_mask;
    masks_[1] = a.visual->green_mask;
    masks_[2] = a.visual->blue_mask;
    XSync(d, False);
}

void WindowCapture::Pump() {
    if (!Ready()) return;
    Display* d = static_cast<Display*>(display_);
    // XNextEvent blocks on an empty queue, so it is called only while events are pending.
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        // Windows with override_redirect, such as menus and tooltips, bypass the window manager
        // and are not counted or followed.
        if (e.type == MapNotify && !e.xmap.override_redirect) {
            ++shown_;
            Follow(e.xmap.window);

        } else if (e.type == ConfigureNotify && e.xconfigure.window == window_ &&
                   (e.xconfigure.width != width_ || e.xconfigure.height != height_)) {
            Follow(window_);  // a new size is a new picture
        }
    }
}

Picture WindowCapture::Last() {
    // Events may still be queued after the program has ended, so they are taken in before the
    // pixmap is read.
    Pump();
    Picture p;
    if (!pixmap_) return p;
    Display* d = static_cast<Display*>(display_);
    XImage* image = XGetImage(d, pixmap_, 0, 0, width_, height_, AllPlanes, ZPixmap);
    if (!image) return p;
    p.width = width_;
    p.height = height_;
    p.rgb.reserve(static_cast<size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Each channel is masked out and shifted down to a byte: 0x102030 under the green mask
            // 0x00ff00 gives 0x2000, then 0x20.
            unsigned long px = XGetPixel(image, x, y);
            for (unsigned long mask : masks_)
                p.rgb.push_back(static_cast<uint8_t>((px & mask) >> Shift(mask)));
        }
    XDestroyImage(image);
    return p;
}

#else

// Setting the problem makes Ready() false, so a test can skip just as it does for a missing
// display.
WindowCapture::WindowCapture(const std::string&) {
    problem_ = "the tests were built without the X11 and Xcomposite headers (libx11-dev, libxcomposite-dev)";
}
WindowCapture::~WindowCapture() = default;
void WindowCapture::MovePointer(int, int) {}
void WindowCapture::Follow(unsigned long) {}
void WindowCapture::Pump() {}
Picture WindowCapture::Last() {
    return {};
}

#endif

}  // namespace lf::test
