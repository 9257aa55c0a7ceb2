// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The options of a match: how they are saved and read back, the New Match
// dialog, and the main window starting a match from it and remembering it
// for the next run.

#include "CricketVariant.h"
#include "FindControl.h"
#include "PlayerOptions.h"
#include "Form1.h"
#include "GameTexts.h"
#include "HelpContext.h"
#include "MatchOptions.h"
#include "NewMatchDialog.h"
#include "NextModal.h"
#include "QtNewMatchPrompt.h"
#include "RecordingHelpAbout.h"
#include "ScriptedNewMatchPrompt.h"
#include "ScriptedProgram.h"
#include "VariantRegistry.h"
#include "VariantStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

namespace {

using namespace GameText;

// Each field differs from its default (301, straight in and out, one leg, one set, player 1), so a
// setting lost on the way through the store, the dialog or the window shows up in a comparison.
// Legs and sets also differ from each other, so swapping the two would be noticed.
MatchSettings leagueMatch()
{
    MatchSettings s;
    s.startScore = 501;
    s.startRule = StartRule::Double;
    s.finishRule = FinishRule::Double;
    s.legsToWin = 3;
    s.setsToWin = 2;
    s.firstThrower = 2;
    return s;
}

// A store of options in a folder of its own, never the user's.
struct Store
{
    // The folder and the file in it are deleted with this object, so it has to outlive the
    // QSettings opened on it.
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("tolvar.conf")); }
    // The caller owns the result. In *store.open() it lives to the end of the statement, and
    // destroying it there writes any pending change to the file.
    std::unique_ptr<QSettings> open() const
    {
        return std::make_unique<QSettings>(path(), QSettings::IniFormat);
    }
};

// The main window with a scripted New Match dialog and a store of options;
// each run() is the program started afresh on the same store.
struct Program : ScriptedProgram
{
    RecordingHelpAbout help;
    ScriptedNewMatchPrompt prompt;
    Store store;
    // The form gets this as a bare pointer, so it may only be replaced once the old form is gone.
    std::unique_ptr<QSettings> options;
    std::unique_ptr<Form1> form;

    Program() { run(); }

    // The old window goes first because the next line destroys the options it points to. The
    // scripted dialogs and the prompt are kept, along with their recorded calls and queued
    // answers, so a test that checks what a second run asks must clear the calls beforehand.
    void run()
    {
        form.reset();
        options = store.open();
        form = std::make_unique<Form1>(info, dialogs, help, &prompt, options.get());
    }

    // The label is looked up afresh on each call, so the answer comes from the current form even
    // after run() has replaced it.
    QString shown(const QString& label) const { return findControl<QLabel>(*form, label)->text(); }
    QAction* action(const QString& name) const { return findControl<QAction>(*form, name); }
    // A left press and release are sent straight to the button, which works although most tests
    // never show the window.
    void click(const QString& button) const
    {
        QTest::mouseClick(findControl<QPushButton>(*form, button), Qt::LeftButton);
    }
    // Reads through a second QSettings on the same path, so the result is what was stored and not
    // what the form's game holds in memory.
    MatchSettings saved() const { return readMatchSettings(*store.open()); }
};

QStringList comboItems(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Gives the first label whose buddy is the control, or null when none has it. The buddy link is
// also what makes a label's access key move the focus. Callers that use the result unchecked rely
// on controls() having shown that every option has such a label.
QLabel* labelOf(const QWidget& dialog, const QWidget* control)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

// A Cricket match as a league plays it: cut-throat, 10 up, a limit of 20
// rounds, three legs a set, two sets, three players and the second first.
VariantValues cricketLeague()
{
    return {{QStringLiteral("cricketRule"), 1}, {QStringLiteral("cricketNumbers"), 1},
            {QStringLiteral("roundLimit"), 20}, {QStringLiteral("legsToWin"), 3},
            {QStringLiteral("setsToWin"), 2},   {QStringLiteral("players"), 3},
            {QStringLiteral("firstThrower"), 2}};
}

// Each option's control of a game, X01's by matchOptions().
QList<QWidget*> controlsOf(const NewMatchDialog& dialog, const GameVariant& game)
{
    QList<QWidget*> out;
    if (&game == &x01Variant()) {
        for (const MatchOption& option : matchOptions())
            out << dialog.control(option.key);
    } else {
        for (const VariantOption& option : game.options())
            out << dialog.control(game, option.key);
    }
    return out;
}

NewMatchOffer cricketOffer(const VariantValues& values, const QStringList& names)
{
    NewMatchOffer offer;
    offer.names = names;
    offer.variant = &cricketVariant();
    offer.values.insert(QStringLiteral("cricket"), values);
    return offer;
}

} // namespace

class TestNewMatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Anything that reaches for the default settings finds a test folder.
        QStandardPaths::setTestModeEnabled(true);
    }

    // A saved value is taken when it is a whole number in its option's
    // range; anything else leaves the default.
    void savedValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("start score") << "startScore" << QVariant("501") << 501;
        QTest::newRow("lowest start score") << "startScore" << QVariant(2) << 2;
        QTest::newRow("highest start score") << "startScore" << QVariant(9999) << 9999;
        QTest::newRow("start score too low") << "startScore" << QVariant(1) << 301;
        QTest::newRow("start score too high") << "startScore" << QVariant(10000) << 301;
        QTest::newRow("start score beyond 16 bits") << "startScore" << QVariant(65837) << 301;
        QTest::newRow("start score not a number") << "startScore" << QVariant("lots") << 301;
        QTest::newRow("start score a fraction") << "startScore" << QVariant("501.5") << 301;
        QTest::newRow("double in") << "startRule" << QVariant(1) << 1;
        QTest::newRow("master in") << "startRule" << QVariant(2) << 2;
        QTest::newRow("no such start rule") << "startRule" << QVariant(3) << 0;
        QTest::newRow("negative start rule") << "startRule" << QVariant(-1) << 0;
        QTest::newRow("master out") << "finishRule" << QVariant(2) << 2;
        QTest::newRow("no such finish rule") << "finishRule" << QVariant(7) << 0;
        QTest::newRow("most legs") << "legsToWin" << QVariant(21) << 21;
        QTest::newRow("too many legs") << "legsToWin" << QVariant(22) << 1;
        QTest::newRow("most sets") << "setsToWin" << QVariant(13) << 13;
        QTest::newRow("no sets") << "setsToWin" << QVariant(0) << 1;
        QTest::newRow("player 2 first") << "firstThrower" << QVariant(2) << 2;
        QTest::newRow("no player 3") << "firstThrower" << QVariant(3) << 1;
        QTest::newRow("bull-off") << "firstThrower" << QVariant(9) << 9;
        QTest::newRow("random") << "firstThrower" << QVariant(10) << 10;
        QTest::newRow("past random") << "firstThrower" << QVariant(11) << 1;
    }
    void savedValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        Store store;
        store.open()->setValue(QStringLiteral("match/") + key, stored);

        MatchSettings expected;
        for (const MatchOption& option : matchOptions())
            if (key == QLatin1String(option.key))
                option.write(expected, qint16(read));
        QCOMPARE(readMatchSettings(*store.open()), expected);
    }

    void savedMatchReadsBack()
    {
        Store store;
        QCOMPARE(readMatchSettings(*store.open()), MatchSettings());
        writeMatchSettings(*store.open(), leagueMatch());
        QCOMPARE(readMatchSettings(*store.open()), leagueMatch());
        // Writing the defaults over a saved match must replace it. If values equal to the default
        // were skipped, the 501 from before would still be read back here.
        writeMatchSettings(*store.open(), MatchSettings());
        QCOMPARE(readMatchSettings(*store.open()), MatchSettings());
    }

    // The names New Match offers each place: the board's own, else the last
    // match's, and as many places as either has.
    void offeredNamesByPlace_data()
    {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("nothing saved")
            << QStringList{"Player", "Player"} << QStringList{} << QStringList{"Player", "Player"};
        QTest::newRow("the last match's")
            << QStringList{"Player", "Player"} << QStringList{"Anna", "Bob", "Cleo"}
            << QStringList{"Anna", "Bob", "Cleo"};
        QTest::newRow("a name of the board's own first")
            << QStringList{"Dora", "Player"} << QStringList{"Anna", "Bob"}
            << QStringList{"Dora", "Bob"};
        QTest::newRow("more on the board than saved")
            << QStringList{"Player", "Player", "Player"} << QStringList{"Anna"}
            << QStringList{"Anna", "Player", "Player"};
        QTest::newRow("an empty one saved")
            << QStringList{"Player", "Player"} << QStringList{"", "Bob"}
            << QStringList{"Player", "Bob"};
    }
    void offeredNamesByPlace()
    {
        QFETCH(QStringList, board);
        QFETCH(QStringList, saved);
        QFETCH(QStringList, offered);
        QCOMPARE(offeredNames(board, saved), offered);
    }

    // A club sets up its six names once: the next run's board starts as it
    // always has, and New Match offers them again; a rename on the board
    // is offered over them.
    void lastMatchNamesOffered()
    {
        Program p;
        MatchSettings six;
        six.players = 6;
        const QStringList club{"Anna", "Bob", "Cleo", "Dirk", "Eva", "Finn"};
        p.prompt.answers.enqueue(NewMatchChoice(six, club));
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        QCOMPARE(readMatchNames(*p.store.open()), club);

        p.run();
        QCOMPARE(p.shown(QStringLiteral("lblPlayer_1")), QStringLiteral("Player"));
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        QCOMPARE(p.prompt.calls.last().names, club);

        p.dialogs.names.enqueue(QStringLiteral("Gerd"));
        p.action(QStringLiteral("mnuPlayerChange2"))->trigger();
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        QStringList renamed = club;
        renamed[1] = QStringLiteral("Gerd");
        QCOMPARE(p.prompt.calls.last().names, renamed);
    }

    // Each option's control: its kind, name, label, range and default.
    void controls_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("items"); // none for a spin box
        QTest::newRow("start score") << "startScore"
                                     << "Start score"
                                     << "&Start score:" << 2 << 9999 << "301" << QStringList();
        QTest::newRow("start rule") << "startRule"
                                    << "Start rule"
                                    << "Start r&ule:" << 0 << 2 << "Straight in"
                                    << QStringList{"Straight in", "Double in", "Master in"};
        QTest::newRow("finish rule") << "finishRule"
                                     << "Finish rule"
                                     << "&Finish rule:" << 0 << 2 << "Straight out"
                                     << QStringList{"Straight out", "Double out", "Master out"};
        QTest::newRow("legs") << "legsToWin"
                              << "Legs to win"
                              << "&Legs to win:" << 1 << 21 << "1" << QStringList();
        QTest::newRow("sets") << "setsToWin"
                              << "Sets to win"
                              << "S&ets to win:" << 1 << 13 << "1" << QStringList();
        QTest::newRow("first to throw")
            << "firstThrower"
            << "First to throw"
            << "First to &throw:" << 0 << 3 << "Player 1"
            << QStringList{"Player 1", "Player 2", "Bull-off", "Random"};
    }
    void controls()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, shown);
        QFETCH(QStringList, items);
        NewMatchDialog dialog(MatchSettings(), {"Player", "Player"});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Match"));
        QWidget* control = dialog.control(qPrintable(key));
        QVERIFY(control);
        QCOMPARE(control->accessibleName(), name);
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
        const QLabel* caption = labelOf(dialog, control);
        QVERIFY2(caption, "no label names the control");
        QCOMPARE(caption->text(), label);
        if (items.isEmpty()) {
            const auto* spin = qobject_cast<QSpinBox*>(control);
            QVERIFY(spin);
            QCOMPARE(spin->minimum(), minimum);
            QCOMPARE(spin->maximum(), maximum);
            QCOMPARE(spin->text(), shown);
        } else {
            const auto* combo = qobject_cast<QComboBox*>(control);
            QVERIFY(combo);
            QCOMPARE(comboItems(combo), items);
            QCOMPARE(combo->count() - 1, maximum - minimum);
            QCOMPARE(combo->currentText(), shown);
        }
    }

    // Alt and a label's letter go to its control; no two share a letter.
    void accessKeys()
    {
        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        dialog.show();
        // Keyboard focus and shortcuts work only in the active window, so the keys must wait for
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QList<QKeySequence> used;
        for (const MatchOption& option : matchOptions()) {
            QWidget* control = dialog.control(option.key);
            // The letter after the ampersand makes the key: "Start r&ule:" gives Alt+U. The six
            // labels use S, U, F, L, E and T. A label without an ampersand gives an empty
            // sequence, which fails the next check.
            const QKeySequence key = QKeySequence::mnemonic(labelOf(dialog, control)->text());
            QVERIFY2(!key.isEmpty() && !used.contains(key), option.key);
            used << key;
            // Focus is first put on some other control, otherwise the check below could pass
            // without the key doing anything. Sets to win is the usual starting place, and when it
            // is the one under test, the start score takes over.
            dialog.control("setsToWin")->setFocus();
            if (control == dialog.control("setsToWin"))
                dialog.control("startScore")->setFocus();
            QTest::keySequence(&dialog, key);
            QTRY_COMPARE(QApplication::focusWidget(), control);
        }
    }

    // Tab goes round every control, the quick choices, OK and Cancel.
    void tabReachesEverything()
    {
        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Collects what must be reachable from the same lists the dialog offers, so a new option
        // or quick score is covered without changing this test.
        QSet<QWidget*> wanted;
        for (const MatchOption& option : matchOptions())
            wanted << dialog.control(option.key);
        for (qint16 score : NewMatchDialog::commonStartScores())
            wanted << findControl<QPushButton>(dialog, QStringLiteral("startScore_%1").arg(score));
        for (QAbstractButton* button :
             findControl<QDialogButtonBox>(dialog, QStringLiteral("buttons"))->buttons())
            wanted << button;
        QSet<QWidget*> reached;
        // The tab chain is a ring, so it does not matter where the focus starts. It may also stop
        // at widgets not in the wanted set, and twice the wanted number of steps leaves room for
        // those.
        for (int i = 0; i < 2 * wanted.size(); ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Only the wanted widgets are compared; other stops on the way round are ignored.
        QCOMPARE(reached & wanted, wanted);
    }

    // All the buttons are pressed in turn on one dialog, so each has to replace the score set by
    // the one before. The visible text is only the number, while the accessible name says what the
    // number is for.
    void quickChoices()
    {
        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        for (qint16 score : NewMatchDialog::commonStartScores()) {
            auto* quick =
                findControl<QPushButton>(dialog, QStringLiteral("startScore_%1").arg(score));
            QCOMPARE(quick->text(), QString::number(score));
            QCOMPARE(quick->accessibleName(), QStringLiteral("Start score %1").arg(score));
            // Enter in the dialog stays OK.
            QVERIFY(!quick->autoDefault());
            quick->click();
            QCOMPARE(dialog.settings().startScore, score);
        }
    }

    // The players go by their names, or by their places while they share
    // one, and the players may choose in other ways after them.
    void playersByName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("as started")
            << QStringList{"Player", "Player"} << QStringList{"Player 1", "Player 2"};
        QTest::newRow("renamed") << QStringList{"Anna", "Bob"} << QStringList{"Anna", "Bob"};
        QTest::newRow("one renamed")
            << QStringList{"Anna", "Player"} << QStringList{"Anna", "Player"};
        QTest::newRow("same name")
            << QStringList{"Bob", "Bob"} << QStringList{"Player 1", "Player 2"};
    }
    void playersByName()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, offered);
        NewMatchDialog dialog(MatchSettings(), names);
        const QStringList others{"Bull-off", "Random"};
        QCOMPARE(comboItems(qobject_cast<QComboBox*>(dialog.control("firstThrower"))),
                 offered + others);
    }

    // The controls open on the current match and give back what they show.
    void settingsOfTheControls()
    {
        // The first half goes from settings to controls, the second from controls to settings, so
        // a mistake made the same way in both directions cannot cancel itself out.
        NewMatchDialog league(leagueMatch(), {"Anna", "Bob"});
        QCOMPARE(league.settings(), leagueMatch());
        QCOMPARE(qobject_cast<QComboBox*>(league.control("firstThrower"))->currentText(),
                 QStringLiteral("Bob"));

        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        qobject_cast<QSpinBox*>(dialog.control("startScore"))->setValue(501);
        qobject_cast<QComboBox*>(dialog.control("startRule"))->setCurrentIndex(1);
        qobject_cast<QComboBox*>(dialog.control("finishRule"))->setCurrentIndex(1);
        qobject_cast<QSpinBox*>(dialog.control("legsToWin"))->setValue(3);
        qobject_cast<QSpinBox*>(dialog.control("setsToWin"))->setValue(2);
        // The second entry, at index 1, stands for first thrower 2.
        qobject_cast<QComboBox*>(dialog.control("firstThrower"))->setCurrentIndex(1);
        QCOMPARE(dialog.settings(), leagueMatch());
    }

    // A start no darts can finish under the rules is said so, and OK waits.
    void unfinishableStart()
    {
        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("unfinishable"));
        QVERIFY(ok->isEnabled());
        // The dialog is never shown in this test, so isVisible() would be false whatever happened.
        // isHidden() tells whether the note itself has been hidden.
        QVERIFY(note->isHidden());
        qobject_cast<QSpinBox*>(dialog.control("startScore"))->setValue(3);
        qobject_cast<QComboBox*>(dialog.control("startRule"))->setCurrentIndex(1);
        QVERIFY(ok->isEnabled()); // double in, straight out: D1 then S1
        // With a double needed at both ends, 3 cannot be done: D1 scores 2 and leaves 1, which no
        // double can finish.
        qobject_cast<QComboBox*>(dialog.control("finishRule"))->setCurrentIndex(1);
        QVERIFY(!ok->isEnabled());
        QVERIFY(!note->isHidden());
        // D1 and D1 make 4, so the same rules allow a finish again, and changing the score alone
        // must bring OK back and take the note away.
        qobject_cast<QSpinBox*>(dialog.control("startScore"))->setValue(4);
        QVERIFY(ok->isEnabled());
        QVERIFY(note->isHidden());
    }

    // The real dialog: OK gives the options shown, Cancel and Escape nothing.
    void okAndCancel_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
    }
    void okAndCancel()
    {
        QFETCH(QString, close);
        QtNewMatchPrompt prompt;
        // askNewMatch() does not return until its dialog closes, so the steps to take inside it
        // are set up beforehand. A failed check in here leaves only this function, not the test.
        NextModal modal([&](QWidget* shown) {
            auto* dialog = qobject_cast<NewMatchDialog*>(shown);
            QVERIFY(dialog);
            QVERIFY(dialog->isModal());
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New Match"));
            QCOMPARE(QApplication::focusWidget(), dialog->control("startScore"));
            // Changes the score away from the 301 passed in, so OK has something to give back and
            // Cancel something to throw away.
            findControl<QPushButton>(*dialog, QStringLiteral("startScore_501"))->click();
            auto* buttons = findControl<QDialogButtonBox>(*dialog, QStringLiteral("buttons"));
            if (close == u"ok")
                buttons->button(QDialogButtonBox::Ok)->click();
            else if (close == u"cancel")
                buttons->button(QDialogButtonBox::Cancel)->click();
            else
                QTest::keyClick(QApplication::focusWidget(),
                                close == u"enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        const std::optional<NewMatchChoice> chosen =
            prompt.askNewMatch(nullptr, MatchSettings(), {"Player", "Player"});
        // Without this, the rows for Cancel and Escape could pass with no dialog ever having been
        // answered.
        QVERIFY(modal.answered());
        if (close == u"ok" || close == u"enter") {
            QVERIFY(chosen);
            // Only the start score was touched, so the other options must come back as they were
            // passed in.
            MatchSettings expected;
            expected.startScore = 501;
            QCOMPARE(chosen->settings, expected);
            QCOMPARE(chosen->names, QStringList({"Player", "Player"}));
        } else {
            QVERIFY(!chosen);
        }
    }

    // The first to throw left to a bull-off: the players say who won it
    // after OK, by name or by place, and Cancel there goes back to the
    // options as they were chosen; a draw picks one of the players. The
    // same in another game than X01.
    void firstThrowChosenAfterwards_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer"); // in the bull-off's question
        QTest::addColumn<int>("first");      // 0: any player
        for (const QString& game : {QStringLiteral("x01"), QStringLiteral("cricket")}) {
            const QByteArray in = (u' ' + game).toUtf8();
            QTest::newRow("bull-off, by a click" + in) << game << "Bull-off"
                                                       << "click 3" << 3;
            QTest::newRow("bull-off, by its place's key" + in) << game << "Bull-off"
                                                               << "key 2" << 2;
            QTest::newRow("bull-off cancelled" + in) << game << "Bull-off"
                                                     << "cancel" << -1;
            QTest::newRow("random" + in) << game << "Random"
                                         << "" << 0;
        }
    }
    void firstThrowChosenAfterwards()
    {
        QFETCH(QString, game);
        QFETCH(QString, way);
        QFETCH(QString, answer);
        QFETCH(int, first);
        QtNewMatchPrompt prompt;
        const QStringList names{"Anna", "Bob", "Cleo"};
        MatchSettings three;
        three.players = 3;
        NewMatchOffer offer;
        offer.settings = three;
        offer.names = names;
        offer.variant = findVariant(game);
        QVERIFY(offer.variant);
        offer.values.insert(game, {{QStringLiteral("players"), 3}});
        std::optional<NextModal> question;
        std::optional<NextModal> again;
        QStringList asked;
        NextModal options([&](QWidget* shown) {
            auto* dialog = qobject_cast<NewMatchDialog*>(shown);
            auto* combo = qobject_cast<QComboBox*>(dialog->control(*offer.variant, "firstThrower"));
            QVERIFY(combo->findText(way) >= 0);
            combo->setCurrentIndex(combo->findText(way));
            if (!answer.isEmpty())
                question.emplace([&](QWidget* bullOff) {
                    QCOMPARE(bullOff->windowTitle(), QStringLiteral("Bull-off"));
                    for (int p = 1; p <= 3; ++p) {
                        auto* button = bullOff->findChild<QPushButton*>(
                            QStringLiteral("bullOffWinner_%1").arg(p));
                        QVERIFY(button);
                        asked << button->text();
                        QCOMPARE(button->accessibleName(),
                                 names.at(p - 1) + QStringLiteral(" won the bull-off"));
                    }
                    if (answer == u"cancel") {
                        again.emplace([&](QWidget* back) {
                            auto* reopened = qobject_cast<NewMatchDialog*>(back);
                            QVERIFY(reopened);
                            if (game == u"x01")
                                QCOMPARE(reopened->settings().firstThrow, FirstThrow::BullOff);
                            else
                                QCOMPARE(reopened->values().value("firstThrower"), bullOffChoice());
                            QCOMPARE(reopened->names(), names);
                            reopened->reject();
                        });
                        findControl<QDialogButtonBox>(*bullOff, QStringLiteral("buttons"))
                            ->button(QDialogButtonBox::Cancel)
                            ->click();
                    } else if (answer.startsWith(u"click")) {
                        QTest::mouseClick(bullOff->findChild<QPushButton*>(
                                              QStringLiteral("bullOffWinner_") + answer.back()),
                                          Qt::LeftButton);
                    } else {
                        QVERIFY(QTest::qWaitForWindowActive(bullOff));
                        QTest::keyClick(bullOff, Qt::Key(Qt::Key_0 + answer.back().digitValue()),
                                        Qt::AltModifier);
                    }
                });
            findControl<QDialogButtonBox>(*dialog, QStringLiteral("buttons"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        const std::optional<NewMatchChoice> chosen = prompt.askNewMatch(nullptr, offer);
        QVERIFY(options.answered());
        if (question) {
            QVERIFY(question->answered());
            QCOMPARE(asked, QStringList({"&1  Anna", "&2  Bob", "&3  Cleo"}));
        }
        if (first < 0) {
            QVERIFY(again && again->answered());
            QVERIFY(!chosen);
            return;
        }
        QVERIFY(chosen);
        QCOMPARE(chosen->names, names);
        qint16 thrower = 0;
        if (game == u"x01") {
            QCOMPARE(chosen->settings.firstThrow,
                     way == u"Random" ? FirstThrow::Random : FirstThrow::BullOff);
            thrower = chosen->settings.firstThrower;
        } else {
            // The way is kept as chosen, the match played from its winner.
            QCOMPARE(chosen->values.value("firstThrower"),
                     way == u"Random" ? randomChoice() : bullOffChoice());
            thrower = chosen->valuesToPlay().value("firstThrower");
            QCOMPARE(chosen->firstThrower, std::optional<qint16>(thrower));
        }
        if (first > 0)
            QCOMPARE(thrower, first);
        else
            QVERIFY(thrower >= 1 && thrower <= 3);
    }

    // Another way of choosing stays chosen as the players change.
    void otherWayKeptAsPlayersChange()
    {
        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        auto* first = qobject_cast<QComboBox*>(dialog.control("firstThrower"));
        first->setCurrentIndex(first->findText(QStringLiteral("Random")));
        qobject_cast<QSpinBox*>(dialog.control("players"))->setValue(5);
        QCOMPARE(first->currentText(), QStringLiteral("Random"));
        dialog.nameField(1)->setText(QStringLiteral("Dora"));
        QCOMPARE(first->currentText(), QStringLiteral("Random"));
        QCOMPARE(dialog.settings().firstThrow, FirstThrow::Random);
        QCOMPARE(dialog.settings().players, 5);
        first->setCurrentIndex(1);
        QCOMPARE(dialog.settings().firstThrow, FirstThrow::Player);
        QCOMPARE(dialog.settings().firstThrower, 2);
    }

    // A bull-off chosen is kept with the options and offered again, and a
    // match started from it starts with its winner.
    void bullOffRemembered()
    {
        Program p;
        MatchSettings bullOff;
        bullOff.firstThrow = FirstThrow::BullOff;
        bullOff.firstThrower = 2;
        p.prompt.answers.enqueue(NewMatchChoice(bullOff, {"Anna", "Bob"}));
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        QCOMPARE(p.form->game().match().CurrentPlayer, 2);
        QCOMPARE(p.saved().firstThrow, FirstThrow::BullOff);

        p.run();
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        NewMatchDialog dialog(p.prompt.calls.last().current, p.prompt.calls.last().names);
        QCOMPARE(qobject_cast<QComboBox*>(dialog.control("firstThrower"))->currentText(),
                 QStringLiteral("Bull-off"));
    }

    // The game comes first, X01 unless chosen otherwise, above every option.
    void gameChoice()
    {
        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        QComboBox* game = dialog.gameChoice();
        QCOMPARE(game->objectName(), QStringLiteral("game"));
        QCOMPARE(game->accessibleName(), QStringLiteral("Game"));
        QVERIFY(game->focusPolicy() & Qt::TabFocus);
        QVERIFY(labelOf(dialog, game));
        QCOMPARE(labelOf(dialog, game)->text(), QStringLiteral("&Game:"));
        QStringList registry;
        for (const GameVariant* variant : gameVariants())
            registry << variant->displayName();
        QCOMPARE(comboItems(game), registry);
        QCOMPARE(comboItems(game).mid(0, 2), QStringList({"X01", "Cricket"}));
        QCOMPARE(game->currentText(), QStringLiteral("X01"));
        QCOMPARE(&dialog.variant(), &x01Variant());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (int chosen = 0; chosen < game->count(); ++chosen) {
            game->setCurrentIndex(chosen);
            for (QWidget* control : controlsOf(dialog, *gameVariants().at(chosen)))
                QVERIFY2(control->mapTo(&dialog, QPoint()).y() > game->mapTo(&dialog, QPoint()).y(),
                         qPrintable(control->objectName()));
        }
    }

    // Only the chosen game's options show; X01's start no darts can finish
    // holds back no Cricket match, and the names typed go along.
    void showsTheChosenGamesOptionsOnly()
    {
        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        const auto wrongOnes = [&dialog](const GameVariant& chosen) {
            QStringList wrong;
            for (const GameVariant* game : gameVariants())
                for (QWidget* control : controlsOf(dialog, *game))
                    for (QWidget* part : {control, static_cast<QWidget*>(labelOf(dialog, control))})
                        if (part->isVisibleTo(&dialog) != (game == &chosen))
                            wrong << part->objectName();
            return wrong.join(u' ');
        };
        const auto shownNames = [&dialog] {
            int shown = 0;
            for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
                shown += field->isVisibleTo(&dialog) && field->objectName().contains(u"playerName");
            return shown;
        };
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("unfinishable"));
        QCOMPARE(wrongOnes(x01Variant()), QString());
        qobject_cast<QSpinBox*>(dialog.control("startScore"))->setValue(3);
        qobject_cast<QComboBox*>(dialog.control("startRule"))->setCurrentIndex(1);
        qobject_cast<QComboBox*>(dialog.control("finishRule"))->setCurrentIndex(1);
        QVERIFY(!ok->isEnabled());
        dialog.nameField(2)->setText(QStringLiteral("Dora"));

        dialog.gameChoice()->setCurrentIndex(1);
        QCOMPARE(&dialog.variant(), &cricketVariant());
        QCOMPARE(wrongOnes(cricketVariant()), QString());
        QVERIFY(ok->isEnabled());
        QVERIFY(!note->isVisibleTo(&dialog));
        QCOMPARE(dialog.nameField(2)->objectName(), QStringLiteral("cricket_playerName_2"));
        QCOMPARE(dialog.names(), QStringList({"Anna", "Dora"}));
        QCOMPARE(shownNames(), 2);
        qobject_cast<QSpinBox*>(dialog.control(cricketVariant(), "players"))->setValue(5);
        QCOMPARE(shownNames(), 5);

        dialog.gameChoice()->setCurrentIndex(0);
        QCOMPARE(wrongOnes(x01Variant()), QString());
        QCOMPARE(shownNames(), 2);
        QCOMPARE(dialog.settings().startScore, 3);
        QVERIFY(!ok->isEnabled());
        QVERIFY(note->isVisibleTo(&dialog));
    }

    // Each Cricket option's control: its kind, name, label, range and default.
    void cricketControls_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("items"); // none for a spin box
        QTest::newRow("rule") << "cricketRule"
                              << "Cricket rule"
                              << "Cricket &rule:" << 0 << 2 << "Standard"
                              << QStringList{"Standard", "Cut-throat", "No score"};
        QTest::newRow("numbers") << "cricketNumbers"
                                 << "Numbers"
                                 << "&Numbers:" << 0 << 1 << "15 to 20 and Bull"
                                 << QStringList{"15 to 20 and Bull", "10 to 20 and Bull"};
        // None is the step below ten.
        QTest::newRow("round limit") << "roundLimit"
                                     << "Round limit"
                                     << "Round li&mit:" << 9 << 99 << "None" << QStringList();
        QTest::newRow("legs") << "legsToWin"
                              << "Legs to win"
                              << "&Legs to win:" << 1 << 21 << "1" << QStringList();
        QTest::newRow("sets") << "setsToWin"
                              << "Sets to win"
                              << "S&ets to win:" << 1 << 13 << "1" << QStringList();
        QTest::newRow("players") << "players"
                                 << "Players"
                                 << "&Players:" << 1 << 8 << "2" << QStringList();
        QTest::newRow("first to throw")
            << "firstThrower"
            << "First to throw"
            << "First to &throw:" << 0 << 3 << "Player 1"
            << QStringList{"Player 1", "Player 2", "Bull-off", "Random"};
    }
    void cricketControls()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, shown);
        QFETCH(QStringList, items);
        NewMatchDialog dialog(cricketOffer({}, {"Player", "Player"}));
        QWidget* control = dialog.control(cricketVariant(), qPrintable(key));
        QVERIFY(control);
        QCOMPARE(control->accessibleName(), name);
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
        const QLabel* caption = labelOf(dialog, control);
        QVERIFY2(caption, "no label names the control");
        QCOMPARE(caption->text(), label);
        if (items.isEmpty()) {
            const auto* spin = qobject_cast<QSpinBox*>(control);
            QVERIFY(spin);
            QCOMPARE(spin->minimum(), minimum);
            QCOMPARE(spin->maximum(), maximum);
            QCOMPARE(spin->text(), shown);
        } else {
            const auto* combo = qobject_cast<QComboBox*>(control);
            QVERIFY(combo);
            QCOMPARE(comboItems(combo), items);
            QCOMPARE(combo->count() - 1, maximum - minimum);
            QCOMPARE(combo->currentText(), shown);
        }
    }

    // The Cricket controls open on the options given and give back what
    // they show; a round limit steps between None and ten.
    void cricketValuesOfTheControls()
    {
        NewMatchDialog league(cricketOffer(cricketLeague(), {"Anna", "Bob", "Cleo"}));
        QCOMPARE(&league.variant(), &cricketVariant());
        QCOMPARE(league.values(), cricketLeague());
        QCOMPARE(league.names(), QStringList({"Anna", "Bob", "Cleo"}));
        QCOMPARE(qobject_cast<QComboBox*>(league.control(cricketVariant(), "firstThrower"))
                     ->currentText(),
                 QStringLiteral("Bob"));

        NewMatchDialog dialog(cricketOffer({}, {"Anna", "Bob"}));
        QCOMPARE(dialog.values(), checkedValues(cricketVariant().options(), {}));
        const auto spin = [&dialog](const char* key) {
            return qobject_cast<QSpinBox*>(dialog.control(cricketVariant(), key));
        };
        const auto combo = [&dialog](const char* key) {
            return qobject_cast<QComboBox*>(dialog.control(cricketVariant(), key));
        };
        combo("cricketRule")->setCurrentIndex(1);
        combo("cricketNumbers")->setCurrentIndex(1);
        spin("roundLimit")->stepUp();
        QCOMPARE(spin("roundLimit")->text(), QStringLiteral("10"));
        QCOMPARE(dialog.values().value(QStringLiteral("roundLimit")), 10);
        spin("roundLimit")->stepDown();
        QCOMPARE(spin("roundLimit")->text(), QStringLiteral("None"));
        QCOMPARE(dialog.values().value(QStringLiteral("roundLimit")), 0);
        spin("roundLimit")->setValue(20);
        spin("legsToWin")->setValue(3);
        spin("setsToWin")->setValue(2);
        spin("players")->setValue(3);
        QCOMPARE(comboItems(combo("firstThrower")),
                 QStringList({"Anna", "Bob", "Player", "Bull-off", "Random"}));
        combo("firstThrower")->setCurrentIndex(1);
        QCOMPARE(dialog.values(), cricketLeague());
    }

    // Alt and a label's letter go to its control, the game's too, in each
    // game; no two shown at once share a letter.
    void accessKeysOfEachGame_data()
    {
        QTest::addColumn<int>("game");
        for (int game = 0; game < gameVariants().size(); ++game)
            QTest::newRow(gameVariants().at(game)->id) << game;
    }
    void accessKeysOfEachGame()
    {
        QFETCH(int, game);
        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.gameChoice()->setCurrentIndex(game);
        const QList<QWidget*> controls =
            QList<QWidget*>{dialog.gameChoice()} + controlsOf(dialog, *gameVariants().at(game));
        QList<QKeySequence> used;
        for (QWidget* control : controls) {
            const QKeySequence key = QKeySequence::mnemonic(labelOf(dialog, control)->text());
            QVERIFY2(!key.isEmpty() && !used.contains(key), qPrintable(control->objectName()));
            used << key;
            // From another control, and for the last from the first.
            (control == controls.last() ? controls.at(1) : controls.last())->setFocus();
            QTest::keySequence(&dialog, key);
            QTRY_COMPARE(QApplication::focusWidget(), control);
        }
    }

    // Opened on Cricket, its first option has the focus, and Tab goes round
    // the game, every Cricket control, the names in play, OK and Cancel,
    // never to X01's.
    void tabReachesEveryCricketControl()
    {
        NewMatchDialog dialog(cricketOffer({}, {"Anna", "Bob"}));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.control(cricketVariant(), "cricketRule"));
        QSet<QWidget*> wanted{dialog.gameChoice(), dialog.nameField(1), dialog.nameField(2)};
        for (QWidget* control : controlsOf(dialog, cricketVariant()))
            wanted << control;
        for (QAbstractButton* button :
             findControl<QDialogButtonBox>(dialog, QStringLiteral("buttons"))->buttons())
            wanted << button;
        QSet<QWidget*> reached;
        for (int i = 0; i < 2 * wanted.size(); ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(reached & wanted, wanted);
        for (QWidget* control : controlsOf(dialog, x01Variant()))
            QVERIFY2(!reached.contains(control), qPrintable(control->objectName()));
    }

    // The real dialog: Cricket chosen by the keyboard, OK gives its options.
    void cricketChosenInTheDialog()
    {
        QtNewMatchPrompt prompt;
        NextModal modal([&](QWidget* shown) {
            auto* dialog = qobject_cast<NewMatchDialog*>(shown);
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog, Qt::Key_G, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), dialog->gameChoice());
            QTest::keyClick(dialog->gameChoice(), Qt::Key_Down);
            QCOMPARE(&dialog->variant(), &cricketVariant());
            qobject_cast<QComboBox*>(dialog->control(cricketVariant(), "cricketRule"))
                ->setCurrentIndex(2);
            findControl<QDialogButtonBox>(*dialog, QStringLiteral("buttons"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        const std::optional<NewMatchChoice> chosen =
            prompt.askNewMatch(nullptr, MatchSettings(), {"Anna", "Bob"});
        QVERIFY(modal.answered());
        QVERIFY(chosen);
        QCOMPARE(chosen->variant, &cricketVariant());
        VariantValues expected = checkedValues(cricketVariant().options(), {});
        expected[QStringLiteral("cricketRule")] = 2;
        QCOMPARE(chosen->values, expected);
        QCOMPARE(chosen->names, QStringList({"Anna", "Bob"}));
    }

    // A Cricket match chosen starts and is kept with its options, which the
    // next run starts again and New Match opens on; X01's saved options
    // stay as they were, and X01 chosen again is kept as well.
    void cricketRemembered()
    {
        Program p;
        p.prompt.answers.enqueue(leagueMatch());
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        const QStringList names{"Anna", "Bob", "Cleo"};
        p.prompt.answers.enqueue(NewMatchChoice(cricketVariant(), cricketLeague(), names));
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        QVERIFY(p.form->game().variantGame());
        QCOMPARE(&p.form->game().variant(), &cricketVariant());
        QCOMPARE(p.form->game().variantValues(), cricketLeague());
        QCOMPARE(p.form->game().variantGame()->progress().names, names);
        QCOMPARE(readVariantValues(*p.store.open(), cricketVariant()), cricketLeague());
        QCOMPARE(p.store.open()->value(QStringLiteral("match/variant")).toString(),
                 QStringLiteral("cricket"));
        QCOMPARE(p.saved(), leagueMatch());

        p.dialogs.calls.clear();
        p.run();
        QCOMPARE(&p.form->game().variant(), &cricketVariant());
        QCOMPARE(p.form->game().variantValues(), cricketLeague());
        QCOMPARE(p.form->game().journal().size(), 1);
        QVERIFY(p.dialogs.calls.isEmpty());
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        QCOMPARE(p.prompt.calls.last().variant, &cricketVariant());
        QCOMPARE(p.prompt.calls.last().values.value(QStringLiteral("cricket")), cricketLeague());
        QCOMPARE(p.prompt.calls.last().current, leagueMatch());
        QCOMPARE(p.prompt.calls.last().names, names);

        p.prompt.answers.enqueue(leagueMatch());
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        QVERIFY(!p.form->game().variantGame());
        p.run();
        QVERIFY(!p.form->game().variantGame());
        QCOMPARE(p.form->game().settings(), leagueMatch());
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        QCOMPARE(p.prompt.calls.last().variant, &x01Variant());
        QCOMPARE(p.prompt.calls.last().values.value(QStringLiteral("cricket")), cricketLeague());
    }

    // A saved game this build does not know starts X01 as saved.
    void unknownSavedGameIsX01()
    {
        Program p;
        p.form.reset();
        writeMatchSettings(*p.store.open(), leagueMatch());
        p.store.open()->setValue(QStringLiteral("match/variant"), QStringLiteral("no-such-game"));
        p.run();
        QVERIFY(!p.form->game().variantGame());
        QCOMPARE(p.form->game().settings(), leagueMatch());
    }

    // File -> New Match..., between New Game and the separator.
    void menuEntry()
    {
        Program p;
        QMenu* file = findControl<QMenu>(*p.form, QStringLiteral("mnuFile"));
        QStringList names;
        for (QAction* entry : file->actions())
            names << entry->objectName();
        // Only the first three entries are fixed, so the rest of the menu may change. A shorter
        // menu gives a shorter list and fails the comparison.
        QCOMPARE(names.mid(0, 3),
                 QStringList({"mnuFileNewGame", "mnuFileNewMatch", "mnuFileSep1"}));
        QAction* entry = p.action(QStringLiteral("mnuFileNewMatch"));
        QCOMPARE(entry->text(), QStringLiteral("New &Match..."));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(entry->property(HelpContext::Property).toInt(), HelpContext::Board);
    }

    // Ctrl+N and Alt+F, M open the dialog on the match in play and the
    // players' names.
    void opensOnTheMatchInPlay_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("Ctrl+N") << QList<int>{(Qt::CTRL | Qt::Key_N).toCombined()};
        QTest::newRow("Alt+F, M") << QList<int>{(Qt::ALT | Qt::Key_F).toCombined(), int(Qt::Key_M)};
    }
    void opensOnTheMatchInPlay()
    {
        QFETCH(QList<int>, keys);
        Program p;
        p.dialogs.names.enqueue(QStringLiteral("Anna"));
        p.action(QStringLiteral("mnuPlayerChange1"))->trigger();
        p.form->show();
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        for (int key : keys) {
            QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                : QApplication::focusWidget();
            QTest::keySequence(target, QKeySequence(key));
            if (key != keys.last())
                QTRY_VERIFY(QApplication::activePopupWidget());
        }
        QTRY_COMPARE(p.prompt.calls.size(), 1);
        QCOMPARE(p.prompt.calls.first().current, MatchSettings());
        QCOMPARE(p.prompt.calls.first().names, QStringList({"Anna", "Player"}));
    }

    // The question comes only when a dart of the game has been thrown; a
    // match is remembered only once it starts.
    void startingAMatch_data()
    {
        QTest::addColumn<QString>("darts");
        QTest::addColumn<bool>("chosen"); // OK rather than Cancel
        // 0 means that no reply is queued.
        QTest::addColumn<int>("reply");   // to the question, if asked
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("started");
        QTest::newRow("cancelled") << "" << false << 0 << false << false;
        // Cancelling the dialog ends the matter, so the question about the game in play is not
        // reached even though a dart was thrown.
        QTest::newRow("cancelled after a dart") << "cmdTriple_20" << false << 0 << false << false;
        QTest::newRow("no dart yet") << "" << true << 0 << false << true;
        QTest::newRow("after a dart, No")
            << "cmdTriple_20" << true << int(Reply::No) << true << false;
        QTest::newRow("after a dart, Yes")
            << "cmdTriple_20" << true << int(Reply::Yes) << true << true;
    }
    void startingAMatch()
    {
        QFETCH(QString, darts);
        QFETCH(bool, chosen);
        QFETCH(int, reply);
        QFETCH(bool, asked);
        QFETCH(bool, started);
        Program p;
        p.dialogs.names.enqueue(QStringLiteral("Anna"));
        p.action(QStringLiteral("mnuPlayerChange1"))->trigger();
        // Drops what the renaming recorded, so the later checks see only what New Match asks.
        p.dialogs.calls.clear();
        if (!darts.isEmpty())
            p.click(darts);
        // Taken after the dart, so the rows that do not start a match prove that the score and the
        // turn, with the triple 20 in it, are still there.
        const QString scoreBefore = p.shown(QStringLiteral("lblScore_1"));
        const QString turnBefore = p.shown(QStringLiteral("lblTempScore"));
        // With nothing queued the scripted prompt acts as Cancel.
        if (chosen)
            p.prompt.answers.enqueue(leagueMatch());
        if (reply)
            p.dialogs.replies.enqueue(qint16(reply));

        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();

        QCOMPARE(p.prompt.calls.size(), 1);
        QCOMPARE(p.dialogs.texts(), asked ? QStringList{Quit} : QStringList());
        if (asked)
            QCOMPARE(p.dialogs.calls.first().caption, QStringLiteral("Quitting?"));
        // Checked in all rows: the renamed player keeps the name whether or not a new match
        // starts.
        QCOMPARE(p.shown(QStringLiteral("lblPlayer_1")), QStringLiteral("Anna"));
        if (started) {
            QCOMPARE(p.form->game().settings(), leagueMatch());
            QCOMPARE(p.shown(QStringLiteral("lblScore_1")), QStringLiteral("501"));
            QCOMPARE(p.shown(QStringLiteral("lblScore_2")), QStringLiteral("501"));
            QCOMPARE(p.shown(QStringLiteral("lblTempScore")), QStringLiteral("0"));
            QCOMPARE(p.saved(), leagueMatch());
        } else {
            QCOMPARE(p.form->game().settings(), MatchSettings());
            QCOMPARE(p.shown(QStringLiteral("lblScore_1")), scoreBefore);
            QCOMPARE(p.shown(QStringLiteral("lblTempScore")), turnBefore);
            // Not a single key may have been written, neither by starting the window nor by the
            // match that was turned down.
            QVERIFY(p.store.open()->allKeys().isEmpty());
        }
    }

    // The next run plays the saved match from its first game, and the dialog
    // opens on it; New Game keeps it.
    void rememberedForTheNextRun()
    {
        Program p;
        p.prompt.answers.enqueue(leagueMatch());
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();

        // run() keeps the recorded calls, so they are cleared here for the check that the second
        // start asks nothing.
        p.dialogs.calls.clear();
        p.run();
        QCOMPARE(p.form->game().settings(), leagueMatch());
        // A single entry that already holds the saved match shows that the window did not begin a
        // default game first and then replace it.
        QCOMPARE(p.form->game().journal().size(), 1);
        QCOMPARE(p.form->game().journal().first().settings, leagueMatch());
        QCOMPARE(p.shown(QStringLiteral("lblScore_1")), QStringLiteral("501"));
        QVERIFY(p.dialogs.calls.isEmpty());

        p.action(QStringLiteral("mnuFileNewGame"))->trigger();
        QCOMPARE(p.form->game().settings(), leagueMatch());
        p.action(QStringLiteral("mnuFileNewMatch"))->trigger();
        // The first call recorded is from the earlier run and holds the defaults, so the last one
        // is the one to look at.
        QCOMPARE(p.prompt.calls.last().current, leagueMatch());
    }

    // With nothing saved, or nothing readable, the window starts as it
    // always has, and the start writes nothing.
    void defaultStartUnchanged_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing saved") << "";
        QTest::newRow("unreadable") << "startScore=many\nlegsToWin=-4\n";
    }
    void defaultStartUnchanged()
    {
        QFETCH(QString, stored);
        Program p;
        // The window is closed before its options file is written by hand, and run() below opens
        // the result as a new start would.
        p.form.reset();
        if (!stored.isEmpty()) {
            QFile file(p.store.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The section name becomes the prefix of the keys, giving match/startScore and
            // match/legsToWin. "many" is no number and -4 lies below the minimum of 1, so both
            // options fall back to their defaults. The file closes at the end of this block,
            // before the keys are read.
            file.write("[match]\n" + stored.toUtf8());
        }
        const QStringList keysBefore = p.store.open()->allKeys();
        p.run();

        // A second window, built without a prompt or options, serves as the yardstick. It has its
        // own scripted dialogs, so its calls do not mix with those of the program under test.
        ScriptedProgram plain;
        RecordingHelpAbout help;
        Form1 before(plain.info, plain.dialogs, help);
        QCOMPARE(p.form->game().settings(), MatchSettings());
        QCOMPARE(p.form->game().match(), before.game().match());
        QCOMPARE(p.form->game().journal().size(), before.game().journal().size());
        for (const char* label :
             {"lblPlayer_1", "lblPlayer_2", "lblScore_1", "lblScore_2", "lblTempScore"})
            QCOMPARE(p.shown(QLatin1String(label)),
                     findControl<QLabel>(before, QLatin1String(label))->text());
        QVERIFY(p.dialogs.calls.isEmpty());
        // Unreadable entries stay where they are: the start neither removes them nor adds the
        // missing ones.
        QCOMPARE(p.store.open()->allKeys(), keysBefore);
    }
};

QTEST_MAIN(TestNewMatch)
#include "tst_newmatch.moc"
