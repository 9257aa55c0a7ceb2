// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpAboutModule.h"

#include <QTest>
#include <QWidget>

namespace {

// The module, and a window asking it for help.
struct Fixture : HelpAboutModule
{
    // Passed by address as the window asking for help, then compared with the owner the viewer
    // recorded. As a member of the derived struct it is destroyed before the inherited members, so
    // recorded calls have to be examined while the fixture is alive.
    QWidget owner;
};

} // namespace

// The Help menu's and F1's requests as they reach the help viewer.
class TestShowHelp : public QObject
{
    Q_OBJECT

private slots:
    void refused_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("message");
        const QString path = QStringLiteral("/opt/tolvar/Tolvar.qhc");
        const QString noFile = QStringLiteral("No Help File Available");
        const QString invalid = QStringLiteral("Invalid Help Command Value");
        // The first three rows pair a blank path with commands that acceptedCommand() shows to be
        // accepted with a real path, so only the path can cause the refusal.
        QTest::newRow("empty, contents") << QString() << 3 << noFile;
        QTest::newRow("blanks, search") << QStringLiteral("   ") << 261 << noFile;
        QTest::newRow("blanks, quit") << QStringLiteral(" ") << 2 << noFile;
        // The missing file is reported before the command is looked at.
        QTest::newRow("empty, invalid command") << QString() << 5 << noFile;
        // Context help goes through ShowContextHelp() instead, so ShowHelp() refuses command 1
        // even with a usable path.
        QTest::newRow("context") << path << 1 << invalid;
        QTest::newRow("5") << path << 5 << invalid;
        QTest::newRow("0") << path << 0 << invalid;
        QTest::newRow("negative") << path << -1 << invalid;
        // 260 and 262 sit on either side of the accepted 261, so a range check in place of an
        // exact match would fail here.
        QTest::newRow("260") << path << 260 << invalid;
        QTest::newRow("262") << path << 262 << invalid;
    }
    void refused()
    {
        QFETCH(QString, helpFile);
        QFETCH(int, command);
        QFETCH(QString, message);
        // QTest runs the function once per data row, and a new fixture each time keeps one row's
        // recorded calls out of the next row's counts.
        Fixture f;
        f.info.HelpFile = helpFile;

        // The column is an int, but every row from -1 to 262 fits in qint16, so the cast changes
        // no value.
        f.module.ShowHelp(&f.owner, qint16(command));

        // An OK box with the program's title, and the viewer never called.
        QCOMPARE(f.help.calls.size(), 0);
        // QCOMPARE returns from the function on failure, so calls[0] below is read only after
        // exactly one text has matched.
        QCOMPARE(f.dialogs.texts(), QStringList{message});
        QCOMPARE(f.dialogs.calls[0].style, qint16(0));
        QVERIFY(f.dialogs.calls[0].caption.isEmpty());
    }

    void acceptedCommand_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<int>("command");
        QTest::addColumn<QVariant>("data");
        const QString path = QStringLiteral("/opt/tolvar/Tolvar.qhc");
        QTest::newRow("quit") << path << 2 << QVariant(0);
        QTest::newRow("contents") << path << 3 << QVariant(0);
        QTest::newRow("help on help") << path << 4 << QVariant(0);
        QTest::newRow("search: an empty key") << path << 261 << QVariant(QStringLiteral(""));
        // The path goes to the viewer as it is, blanks and all.
        QTest::newRow("untrimmed path")
            << QStringLiteral("  ") + path + QStringLiteral(" ") << 3 << QVariant(0);
        QTest::newRow("doubled separator") << QStringLiteral("//Tolvar.qhc") << 4 << QVariant(0);
    }
    void acceptedCommand()
    {
        QFETCH(QString, helpFile);
        QFETCH(int, command);
        QFETCH(QVariant, data);
        Fixture f;
        f.info.HelpFile = helpFile;

        f.module.ShowHelp(&f.owner, qint16(command));

        QCOMPARE(f.dialogs.calls.size(), 0);
        QCOMPARE(f.help.calls.size(), 1);
        const RecordingWinHelp::Call& call = f.help.calls[0];
        QCOMPARE(call.owner.data(), &f.owner);
        QCOMPARE(call.helpFile, helpFile);
        QCOMPARE(call.command, quint32(command));
        // QVariant equality compares numbers of different types by value, so an int 0 would equal
        // a 64-bit 0. The type is therefore checked separately.
        QCOMPARE(call.data.typeId(), data.typeId());
        QCOMPARE(call.data, data);
    }

    void contextHelp_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<int>("context");
        QTest::addColumn<bool>("opens");
        const QString path = QStringLiteral("/opt/tolvar/Tolvar.qhc");
        QTest::newRow("context 1") << path << 1 << true;
        QTest::newRow("untrimmed path") << QStringLiteral(" ") + path << 1 << true;
        // The same blank paths that make ShowHelp() put up a message must pass silently here.
        QTest::newRow("no help file yet") << QString() << 1 << false;
        QTest::newRow("blanks only") << QStringLiteral("  ") << 1 << false;
        // A usable path is not enough: context 0 opens nothing.
        QTest::newRow("no context") << path << 0 << false;
    }
    void contextHelp()
    {
        QFETCH(QString, helpFile);
        QFETCH(int, context);
        QFETCH(bool, opens);
        Fixture f;
        f.info.HelpFile = helpFile;

        f.module.ShowContextHelp(&f.owner, context);

        // F1 never answers with a message of its own.
        QCOMPARE(f.dialogs.calls.size(), 0);
        QCOMPARE(f.help.calls.size(), opens ? 1 : 0);
        // Rows that open nothing leave no recorded call, so calls[0] may be read only inside this
        // branch.
        if (opens) {
            const RecordingWinHelp::Call& call = f.help.calls[0];
            QCOMPARE(call.owner.data(), &f.owner);
            QCOMPARE(call.helpFile, helpFile);
            QCOMPARE(call.command, HELP_CONTEXT);
            QCOMPARE(call.data, QVariant(context));
        }
    }
};

// The fixture holds a QWidget, which needs a QApplication to exist first; this macro creates one
// when Qt Widgets is enabled for the build.
QTEST_MAIN(TestShowHelp)
#include "tst_showhelp.moc"
