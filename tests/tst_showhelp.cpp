#include "ApplicationInfo.h"
#include "RecordingShellAbout.h"
#include "RecordingWinHelp.h"
#include "ScriptedDialogs.h"
#include "modHelpAbout.h"

#include <QWidget>
#include <QtTest>

// The Help menu's and F1's requests as they reach the help viewer.
class TestShowHelp : public QObject
{
    Q_OBJECT

private slots:
    void noHelpFile_data();
    void noHelpFile();
    void invalidCommand_data();
    void invalidCommand();
    void acceptedCommand_data();
    void acceptedCommand();
    void contextHelp_data();
    void contextHelp();

private:
    struct Fixture
    {
        ApplicationInfo info;
        ScriptedDialogs dialogs;
        RecordingWinHelp help;
        RecordingShellAbout about;
        modHelpAbout module{info, dialogs, help, about};
        QWidget owner;
    };
};

void TestShowHelp::noHelpFile_data()
{
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<int>("command");
    QTest::newRow("empty, contents") << QString() << 3;
    QTest::newRow("blanks, search") << QStringLiteral("   ") << 261;
    QTest::newRow("blanks, quit") << QStringLiteral(" ") << 2;
    // The missing file is reported before the command is looked at.
    QTest::newRow("empty, invalid command") << QString() << 5;
}

void TestShowHelp::noHelpFile()
{
    QFETCH(QString, helpFile);
    QFETCH(int, command);
    Fixture f;
    f.info.HelpFile = helpFile;

    f.module.ShowHelp(&f.owner, qint16(command));

    QCOMPARE(f.help.calls.size(), 0);
    QCOMPARE(f.dialogs.calls.size(), 1);
    QCOMPARE(f.dialogs.calls[0].text, QStringLiteral("No Help File Available"));
    QCOMPARE(f.dialogs.calls[0].style, qint16(0));
    QVERIFY(f.dialogs.calls[0].caption.isEmpty());
}

void TestShowHelp::invalidCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("context") << 1;
    QTest::newRow("5") << 5;
    QTest::newRow("0") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("260") << 260;
    QTest::newRow("262") << 262;
}

void TestShowHelp::invalidCommand()
{
    QFETCH(int, command);
    Fixture f;
    f.info.HelpFile = QStringLiteral("/opt/tolvar/Tolvar.qhc");

    f.module.ShowHelp(&f.owner, qint16(command));

    QCOMPARE(f.help.calls.size(), 0);
    QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("Invalid Help Command Value")});
    QCOMPARE(f.dialogs.calls[0].style, qint16(0));
    QVERIFY(f.dialogs.calls[0].caption.isEmpty());
}

void TestShowHelp::acceptedCommand_data()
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

void TestShowHelp::acceptedCommand()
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
    QCOMPARE(call.data.typeId(), data.typeId());
    QCOMPARE(call.data, data);
}

void TestShowHelp::contextHelp_data()
{
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("opens");
    const QString path = QStringLiteral("/opt/tolvar/Tolvar.qhc");
    QTest::newRow("context 1") << path << 1 << true;
    QTest::newRow("untrimmed path") << QStringLiteral(" ") + path << 1 << true;
    QTest::newRow("no help file yet") << QString() << 1 << false;
    QTest::newRow("blanks only") << QStringLiteral("  ") << 1 << false;
    QTest::newRow("no context") << path << 0 << false;
}

void TestShowHelp::contextHelp()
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
    if (opens) {
        const RecordingWinHelp::Call& call = f.help.calls[0];
        QCOMPARE(call.owner.data(), &f.owner);
        QCOMPARE(call.helpFile, helpFile);
        QCOMPARE(call.command, HELP_CONTEXT);
        QCOMPARE(call.data, QVariant(context));
    }
}

QTEST_MAIN(TestShowHelp)
#include "tst_showhelp.moc"
