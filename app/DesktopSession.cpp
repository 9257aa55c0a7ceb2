// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DesktopSession.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>

#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// What Qt reads from the command line before it picks a platform.
struct Arguments
{
    QByteArray platform; // -platform, which wins over QT_QPA_PLATFORM
    bool hasPlatform = false;
    QByteArray display; // -display, which wins over DISPLAY for X11
    bool hasPluginPath = false;
};

// Read as Qt reads them: "--name" is "-name", and an option's value is
// never taken for an option of its own.
Arguments readArguments(int argc, char* argv[])
{
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        QByteArray arg(argv[i]);
        if (!arg.startsWith('-'))
            continue;
        if (arg.startsWith("--"))
            arg.remove(0, 1);
        const bool hasValue = i + 1 < argc;
        if (arg == "-platform" && hasValue) {
            args.platform = argv[++i];
            args.hasPlatform = true;
        } else if (arg == "-display" && hasValue) {
            args.display = argv[++i];
        } else if (arg == "-platformpluginpath" && hasValue) {
            args.hasPluginPath = true;
            ++i;
        } else if ((arg == "-platformtheme" || arg == "-qwindowgeometry" ||
                    arg == "-qwindowtitle" || arg == "-qwindowicon" || arg == "-geometry" ||
                    arg == "-title" || arg == "-icon" || arg == "-name" || arg == "-visual") &&
                   hasValue) {
            ++i;
        }
    }
    return args;
}

// The platforms Qt tries, in its order, each by its name without options:
// "name[:options]", several separated by ";". Without a request Qt takes
// Wayland when the session says it is one, then X11.
QByteArrayList platformsToTry(const Arguments& args)
{
    QByteArray request = qgetenv("QT_QPA_PLATFORM");
    if (args.hasPlatform) {
        request = args.platform;
    } else if (request.isEmpty()) {
        const bool waylandSession = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                                    qgetenv("XDG_SESSION_TYPE") == "wayland";
        request = waylandSession ? "wayland;xcb" : "xcb";
    }
    QByteArrayList names;
    for (const QByteArray& entry : request.split(';')) {
        for (const QByteArray& part : entry.split(':')) {
            // Qt skips empty parts, so ":xcb" names xcb.
            if (!part.isEmpty()) {
                names << part.toLower();
                break;
            }
        }
    }
    return names;
}

// Connects as Qt's X11 platform will, so that a DISPLAY naming no running
// server is found out here rather than by Qt, which aborts. libxcb is
// loaded at start anyway, through Qt Gui.
bool canConnectToX11(const QByteArray& display)
{
    const QByteArray name = display.isEmpty() ? qgetenv("DISPLAY") : display;
    if (name.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

// Where a Wayland client connects: a socket handed down in WAYLAND_SOCKET,
// or the one WAYLAND_DISPLAY names (wayland-0 when unset) in the runtime
// folder, unless that name is a path of its own. A socket file left behind
// by a compositor that has gone refuses the connection.
bool canConnectToWayland()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        bool isNumber = false;
        const int fd = qgetenv("WAYLAND_SOCKET").toInt(&isNumber);
        return isNumber && fcntl(fd, F_GETFD) != -1;
    }
    QByteArray path = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY")
                                                                   : QByteArray("wayland-0");
    if (!path.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return false;
        path = runtimeDir + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

// Qt's platforms that show on no desktop server: Qt's to judge.
bool needsNoDisplay(const QByteArray& platform)
{
    static const QByteArrayList names{"offscreen", "minimal",      "minimalegl", "vnc",
                                      "linuxfb",   "vkkhrdisplay", "eglfs"};
    return names.contains(platform);
}

bool platformStarts(const QByteArray& platform, const Arguments& args)
{
    if (platform == "xcb")
        return canConnectToX11(args.display);
    if (platform.startsWith("wayland"))
        return canConnectToWayland();
    if (needsNoDisplay(platform))
        return true;
    // A name Qt has no platform of is passed over, as Qt passes it over;
    // with plugins from a folder of one's own it may be one of those.
    return args.hasPluginPath || qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH") ||
           qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
}

} // namespace

DesktopSession::DesktopSession(int argc, char* argv[])
{
    const Arguments args = readArguments(argc, argv);
    for (const QByteArray& platform : platformsToTry(args)) {
        if (platformStarts(platform, args)) {
            hasDisplay_ = true;
            break;
        }
    }

    if (hasDisplay_ && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // A fresh folder only this user can enter (mode 0700), under a name
        // no one else can guess or take first.
        runtimeDir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                      QStringLiteral("/tolvar-runtime-XXXXXX"));
        if (runtimeDir_->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_->path()));
    }
}

QString DesktopSession::noDisplayMessage()
{
    // Said before there is an application to install a translator in.
    return QCoreApplication::translate(
        "DesktopSession", "Tolvar needs a graphical session (X11 or Wayland) and found none.");
}
