// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// View -> Checkout Hints: the line under the board that says what the
// player to throw needs and how to finish it, its default for each finish
// rule, the choice remembered, the window it grows, its ink on the pixels,
// and the hint in what a screen reader hears.

#include "Announcer.h"
#include "BoardLabel.h"
#include "FindControl.h"
#include "Form1.h"
#include "Ink.h"
#include "RecordingHelpAbout.h"
#include "ScoreboardWidget.h"
#include "ScriptedProgram.h"
#include "Twips.h"

#include <QAccessible>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QSize kOneLegBoard(twips(6705), twips(4710));
// How far the hint line grows the board, in pixels.
constexpr int kHintStep = twips(480);

MatchSettings finishingOn(FinishRule rule, qint16 legsToWin = 1)
{
    MatchSettings s;
    s.finishRule = rule;
    s.legsToWin = legsToWin;
    return s;
}

// The main window, shown and active, on a store of options of its own (or
// none), started afresh on the same store by run().
struct Window : ScriptedProgram
{
    RecordingHelpAbout help;
    QTemporaryDir dir;
    bool withStore = true;
    std::unique_ptr<QSettings> options;
    std::unique_ptr<Form1> form;

    explicit Window(bool store = true) : withStore(store) { run(); }

    void run()
    {
        form.reset();
        options.reset();
        if (withStore)
            options = std::make_unique<QSettings>(dir.filePath(QStringLiteral("tolvar.conf")),
                                                  QSettings::IniFormat);
        form = std::make_unique<Form1>(info, dialogs, help, nullptr, options.get());
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window did not become active");
    }

    // A match to these rules between Anna and Bob.
    void play(const MatchSettings& settings)
    {
        QVERIFY(form->game().newMatch(settings));
        Match match = form->game().match();
        match.player(1).name = QStringLiteral("Anna");
        match.player(2).name = QStringLiteral("Bob");
        form->game().restore(match);
    }

    // One step: a dart (T20, S5, D25, M), undo, redo, or NAME=N (that
    // player throws next from N, with no darts thrown in the turn).
    void step(const QString& step)
    {
        ScoreboardWidget& board = form->board();
        if (step == QLatin1String("undo")) {
            findControl<QAction>(*form, QStringLiteral("mnuEditUndo"))->trigger();
        } else if (step == QLatin1String("redo")) {
            findControl<QAction>(*form, QStringLiteral("mnuEditRedo"))->trigger();
        } else if (step.contains(u'=')) {
            Match match = form->game().match();
            match.CurrentPlayer = step.startsWith(QLatin1String("Anna")) ? 1 : 2;
            match.player(match.CurrentPlayer).remaining = qint16(step.section(u'=', 1).toInt());
            match.player(match.CurrentPlayer).turns = 1;
            form->game().restore(match);
        } else if (step == QLatin1String("M")) {
            board.missButton()->click();
        } else {
            const DartButton kind = step.at(0) == u'T'   ? DartButton::Triple
                                    : step.at(0) == u'D' ? DartButton::Double
                                                         : DartButton::Single;
            board.dartButton(kind, qint16(step.mid(1).toInt()))->click();
        }
    }
    void steps(const QString& steps)
    {
        for (const QString& s : steps.split(u' ', Qt::SkipEmptyParts))
            step(s);
    }

    BoardLabel* hints() const
    {
        return findControl<BoardLabel>(*form, QStringLiteral("lblCheckoutHint"));
    }
    QAction* entry() const
    {
        return findControl<QAction>(*form, QStringLiteral("mnuViewCheckoutHints"));
    }
};

using namespace Ink;

} // namespace

class TestHints : public QObject
{
    Q_OBJECT

private slots:
    void init() { QAccessible::setActive(true); }
    void cleanup() { QAccessible::setActive(false); }

