// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The caller's voice against a real speech-dispatcher of the test's own,
// whose output module writes down what it is given: a phrase reaches the
// engine, a game's call reaches it through the window, and without a
// speech-dispatcher or without any engine the entry is greyed and says why.

#include "FindControl.h"
#include "Form1.h"
#include "Language.h"
#include "PrivateSpeechDispatcher.h"
#include "RecordingHelpAbout.h"
#include "ScriptedProgram.h"
#include "SpeechVoice.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Started, and told that it has.
bool started(SpeechVoice& voice)
{
    QSignalSpy started(&voice, &SpeechVoice::started);
    voice.start(nullptr);
    return started.wait(10000);
}

} // namespace

class TestSpeechVoice : public QObject
{
    Q_OBJECT

private slots:
    // Qt finds no engine at all. First, as Qt keeps the engines it has
    // found once for the rest of the run.
    void noEngine()
    {
        const QStringList paths = QCoreApplication::libraryPaths();
        QTemporaryDir empty;
        QCoreApplication::setLibraryPaths({empty.path()});
        SpeechVoice voice;
        const bool told = started(voice);
        QCoreApplication::setLibraryPaths(paths);
        QVERIFY(told);
        QCOMPARE(voice.problem(),
                 QStringLiteral("No speech engine is installed for Qt to speak with."));
        voice.say(QStringLiteral("unheard"));
    }

    void phraseReachesTheEngine()
    {
        PrivateSpeechDispatcher dispatcher;
        QVERIFY(dispatcher.ready());
        dispatcher.use();
        SpeechVoice voice;
        voice.say(QStringLiteral("nothing before the start"));
        QVERIFY(started(voice));
        QCOMPARE(voice.problem(), QString());
        QCOMPARE(voice.engine(), QStringLiteral("speechd"));
        voice.say(QStringLiteral("sixty. Bob, you require 81"));
        QTRY_COMPARE_WITH_TIMEOUT(dispatcher.said(), QStringLiteral("sixty. Bob, you require 81"),
                                  10000);
        QCOMPARE(dispatcher.spokenLanguages().value(0), QStringLiteral("en"));
    }

    // A call still being said is cut short by the next, never waited for:
    // each text here takes the module a minute.
    void newCallCutsTheOldShort()
    {
        PrivateSpeechDispatcher dispatcher(60);
        QVERIFY(dispatcher.ready());
        dispatcher.use();
        SpeechVoice voice;
        QVERIFY(started(voice));
        voice.say(QStringLiteral("one hundred and eighty!"));
        QTRY_COMPARE_WITH_TIMEOUT(dispatcher.said(), QStringLiteral("one hundred and eighty!"),
                                  10000);
        // Said again until heard: the first may still be on its way to
        // being spoken, and then waits its turn behind it.
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (dispatcher.said().endsWith(QLatin1String("no score")))
                    return true;
                voice.say(QStringLiteral("no score"));
                return false;
            },
            15000));
        QVERIFY(dispatcher.said().startsWith(QLatin1String("one hundred and eighty! no score")));
    }

    // A German Tolvar's calls are said with a German voice (run with
    // LANGUAGE=de, as the language is chosen once a run).
    void speaksTheProgramsLanguage()
    {
        if (Language::chosen() != QLatin1String("de"))
            QSKIP("for a run with LANGUAGE=de");
        PrivateSpeechDispatcher dispatcher;
        QVERIFY(dispatcher.ready());
        dispatcher.use();
        SpeechVoice voice;
        QVERIFY(started(voice));
        voice.say(QStringLiteral("einhundertachtzig!"));
        QTRY_COMPARE_WITH_TIMEOUT(dispatcher.said(), QStringLiteral("einhundertachtzig!"), 10000);
        QCOMPARE(dispatcher.spokenLanguages(), QStringList{QStringLiteral("de")});
    }

    // The window's caller, turned on from its menu, calls a turn through
    // the real engine.
    void gameCalledThroughTheWindow()
    {
        PrivateSpeechDispatcher dispatcher;
        QVERIFY(dispatcher.ready());
        dispatcher.use();
        ScriptedProgram program;
        RecordingHelpAbout help;
        QTemporaryDir dir;
        QSettings options(dir.filePath(QStringLiteral("tolvar.conf")), QSettings::IniFormat);
        Form1 form(program.info, program.dialogs, help, nullptr, &options);
        SpeechVoice voice;
        form.setCallerVoice(&voice);
        QSignalSpy ready(&voice, &SpeechVoice::started);
        findControl<QAction>(form, QStringLiteral("mnuViewCaller"))->trigger();
        QVERIFY(ready.wait(10000));
        for (int dart = 0; dart < 3; ++dart)
            form.game().enter(*Dart::fromCode(u"T20"));
        QTRY_COMPARE_WITH_TIMEOUT(dispatcher.said(), QStringLiteral("one hundred and eighty!"),
                                  10000);
    }

    // No speech-dispatcher to talk to, and none to start: the engine says
    // so, and the entry is greyed with it.
    void noSpeechDispatcher()
    {
        QTemporaryDir nowhere;
        qputenv("SPEECHD_ADDRESS",
                "unix_socket:" + nowhere.filePath(QStringLiteral("none.sock")).toLocal8Bit());
        qputenv("SPEECHD_CMD", "/nonexistent/speech-dispatcher");
        ScriptedProgram program;
        RecordingHelpAbout help;
        Form1 form(program.info, program.dialogs, help);
        SpeechVoice voice;
        form.setCallerVoice(&voice);
        QAction* entry = findControl<QAction>(form, QStringLiteral("mnuViewCaller"));
        QVERIFY(entry->isEnabled());
        QSignalSpy ready(&voice, &SpeechVoice::started);
        entry->trigger();
        QVERIFY(ready.wait(10000));
        QVERIFY2(voice.problem().startsWith(QStringLiteral("The speech engine speechd did not "
                                                           "start: ")),
                 qPrintable(voice.problem()));
        QVERIFY(!entry->isEnabled());
        QVERIFY(!entry->isChecked());
        QCOMPARE(entry->toolTip(), voice.problem());
    }
};

QTEST_MAIN(TestSpeechVoice)
#include "tst_speechvoice.moc"
