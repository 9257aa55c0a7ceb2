// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Announcer.h"
#include "CricketVariant.h"
#include "HelpBrowser.h"
#include "HelpContext.h"
#include "HelpWindow.h"
#include "ScoreboardWidget.h"
#include "ShownMainWindow.h"
#include "StartFrom.h"

#include <QAccessible>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the times a widget is shown: each time, a screen reader hears of
// it, and speaks a notification.
struct ShowCounter : QObject
{
    int shown = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        shown += event->type() == QEvent::Show;
        return false;
    }
};

// The main window and what it says, step by step.
struct Table : ShownMainWindow
{
    QSignalSpy said{&form.announcer(), &Announcer::said};

    // One step: a dart (T20, S5, D25, M), undo, redo, new (New Game, answered
    // Yes), no (the next question is answered No), renameN=NAME (~ for a
    // blank), scoreN=TEXT (player N's remaining score, as the label would show
    // it), double (a new match of 501, double out) or cricket:KEY=N,KEY=N (a
    // new Cricket match to those options, its players Anna, Bob, Cleo...).
    void step(const QString& step)
    {
        ScoreboardWidget& board = form.board();
        if (step.startsWith(QLatin1String("cricket"))) {
            VariantValues values;
            for (const QString& option : step.section(u':', 1).split(u',', Qt::SkipEmptyParts))
                values.insert(option.section(u'=', 0, 0), qint16(option.section(u'=', 1).toInt()));
            const QStringList names{"Anna", "Bob", "Cleo", "Dan"};
            form.game().newMatch(cricketVariant(), values,
                                 names.mid(0, values.value(QStringLiteral("players"), 2)));
        } else if (step == QLatin1String("double")) {
            MatchSettings doubleOut;
            doubleOut.startScore = 501;
            doubleOut.finishRule = FinishRule::Double;
            form.game().newMatch(doubleOut);
        } else if (step == QLatin1String("undo")) {
            action(QStringLiteral("mnuEditUndo"))->trigger();
        } else if (step == QLatin1String("redo")) {
            action(QStringLiteral("mnuEditRedo"))->trigger();
        } else if (step == QLatin1String("new")) {
            action(QStringLiteral("mnuFileNewGame"))->trigger();
        } else if (step == QLatin1String("no")) {
            dialogs.replies.enqueue(Reply::No);
        } else if (step.startsWith(QLatin1String("rename"))) {
            dialogs.names.enqueue(step.section(u'=', 1).replace(u'~', u' '));
            action(QStringLiteral("mnuPlayerChange") + step.at(6))->trigger();
        } else if (step.startsWith(QLatin1String("score"))) {
            startFrom(form.game(), step.at(5).digitValue(), step.section(u'=', 1));
        } else if (step == QLatin1String("M")) {
            board.missButton()->click();
        } else {
            const DartButton kind = step.at(0) == u'T'   ? DartButton::Triple
                                    : step.at(0) == u'D' ? DartButton::Double
                                                         : DartButton::Single;
            board.dartButton(kind, qint16(step.mid(1).toInt()))->click();
        }
    }

    // What each step said; empty where it said nothing. A step that said
    // two things fails the test here.
    QStringList play(const QString& steps)
    {
        QStringList out;
        for (const QString& s : steps.split(u' ', Qt::SkipEmptyParts)) {
            said.clear();
            step(s);
            if (said.size() > 1)
                qWarning("%s said %lld phrases", qPrintable(s), qlonglong(said.size()));
            out << (said.isEmpty() ? QString() : said.last().at(0).toString());
            if (said.size() > 1)
                out << QStringLiteral("(said twice)");
        }
        return out;
    }
};

QWidget* noteOf(const Form1& form)
{
    return form.findChild<QWidget*>(QStringLiteral("announcement"));
}

} // namespace

