// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a program run to its end said: its exit code and everything it
// printed, both channels together.
struct ProgramResult
{
    int exitCode = -1;
    QString output;
};

// Runs a tool (an installer, a validator, a checker) and waits for it; one
// that crashes or overruns the time gets exit code -1.
inline ProgramResult runProgram(const QString& program, const QStringList& args,
                                const QString& workDir = QString(), int timeoutMs = 120000)
{
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    if (!workDir.isEmpty())
        proc.setWorkingDirectory(workDir);
    proc.start(program, args);
    ProgramResult result;
    if (!proc.waitForFinished(timeoutMs) || proc.exitStatus() != QProcess::NormalExit) {
        proc.kill();
        proc.waitForFinished();
        result.output = QStringLiteral("did not finish: ") + program + QLatin1Char('\n') +
                        QString::fromLocal8Bit(proc.readAll());
        return result;
    }
    result.exitCode = proc.exitCode();
    result.output = QString::fromLocal8Bit(proc.readAll());
    return result;
}
