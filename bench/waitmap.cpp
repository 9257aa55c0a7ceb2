// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Starts a program and reports, on one line, the milliseconds from the
// start to its first top-level window being mapped, and its peak resident
// memory in KiB. The program is then ended with SIGTERM, so no closing
// question can hold it. Usage: tolvar_waitmap [--press KEY] PROGRAM [ARGS...]
//
// With --press, once the first window is mapped the key (an X keysym name,
// such as F1) is pressed in it, and a third number follows: the
// milliseconds from the press to the program's next top-level window being
// mapped. The memory is then the peak with that window open.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// The pid a window says it belongs to (_NET_WM_PID), or -1.
long windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// Gives window the keyboard, as a click on it would, and presses and
// releases the key there.
void pressKey(Display* display, Window window, KeySym key)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XKeyEvent event{};
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.time = CurrentTime;
    event.same_screen = True;
    event.keycode = XKeysymToKeycode(display, key);
    for (int type : {KeyPress, KeyRelease}) {
        event.type = type;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent*>(&event));
    }
    XFlush(display);
}

// Waits for the child's next top-level window to be mapped and gives it,
// or None if the child ends first (a program that cannot start maps none).
Window waitForMap(Display* display, pid_t child)
{
    for (;;) {
        while (XPending(display) == 0) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                return None;
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 100);
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect &&
            windowPid(display, event.xmap.window) == child)
            return event.xmap.window;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const char* pressName = nullptr;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--press") == 0) {
        pressName = argv[2];
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--press KEY] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const KeySym press = pressName ? XStringToKeysym(pressName) : NoSymbol;
    if (pressName && press == NoSymbol) {
        std::fprintf(stderr, "no such key: %s\n", pressName);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Top-level windows are the root's children: their maps are reported here.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        _exit(127);
    }

    const Window window = waitForMap(display, child);
    const double mapped = nowMs();
    if (window == None) {
        std::fprintf(stderr, "%s ended before showing a window\n", argv[first]);
        return 1;
    }
    double opened = -1;
    if (pressName) {
        // As long as a quick player takes to reach for the key: the window
        // has drawn itself and settled by then.
        usleep(300 * 1000);
        const double pressed = nowMs();
        pressKey(display, window, press);
        if (waitForMap(display, child) == None) {
            std::fprintf(stderr, "%s ended before %s opened a window\n", argv[first], pressName);
            return 1;
        }
        opened = nowMs() - pressed;
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (pressName)
        std::printf("%.1f %ld %.1f\n", mapped - start, usage.ru_maxrss, opened);
    else
        std::printf("%.1f %ld\n", mapped - start, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
