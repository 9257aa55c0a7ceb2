// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// View -> Caller in the window: off and unloaded by default, the choice
// remembered and started once the window shows, the calls a game makes
// through the window (Undo, a corrected turn, a leg, a new game), the entry
// greyed with its reason when no voice can speak, and off while a screen
// reader runs unless chosen with one.

#include "Announcer.h"
#include "Caller.h"
#include "CricketVariant.h"
#include "FakeCallerVoice.h"
#include "FindControl.h"
#include "Form1.h"
#include "OnDemandCaller.h"
#include "RecordingHelpAbout.h"
#include "ScoreboardWidget.h"
#include "ScriptedProgram.h"

#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The main window on a store of options of its own, with the voice given,
// made afresh on the same store by run().
struct Window : ScriptedProgram
{
    RecordingHelpAbout help;
    QTemporaryDir dir;
    std::unique_ptr<QSettings> options;
    std::unique_ptr<Form1> form;
    CallerVoice* voice = nullptr;

    explicit Window(CallerVoice* voice_) : voice(voice_) { run(); }

    // The window made, not yet shown.
    void make()
    {
        form.reset();
        options = std::make_unique<QSettings>(dir.filePath(QStringLiteral("tolvar.conf")),
                                              QSettings::IniFormat);
        form = std::make_unique<Form1>(info, dialogs, help, nullptr, options.get());
        form->setCallerVoice(voice);
    }
    void show()
    {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window did not become active");
    }
    void run()
    {
        make();
        show();
    }

    QAction* entry() const { return findControl<QAction>(*form, QStringLiteral("mnuViewCaller")); }
    QVariant saved(const QString& key) const
    {
        return QSettings(dir.filePath(QStringLiteral("tolvar.conf")), QSettings::IniFormat)
            .value(key);
    }

    // Anna and Bob, playing to these rules.
    void play(const MatchSettings& settings)
    {
        QVERIFY(form->game().newMatch(settings));
        dialogs.names << QStringLiteral("Anna") << QStringLiteral("Bob");
        form->game().renamePlayer(1);
        form->game().renamePlayer(2);
    }
    // Darts by their codes, undo and redo, or NAME=N: that player stands
    // on N.
    void steps(const QString& steps)
    {
        for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("undo")) {
                findControl<QAction>(*form, QStringLiteral("mnuEditUndo"))->trigger();
            } else if (step == QLatin1String("redo")) {
                findControl<QAction>(*form, QStringLiteral("mnuEditRedo"))->trigger();
            } else if (step.contains(u'=')) {
                Match match = form->game().match();
                const qint16 player = step.startsWith(QLatin1String("Anna")) ? 1 : 2;
                match.player(player).remaining = qint16(step.section(u'=', 1).toInt());
                form->game().restore(match);
            } else {
                form->game().enter(*Dart::fromCode(step));
            }
        }
    }
};

MatchSettings bestOf(qint16 legsToWin)
{
    MatchSettings settings;
    settings.legsToWin = legsToWin;
    return settings;
}

} // namespace

Q_DECLARE_METATYPE(MatchSettings)

class TestCaller : public QObject
{
    Q_OBJECT

private slots:
    // The entry: its text, a check mark, in the View menu, off; nothing is
    // started or said, and nothing is written, until it is chosen.
    void offByDefault()
    {
        FakeCallerVoice voice;
        Window w(&voice);
        QAction* entry = w.entry();
        QCOMPARE(entry->text(), QStringLiteral("Ca&ller"));
        QVERIFY(entry->isCheckable());
        QVERIFY(entry->isEnabled());
        QVERIFY(!entry->isChecked());
        QVERIFY(findControl<QMenu>(*w.form, QStringLiteral("mnuView"))->actions().contains(entry));
        w.steps(QStringLiteral("T20 T20 T20"));
        QCoreApplication::processEvents();
        QCOMPARE(voice.starts, 0);
        QCOMPARE(voice.screenReaderAsked, 0);
        QVERIFY(voice.said.isEmpty());
        QVERIFY(!w.options->contains(QStringLiteral("view/caller")));
    }

