// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The window of a match of one player, or of three to eight: the board's
// rows of players read from its pixels (every name and score whole, the
// thrower's frame drawn, nothing over anything, the dart buttons together
// as they always are), two players' window exactly as it has always been,
// a click on any name, the Player menu, the New Match dialog's name fields,
// what a screen reader hears and the scoresheet.

#include "Announcer.h"
#include "BoardLabel.h"
#include "Ink.h"
#include "MatchOptions.h"
#include "NewMatchDialog.h"
#include "RaceChart.h"
#include "RecordingHelpAbout.h"
#include "ScoreboardWidget.h"
#include "ScoresheetModel.h"
#include "ScoresheetWindow.h"
#include "ScoresheetWindowHost.h"
#include "ScriptedNewMatchPrompt.h"
#include "SheetText.h"
#include "ShownMainWindow.h"
#include "StatisticsModel.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QFormLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Ink;

const QString kLong = QStringLiteral("Bartholomew Fitzgerald-Montgomery");

QStringList namesOf(int players, bool longNames)
{
    QStringList out;
    for (int p = 1; p <= players; ++p)
        out << (longNames ? kLong + QString::number(p) : QStringLiteral("P%1").arg(p));
    return out;
}

MatchSettings playersMatch(int players, bool sets)
{
    MatchSettings s;
    s.players = qint16(players);
    if (sets) {
        s.legsToWin = 3;
        s.setsToWin = 2;
    }
    return s;
}

BoardLabel* boardLabel(const QWidget& board, const char* name, int player)
{
    return findControl<BoardLabel>(board,
                                   QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(player));
}

// Each button's place against "Single 1"'s.
QMap<QString, QPoint> buttonOffsets(const ScoreboardWidget& board)
{
    const QPoint origin = board.dartButton(DartButton::Single, 1)->pos();
    QMap<QString, QPoint> out;
    for (QPushButton* button : board.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        out[button->objectName()] = button->pos() - origin;
    return out;
}

// The pixels `inset` from the edge of an area, all the way round, and how
// many of them are ink.
int inkOnRing(const QImage& image, QRgb paper, const QRect& area, int inset, int* perimeter)
{
    const QRect r = area.adjusted(inset, inset, -inset, -inset);
    int count = 0;
    int all = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
        count += (image.pixel(x, r.top()) != paper) + (image.pixel(x, r.bottom()) != paper);
        all += 2;
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        count += (image.pixel(r.left(), y) != paper) + (image.pixel(r.right(), y) != paper);
        all += 2;
    }
    if (perimeter)
        *perimeter = all;
    return count;
}

// Why the board's picture does not show a label as it should: its frame
// drawn all round or not at all, as it is framed, and its text whole
// inside; empty when it does.
QString labelFault(const QImage& picture, BoardLabel* label)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRgb paper = background(label);
    const QRect place = pixelRect(label, ratio);
    int perimeter = 0;
    const int frame = inkOnRing(picture, paper, place, 0, &perimeter);
    if (label->isFramed() ? frame != perimeter : frame != 0)
        return QStringLiteral("%1: %2 of %3 pixels of frame")
            .arg(label->objectName())
            .arg(frame)
            .arg(perimeter);
    const int margin = qRound(2 * ratio);
    const QRect inside = place.adjusted(margin, margin, -margin, -margin);
    const int shown = inkCount(picture, paper, inside);
    const int whole = inkAlone(label, label->shownText(), ratio);
    if (shown != whole)
        return QStringLiteral("%1: %2 of the text's %3 pixels of ink")
            .arg(label->objectName())
            .arg(shown)
            .arg(whole);
    return QString();
}

// The main window with the scoresheet's host.
struct Window : ShownMainWindow
{
    ScoresheetWindowHost host;
    QSignalSpy said{&form.announcer(), &Announcer::said};

    Window() { form.setScoresheetHost(&host); }

    ScoreboardWidget& board() const { return form.board(); }
    void start(int players, bool sets, const QStringList& names)
    {
        if (!form.game().newMatch(playersMatch(players, sets), names))
            qFatal("the match did not start");
    }
    void darts(const QString& codes)
    {
        for (const QString& code : codes.split(u' ', Qt::SkipEmptyParts)) {
            const Dart dart = *Dart::fromCode(code);
            if (dart.miss)
                board().missButton()->click();
            else
                board().dartButton(dart.kind, dart.segment)->click();
        }
    }
    // The Player menu's entries that show.
    // The entries that rename a player, those shown.
    QStringList playerEntries() const
    {
        QStringList out;
        for (QAction* entry : find<QMenu>(QStringLiteral("mnuPlayer"))->actions()) {
            if (entry->isVisible() && entry->objectName().startsWith(u"mnuPlayerChange"))
                out << entry->objectName() + u'=' + entry->text();
        }
        return out;
    }
};

} // namespace