class TestAnnouncer : public QObject
{
    Q_OBJECT

private slots:
    // What is said after each step of a game, in the window's own wiring.
    void phrases_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");
        const QString none;
        QTest::newRow("a dart") << "T20" << QStringList{"turn 60"};
        QTest::newRow("a miss") << "M M" << QStringList{"turn 0", "turn 0"};
        QTest::newRow("the turn passes")
            << "T20 T20 S5"
            << QStringList{"turn 60", "turn 120", "turn 125; Player 1 has 176; Player 2 to throw"};
        QTest::newRow("player 2's turn")
            << "M M M T20 T20 T20"
            << QStringList{"turn 0",  "turn 0",   "turn 0; Player 1 has 301; Player 2 to throw",
                           "turn 60", "turn 120", "turn 180; Player 2 has 121; Player 1 to throw"};
        QTest::newRow("a bust") << "score1=10 S5 T2"
                                << QStringList{none, "turn 5",
                                               "Player 1 has 10; Player 2 to throw"};
        QTest::newRow("a bust on the first dart")
            << "score1=10 T20" << QStringList{none, "Player 1 has 10; Player 2 to throw"};
        // Outside the program's own game a bust says why, as its message does.
        QTest::newRow("a bust on a single, double out")
            << "double score1=40 S20 S20"
            << QStringList{none, none, "turn 20; Player 1 needs 20; D10",
                           "Player 1 busts: the last dart must be a double; Player 1 has 40; "
                           "Player 2 to throw; Player 2 needs 501"};
        QTest::newRow("a bust below zero, double out")
            << "double score1=40 T20"
            << QStringList{none, none,
                           "Player 1 busts: too many; Player 1 has 40; Player 2 to throw; "
                           "Player 2 needs 501"};
        QTest::newRow("a win, and another game")
            << "score1=40 D20" << QStringList{none, "new game; Player 1 to throw"};
        QTest::newRow("a win, and no more") << "score1=40 no D20" << QStringList{none, none, none};
        QTest::newRow("names as the labels show them")
            << "rename1=Ann T20 T20 T20"
            << QStringList{none, "turn 60", "turn 120", "turn 180; Ann has 121; Player to throw"};
        QTest::newRow("two players of one name")
            << "rename1=Bob rename2=Bob T20 T20 T20"
            << QStringList{none, none, "turn 60", "turn 120",
                           "turn 180; Bob 1 has 121; Bob 2 to throw"};
        QTest::newRow("a name of blanks")
            << "rename2=~~ M M M"
            << QStringList{none, "turn 0", "turn 0", "turn 0; Player has 301; Player 2 to throw"};
        QTest::newRow("a rename in a turn") << "T20 rename2=Ann" << QStringList{"turn 60", none};
        QTest::newRow("undo") << "T20 T20 undo"
                              << QStringList{"turn 60", "turn 120",
                                             "undone Triple 20; turn 60; Player 1 to throw"};
        QTest::newRow("undo into the turn before")
            << "T20 T20 S5 undo"
            << QStringList{"turn 60", "turn 120", "turn 125; Player 1 has 176; Player 2 to throw",
                           "undone Single 5; turn 120; Player 1 to throw"};
        QTest::newRow("redo") << "T20 undo redo"
                              << QStringList{"turn 60",
                                             "undone Triple 20; turn 0; Player 1 to throw",
                                             "turn 60"};
        QTest::newRow("new game") << "T20 new"
                                  << QStringList{"turn 60", "new game; Player 1 to throw"};
        QTest::newRow("new game, untouched") << "new" << QStringList{none};
        QTest::newRow("undo a new game")
            << "T20 new undo"
            << QStringList{"turn 60", "new game; Player 1 to throw",
                           "undone New Game; turn 60; Player 1 to throw"};
        QTest::newRow("undo a win") << "T20 T20 T20 M M M T20 T20 S1 undo"
                                    << QStringList{"turn 60",
                                                   "turn 120",
                                                   "turn 180; Player 1 has 121; Player 2 to throw",
                                                   "turn 0",
                                                   "turn 0",
                                                   "turn 0; Player 2 has 301; Player 1 to throw",
                                                   "turn 60",
                                                   "turn 120",
                                                   "new game; Player 1 to throw",
                                                   "undone Single 1; turn 120; Player 1 to throw"};
    }
    void phrases()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);
        Table t;
        QCOMPARE(t.play(steps), expected);
    }

    // A Cricket dart is heard as the game words it, the turn passing and a
    // leg won as in X01.
    void cricketPhrases_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");
        const QString none;
        const QString any = QStringLiteral("*"); // not compared
        // Anna closes every number in eight darts while Bob misses.
        const QString closeAll = "T20 T19 T18 M M M T17 T16 T15 M M M D25 S25";
        QTest::newRow("marks, closing and scoring at once")
            << "cricket D20 T20 S5"
            << QStringList{none, "Double 20: 2 marks on 20", "Triple 20: 20 closed, 40 points",
                           "Single 5: no marks; Bob to throw"};
        QTest::newRow("a miss, and the turn passing")
            << "cricket M M M S19"
            << QStringList{none, "Miss: no marks", "Miss: no marks", "Miss: no marks; Bob to throw",
                           "Single 19: 1 mark on 19"};
        QTest::newRow("a dead number") << "cricket T20 M M T20 M M T20"
                                       << QStringList{none,
                                                      "Triple 20: 20 closed",
                                                      "Miss: no marks",
                                                      "Miss: no marks; Bob to throw",
                                                      "Triple 20: 20 closed and dead",
                                                      "Miss: no marks",
                                                      "Miss: no marks; Anna to throw",
                                                      "Triple 20: 20 is dead"};
        QTest::newRow("cut-throat points to the others")
            << "cricket:cricketRule=1,players=3 T20 S20"
            << QStringList{none, "Triple 20: 20 closed", "Single 20: 20 points to Bob and Cleo"};
        QTest::newRow("a leg won mid-turn, the match going on")
            << "cricket:legsToWin=2 " + closeAll + " S20"
            << (QStringList{none} << QStringList(12, any) << "Double Bullseye: 2 marks on Bull"
                                  << "Bullseye: Bull closed; Anna wins the leg; legs 1 to 0; "
                                     "Bob to throw first"
                                  << "Single 20: 1 mark on 20");
        QTest::newRow("a set won")
            << "cricket:setsToWin=2 " + closeAll
            << (QStringList{none} << QStringList(12, any) << "Double Bullseye: 2 marks on Bull"
                                  << "Bullseye: Bull closed; Anna wins the set; sets 1 to 0; "
                                     "Bob to throw first");
        QTest::newRow("the match won, and another game")
            << "cricket " + closeAll
            << (QStringList{none} << QStringList(12, any) << "Double Bullseye: 2 marks on Bull"
                                  << "new game; Anna to throw");
        // The round limit gives the leg to Anna's one mark on Bob's last dart.
        const QString limitWon =
            QStringLiteral("Miss: no marks; Anna wins the leg; legs 1 to 0; Bob to throw first");
        QTest::newRow("a leg won at the round limit")
            << "cricket:roundLimit=10,legsToWin=2 S20" + QString(" M").repeated(59)
            << (QStringList{none, "Single 20: 1 mark on 20"} << QStringList(58, any) << limitWon);
        QTest::newRow("undo and redo")
            << "cricket T20 S19 undo redo"
            << QStringList{none, "Triple 20: 20 closed", "Single 19: 1 mark on 19",
                           "undone Single 19; turn 0; Anna to throw", "Single 19: 1 mark on 19"};
        QTest::newRow("undo into the turn before")
            << "cricket T20 T20 M undo"
            << QStringList{none, "Triple 20: 20 closed", "Triple 20: 60 points",
                           "Miss: no marks; Bob to throw", "undone Miss; turn 60; Anna to throw"};
        QTest::newRow("undo across a leg won")
            << "cricket:legsToWin=2 " + closeAll + " undo"
            << (QStringList{none} << QStringList(13, any)
                                  << "Bullseye: Bull closed; Anna wins the leg; legs 1 to 0; "
                                     "Bob to throw first"
                                  << "undone Bullseye!; turn 0; Anna to throw");
    }
    void cricketPhrases()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);
        Table t;
        const QStringList said = t.play(steps);
        QCOMPARE(said.size(), expected.size());
        for (qsizetype i = 0; i < said.size(); ++i) {
            if (expected.at(i) != QLatin1String("*"))
                QCOMPARE(said.at(i), expected.at(i));
        }
    }

    // The whole board, as F8 reads it.
    void scoreboard_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the start")
            << ""
            << "Player 1 has 301; Player 2 has 301; Player 1 to throw; turn 0; no darts thrown";
        QTest::newRow("one dart")
            << "T20"
            << "Player 1 has 301; Player 2 has 301; Player 1 to throw; turn 60; 1 dart thrown";
        QTest::newRow("two darts")
            << "T20 S5"
            << "Player 1 has 301; Player 2 has 301; Player 1 to throw; turn 65; 2 darts thrown";
        QTest::newRow("the next turn")
            << "T20 T20 T20 S1"
            << "Player 1 has 121; Player 2 has 301; Player 2 to throw; turn 1; 1 dart thrown";
        QTest::newRow("names") << "rename1=Ann rename2=Bob M M M"
                               << "Ann has 301; Bob has 301; Bob to throw; turn 0; no darts thrown";
        // Cricket reads its own board, then the legs and sets and the turn.
        QTest::newRow("cricket at the start")
            << "cricket"
            << "Anna to throw, round 1. Anna: 0 points, open 20, 19, 18, 17, 16, 15, Bull. "
               "Bob: 0 points, open 20, 19, 18, 17, 16, 15, Bull.";
        QTest::newRow("cricket in a turn")
            << "cricket T20 T20 S19"
            << "Bob to throw, round 1. Anna: 60 points, open 19, 18, 17, 16, 15, Bull. "
               "Bob: 0 points, open 20, 19, 18, 17, 16, 15, Bull.";
        QTest::newRow("cricket, two darts thrown")
            << "cricket T20 S19"
            << "Anna to throw, round 1. Anna: 0 points, open 19, 18, 17, 16, 15, Bull. "
               "Bob: 0 points, open 20, 19, 18, 17, 16, 15, Bull. 2 darts thrown this turn.";
        QTest::newRow("cricket, no score, legs and sets")
            << "cricket:cricketRule=2,legsToWin=2,setsToWin=3 rename2=Bo M"
            << "Anna to throw, round 1. Anna: open 20, 19, 18, 17, 16, 15, Bull. "
               "Bo: open 20, 19, 18, 17, 16, 15, Bull. Legs 0 to 0; sets 0 to 0. "
               "1 dart thrown this turn.";
    }
    void scoreboard()
    {
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        Table t;
        t.play(steps);
        t.said.clear();
        // F8 on the focused button: the key is the menu entry's, not a typed dart.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        QCOMPARE(t.said.size(), 1);
        QCOMPARE(t.said.at(0).at(0).toString(), expected);
    }

    void readScoreboardEntry()
    {
        ShownMainWindow f;
        QAction* entry = f.action(QStringLiteral("mnuViewReadScoreboard"));
        QCOMPARE(entry->text(), QStringLiteral("&Read Scoreboard"));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F8));
        QCOMPARE(entry->property(HelpContext::Property).toInt(), HelpContext::Board);
        QVERIFY(f.find<QMenu>(QStringLiteral("mnuView"))->actions().contains(entry));
        QSignalSpy said(&f.form.announcer(), &Announcer::said);
        entry->trigger();
        QCOMPARE(said.size(), 1);
    }

    // A phrase reaches a screen reader as a notification in a status bar
    // showing, once, with the phrase as its name; nothing shows on the screen.
    void heardAsANotification()
    {
        ShownMainWindow f;
        QWidget* note = noteOf(f.form);
        QVERIFY(note);
        QVERIFY(note->isHidden());
        QAccessibleInterface* noteAccess = QAccessible::queryAccessibleInterface(note);
        QCOMPARE(noteAccess->role(), QAccessible::Notification);
        QCOMPARE(noteAccess->parent()->role(), QAccessible::StatusBar);

        const QImage before = f.form.grab().toImage();
        ShowCounter counter;
        note->installEventFilter(&counter);
        f.action(QStringLiteral("mnuViewReadScoreboard"))->trigger();
        f.form.board().missButton()->click();
        QCOMPARE(counter.shown, 2);
        QCOMPARE(noteAccess->text(QAccessible::Name), QStringLiteral("turn 0"));
        // Neither the bar nor the note takes any room or ink.
        QCOMPARE(note->size(), QSize(0, 0));
        QCOMPARE(note->parentWidget()->size(), QSize(0, 0));
        f.form.board().setTempScoreText(QStringLiteral("0"));
        QCOMPARE(f.form.grab().toImage(), before);
    }

    // A phrase that comes while the window is not active waits for it, and is
    // said once it is back; so does one behind a message box.
    void waitsForTheWindow()
    {
        Table t;
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        t.step(QStringLiteral("T20"));
        t.step(QStringLiteral("T20"));
        QCOMPARE(t.said.size(), 0);
        t.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t.form));
        // Only the latest phrase: the one before it is out of date.
        QTRY_COMPARE(t.said.size(), 1);
        QCOMPARE(t.said.at(0).at(0).toString(), QStringLiteral("turn 120"));

        t.said.clear();
        QDialog box(&t.form);
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        t.step(QStringLiteral("S5"));
        QCOMPARE(t.said.size(), 0);
        box.accept();
        t.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t.form));
        QTRY_COMPARE(t.said.size(), 1);
        QCOMPARE(t.said.at(0).at(0).toString(),
                 QStringLiteral("turn 125; Player 1 has 176; Player 2 to throw"));
        // Whatever the window's coming back sent on its way to the announcer
        // arrives before this.
        bool delivered = false;
        QMetaObject::invokeMethod(
            &t.form.announcer(), [&delivered] { delivered = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(delivered);
        QCOMPARE(t.said.size(), 1);
    }
};

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
