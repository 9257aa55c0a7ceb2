// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "DesktopSession.h"

#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>

namespace {

// The platforms asked for with -platform (which wins, as in Qt) or
// QT_QPA_PLATFORM, each without its options; empty for Qt's default.
QByteArrayList requestedPlatforms(int argc, char* argv[])
{
    QByteArray request = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform")
            request = argv[i + 1];
    }
    QByteArrayList names;
    for (const QByteArray& entry : request.split(';')) {
        const QByteArray name = entry.left(entry.indexOf(':')).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool hasX11Server()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Where a Wayland client connects: a socket passed in, or the one named by
// WAYLAND_DISPLAY (wayland-0 by default) in the runtime folder, unless the
// name is a path of its own.
bool hasWaylandCompositor()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QLatin1Char('/') + name);
}

bool platformFindsDisplay(const QByteArray& platform)
{
    if (platform == "xcb")
        return hasX11Server();
    if (platform.startsWith("wayland"))
        return hasWaylandCompositor();
    return true;
}

} // namespace

DesktopSession::DesktopSession(int argc, char* argv[])
{
    const QByteArrayList platforms = requestedPlatforms(argc, argv);
    if (platforms.isEmpty()) {
        // Qt's own choice is Wayland, then X11.
        hasDisplay_ = hasWaylandCompositor() || hasX11Server();
    } else {
        for (const QByteArray& platform : platforms)
            hasDisplay_ = hasDisplay_ || platformFindsDisplay(platform);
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

const char* DesktopSession::noDisplayMessage()
{
    return "Tolvar needs a graphical session (X11 or Wayland) and found none.";
}
