// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Starts a program and reports, on one line, the milliseconds from the
// start to its first top-level window being mapped, and its peak resident
// memory in KiB. The program is then ended with SIGTERM, so no closing
// question can hold it.
// Usage: tolvar_waitmap [--press KEY] [--hold MS [--ping]] PROGRAM [ARGS...]
//
// With --press, once the first window is mapped the key (an X keysym name,
// such as F1) is pressed in it, and a third number follows: the
// milliseconds from the press to the program's next top-level window being
// mapped. The memory is then the peak with that window open.
//
// With --hold MS the program is ended only MS milliseconds after its start,
// so the memory is its peak over that time. With --ping too, the window is
// pinged all that while (_NET_WM_PING, which Qt answers on its GUI thread)
// and two numbers follow: the milliseconds from the start to idle, the end
// of the last answer that took over 16 ms, a frame (or the map, when none
// did), and
// the longest any answer took, the GUI thread's longest stall.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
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

// What pinging the window found.
struct Pings
{
    double idle = 0;    // when the last slow answer came
    double longest = 0; // the longest wait for an answer
};

// Pings window until the time until (on nowMs's clock), one ping at a time;
// an answer is a slow one when it took over slowMs.
Pings pingUntil(Display* display, Window window, double until, double mapped, double slowMs)
{
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    Pings found;
    found.idle = mapped;
    long serial = 0;
    while (nowMs() < until) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(ping);
        event.xclient.data.l[1] = ++serial;
        event.xclient.data.l[2] = static_cast<long>(window);
        const double sent = nowMs();
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        bool answered = false;
        while (!answered) {
            while (XPending(display) == 0) {
                const double left = until - nowMs();
                if (left <= 0)
                    break;
                pollfd connection{ConnectionNumber(display), POLLIN, 0};
                poll(&connection, 1, left < 100 ? int(left) + 1 : 100);
            }
            if (XPending(display) == 0)
                break;
            XNextEvent(display, &event);
            answered = event.type == ClientMessage && event.xclient.message_type == protocols &&
                       Atom(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == serial;
        }
        const double back = nowMs();
        const double took = back - sent;
        found.longest = took > found.longest ? took : found.longest;
        if (took > slowMs)
            found.idle = back;
        // A breath between pings, so that the pinging is not itself the load.
        usleep(2000);
    }
    return found;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* pressName = nullptr;
    double holdMs = 0;
    bool pinging = false;
    int first = 1;
    for (;;) {
        if (argc > first + 1 && std::strcmp(argv[first], "--press") == 0) {
            pressName = argv[first + 1];
            first += 2;
        } else if (argc > first + 1 && std::strcmp(argv[first], "--hold") == 0) {
            holdMs = std::atof(argv[first + 1]);
            first += 2;
        } else if (argc > first && std::strcmp(argv[first], "--ping") == 0) {
            pinging = true;
            ++first;
        } else {
            break;
        }
    }
    if (argc <= first || (pinging && holdMs <= 0)) {
        std::fprintf(stderr, "usage: %s [--press KEY] [--hold MS [--ping]] PROGRAM [ARGS...]\n",
                     argv[0]);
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
    // Top-level windows are the root's children: their maps are reported
    // here; the answers to pings are sent to the root too.
    XSelectInput(display, root, SubstructureNotifyMask | StructureNotifyMask);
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

    Pings pings;
    if (pinging) {
        pings = pingUntil(display, window, start + holdMs, mapped, 16.0);
    } else if (holdMs > 0) {
        const double left = start + holdMs - nowMs();
        if (left > 0)
            usleep(useconds_t(left * 1000));
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.1f %ld", mapped - start, usage.ru_maxrss);
    if (pressName)
        std::printf(" %.1f", opened);
    if (pinging)
        std::printf(" %.1f %.1f", pings.idle - start, pings.longest);
    std::printf("\n");
    XCloseDisplay(display);
    return 0;
}
