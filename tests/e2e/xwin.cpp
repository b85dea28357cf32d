// Small Xlib helper of the end-to-end tests: closes a window the way a window
// manager's close button does, and captures a window's pixels quickly.
//   xwin close WINDOW        send WM_PROTOCOLS / WM_DELETE_WINDOW
//   xwin capture WINDOW FILE write the window's pixels as raw 8-bit RGB rows
//   xwin hold                stay connected until killed (an X server that
//                            resets when its last client leaves refuses
//                            connections for a moment while it does)
// (xdotool windowclose destroys the window instead, which a program never
// sees as a close request; ImageMagick's import is too slow to poll with.)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/select.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int closeWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return sent != 0 ? 0 : 1;
}

// The 8-bit value of one colour channel of a pixel, from the visual's mask.
unsigned char channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0) {
        ++shift;
    }
    const unsigned long max = mask >> shift;
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255UL / max);
}

int captureWindow(Display* display, Window window, const char* path) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        std::fprintf(stderr, "xwin: no such window\n");
        return 1;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "xwin: cannot read the window's pixels\n");
        return 1;
    }
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(image->width) * image->height * 3);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb.push_back(channel(pixel, image->red_mask));
            rgb.push_back(channel(pixel, image->green_mask));
            rgb.push_back(channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    // Written under another name and renamed, so a reader never sees half.
    const std::string partial = std::string(path) + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "xwin: cannot write %s\n", partial.c_str());
        return 1;
    }
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    if (std::fclose(file) != 0 || !written || std::rename(partial.c_str(), path) != 0) {
        std::fprintf(stderr, "xwin: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

} // namespace

// Stays connected until the server goes away (Xlib then ends the process)
// or the parent does (a test killed on its timeout leaves no orphan behind).
int holdConnection() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xwin: cannot open the display\n");
        return 1;
    }
    const pid_t parent = getppid();
    const int connection = ConnectionNumber(display);
    while (getppid() == parent) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        timeval second{1, 0};
        if (select(connection + 1, &readable, nullptr, nullptr, &second) > 0) {
            // Reading notices a closed connection; no events were asked for.
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
            }
        }
    }
    XCloseDisplay(display);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "hold") == 0) {
        return holdConnection();
    }
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool capture = argc == 4 && std::strcmp(argv[1], "capture") == 0;
    if (!close && !capture) {
        std::fprintf(stderr, "usage: xwin close WINDOW | xwin capture WINDOW FILE | xwin hold\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long id = std::strtoul(argv[2], &end, 0);
    if (end == argv[2] || *end != '\0') {
        std::fprintf(stderr, "xwin: not a window id: %s\n", argv[2]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xwin: cannot open the display\n");
        return 1;
    }
    const Window window = static_cast<Window>(id);
    const int status =
        close ? closeWindow(display, window) : captureWindow(display, window, argv[3]);
    XCloseDisplay(display);
    return status;
}
