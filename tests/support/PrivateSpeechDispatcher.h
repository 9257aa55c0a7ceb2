// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// A speech-dispatcher of the test's own, on a socket in a folder of its
// own, whose one output module writes each text it is given to a file
// instead of speaking it. Clients reach it through SPEECHD_ADDRESS, which
// use() sets; nothing of the desktop's own speech-dispatcher is touched.
class PrivateSpeechDispatcher
{
public:
    // seconds: how long the module takes over each text once it has
    // written it down, as a voice takes to say it.
    explicit PrivateSpeechDispatcher(int seconds = 0)
    {
        writeFile(QStringLiteral("conf/speechd.conf"),
                  QStringLiteral("CommunicationMethod \"unix_socket\"\n"
                                 "SocketPath \"%1\"\n"
                                 "LogLevel 3\n"
                                 "LogDir \"%2\"\n"
                                 "AddModule \"recorder\" \"sd_generic\" \"recorder.conf\"\n"
                                 "DefaultModule \"recorder\"\n"
                                 "DefaultLanguage \"en\"\n"
                                 // Nothing is played: the module writes.
                                 "AudioOutputMethod \"libao\"\n")
                      .arg(socket(), dir_.filePath(QStringLiteral("log"))));
        // The text goes to one file as the module is handed it, a line a
        // chunk, and the language it is to be said in to another.
        writeFile(QStringLiteral("conf/modules/recorder.conf"),
                  QStringLiteral("GenericExecuteSynth \"printf '%s\\\\n' $LANGUAGE >> %2; "
                                 "printf '%s\\\\n' \\'$DATA\\' >> %1; sleep %3\"\n"
                                 "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                                 "GenericLanguage \"de\" \"de\" \"utf-8\"\n"
                                 "GenericLanguage \"nl\" \"nl\" \"utf-8\"\n"
                                 "AddVoice \"en\" \"MALE1\" \"en\"\n"
                                 "AddVoice \"de\" \"MALE1\" \"de\"\n"
                                 "AddVoice \"nl\" \"MALE1\" \"nl\"\n")
                      .arg(recording(), languages(), QString::number(seconds)));
        QDir().mkpath(dir_.filePath(QStringLiteral("log")));
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon_.setStandardOutputFile(QProcess::nullDevice());
        daemon_.start(QStringLiteral("speech-dispatcher"),
                      {QStringLiteral("--run-single"), QStringLiteral("--timeout"),
                       QStringLiteral("0"), QStringLiteral("--config-dir"),
                       dir_.filePath(QStringLiteral("conf")), QStringLiteral("--socket-path"),
                       socket(), QStringLiteral("--communication-method"),
                       QStringLiteral("unix_socket"), QStringLiteral("--pid-file"),
                       dir_.filePath(QStringLiteral("pid")), QStringLiteral("--log-dir"),
                       dir_.filePath(QStringLiteral("log"))});
    }

    ~PrivateSpeechDispatcher()
    {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000))
            daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    // Up and listening, within a few seconds.
    bool ready()
    {
        if (!daemon_.waitForStarted(5000))
            return false;
        return QTest::qWaitFor(
                   [this] {
                       return QFileInfo(socket()).exists() || daemon_.state() != QProcess::Running;
                   },
                   10000) &&
               QFileInfo(socket()).exists();
    }

    // Points this process's speech clients at this dispatcher, and keeps
    // them from starting the desktop's own when it is not there.
    void use() const
    {
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket().toLocal8Bit());
        qputenv("SPEECHD_CMD", "/nonexistent/speech-dispatcher");
    }

    // The same, for a program the test starts.
    void addTo(QProcessEnvironment& env) const
    {
        env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + socket());
        env.insert(QStringLiteral("SPEECHD_CMD"), QStringLiteral("/nonexistent/speech-dispatcher"));
    }

    // Everything said so far, its chunks joined as one text.
    QString said() const
    {
        QFile file(recording());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll()).simplified();
    }

    // The language of each text said, in order.
    QStringList spokenLanguages() const
    {
        QFile file(languages());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString socket() const { return dir_.filePath(QStringLiteral("speechd.sock")); }
    QString recording() const { return dir_.filePath(QStringLiteral("said.txt")); }
    QString languages() const { return dir_.filePath(QStringLiteral("languages.txt")); }
    void writeFile(const QString& name, const QString& text) const
    {
        const QString path = dir_.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }

    QTemporaryDir dir_;
    QProcess daemon_;
};
