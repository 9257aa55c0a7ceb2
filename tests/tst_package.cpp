// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Builds the Debian package and checks it as Debian's own tools would: its
// control fields and contents, lintian's tags, the hardening of the program
// in it, its manual page and its changelog.

#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString appId = QStringLiteral(TOLVAR_APP_ID);
const QString buildDir = QStringLiteral(TOLVAR_BUILD_DIR);

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        const QString out = root_.filePath(QStringLiteral("package"));
        const ProgramResult cpack =
            runProgram(QStringLiteral(CPACK_COMMAND),
                       {QStringLiteral("--config"), buildDir + "/CPackConfig.cmake",
                        QStringLiteral("-B"), out},
                       buildDir, 300000);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));

        const QStringList debs = QDir(out).entryList({QStringLiteral("tolvar_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        deb_ = out + QLatin1Char('/') + debs.first();

        unpacked_ = root_.filePath(QStringLiteral("unpacked"));
        const ProgramResult unpack =
            runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb_, unpacked_});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    }

    void description()
    {
        const QStringList lines = field(QStringLiteral("Description")).split(QLatin1Char('\n'));
        // What the program calls itself, then a few short lines on what a
        // player gets.
        QCOMPARE(lines.first(), QStringLiteral("Dart Scoring Utility"));
        const QStringList extended = lines.mid(1).filter(QRegularExpression(QStringLiteral("\\S")));
        QVERIFY2(extended.size() >= 2 && extended.size() <= 3, qPrintable(lines.join('\n')));
        for (const QString& line : extended)
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void depends()
    {
        const QString depends = field(QStringLiteral("Depends"));
        // From the binary (dpkg-shlibdeps), and what it loads at run time.
        for (const char* package :
             {"libqt6widgets6", "libqt6help6", "libqt6charts6", "libc6", "qt6-qpa-plugins",
              "qt6-wayland", "fonts-urw-base35", "fonts-dejavu-core", "fonts-comic-neue",
              "libqt6sql6-sqlite", "libqt6texttospeech6", "qt6-speech-speechd-plugin",
              "speech-dispatcher", "speech-dispatcher-espeak-ng"}) {
            QVERIFY2(
                depends.contains(QRegularExpression(
                    QStringLiteral("(^|, )%1( |,|$)").arg(QLatin1String(package)))),
                qPrintable(
                    QStringLiteral("%1 not in Depends: %2").arg(QLatin1String(package), depends)));
        }
    }

    void contents()
    {
        const ProgramResult contents =
            runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb_});
        QCOMPARE(contents.exitCode, 0);
        for (const QString& entry :
             {QStringLiteral("./usr/games/tolvar -> ../lib/tolvar/tolvar"),
              QStringLiteral("./usr/lib/tolvar/tolvar"),
              QStringLiteral("./usr/lib/tolvar/Tolvar.qhc"),
              QStringLiteral("./usr/lib/tolvar/helpviewer.so"),
              QStringLiteral("./usr/lib/tolvar/scoresheet.so"),
              QStringLiteral("./usr/lib/tolvar/bigboard.so"),
              QStringLiteral("./usr/lib/tolvar/history.so"),
              QStringLiteral("./usr/lib/tolvar/historyview.so"),
              QStringLiteral("./usr/lib/tolvar/caller.so"),
              QStringLiteral("./usr/lib/tolvar/keypad.so"),
              QStringLiteral("./usr/share/applications/%1.desktop").arg(appId),
              QStringLiteral("./usr/share/man/man6/tolvar.6.gz"),
              QStringLiteral("./usr/share/doc/tolvar/copyright"),
              QStringLiteral("./usr/share/doc/tolvar/changelog.gz")})
            QVERIFY2(contents.output.contains(entry), qPrintable(entry));
        // Nothing outside /usr, so removing the package removes it all.
        for (const QString& line : contents.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(line.contains(QStringLiteral(" ./usr/")) ||
                         line.endsWith(QStringLiteral(" ./")),
                     qPrintable(line));
    }

    void lintianTags()
    {
        const ProgramResult lintian =
            runProgram(QStringLiteral("lintian"),
                       {QStringLiteral("--pedantic"), QStringLiteral("--display-info"),
                        QStringLiteral("--display-experimental"),
                        QStringLiteral("--tag-display-limit"), QStringLiteral("0"), deb_},
                       QString(), 300000);
        qInfo("%s", qPrintable(lintian.output.trimmed()));
        // Errors, warnings, notes and pedantic remarks all count; experimental
        // tags (X:) are lintian's own trials and are only shown.
        const QRegularExpression tag(QStringLiteral("^[EWIP]: tolvar"),
                                     QRegularExpression::MultilineOption);
        QVERIFY2(!lintian.output.contains(tag), qPrintable(lintian.output));
        QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.output));
    }

    void hardening()
    {
        // Control flow protection needs every object linked in to carry it, and
        // Debian 12's C start files do not, so no program built on it can.
        const ProgramResult check =
            runProgram(QStringLiteral("hardening-check"),
                       {QStringLiteral("--nocfprotection"),
                        unpacked_ + QStringLiteral("/usr/lib/tolvar/tolvar")});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));

        // The plugins it loads are built the same way. The compiler fortifies
        // only the calls whose buffer sizes it knows, and a plugin may make
        // none such, so that one check is left out for them.
        const ProgramResult plugins =
            runProgram(QStringLiteral("hardening-check"),
                       {QStringLiteral("--nocfprotection"), QStringLiteral("--nofortify"),
                        unpacked_ + QStringLiteral("/usr/lib/tolvar/helpviewer.so"),
                        unpacked_ + QStringLiteral("/usr/lib/tolvar/scoresheet.so"),
                        unpacked_ + QStringLiteral("/usr/lib/tolvar/bigboard.so"),
                        unpacked_ + QStringLiteral("/usr/lib/tolvar/history.so"),
                        unpacked_ + QStringLiteral("/usr/lib/tolvar/historyview.so"),
                        unpacked_ + QStringLiteral("/usr/lib/tolvar/caller.so"),
                        unpacked_ + QStringLiteral("/usr/lib/tolvar/keypad.so")});
        QVERIFY2(plugins.exitCode == 0, qPrintable(plugins.output));
    }

    void manualPage()
    {
        // As lintian formats it: groff's warnings go to the error channel.
        QProcess man;
        man.setStandardOutputFile(QProcess::nullDevice());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        man.setProcessEnvironment(env);
        const QString page = unpacked_ + QStringLiteral("/usr/share/man/man6/tolvar.6.gz");
        man.start(QStringLiteral("man"),
                  {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                   QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), page});
        QVERIFY(man.waitForFinished(60000));
        const QString warnings = QString::fromLocal8Bit(man.readAllStandardError());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
        QCOMPARE(man.exitCode(), 0);

        // The page opens on what the command is.
        const ProgramResult text = runProgram(QStringLiteral("man"), {QStringLiteral("-l"), page});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.output.contains(QRegularExpression(QStringLiteral("NAME\\s+tolvar - "))),
                 qPrintable(text.output));
    }

    void changelogNamesThisVersion()
    {
        // A release that bumps the version without a changelog entry ships a
        // changelog that describes another package.
        const QString gz = unpacked_ + QStringLiteral("/usr/share/doc/tolvar/changelog.gz");
        const QString plain = root_.filePath(QStringLiteral("changelog"));
        QProcess gunzip;
        gunzip.setStandardOutputFile(plain);
        gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), gz});
        QVERIFY(gunzip.waitForFinished(10000));
        QCOMPARE(gunzip.exitCode(), 0);

        const ProgramResult parsed = runProgram(
            QStringLiteral("dpkg-parsechangelog"),
            {QStringLiteral("-l"), plain, QStringLiteral("-S"), QStringLiteral("Version")});
        QVERIFY2(parsed.exitCode == 0, qPrintable(parsed.output));
        QCOMPARE(parsed.output.trimmed(), field(QStringLiteral("Version")).trimmed());
    }

private:
    QString field(const QString& name) const
    {
        const ProgramResult result =
            runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb_, name});
        return result.exitCode == 0 ? result.output : QString();
    }
    QTemporaryDir root_;
    QString deb_;
    QString unpacked_;
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
