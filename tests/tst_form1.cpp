// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "AccessibleTree.h"
#include "ControlNames.h"
#include "EventLoop.h"
#include "GameTexts.h"
#include "NumberText.h"
#include "RecordingHistoryHost.h"
#include "ScoreboardWidget.h"
#include "ScoresheetHost.h"
#include "ScoresheetSource.h"
#include "ShownMainWindow.h"
#include "StartFrom.h"
#include "VariantRegistry.h"
#include "frmAboutTolvar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

using namespace GameText;

// The window, and how its labels and questions read.
struct Fixture : ShownMainWindow
{
    // A box frame around a player's name and score marks whose turn it is.
    bool framed(const QString& name) const { return label(name)->frameShape() == QFrame::Box; }
    // Collects the captions in the order the dialogs were opened. With dialogs.texts(), which
    // gives the messages, a test can check both what was asked and how often.
    QStringList askedCaptions() const
    {
        QStringList out;
        for (const auto& c : dialogs.calls)
            out << c.caption;
        return out;
    }
};

// The keyboard order through the buttons, as the window must offer it.
QStringList expectedFocusOrder()
{
    // Twenty numbers with three buttons each, then four more, make 64 entries. The double bull
    // comes before the single one.
    QStringList order;
    for (int n = 1; n <= 20; ++n)
        order << indexedName("cmdSingle", n) << indexedName("cmdDouble", n)
              << indexedName("cmdTriple", n);
    order << "cmdDouble_25"
          << "cmdSingle_25"
          << "cmdMiss"
          << "cmdExit";
    return order;
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame()
    {
        Fixture f;
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Tolvar"));
        const QList<QSize> iconSizes = f.form.windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));
        // This is the area inside the frame and below the menu bar, whereas pos() in the next
        // check includes the window frame.
        QCOMPARE(f.form.centralWidget()->size(), QSize(447, 314));
        QCOMPARE(f.form.pos(), QPoint(101, 118));
        // The flags are tested one by one, as the window may carry others that do not matter here.
        QVERIFY(f.form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(f.form.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(f.form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.form.minimumSize(), f.form.maximumSize()); // cannot be resized
    }

    // A sample of the layout with positions relative to the parent widget. Rows of number buttons
    // are 20 pixels apart, so row 10 starts at 72 + 9 * 20 = 252. The numbers from 11 on form a
    // second block that starts again at 72, which puts 15 at 72 + 4 * 20 = 152.
    void controlGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("lblPlayer 1") << "lblPlayer_1" << QRect(4, 4, 129, 29);
        QTest::newRow("lblScore 1") << "lblScore_1" << QRect(136, 4, 57, 29);
        QTest::newRow("lblTempScore") << "lblTempScore" << QRect(196, 16, 53, 29);
        QTest::newRow("lblScore 2") << "lblScore_2" << QRect(252, 4, 57, 29);
        QTest::newRow("lblPlayer 2") << "lblPlayer_2" << QRect(312, 4, 129, 29);
        QTest::newRow("bull") << "cmdSingle_25" << QRect(8, 48, 133, 21);
        QTest::newRow("miss") << "cmdMiss" << QRect(144, 48, 153, 21);
        QTest::newRow("double bull") << "cmdDouble_25" << QRect(300, 48, 137, 21);
        QTest::newRow("single 1") << "cmdSingle_1" << QRect(8, 72, 65, 21);
        QTest::newRow("double 10") << "cmdDouble_10" << QRect(72, 252, 69, 21);
        QTest::newRow("triple 10") << "cmdTriple_10" << QRect(140, 252, 69, 21);
        QTest::newRow("single 11") << "cmdSingle_11" << QRect(236, 72, 65, 21);
        QTest::newRow("double 15") << "cmdDouble_15" << QRect(300, 152, 69, 21);
        QTest::newRow("triple 20") << "cmdTriple_20" << QRect(368, 252, 69, 21);
        QTest::newRow("exit") << "cmdExit" << QRect(356, 280, 81, 29);
    }
    void controlGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Fixture f;
        QCOMPARE(f.find<QWidget>(name)->geometry(), geometry);
    }

    void scoreboardAfterLoad()
    {
        Fixture f;
        QCOMPARE(f.label("lblPlayer_1")->text(), QStringLiteral("Player"));
        QCOMPARE(f.label("lblPlayer_2")->text(), QStringLiteral("Player"));
        // No leading space here, unlike the scores shown after a throw, such as " 176".
        QCOMPARE(f.label("lblScore_1")->text(), QStringLiteral("301"));
        QCOMPARE(f.label("lblScore_2")->text(), QStringLiteral("301"));
        QCOMPARE(f.label("lblTempScore")->text(), QStringLiteral("0"));
        // Player 1 begins, so that side is framed and the other is not. The turn's total is framed
        // as well.
        QVERIFY(f.framed("lblPlayer_1") && f.framed("lblScore_1") && f.framed("lblTempScore"));
        QVERIFY(!f.framed("lblPlayer_2") && !f.framed("lblScore_2"));
        // The mask drops the vertical flags, so the check concerns left and right alone.
        QCOMPARE(f.label("lblPlayer_1")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(f.label("lblPlayer_2")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // Every scoreboard label in bold Book Antiqua, at its own size.
    void labelFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("points");
        QTest::newRow("lblPlayer 1") << "lblPlayer_1" << 14.25;
        QTest::newRow("lblScore 1") << "lblScore_1" << 15.75;
        QTest::newRow("lblTempScore") << "lblTempScore" << 18.0;
        QTest::newRow("lblScore 2") << "lblScore_2" << 15.75;
        QTest::newRow("lblPlayer 2") << "lblPlayer_2" << 14.25;
    }
    void labelFonts()
    {
        QFETCH(QString, name);
        QFETCH(qreal, points);
        Fixture f;
        // The font as requested. What is really drawn may differ, so QFontInfo is asked separately
        // below.
        const QFont font = f.label(name)->font();
        QCOMPARE(font.family(), QStringLiteral("Book Antiqua"));
        QVERIFY(font.bold());
        QCOMPARE(font.pointSizeF(), points);
        // Where Book Antiqua is missing, a face of the same design is drawn.
        const QFontInfo drawn(font); // may name its foundry, "P052 [urw]"
        QVERIFY2(drawn.family().startsWith("Book Antiqua") || drawn.family().startsWith("P052") ||
                     drawn.family().startsWith("TeX Gyre Pagella"),
                 qPrintable(drawn.family()));
        // A substitute face must be bold too, as the request alone does not guarantee it.
        QVERIFY(drawn.bold());
    }

    void captionsAfterLoad()
    {
        Fixture f;
        QCOMPARE(f.find("cmdSingle_25")->text(), QStringLiteral("Bullseye!"));
        QCOMPARE(f.find("cmdDouble_25")->text(), QStringLiteral("Double Bullseye!"));
        QCOMPARE(f.find("cmdMiss")->text(), QStringLiteral("Miss (Loser!!)"));
        QCOMPARE(f.find("cmdExit")->text(), QStringLiteral("E&xit"));
        for (int n = 1; n <= 20; ++n) {
            // NumberToText() puts a space before a positive number, so the caption has two:
            // "Single  1".
            QCOMPARE(f.find(indexedName("cmdSingle", n))->text(), "Single " + NumberToText(n));
            QCOMPARE(f.find(indexedName("cmdDouble", n))->text(), "Double " + NumberToText(n));
            QCOMPARE(f.find(indexedName("cmdTriple", n))->text(), "Triple " + NumberToText(n));
        }
        QCOMPARE(f.form.findChildren<QPushButton*>().size(), 64); // 63 darts and Exit
    }

    // Every caption must be readable whole on its fixed-size button.
    void captionsFitTheirButtons()
    {
        Fixture f;
        for (QPushButton* b : f.form.findChildren<QPushButton*>()) {
            // Filled in as for drawing, so the style can work out how much room is left inside the
            // button's border.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QRect room =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            // The & only marks the access key and takes no width of its own, so it is removed
            // before measuring.
            const int needed = b->fontMetrics().horizontalAdvance(b->text().remove(u'&'));
            QVERIFY2(needed <= room.width(), qPrintable(b->text()));
            QVERIFY2(b->fontMetrics().height() <= room.height(), qPrintable(b->text()));
        }
    }

    void menus()
    {
        Fixture f;
        QStringList seen;
        for (QAction* title : f.form.menuBar()->actions()) {
            seen << title->objectName() + "=" + title->text();
            for (QAction* entry : title->menu()->actions())
                seen << entry->objectName() + "=" + (entry->isSeparator() ? "-" : entry->text());
        }
        QCOMPARE(seen, QStringList({"mnuFile=&File",
                                    "mnuFileNewGame=&New Game",
                                    "mnuFileNewMatch=New &Match...",
                                    "mnuFileSep1=-",
                                    "mnuFileHistory=Match &History...",
                                    "mnuFileSep2=-",
                                    "mnuFileExit=E&xit",
                                    "mnuEdit=&Edit",
                                    "mnuEditUndo=&Undo",
                                    "mnuEditRedo=&Redo",
                                    "mnuEditVisitTotal=Enter &Visit Total...",
                                    "mnuEditSep1=-",
                                    "mnuEditPreferences=Pr&eferences...",
                                    "mnuView=&View",
                                    "mnuViewScoresheet=&Scoresheet",
                                    "mnuViewBigScoreboard=&Big Scoreboard",
                                    "mnuViewPhoneKeypad=Phone &Keypad...",
                                    "mnuViewReadScoreboard=&Read Scoreboard",
                                    "mnuViewCheckoutHints=&Checkout Hints",
                                    "mnuViewCaller=Ca&ller",
                                    "mnuPlayer=&Player",
                                    "mnuPlayerChange1=Change Player &1",
                                    "mnuPlayerChange2=Change Player &2",
                                    "mnuPlayerSep1=-",
                                    "mnuPlayerStatistics=Player &Statistics...",
                                    "mnuHelp=&Help",
                                    "mnuHelpContents=&Contents",
                                    "mnuHelpSearch=&Search",
                                    "mnuHelpHelpOnHelp=Help &on Help",
                                    "mnuHelpSep1=-",
                                    "mnuAbout=&About",
                                    "mnuHelpAbout=&About Me"}));
    }

    // Each button reaches the game with its own kind and index.
    void everyDartButton()
    {
        Fixture f;
        // The three buttons that follow no numbering; the loop adds singles, doubles and trebles
        // worth n, 2n and 3n.
        QList<QPair<QString, int>> buttons{
            {"cmdMiss", 0}, {"cmdSingle_25", 25}, {"cmdDouble_25", 50}};
        for (int n = 1; n <= 20; ++n)
            buttons << qMakePair(indexedName("cmdSingle", n), n)
                    << qMakePair(indexedName("cmdDouble", n), 2 * n)
                    << qMakePair(indexedName("cmdTriple", n), 3 * n);
        for (const auto& [name, value] : buttons) {
            // Sets the turn's total to zero, so the label shows the value of this one dart.
            f.form.board().setTempScoreText(QStringLiteral("0"));
            QTest::mouseClick(f.find(name), Qt::LeftButton);
            QCOMPARE(f.label("lblTempScore")->text(), NumberToText(value));
            // Start the next button on a fresh turn of player 1.
            f.dialogs.replies.enqueue(Reply::Yes);
            // New Game asks for confirmation at once, so the Yes has to be queued before it is
            // triggered.
            f.action("mnuFileNewGame")->trigger();
        }
        // 63 darts lead to 63 questions and nothing else, so no throw opened a dialog of its own.
        QCOMPARE(f.dialogs.texts(), QStringList(buttons.size(), Quit));
    }

    void framesMoveWithTheTurn()
    {
        Fixture f;
        // Three darts make a full turn: 60 + 60 + 5 = 125.
        for (const char* name : {"cmdTriple_20", "cmdTriple_20", "cmdSingle_5"})
            QTest::mouseClick(f.find(name), Qt::LeftButton);
        // 301 - 125 = 176. The turn's total is back at 0 and the frames have moved to player 2.
        QCOMPARE(f.label("lblScore_1")->text(), QStringLiteral(" 176"));
        QCOMPARE(f.label("lblTempScore")->text(), QStringLiteral("0"));
        QVERIFY(!f.framed("lblPlayer_1") && !f.framed("lblScore_1"));
        QVERIFY(f.framed("lblPlayer_2") && f.framed("lblScore_2"));
    }

    void bustShowsTotalBehindTheMessage()
    {
        Fixture f;
        // With 10 left, a treble 4 scores 12 and busts.
        startFrom(f.form.game(), 1, QStringLiteral("10"));
        QString shown;
        // Runs while the scripted dialog counts as open. It is the one moment to see the bust
        // total, since the turn is over once the dialog returns.
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            shown = f.label("lblTempScore")->text();
        };
        QTest::mouseClick(f.find("cmdTriple_4"), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral(" 12"));
        // The bust leaves the score at 10 and passes the turn on.
        QCOMPARE(f.label("lblScore_1")->text(), QStringLiteral(" 10"));
        QVERIFY(f.framed("lblPlayer_2"));
    }

    void focusOrder()
    {
        Fixture f;
        QCOMPARE(QApplication::focusWidget(), f.find("cmdSingle_1"));
        // The button focused at the start is the first entry, so the loop sends one Tab fewer than
        // there are entries: 63 for 64 buttons.
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expectedFocusOrder().size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, expectedFocusOrder());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // wraps round
        QCOMPARE(QApplication::focusWidget(), f.find("cmdSingle_1"));
        // Labels must stay out of the Tab order, including the name labels that react to clicks.
        for (QLabel* label : f.form.findChildren<QLabel*>())
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // Qt reports the keypad's Enter as a key of its own with the keypad modifier, so it needs
        // a separate row.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Fixture f;
        QPushButton* triple = f.find("cmdTriple_19");
        // The focus is set directly, which keeps this test independent of the Tab order.
        triple->setFocus();
        QTest::keyClick(triple, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Treble 19 is worth 57, so the total also shows that the key pressed the button just
        // once.
        QCOMPARE(f.label("lblTempScore")->text(), QStringLiteral(" 57"));
    }

    void exitAccessKey()
    {
        Fixture f;
        // Queued before the key press, because the question comes up while the click is being
        // handled.
        f.dialogs.replies.enqueue(Reply::No);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        // An access key animates the press, so the click lands a moment later.
        QTRY_COMPARE(f.askedCaptions(), QStringList{"Leaving?"});
        QVERIFY(f.form.isVisible());
    }

    // Every way of closing the window asks first; No keeps the game as it was.
    void closePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("reply");
        // The window manager's own request, WM_DELETE_WINDOW, comes over a real X
        // server in the accessibility test.
        for (const char* path : {"cmdExit", "mnuFileExit", "close box", "platform window"}) {
            // Four paths with two answers each give eight rows.
            QTest::addRow("%s, no", path) << path << int(Reply::No);
            QTest::addRow("%s, yes", path) << path << int(Reply::Yes);
        }
    }
    void closePaths()
    {
        QFETCH(QString, path);
        QFETCH(int, reply);
        Fixture f;
        // One dart is thrown first, so there is a game in progress that a refused close could
        // damage.
        QTest::mouseClick(f.find("cmdSingle_20"), Qt::LeftButton);
        f.dialogs.replies.enqueue(qint16(reply));
        if (path == "cmdExit")
            QTest::mouseClick(f.find("cmdExit"), Qt::LeftButton);
        else if (path == "mnuFileExit")
            f.action("mnuFileExit")->trigger();
        else if (path == "close box")
            f.form.close();
        else
            f.form.windowHandle()->close();

        // Exactly one question, so the buttons and menu entries that lead to closing do not make
        // the window ask again.
        QCOMPARE(f.dialogs.texts(), QStringList{Quit});
        QCOMPARE(f.askedCaptions(), QStringList{"Leaving?"});
        // Only the visibility depends on the answer; the total and the dart count below must be
        // unchanged in both cases.
        QCOMPARE(f.form.isVisible(), reply == Reply::No);
        QCOMPARE(f.label("lblTempScore")->text(), QStringLiteral(" 20"));
        QCOMPARE(int(f.form.game().state().DartCount), 1);
    }

    // In the program's own event loop: No to another game must end it, not
    // leave it running with no window.
    void declinedPlayAgainEndsWithoutAsking()
    {
        Fixture f;
        startFrom(f.form.game(), 1, QStringLiteral("40"));
        // The refusal is queued before the winning dart: with 40 left, double 20 takes the score
        // to 0 and ends the game.
        f.dialogs.replies.enqueue(Reply::No);
        // The click is made from within the running loop, as in the program. If the refusal did
        // not end the loop, this call would not return an ordinary exit code.
        const int exitCode =
            runEventLoop([&] { QTest::mouseClick(f.find("cmdDouble_20"), Qt::LeftButton); });
        QCOMPARE(exitCode, 0);
        QVERIFY(!f.form.isVisible());
        // The player has just declined to go on, so the question about leaving must not follow.
        QVERIFY(!f.dialogs.texts().contains(Quit));
        // The count shows that two dialogs opened, and no third one.
        QCOMPARE(f.dialogs.texts().size(), 2);
    }

    void clickingLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("player"); // 0: the label does nothing
        QTest::newRow("player 1") << "lblPlayer_1" << 1;
        QTest::newRow("player 2") << "lblPlayer_2" << 2;
        QTest::newRow("score 1") << "lblScore_1" << 0;
        QTest::newRow("score 2") << "lblScore_2" << 0;
        QTest::newRow("turn") << "lblTempScore" << 0;
    }
    void clickingLabels()
    {
        QFETCH(QString, name);
        QFETCH(int, player);
        Fixture f;
        // The name is queued for the score labels too, so an unexpected prompt would find an
        // answer and be caught by its recorded call.
        f.dialogs.names.enqueue(QStringLiteral("Ann"));
        QTest::mouseClick(f.label(name), Qt::LeftButton);
        // A label that does nothing leaves no call behind, and the name checks below do not apply
        // to it.
        if (player == 0) {
            QVERIFY(f.dialogs.calls.isEmpty());
            return;
        }
        QCOMPARE(f.dialogs.texts(),
                 QStringList{QStringLiteral("Enter the new name of Player  %1").arg(player)});
        QCOMPARE(f.label(indexedName("lblPlayer", player))->text(), QStringLiteral("Ann"));
        // 3 - player is the other player: 2 for 1 and 1 for 2. That name must be left alone.
        QCOMPARE(f.label(indexedName("lblPlayer", 3 - player))->text(), QStringLiteral("Player"));
    }

    // File -> Match History and Player -> Player Statistics ask the
    // history's host to show its windows over this one, and do nothing
    // without one.
    // Another game's players are the window's: the Player menu and what
    // the scoresheet reads name them, not the X01 match before.
    void playersOfAnotherGame()
    {
        Fixture f;
        const GameVariant* cricket = findVariant(u"cricket");
        QVERIFY(cricket);
        QVERIFY(f.form.game().newMatch(*cricket, {{QStringLiteral("players"), 4}},
                                       {QStringLiteral("Anna"), QStringLiteral("Bob"),
                                        QStringLiteral("Carol"), QStringLiteral("Dan")}));
        QVERIFY(f.action("mnuPlayerChange4")->isVisible());
        // The scoresheet is handed the window as its source.
        struct Sheet : ScoresheetHost
        {
            const ScoresheetSource* source = nullptr;
            void showFor(QWidget*, const ScoresheetSource& shown) override { source = &shown; }
            void refresh() override {}
        } sheet;
        f.form.setScoresheetHost(&sheet);
        f.action("mnuViewScoresheet")->trigger();
        QVERIFY(sheet.source);
        QCOMPARE(sheet.source->playerCount(), qint16(4));
        QCOMPARE(sheet.source->playerName(3), QStringLiteral("Carol"));
        f.dialogs.names.enqueue(QStringLiteral("Zoë"));
        f.action("mnuPlayerChange4")->trigger();
        QCOMPARE(sheet.source->playerName(4), QStringLiteral("Zoë"));
    }

    // File -> Match History and Player -> Player Statistics ask the
    // history's host to show its windows over this one, and do nothing
    // without one.
    void historyEntries()
    {
        Fixture f;
        // Triggered before a host is set, to show that both entries cope with having none.
        f.action("mnuFileHistory")->trigger();
        f.action("mnuPlayerStatistics")->trigger();
        RecordingHistoryHost history;
        f.form.setHistoryHost(&history);
        f.action("mnuFileHistory")->trigger();
        f.action("mnuPlayerStatistics")->trigger();
        // Two calls and not four, so the earlier triggers were not saved up for the host. Each
        // call carries the name of the window it was made for.
        QCOMPARE(history.calls, QStringList({"showHistory Form1", "showStatistics Form1"}));
        QVERIFY(f.dialogs.calls.isEmpty());
    }

    // The asked column holds either a dialog's message or a recorded help call, and the row does
    // not say which.
    void menuCommands_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("asked"); // dialog text, or the Help call
        QTest::newRow("new game") << "mnuFileNewGame" << Quit;
        QTest::newRow("change 1") << "mnuPlayerChange1"
                                  << "Enter the new name of Player  1";
        QTest::newRow("change 2") << "mnuPlayerChange2"
                                  << "Enter the new name of Player  2";
        QTest::newRow("contents") << "mnuHelpContents"
                                  << "ShowHelp 3";
        QTest::newRow("search") << "mnuHelpSearch"
                                << "ShowHelp 261";
        QTest::newRow("help on help") << "mnuHelpHelpOnHelp"
                                      << "ShowHelp 4";
        QTest::newRow("about") << "mnuAbout"
                               << "ShowAboutBox";
        QTest::newRow("about me") << "mnuHelpAbout"
                                  << "ShowAboutForm";
    }
    void menuCommands()
    {
        QFETCH(QString, entry);
        QFETCH(QString, asked);
        Fixture f;
        // Used by the rows that ask for confirmation. No keeps the running game, and the other
        // rows leave the reply unused.
        f.dialogs.replies.enqueue(Reply::No);
        f.action(entry)->trigger();
        // Joining both records into one list shows that the command did the expected thing and
        // nothing besides.
        QCOMPARE(f.dialogs.texts() + f.help.calls, QStringList{asked});
    }

    // Alt and the underlined letter open a menu; the entry's letter chooses it.
    void menuAccessKeys_data()
    {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("entryKey");
        QTest::addColumn<QString>("asked");
        QTest::newRow("new game") << int(Qt::Key_F) << int(Qt::Key_N) << Quit;
        QTest::newRow("exit") << int(Qt::Key_F) << int(Qt::Key_X) << Quit;
        QTest::newRow("change 1") << int(Qt::Key_P) << int(Qt::Key_1)
                                  << "Enter the new name of Player  1";
        QTest::newRow("change 2") << int(Qt::Key_P) << int(Qt::Key_2)
                                  << "Enter the new name of Player  2";
        QTest::newRow("contents") << int(Qt::Key_H) << int(Qt::Key_C) << "ShowHelp 3";
        QTest::newRow("search") << int(Qt::Key_H) << int(Qt::Key_S) << "ShowHelp 261";
        QTest::newRow("help on help") << int(Qt::Key_H) << int(Qt::Key_O) << "ShowHelp 4";
    }
    // Follows the keyboard path in two steps, first Alt with the menu's letter and then the
    // entry's letter alone.
    void menuAccessKeys()
    {
        QFETCH(int, menuKey);
        QFETCH(int, entryKey);
        QFETCH(QString, asked);
        Fixture f;
        f.dialogs.replies.enqueue(Reply::No);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(menuKey), Qt::AltModifier);
        // The menu opens with a delay after the key, and the next key needs the popup as its
        // receiver.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(entryKey));
        // Retried, since the entry may act only after the menu has closed.
        QTRY_COMPARE(f.dialogs.texts() + f.help.calls, QStringList{asked});
    }

    // Sends F1 once to a button and once to the window. Two records in all mean that a key pressed
    // on a button leads to help once, and is not handled again on its way up to the window.
    void f1OnWindowAndButtons()
    {
        Fixture f;
        QTest::keyClick(f.find("cmdTriple_7"), Qt::Key_F1);
        QTest::keyClick(&f.form, Qt::Key_F1);
        QCOMPARE(f.help.calls, QStringList({"ShowContextHelp 1", "ShowContextHelp 1"}));
    }

    // The About form has no help of its own.
    void f1OnAboutFormDoesNothing()
    {
        Fixture f;
        // Declared after the fixture and therefore destroyed before it. In the other order the
        // parent would delete a form that lives on the stack.
        frmAboutTolvar about(&f.form);
        about.show();
        // Until the About form is active, the focus can still be in the main window, and F1 would
        // open that window's help.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(f.help.calls.isEmpty());
    }

    void f1InOpenMenu_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry"); // empty: nothing highlighted
        QTest::addColumn<bool>("helps");
        QTest::newRow("new game") << "mnuFile"
                                  << "mnuFileNewGame" << true;
        QTest::newRow("new match") << "mnuFile"
                                   << "mnuFileNewMatch" << true;
        QTest::newRow("change 2") << "mnuPlayer"
                                  << "mnuPlayerChange2" << true;
        QTest::newRow("menu title") << "mnuHelp"
                                    << "" << true;
        QTest::newRow("contents") << "mnuHelp"
                                  << "mnuHelpContents" << true;
        QTest::newRow("about me") << "mnuHelp"
                                  << "mnuHelpAbout" << true;
        QTest::newRow("about has none") << "mnuHelp"
                                        << "mnuAbout" << false;
    }
    // Opens the menu directly, highlights an entry if the row names one, and presses F1 in the
    // popup. Help must close the menu; where there is no help, the menu stays open.
    void f1InOpenMenu()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(bool, helps);
        Fixture f;
        auto* popup = f.find<QMenu>(menu);
        popup->popup(f.form.mapToGlobal(QPoint(10, 10)));
        // The popup must be on screen before a key is sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        if (!entry.isEmpty())
            popup->setActiveAction(f.action(entry));
        QTest::keyClick(popup, Qt::Key_F1);
        QCOMPARE(f.help.calls, helps ? QStringList{"ShowContextHelp 1"} : QStringList{});
        // This also catches a key that shows no help but still closes the menu.
        QCOMPARE(popup->isVisible(), !helps);
    }

    void namesArePlainTextAndNeverMoveAnything_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("markup") << "<b>Bob</b>";
        QTest::newRow("unicode") << QStringLiteral("Zoë 李 Ελένη 🎯");
        // 500 wide letters are far more than the label's 129 pixels can show.
        QTest::newRow("very long") << QString(500, u'W');
    }
    // Player 2 is used because the score label stands to the left of that name, where a
    // right-aligned text that grew would push against it.
    void namesArePlainTextAndNeverMoveAnything()
    {
        QFETCH(QString, name);
        Fixture f;
        // Size and position are noted before the rename, so any move caused by the new name shows.
        const QSize windowSize = f.form.size();
        QLabel* label = f.label("lblPlayer_2");
        const QRect geometry = label->geometry();
        f.dialogs.names.enqueue(name);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(label->text(), name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(f.label("lblScore_2")->geometry(), QRect(252, 4, 57, 29));
        QCOMPARE(f.form.size(), windowSize);
    }

    // What a screen reader sees: buttons by caption, labels by text.
    void accessibility()
    {
        Fixture f;
        // Switches Qt's accessibility support on, as an assistive program would do on connecting.
        QAccessible::setActive(true);
        QPushButton* triple = f.find("cmdTriple_20");
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(triple);
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        // Two spaces, as in the caption itself: the accessible name is taken over unchanged.
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Triple  20"));
        QVERIFY(button->actionInterface());
        // Presses the button the way an assistive program does, without mouse or keyboard.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press is animated, so the click lands a moment later.
        QTRY_COMPARE(f.label("lblTempScore")->text(), QStringLiteral(" 60"));

        QAccessibleInterface* score =
            QAccessible::queryAccessibleInterface(f.label("lblTempScore"));
        // Read after the throw, so the name must follow the label's present text and not its first
        // one.
        QCOMPARE(score->text(QAccessible::Name), QStringLiteral(" 60"));
        QAccessibleInterface* exit = QAccessible::queryAccessibleInterface(f.find("cmdExit"));
        // The caption is "E&xit"; the accessible name drops the access key's mark.
        QCOMPARE(exit->text(QAccessible::Name), QStringLiteral("Exit"));

        // The whole window: every button reachable by name from the top.
        QStringList names;
        for (QAccessibleInterface* node : accessibleTree(&f.form)) {
            // Labels and menus are in the tree as well, so it is filtered by role before counting.
            if (node->role() == QAccessible::Button)
                names << node->text(QAccessible::Name);
        }
        QVERIFY(names.contains("Bullseye!"));
        QVERIFY(names.contains("Miss (Loser!!)"));
        QVERIFY(names.contains("Single  1"));
        // The same 64 buttons as in the window, so none is hidden from a screen reader and none is
        // listed twice.
        QCOMPARE(names.size(), 64);
    }
};

// Creates the QApplication before the test object, as every test here opens a real window.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
