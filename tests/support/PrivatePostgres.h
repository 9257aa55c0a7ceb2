// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

// A PostgreSQL server of the test's own: a cluster made by initdb in a
// temporary folder, listening on a Unix socket in that folder only, and
// stopped and removed with this object. PostgreSQL refuses to run as root,
// so root runs it as Debian's postgres user.
class PrivatePostgres
{
public:
    // Stops at the first step that fails and leaves the reason in problem_, so a caller checks
    // isValid() before using connection().
    PrivatePostgres() : folder_(QDir::tempPath() + QStringLiteral("/tolvar-pg-XXXXXX"))
    {
        // Sorted by name as text, last first; the first folder that holds initdb is taken.
        const QStringList found =
            QDir(QStringLiteral("/usr/lib/postgresql"))
                .entryList({QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot,
                           QDir::Name | QDir::Reversed);
        for (const QString& version : found) {
            const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(version);
            if (QFileInfo::exists(bin + QStringLiteral("/initdb"))) {
                bin_ = bin;
                break;
            }
        }
        if (bin_.isEmpty()) {
            problem_ = QStringLiteral("no PostgreSQL server installed (Debian's postgresql)");
            return;
        }
        if (!folder_.isValid()) {
            problem_ = QStringLiteral("no temporary folder");
            return;
        }
        // QTemporaryDir gives access to its owner alone, so the folder is handed over before
        // initdb, running as postgres, has to write in it.
        if (geteuid() == 0) {
            runAs_ = QStringLiteral("postgres");
            QProcess::execute(QStringLiteral("chown"),
                              {QStringLiteral("postgres:postgres"), folder_.path()});
        }
        // This name becomes the cluster's superuser through initdb's -U, and the default user in
        // connection().
        user_ = runAs_.isEmpty() ? qEnvironmentVariable("USER", QStringLiteral("tolvar")) : runAs_;
        // Gives 20000 to 39999. With TCP off, the number only forms part of the socket's file
        // name, but client and server must agree on it.
        port_ = 20000 + QRandomGenerator::global()->bounded(20000);
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), data(), QStringLiteral("-U"), user_,
                  QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--no-sync")}))
            return;
        start();
    }

    ~PrivatePostgres()
    {
        // The server keeps postmaster.pid while it runs, so a cluster that never started, or that
        // a test has stopped, is not stopped again.
        if (!bin_.isEmpty() && QFileInfo::exists(data() + QStringLiteral("/postmaster.pid")))
            stop();
        // The cluster's files belong to the server's user; the folder goes too.
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), data()});
    }

    bool isValid() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }

    // How libpq reaches it: the socket's folder and port, its own database.
    QString connection(const QString& user = QString()) const
    {
        return QStringLiteral("host=%1 port=%2 dbname=postgres user=%3")
            .arg(folder_.path())
            .arg(port_)
            .arg(user.isEmpty() ? user_ : user);
    }

    // Can be called again after stop(). With -w, pg_ctl returns once the server is ready, so true
    // means that clients can connect. The -o string goes to the server itself: -k puts the socket
    // in folder_, and the empty listen_addresses turns TCP off.
    bool start()
    {
        return run(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), data(), QStringLiteral("-w"), QStringLiteral("-l"),
                    folder_.filePath(QStringLiteral("server.log")), QStringLiteral("-o"),
                    QStringLiteral("-k %1 -p %2 -c listen_addresses= -c fsync=off")
                        .arg(folder_.path())
                        .arg(port_),
                    QStringLiteral("start")});
    }

    // Immediate mode cuts open connections and skips the orderly shutdown, so a later start() goes
    // through crash recovery.
    bool stop()
    {
        return run(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), data(), QStringLiteral("-w"), QStringLiteral("-m"),
                    QStringLiteral("immediate"), QStringLiteral("stop")});
    }

private:
    // A subfolder, because initdb wants an empty directory while the log and the socket lie in
    // folder_ itself.
    QString data() const { return folder_.filePath(QStringLiteral("data")); }

    // Blocks for up to 120000 ms, two minutes. Only a normal exit with code 0 is success; anything
    // else puts the tool's output, errors included, in problem_. Success does not clear problem_,
    // so one failed start() or stop() leaves isValid() false from then on.
    bool run(const QString& tool, const QStringList& args)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString path = bin_ + u'/' + tool;
        if (runAs_.isEmpty())
            process.start(path, args);
        else
            process.start(QStringLiteral("runuser"),
                          QStringList{QStringLiteral("-u"), runAs_, QStringLiteral("--"), path} +
                              args);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            problem_ = tool + QStringLiteral(" failed: ") +
                       QString::fromLocal8Bit(process.readAll()).trimmed();
            return false;
        }
        return true;
    }

    // Destroyed after the destructor's body has run, which removes what is left in the folder,
    // such as the server log.
    QTemporaryDir folder_;
    QString bin_;
    // Empty unless the test runs as root; otherwise run() starts each tool through runuser as this
    // user.
    QString runAs_;
    QString user_;
    int port_ = 0;
    QString problem_;
};