    // Chosen, it starts the voice and is remembered; the next run starts
    // it only once the window has been drawn.
    void rememberedAndStartedAfterTheWindow()
    {
        FakeCallerVoice voice;
        Window w(&voice);
        w.entry()->trigger();
        QVERIFY(w.entry()->isChecked());
        QCOMPARE(voice.starts, 1);
        QCOMPARE(w.saved(QStringLiteral("view/caller")).toBool(), true);

        w.make();
        QCoreApplication::processEvents();
        QCOMPARE(voice.starts, 1);
        QVERIFY(!w.entry()->isChecked());
        w.show();
        QTRY_COMPARE(voice.starts, 2);
        QTRY_VERIFY(w.entry()->isChecked());
        w.steps(QStringLiteral("T20 T20 T20"));
        QCOMPARE(voice.phrases(), QStringList({"one hundred and eighty!"}));

        // Off again: the voice stops, says nothing more, and it stays off.
        w.entry()->trigger();
        QVERIFY(!w.entry()->isChecked());
        QCOMPARE(voice.said.last(), QString());
        w.steps(QStringLiteral("T20 T20 T20"));
        QCOMPARE(voice.phrases().size(), 1);
        QCOMPARE(w.saved(QStringLiteral("view/caller")).toBool(), false);
        w.run();
        QCoreApplication::processEvents();
        QCOMPARE(voice.starts, 2);
        QVERIFY(!w.entry()->isChecked());
    }