    // The entry: its text, its key, a check mark, in the View menu.
    void menuEntry()
    {
        Window w;
        QAction* entry = w.entry();
        QCOMPARE(entry->text(), QStringLiteral("&Checkout Hints"));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F7));
        QVERIFY(entry->isCheckable());
        QVERIFY(findControl<QMenu>(*w.form, QStringLiteral("mnuView"))->actions().contains(entry));
    }

    // The program as it always was plays 301 straight out without hints, in
    // the window of its usual size; double and master out show them, and
    // the window grows by their line alone.
    void defaultByFinishRule_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("on");
        QTest::newRow("straight out") << int(FinishRule::Straight) << false;
        QTest::newRow("double out") << int(FinishRule::Double) << true;
        QTest::newRow("master out") << int(FinishRule::Master) << true;
    }
    void defaultByFinishRule()
    {
        QFETCH(int, rule);
        QFETCH(bool, on);
        Window w;
        const QSize plain = w.form->size();
        QVERIFY(!w.entry()->isChecked());
        QVERIFY(!w.hints()->isVisible());
        QCOMPARE(w.form->board().size(), kOneLegBoard);

        w.play(finishingOn(FinishRule(rule)));
        QCOMPARE(w.entry()->isChecked(), on);
        QCOMPARE(w.hints()->isVisible(), on);
        QTRY_COMPARE(w.form->size(), plain + QSize(0, on ? kHintStep : 0));
        QCOMPARE(w.form->minimumSize(), w.form->maximumSize());

        // Back to the usual game, the usual window.
        w.play(MatchSettings());
        QVERIFY(!w.entry()->isChecked());
        QTRY_COMPARE(w.form->size(), plain);
        QCOMPARE(w.form->board().size(), kOneLegBoard);
    }

    // The line after each step of a game, double out unless told.
    void lineFollowsTheGame_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("legsToWin");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("line");
        const int dbl = int(FinishRule::Double);
        QTest::newRow("start") << dbl << 1 << ""
                               << "Anna needs 301";
        QTest::newRow("one dart finishes") << dbl << 1 << "Anna=40"
                                           << "Anna needs 40: D20";
        QTest::newRow("after a dart") << dbl << 1 << "Anna=60 S20"
                                      << "Anna needs 40: D20";
        QTest::newRow("one dart left") << dbl << 1 << "Anna=92 T20 M"
                                       << "Anna needs 32: D16";
        QTest::newRow("odd, one dart left") << dbl << 1 << "Anna=93 T20 M"
                                            << "Anna needs 33: no finish with 1 dart";
        QTest::newRow("none with two darts") << dbl << 1 << "Anna=219 T20"
                                             << "Anna needs 159: no finish with 2 darts";
        QTest::newRow("none with three darts") << dbl << 1 << "Anna=169"
                                               << "Anna needs 169: no finish with 3 darts";
        // Above what any turn finishes, that no darts finish it is no news.
        QTest::newRow("170 finishes") << dbl << 1 << "Anna=170"
                                      << "Anna needs 170: T20 T20 Bull";
        QTest::newRow("above 170, double out") << dbl << 1 << "Anna=171"
                                               << "Anna needs 171";
        QTest::newRow("above 170, two darts left") << dbl << 1 << "Anna=231 T20"
                                                   << "Anna needs 171";
        const int master = int(FinishRule::Master);
        QTest::newRow("180, master out") << master << 1 << "Anna=180"
                                         << "Anna needs 180: T20 T20 T20";
        QTest::newRow("above 180, master out") << master << 1 << "Anna=181"
                                               << "Anna needs 181";
        QTest::newRow("178, master out, two darts left")
            << master << 1 << "Anna=179 S1"
            << "Anna needs 178: no finish with 2 darts";
        QTest::newRow("the turn passes") << dbl << 1 << "Anna=100 M M M Bob=40"
                                         << "Bob needs 40: D20";
        QTest::newRow("the next thrower") << dbl << 1 << "M M M"
                                          << "Bob needs 301";
        QTest::newRow("a bust") << dbl << 1 << "Anna=40 T20"
                                << "Bob needs 301";
        QTest::newRow("undo") << dbl << 1 << "Anna=40 S8 undo"
                              << "Anna needs 40: D20";
        QTest::newRow("redo") << dbl << 1 << "Anna=40 S8 undo redo"
                              << "Anna needs 32: D16";
        QTest::newRow("undo a bust") << dbl << 1 << "Anna=40 T20 undo"
                                     << "Anna needs 40: D20";
        QTest::newRow("a leg won") << dbl << 2 << "Anna=40 D20"
                                   << "Bob needs 301";
        QTest::newRow("a leg won, undone") << dbl << 2 << "Anna=40 S8 D16 undo"
                                           << "Anna needs 32: D16";
        QTest::newRow("master out on a treble") << int(FinishRule::Master) << 1 << "Anna=5 S1 S1"
                                                << "Anna needs 3: T1";
        QTest::newRow("double out, not on a treble") << dbl << 1 << "Anna=5 S1 S1"
                                                     << "Anna needs 3: no finish with 1 dart";
    }
    void lineFollowsTheGame()
    {
        QFETCH(int, rule);
        QFETCH(int, legsToWin);
        QFETCH(QString, steps);
        QFETCH(QString, line);
        Window w;
        w.play(finishingOn(FinishRule(rule), qint16(legsToWin)));
        w.steps(steps);
        QCOMPARE(w.hints()->text(), line);
        QCOMPARE(w.hints()->shownText(), line);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w.hints());
        QCOMPARE(reader->role(), QAccessible::StaticText);
        QCOMPARE(reader->text(QAccessible::Name), line);
    }

    // Straight out shows any finish once the player turns hints on, and the
    // choice outlasts the match it was made in.
    void choiceBeatsTheDefault()
    {
        Window w;
        const QSize plain = w.form->size();
        QTest::keyClick(w.form.get(), Qt::Key_F7);
        QVERIFY(w.entry()->isChecked());
        w.step(QStringLiteral("Anna=57"));
        QCOMPARE(w.hints()->text(), QStringLiteral("Player 1 needs 57: T19"));
        QTRY_COMPARE(w.form->size(), plain + QSize(0, kHintStep));

        QTest::keyClick(w.form.get(), Qt::Key_F7);
        QVERIFY(!w.entry()->isChecked());
        QTRY_COMPARE(w.form->size(), plain);
        w.play(finishingOn(FinishRule::Double));
        QVERIFY(!w.entry()->isChecked());
        QVERIFY(!w.hints()->isVisible());
    }

    // The choice is kept in the store and read at the next start; without a
    // store, nothing is kept.
    void choiceRemembered_data()
    {
        QTest::addColumn<bool>("store");
        QTest::addColumn<bool>("onAfterRestart");
        QTest::newRow("with a store") << true << true;
        QTest::newRow("without") << false << false;
    }
    void choiceRemembered()
    {
        QFETCH(bool, store);
        QFETCH(bool, onAfterRestart);
        Window w(store);
        w.entry()->trigger();
        QVERIFY(w.entry()->isChecked());
        if (store)
            QCOMPARE(w.options->value(QStringLiteral("view/checkoutHints")), QVariant(true));
        w.run();
        QCOMPARE(w.entry()->isChecked(), onAfterRestart);
        QCOMPARE(w.hints()->isVisible(), onAfterRestart);
        if (!store)
            return;
        // Turned off, it stays off even for double out.
        w.entry()->trigger();
        w.run();
        w.play(finishingOn(FinishRule::Double));
        QVERIFY(!w.entry()->isChecked());
        QVERIFY(!w.hints()->isVisible());
    }

    // The line is drawn whole inside its label, below everything else and
    // over nothing, with or without the row of legs; the board above it is
    // exactly the board without hints.
    void lineDrawnWhole_data()
    {
        QTest::addColumn<int>("legsToWin");
        QTest::addColumn<QString>("steps");
        QTest::newRow("one leg") << 1 << "Anna=169";
        QTest::newRow("a finish") << 1 << "Anna=40";
        QTest::newRow("with the row of legs") << 3 << "Anna=219 T20";
    }
    void lineDrawnWhole()
    {
        QFETCH(int, legsToWin);
        QFETCH(QString, steps);
        Window w;
        w.play(finishingOn(FinishRule::Double, qint16(legsToWin)));
        w.steps(steps);
        ScoreboardWidget& board = w.form->board();
        BoardLabel* label = w.hints();
        QVERIFY(board.isCheckoutHintShown());
        // The whole text, not cut short with "…".
        const QString text = label->text();
        QCOMPARE(label->shownText(), text);
        const QImage shown = render(&board);
        const qreal ratio = shown.devicePixelRatio();
        label->hide();
        const QImage blank = render(&board);
        label->show();
        w.entry()->trigger();
        QVERIFY(!board.isCheckoutHintShown());
        const QImage without = render(&board);

        const int step = qRound(kHintStep * ratio);
        QCOMPARE(shown.size(), without.size() + QSize(0, step));
        QCOMPARE(blank.copy(0, 0, blank.width(), without.height()), without);
        const QRgb paper = background(&board);
        QCOMPARE(inkCount(blank, paper, QRect(0, without.height(), blank.width(), step)), 0);

        const QRect place = pixelRect(label, ratio);
        QVERIFY(place.top() >= without.height());
        QVERIFY(place.bottom() < shown.height());
        const QRect inside = place.adjusted(2 * ratio, 2 * ratio, -2 * ratio, -2 * ratio);
        QCOMPARE(inkCount(shown, paper, inside), inkAlone(label, text, ratio));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != blank.pixel(x, y) && !inside.contains(QPoint(x, y)))
                    QFAIL(qPrintable(
                        QStringLiteral("hint's ink outside its place at %1, %2").arg(x).arg(y)));
    }

    // Each dart's phrase ends with the hint while hints are on, and F8
    // reads it after the board; with hints off the phrases are as ever.
    void heard_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("read");
        QTest::newRow("a dart") << true << "Anna=100 T20"
                                << "turn 60; Anna needs 40; D20"
                                << "Bob has 301; Anna to throw; turn 60; 1 dart thrown; "
                                   "Anna needs 40; D20";
        QTest::newRow("the turn passes") << true << "Anna=100 M M M"
                                         << "turn 0; Anna has 100; Bob to throw; Bob needs 301"
                                         << "Bob has 301; Bob to throw; turn 0; no darts thrown; "
                                            "Bob needs 301";
        QTest::newRow("a bust") << true << "Anna=40 T20"
                                << "Anna busts: too many; Anna has 40; Bob to throw; Bob needs "
                                   "301"
                                << "Bob has 301; Bob to throw; turn 0; no darts thrown; "
                                   "Bob needs 301";
        QTest::newRow("off") << false << "Anna=100 T20"
                             << "turn 60"
                             << "Bob has 301; Anna to throw; turn 60; 1 dart thrown";
    }
    void heard()
    {
        QFETCH(bool, on);
        QFETCH(QString, steps);
        QFETCH(QString, phrase);
        QFETCH(QString, read);
        Window w;
        w.play(finishingOn(FinishRule::Double));
        if (!on)
            w.entry()->trigger();
        QSignalSpy said(&w.form->announcer(), &Announcer::said);
        w.steps(steps);
        QVERIFY(!said.isEmpty());
        QCOMPARE(said.last().at(0).toString(), phrase);

        said.clear();
        QTest::keyClick(w.form.get(), Qt::Key_F8);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.last().at(0).toString().endsWith(read),
                 qPrintable(said.last().at(0).toString()));
    }
};

QTEST_MAIN(TestHints)
#include "tst_hints.moc"