Q_DECLARE_METATYPE(ScoreboardWidget::Arrangement)

class TestPlayerBoard : public QObject
{
    Q_OBJECT

private slots:
    // Every player's name and score in view and drawn whole, the turn total
    // too, with or without the legs and sets, short names and long ones cut
    // with "…"; no label over another or over a button; the board whole in
    // the window; the buttons where they are on two players' board. Each
    // player in turn is framed, alone, and the frame shows all round.
    void layout_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("sets");
        QTest::addColumn<bool>("longNames");
        for (int n = 1; n <= MatchSettings::MostPlayers; ++n) {
            QTest::addRow("%d players", n) << n << false << false;
            QTest::addRow("%d players, long names", n) << n << false << true;
            QTest::addRow("%d players, sets, long names", n) << n << true << true;
        }
    }
    void layout()
    {
        QFETCH(int, players);
        QFETCH(bool, sets);
        QFETCH(bool, longNames);
        Window w;
        ScoreboardWidget& board = w.board();
        const QMap<QString, QPoint> offsets = buttonOffsets(board);
        const QStringList names = namesOf(players, longNames);
        w.start(players, sets, names);
        QCOMPARE(board.playerCount(), qint16(players));
        QCOMPARE(board.isMatchScoreShown(), sets);
        QTRY_COMPARE(board.geometry().bottom(), w.form.rect().bottom());
        QCOMPARE(board.minimumSize(), board.maximumSize());
        QCOMPARE(buttonOffsets(board), offsets);

        // The labels of the players in play show, the others do not.
        QList<BoardLabel*> labels{findControl<BoardLabel>(board, QStringLiteral("lblTempScore"))};
        for (int p = 1; p <= MatchSettings::MostPlayers; ++p) {
            for (const char* kind : {"lblPlayer", "lblScore", "lblMatchScore"}) {
                BoardLabel* label =
                    board.findChild<BoardLabel*>(QStringLiteral("%1_%2").arg(kind).arg(p));
                const bool wanted = p <= players && (sets || qstrcmp(kind, "lblMatchScore") != 0);
                if (!wanted) {
                    QVERIFY2(!label || !label->isVisible(), kind);
                    continue;
                }
                QVERIFY2(label && label->isVisible(), kind);
                labels << label;
            }
            if (p > players)
                continue;
            BoardLabel* name = boardLabel(board, "lblPlayer", p);
            QCOMPARE(name->text(), names.at(p - 1));
            if (longNames) {
                QVERIFY2(name->shownText().endsWith(u'…'), qPrintable(name->shownText()));
                QCOMPARE(name->toolTip(), names.at(p - 1));
            } else {
                QCOMPARE(name->shownText(), names.at(p - 1));
                QCOMPARE(name->toolTip(), QString());
            }
        }

        // Inside the board, and no label over another or over a button.
        QList<QWidget*> shown;
        for (QWidget* child : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                shown << child;
        }
        for (QWidget* child : shown) {
            QVERIFY2(board.rect().contains(child->geometry()), qPrintable(child->objectName()));
            for (BoardLabel* label : labels) {
                QVERIFY2(child == label || !child->geometry().intersects(label->geometry()),
                         qPrintable(label->objectName() + " over " + child->objectName()));
            }
        }

        // Round the players once: the thrower's name and score framed, every
        // label drawn as it should be.
        for (int turn = 0; turn < players; ++turn) {
            const int thrower = turn + 1;
            const QImage picture = render(&board);
            for (int p = 1; p <= players; ++p) {
                QCOMPARE(boardLabel(board, "lblPlayer", p)->isFramed(), p == thrower);
                QCOMPARE(boardLabel(board, "lblScore", p)->isFramed(), p == thrower);
            }
            for (BoardLabel* label : labels) {
                const QString fault = labelFault(picture, label);
                QVERIFY2(fault.isEmpty(),
                         qPrintable(QStringLiteral("turn %1: ").arg(turn) + fault));
            }
            w.darts(QStringLiteral("S1 S1 S1"));
        }
        QCOMPARE(w.form.game().state().CurrentPlayer, qint16(1));
    }

    // The board given less room than it needs is laid out closer, as the
    // first arrangement that fits has it; given too little for any, it takes
    // the shortest that is not too wide, or the usual one.
    void arrangementForTheRoom_data()
    {
        using A = ScoreboardWidget::Arrangement;
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("legs");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<A>("expected");
        QTest::addColumn<bool>("fits");
        const QSize small(638, 370); // 1280 x 800 at twice the scale, framed
        QTest::newRow("room to spare") << 8 << true << true << QSize(900, 900) << A::Usual << true;
        QTest::newRow("two, legs and hint")
            << 2 << true << true << small << A::HintBesideExit << true;
        QTest::newRow("two, legs") << 2 << true << false << small << A::Usual << true;
        QTest::newRow("three, legs") << 3 << true << false << small << A::FourARow << true;
        QTest::newRow("five") << 5 << false << false << small << A::FourARow << true;
        QTest::newRow("eight, legs and hint")
            << 8 << true << true << small << A::FourARowSmall << true;
        QTest::newRow("too short for any")
            << 8 << true << true << QSize(638, 300) << A::FourARowSmall << false;
        QTest::newRow("too narrow for any")
            << 8 << true << true << QSize(440, 300) << A::Usual << false;
    }
    void arrangementForTheRoom()
    {
        QFETCH(int, players);
        QFETCH(bool, legs);
        QFETCH(bool, hint);
        QFETCH(QSize, room);
        QFETCH(ScoreboardWidget::Arrangement, expected);
        QFETCH(bool, fits);
        ScoreboardWidget board;
        board.setPlayerCount(qint16(players));
        for (qint16 p = 1; legs && p <= players; ++p)
            board.setMatchScore(p, 1, 0, true);
        if (hint)
            board.setCheckoutHint(QStringLiteral("Player needs 301: no finish with 3 darts"));
        const QImage usual = render(&board);
        board.setRoom(room);
        QCOMPARE(board.arrangement(), expected);
        QCOMPARE(board.width() <= room.width() && board.height() <= room.height(), fits);
        // Given the room again, the usual board comes back pixel for pixel.
        board.setRoom(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(board.arrangement(), ScoreboardWidget::Arrangement::Usual);
        QCOMPARE(render(&board), usual);
    }

    // Two players' window is the one it has always been: after a match of
    // more players, and of legs, it comes back pixel for pixel.
    void twoPlayersAsAlways()
    {
        Window w;
        ScoreboardWidget& board = w.board();
        for (bool sets : {false, true}) {
            w.start(2, sets, {});
            QTRY_COMPARE(board.geometry().bottom(), w.form.rect().bottom());
            const QSize window = w.form.size();
            const QImage before = render(&w.form);
            QMap<QWidget*, QRect> places;
            for (QWidget* child : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                places[child] = child->geometry();

            for (int players : {1, 5, 8, 3}) {
                w.start(players, sets, {});
                QTRY_VERIFY(w.form.size() != window || players == 1);
            }
            w.start(2, sets, {});
            QTRY_COMPARE(w.form.size(), window);
            for (QWidget* child : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (places.contains(child))
                    QCOMPARE(child->geometry(), places.value(child));
                else
                    QVERIFY2(!child->isVisible(), qPrintable(child->objectName()));
            }
            QCOMPARE(render(&w.form), before);
        }
    }

    // A click on any player's name renames that player.
    void clickRenames()
    {
        Window w;
        w.start(8, false, {});
        w.dialogs.names.enqueue(QStringLiteral("Gus"));
        QTest::mouseClick(boardLabel(w.board(), "lblPlayer", 7), Qt::LeftButton);
        QCOMPARE(w.dialogs.calls.last().text, QStringLiteral("Enter the new name of Player  7"));
        QCOMPARE(w.form.game().match().player(7).name, QStringLiteral("Gus"));
        QCOMPARE(boardLabel(w.board(), "lblPlayer", 7)->text(), QStringLiteral("Gus"));
        QCOMPARE(boardLabel(w.board(), "lblPlayer", 1)->text(), QStringLiteral("Player"));
    }

    // The Player menu has an entry for each place in the match, and only
    // those; each renames its player.
    void playerMenu()
    {
        Window w;
        const QStringList two{"mnuPlayerChange1=Change Player &1",
                              "mnuPlayerChange2=Change Player &2"};
        QCOMPARE(w.playerEntries(), two);
        // The renaming entries, then Player Statistics after a separator.
        const auto lastTwo = [&w] {
            const QList<QAction*> all = w.find<QMenu>(QStringLiteral("mnuPlayer"))->actions();
            return QStringList{all.at(all.size() - 2)->objectName(), all.last()->objectName()};
        };
        QCOMPARE(w.find<QMenu>(QStringLiteral("mnuPlayer"))->actions().size(), 4);
        for (int players : {8, 3, 1, 5, 2}) {
            w.start(players, false, {});
            QStringList expected;
            for (int p = 1; p <= players; ++p)
                expected << QStringLiteral("mnuPlayerChange%1=Change Player &%1").arg(p);
            QCOMPARE(w.playerEntries(), expected);
            QCOMPARE(lastTwo(), QStringList({"mnuPlayerSep1", "mnuPlayerStatistics"}));
        }
        w.start(5, false, {});
        w.dialogs.names.enqueue(QStringLiteral("Eve"));
        w.action(QStringLiteral("mnuPlayerChange5"))->trigger();
        QCOMPARE(boardLabel(w.board(), "lblPlayer", 5)->text(), QStringLiteral("Eve"));
        // Undone back into the game of five, the menu follows it.
        w.darts(QStringLiteral("S1"));
        w.start(2, false, {});
        w.action(QStringLiteral("mnuEditUndo"))->trigger();
        QCOMPARE(w.playerEntries().size(), 5);
    }

    // The Players spin box shows a name field for each place, the current
    // names in them and "Player" in a new one; First to throw lists them as
    // they are typed; the dialog gives back the number and the names.
    void dialogNames()
    {
        MatchSettings three = playersMatch(3, false);
        three.firstThrower = 3;
        NewMatchDialog dialog(three, {"Anna", "Bob", "Cleo"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* players = qobject_cast<QSpinBox*>(dialog.control("players"));
        QVERIFY(players);
        QCOMPARE(players->accessibleName(), QStringLiteral("Players"));
        QCOMPARE(players->minimum(), 1);
        QCOMPARE(players->maximum(), 8);
        QCOMPARE(players->value(), 3);
        auto* first = qobject_cast<QComboBox*>(dialog.control("firstThrower"));
        const auto visibleFields = [&] {
            QStringList out;
            for (qint16 p = 1; p <= 8; ++p) {
                if (dialog.nameField(p)->isVisible())
                    out << dialog.nameField(p)->text();
            }
            return out;
        };
        // The players; the other ways of choosing follow them.
        const auto offered = [&] {
            QStringList out;
            for (int i = 0; i < first->count() - 2; ++i)
                out << first->itemText(i);
            return out;
        };
        QCOMPARE(visibleFields(), QStringList({"Anna", "Bob", "Cleo"}));
        QCOMPARE(offered(), QStringList({"Anna", "Bob", "Cleo"}));
        QCOMPARE(first->currentText(), QStringLiteral("Cleo"));
        for (qint16 p = 1; p <= 8; ++p) {
            QLineEdit* field = dialog.nameField(p);
            QCOMPARE(field->accessibleName(), QStringLiteral("Name of player %1").arg(p));
            QLabel* label = nullptr;
            for (QLabel* l : dialog.findChildren<QLabel*>())
                label = l->buddy() == field ? l : label;
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("Player &%1:").arg(p));
        }

        players->setValue(5);
        QCOMPARE(visibleFields(), QStringList({"Anna", "Bob", "Cleo", "Player", "Player"}));
        QCOMPARE(offered(), QStringList({"Anna", "Bob", "Cleo", "Player 4", "Player 5"}));
        QCOMPARE(first->currentText(), QStringLiteral("Cleo"));
        dialog.nameField(5)->setText(QStringLiteral("Eve"));
        QCOMPARE(offered().last(), QStringLiteral("Eve"));
        // Fewer players: the chosen first thrower is gone, player 1 throws first.
        players->setValue(2);
        QCOMPARE(visibleFields(), QStringList({"Anna", "Bob"}));
        QCOMPARE(offered(), QStringList({"Anna", "Bob"}));
        QCOMPARE(first->currentIndex(), 0);
        players->setValue(8);
        QCOMPARE(visibleFields().size(), 8);
        QCOMPARE(visibleFields().at(4), QStringLiteral("Eve"));
        dialog.nameField(8)->clear();
        QCOMPARE(dialog.settings().players, qint16(8));
        QCOMPARE(dialog.names(), QStringList({"Anna", "Bob", "Cleo", "Player", "Eve", "Player",
                                              "Player", "Player"}));

        // Tab goes from the number through the names of the places in play.
        players->setValue(3);
        players->setFocus();
        QStringList tabbed;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabbed << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(tabbed, QStringList({"playerName_1", "playerName_2", "playerName_3"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(&dialog, Qt::Key_3, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.nameField(3));
    }

    // A match of five started from New Match plays under the names chosen;
    // the next run plays five again, under the names a new run has.
    void newMatchKeptForTheNextRun()
    {
        ScriptedProgram program;
        RecordingHelpAbout help;
        ScriptedNewMatchPrompt prompt;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tolvar.conf"));
        const QStringList five{"Anna", "Bob", "Cleo", "Dora", "Eli"};
        MatchSettings settings = playersMatch(5, false);
        settings.firstThrower = 4;
        {
            QSettings options(path, QSettings::IniFormat);
            Form1 form(program.info, program.dialogs, help, &prompt, &options);
            prompt.answers.enqueue(NewMatchChoice(settings, five));
            findControl<QAction>(form, QStringLiteral("mnuFileNewMatch"))->trigger();
            QCOMPARE(prompt.calls.last().names, QStringList({"Player", "Player"}));
            QCOMPARE(form.board().playerCount(), qint16(5));
            for (int p = 1; p <= 5; ++p)
                QCOMPARE(form.board().playerText(qint16(p)), five.at(p - 1));
            QCOMPARE(form.game().state().CurrentPlayer, qint16(4));
            QVERIFY(findControl<QAction>(form, QStringLiteral("mnuPlayerChange5"))->isVisible());
            // The dialog opens next on these players.
            findControl<QAction>(form, QStringLiteral("mnuFileNewMatch"))->trigger();
            QCOMPARE(prompt.calls.last().names, five);
            QCOMPARE(prompt.calls.last().current, settings);
        }
        QSettings options(path, QSettings::IniFormat);
        QCOMPARE(readMatchSettings(options), settings);
        Form1 again(program.info, program.dialogs, help, &prompt, &options);
        QCOMPARE(again.game().settings(), settings);
        QCOMPARE(again.board().playerCount(), qint16(5));
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(again.board().playerText(qint16(p)), QStringLiteral("Player"));
        QVERIFY(findControl<QAction>(again, QStringLiteral("mnuPlayerChange5"))->isVisible());
    }

    // The checkout hint follows the thrower round three players.
    void hintOfTheThrower()
    {
        Window w;
        MatchSettings doubleOut = playersMatch(3, false);
        doubleOut.startScore = 101;
        doubleOut.finishRule = FinishRule::Double;
        QVERIFY(w.form.game().newMatch(doubleOut, {"Anna", "Bob", "Cleo"}));
        BoardLabel* hint = findControl<BoardLabel>(w.board(), QStringLiteral("lblCheckoutHint"));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("Anna needs 101: T20 S9 D16"));
        w.darts(QStringLiteral("S1 S1 S1 S1 S1 S1"));
        QCOMPARE(hint->text(), QStringLiteral("Cleo needs 101: T20 S9 D16"));
        w.darts(QStringLiteral("S20 S20 S20"));
        QCOMPARE(hint->text(), QStringLiteral("Anna needs 98: T20 D19"));
        QVERIFY(w.board().rect().contains(hint->geometry()));
        QTRY_COMPARE(w.board().geometry().bottom(), w.form.rect().bottom());
    }

    // What a screen reader hears of a match of three: each dart and turn,
    // the legs won, and F8 reading every player's score.
    void heardWithThree()
    {
        Window w;
        w.start(3, true, {"Anna", "Bob", "Cleo"});
        w.activate();
        w.said.clear();
        QTest::keyClick(&w.form, Qt::Key_F8);
        QCOMPARE(w.said.last().at(0).toString(),
                 QStringLiteral("Anna has 301; Bob has 301; Cleo has 301; legs Anna 0, Bob 0, "
                                "Cleo 0; sets Anna 0, Bob 0, Cleo 0; Anna to throw; turn 0; no "
                                "darts thrown"));
        w.darts(QStringLiteral("T20 T20 T20 S1 S1 S1 S20"));
        QCOMPARE(w.said.last().at(0).toString(), QStringLiteral("turn 20"));
        w.darts(QStringLiteral("S20 S20"));
        QCOMPARE(w.said.last().at(0).toString(),
                 QStringLiteral("turn 60; Cleo has 241; Anna to throw"));
        QTest::keyClick(&w.form, Qt::Key_F8);
        QCOMPARE(w.said.last().at(0).toString(),
                 QStringLiteral("Anna has 121; Bob has 298; Cleo has 241; legs Anna 0, Bob 0, "
                                "Cleo 0; sets Anna 0, Bob 0, Cleo 0; Anna to throw; turn 0; no "
                                "darts thrown"));
    }

    // A player alone practises: the leg is theirs when they finish, the
    // next begins with them, and the sheet keeps their figures.
    void soloPractice()
    {
        Window w;
        MatchSettings solo = playersMatch(1, false);
        solo.startScore = 101;
        solo.legsToWin = 2;
        QVERIFY(w.form.game().newMatch(solo, {"Anna"}));
        QVERIFY(!boardLabel(w.board(), "lblPlayer", 2)->isVisible());
        QVERIFY(boardLabel(w.board(), "lblPlayer", 1)->isFramed());
        w.darts(QStringLiteral("T20 S1 M  S20 D10"));
        QCOMPARE(w.dialogs.texts().last(), QStringLiteral("Anna wins the leg. Legs: Anna 1."));
        QCOMPARE(w.form.game().match().leg, qint16(2));
        QCOMPARE(boardLabel(w.board(), "lblScore", 1)->text(), QStringLiteral("101"));
        QCOMPARE(boardLabel(w.board(), "lblMatchScore", 1)->text(), QStringLiteral("Legs 1"));
        QCOMPARE(w.playerEntries(), QStringList{"mnuPlayerChange1=Change Player &1"});

        QTest::keyClick(&w.form, Qt::Key_F9);
        ScoresheetWindow* sheet = w.host.window();
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto* figures = sheet->findChild<QTableView*>(QStringLiteral("statisticsView"));
        QCOMPARE(figures->model()->rowCount(), 1);
        QCOMPARE(figures->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("Anna"));
        QVERIFY(sheet->chart()->line(1));
        QVERIFY(!sheet->chart()->line(2));
    }

    // The scoresheet of a game of three through the window: a row a turn
    // in turn order, a row of figures and a line of the chart a player.
    void scoresheetOfThree()
    {
        Window w;
        w.start(3, false, {"Anna", "Bob", "Cleo"});
        w.darts(QStringLiteral("T20 T20 T20 S1 S1 S1 D25 M M S5"));
        QTest::keyClick(&w.form, Qt::Key_F9);
        ScoresheetWindow* sheet = w.host.window();
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const ScoresheetModel& turns = *sheet->turns();
        QStringList players;
        for (int r = 0; r < turns.rowCount(); ++r)
            players << turns.index(r, ScoresheetModel::PlayerColumn).data().toString();
        QCOMPARE(players, QStringList({"Anna", "Bob", "Cleo", "Anna"}));
        QCOMPARE(SheetText::csv(turns),
                 QByteArray("\xEF\xBB\xBFGame,Turn,Player,Darts,Score,Remaining\r\n"
                            "1,1,Anna,T20 T20 T20,180,121\r\n1,1,Bob,S1 S1 S1,3,298\r\n"
                            "1,1,Cleo,Bull Miss Miss,50,251\r\n1,2,Anna,S5,5,\r\n"));
        auto* figures = sheet->findChild<QTableView*>(QStringLiteral("statisticsView"));
        QCOMPARE(figures->model()->rowCount(), 3);
        QCOMPARE(figures->model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("Cleo"));
        QCOMPARE(figures->model()->index(2, StatisticsModel::PointsColumn).data().toString(),
                 QStringLiteral("50"));
        QCOMPARE(sheet->chart()->line(3)->points(), (QList<QPointF>{{0, 301}, {1, 251}}));
        QVERIFY(!sheet->chart()->line(4));

        // Renamed on the board, the sheet follows.
        w.activate();
        w.dialogs.names.enqueue(QStringLiteral("Cat"));
        w.action(QStringLiteral("mnuPlayerChange3"))->trigger();
        QCOMPARE(turns.index(2, ScoresheetModel::PlayerColumn).data().toString(),
                 QStringLiteral("Cat"));
        QCOMPARE(sheet->chart()->line(3)->name(), QStringLiteral("Cat"));
    }
};

QTEST_MAIN(TestPlayerBoard)
#include "tst_playerboard.moc"