    // What the window's game calls, step by step, from the first dart.
    void callsThroughTheGame_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("calls");
        const MatchSettings game;
        QTest::newRow("a turn") << game << "T20 T20 T20" << QStringList{"one hundred and eighty!"};
        QTest::newRow("nothing inside a turn") << game << "T20 S5" << QStringList{};
        QTest::newRow("turns and a requirement")
            << game << "Bob=81 T20 S1 S5 S20 S20 S20"
            << QStringList{"sixty-six. Bob, you require 81", "sixty"};
        QTest::newRow("a bust") << game << "Anna=40 T20 S1 S1 S1"
                                << QStringList{"no score", "three. Anna, you require 40"};
        QTest::newRow("undo calls nothing")
            << game << "T20 T20 T20 undo undo" << QStringList{"one hundred and eighty!"};
        QTest::newRow("a corrected turn")
            << game << "Bob=81 T20 T20 T20 undo S20"
            << QStringList{"one hundred and eighty! Bob, you require 81", "one hundred and forty"};
        QTest::newRow("corrected inside the turn")
            << game << "Bob=81 T20 undo S20 S20 S20" << QStringList{"sixty"};
        QTest::newRow("a redone turn")
            << game << "T20 T20 T20 undo redo"
            << QStringList{"one hundred and eighty!", "one hundred and eighty!"};
        QTest::newRow("then the next turn in full")
            << game << "T20 T20 T20 undo redo S1 S1 S1"
            << QStringList{"one hundred and eighty!", "one hundred and eighty!",
                           "three. Anna, you require 121"};
        QTest::newRow("one-leg game won")
            << game << "Anna=60 T20" << QStringList{"Game shot, and the match"};
        QTest::newRow("legs, then the match")
            << bestOf(2) << "Anna=60 T20 Bob=40 D20 Anna=50 Bull"
            << QStringList{"Game shot, and the first leg. Bob to throw first",
                           "Game shot, and the second leg. Anna to throw first",
                           "Game shot, and the match"};
    }
    void callsThroughTheGame()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, steps);
        QFETCH(QStringList, calls);
        FakeCallerVoice voice;
        Window w(&voice);
        w.play(settings);
        w.entry()->trigger();
        w.dialogs.replies.enqueue(Reply::No); // no more games after a win
        w.steps(steps);
        QCOMPARE(voice.phrases(), calls);
    }

    // A Cricket match calls each turn's marks and the end of a leg in
    // Cricket's words, and who throws first as X01 does.
    void callsCricket_data()
    {
        QTest::addColumn<qint16>("legsToWin");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("calls");
        // Anna closes every number in eight darts while Bob misses.
        const QString closeAll = QStringLiteral("T20 T19 T18 M M M T17 T16 T15 M M M D25 S25");
        QTest::newRow("a turn's marks") << qint16(1) << "T20 S19 M" << QStringList{"four marks"};
        QTest::newRow("one mark") << qint16(1) << "S20 M M" << QStringList{"one mark"};
        QTest::newRow("no marks") << qint16(1) << "S3 M M" << QStringList{"no marks"};
        // Marks on a number closed and scoring nothing do not count.
        QTest::newRow("marks that count")
            << qint16(1) << "T20 M M T20 T20 S20" << QStringList{"three marks", "three marks"};
        QTest::newRow("nothing inside a turn") << qint16(1) << "T20 S19" << QStringList{};
        QTest::newRow("undo calls nothing, redo calls again")
            << qint16(1) << "T20 S19 M undo redo" << QStringList{"four marks", "four marks"};
        QTest::newRow("a leg won mid-turn")
            << qint16(2) << closeAll
            << QStringList{"nine marks", "no marks", "nine marks", "no marks",
                           "Game shot, and the first leg. Bob to throw first"};
        QTest::newRow("the match won") << qint16(1) << closeAll
                                       << QStringList{"nine marks", "no marks", "nine marks",
                                                      "no marks", "Game shot, and the match"};
    }
    void callsCricket()
    {
        QFETCH(qint16, legsToWin);
        QFETCH(QString, steps);
        QFETCH(QStringList, calls);
        FakeCallerVoice voice;
        Window w(&voice);
        w.entry()->trigger();
        QVERIFY(w.form->game().newMatch(cricketVariant(),
                                        {{QStringLiteral("legsToWin"), legsToWin}},
                                        {QStringLiteral("Anna"), QStringLiteral("Bob")}));
        w.dialogs.replies.enqueue(Reply::No); // no more games after a win
        w.steps(steps);
        QCOMPARE(voice.phrases(), calls);
    }

    // A new Cricket game, and one played again after a win, call who
    // throws first.
    void cricketNewGameCallsTheFirstThrower()
    {
        FakeCallerVoice voice;
        Window w(&voice);
        w.entry()->trigger();
        QVERIFY(w.form->game().newMatch(cricketVariant(), {},
                                        {QStringLiteral("Anna"), QStringLiteral("Bob")}));
        w.steps(QStringLiteral("T20"));
        w.dialogs.replies.enqueue(Reply::Yes);
        findControl<QAction>(*w.form, QStringLiteral("mnuFileNewGame"))->trigger();
        QCOMPARE(voice.phrases(), QStringList({"Anna to throw first"}));

        w.dialogs.replies.enqueue(Reply::Yes);
        w.steps(QStringLiteral("T20 T19 T18 M M M T17 T16 T15 M M M D25 S25"));
        QCOMPARE(voice.phrases().mid(1).last(2),
                 QStringList({"Game shot, and the match", "Anna to throw first"}));
    }

    // Darts corrected while it was off leave the first turn called after
    // it is turned on whole.
    void turnedOnAfterACorrection()
    {
        FakeCallerVoice voice;
        Window w(&voice);
        w.play(MatchSettings());
        w.steps(QStringLiteral("T20 T20 T20 undo S20"));
        w.entry()->trigger();
        w.steps(QStringLiteral("S1 S1 S1"));
        QCOMPARE(voice.phrases(), QStringList({"three. Anna, you require 161"}));
    }

    // A new game, a new match and playing again call who throws first.
    void newGameCallsTheFirstThrower()
    {
        FakeCallerVoice voice;
        Window w(&voice);
        w.play(MatchSettings());
        w.entry()->trigger();
        w.steps(QStringLiteral("T20"));
        w.dialogs.replies.enqueue(Reply::Yes);
        findControl<QAction>(*w.form, QStringLiteral("mnuFileNewGame"))->trigger();
        QCOMPARE(voice.phrases(), QStringList({"Anna to throw first"}));

        // Played again after a win: the match, then the new game.
        w.dialogs.replies.enqueue(Reply::Yes);
        w.steps(QStringLiteral("Anna=60 T20"));
        QCOMPARE(voice.phrases().mid(1),
                 QStringList({"Game shot, and the match", "Anna to throw first"}));
    }

    // No voice to be had: the entry is greyed, unticked, and says why; an
    // engine that fails once chosen does the same.
    void unavailableEntry()
    {
        FakeCallerVoice voice;
        voice.problemText = QStringLiteral("No speech engine is installed.");
        Window w(&voice);
        QVERIFY(!w.entry()->isEnabled());
        QCOMPARE(w.entry()->toolTip(), voice.problemText);
        QVERIFY(findControl<QMenu>(*w.form, QStringLiteral("mnuView"))->toolTipsVisible());

        FakeCallerVoice failing;
        Window later(&failing);
        later.entry()->trigger();
        QVERIFY(later.entry()->isChecked());
        QSignalSpy heard(&later.form->announcer(), &Announcer::said);
        failing.fail(QStringLiteral("The speech engine speechd failed."));
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard.at(0).at(0).toString(),
                 QStringLiteral("The caller is off: The speech engine speechd failed."));
        QVERIFY(!later.entry()->isEnabled());
        QVERIFY(!later.entry()->isChecked());
        QCOMPARE(later.entry()->toolTip(), failing.problemText);
        later.steps(QStringLiteral("T20 T20 T20"));
        QVERIFY(failing.phrases().isEmpty());
    }

    // Without a single text-to-speech plugin in Qt's plugin folders, the
    // program's own stand-in greys the entry without loading anything.
    void noEngineInstalled()
    {
        const QStringList paths = QCoreApplication::libraryPaths();
        QVERIFY(OnDemandCaller::missingEngine().isEmpty());
        QTemporaryDir empty;
        QCoreApplication::setLibraryPaths({empty.path()});
        ScriptedProgram program;
        OnDemandCaller caller(program.info, QStringLiteral("caller.so"));
        Window w(&caller);
        QCoreApplication::setLibraryPaths(paths);
        QVERIFY(!w.entry()->isEnabled());
        QCOMPARE(w.entry()->toolTip(),
                 QStringLiteral("No speech engine is installed for Qt to speak with."));
        w.steps(QStringLiteral("T20 T20 T20"));
    }

    // With a screen reader running, a caller remembered on stays off
    // unless it was chosen with one; chosen now, it is.
    void screenReader()
    {
        FakeCallerVoice voice;
        Window w(&voice);
        w.entry()->trigger();
        voice.screenReader = true;
        w.run();
        QTRY_COMPARE(voice.screenReaderAsked, 2);
        QCoreApplication::processEvents();
        QVERIFY(!w.entry()->isChecked());
        QCOMPARE(voice.starts, 1);
        w.steps(QStringLiteral("T20 T20 T20"));
        QVERIFY(voice.phrases().isEmpty());
        QCOMPARE(w.saved(QStringLiteral("view/caller")).toBool(), true);

        // Chosen with the screen reader: it speaks, now and next time.
        w.entry()->trigger();
        QTRY_COMPARE(w.saved(QStringLiteral("view/callerWithScreenReader")).toBool(), true);
        w.run();
        QTRY_VERIFY(w.entry()->isChecked());
        w.steps(QStringLiteral("T20 T20 T20"));
        QCOMPARE(voice.phrases(), QStringList({"one hundred and eighty!"}));

        // Turned off and on again without one, a screen reader silences it
        // again.
        voice.screenReader = false;
        w.entry()->trigger();
        w.entry()->trigger();
        QTRY_COMPARE(voice.screenReaderAsked, 5);
        QCoreApplication::processEvents();
        QVERIFY(!w.options->contains(QStringLiteral("view/callerWithScreenReader")));
    }
};

QTEST_MAIN(TestCaller)
#include "tst_caller.moc"
