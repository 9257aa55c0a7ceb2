// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The big scoreboard: opened from the main window, following the game
// there, and its texts as large as its window allows for one to eight
// players, whole and apart on the pixels.

#include "BigBoardSource.h"
#include "BigBoardSummary.h"
#include "BigBoardWindow.h"
#include "BoardLabel.h"
#include "CricketRoomTable.h"
#include "CricketTableChecks.h"
#include "CricketVariant.h"
#include "HelpContext.h"
#include "Ink.h"
#include "Language.h"
#include "MatchSummaryText.h"
#include "ScoreboardWidget.h"
#include "ShownBigBoard.h"
#include "VariantRegistry.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <cmath>

namespace {

using namespace Ink;

using Fixture = ShownBigBoard;

// A match of any number of players, as the board is told of it.
struct HandSource : BigBoardSource
{
    MatchSettings settings;
    Match game;
    QString hint;
    DartJournal games;

    const MatchSettings& matchSettings() const override { return settings; }
    const Match& match() const override { return game; }
    const DartJournal& journal() const override { return games; }
    QString checkoutHintLine() const override { return hint; }
};

// A game of Cricket as the main window hands it to the board: the game in
// play between darts, each dart shown as it lands and the game after it
// then, Undo and Redo a step through the games kept.
struct CricketSource : HandSource
{
    QList<std::shared_ptr<const VariantGame>> states;
    QList<std::shared_ptr<const VariantGame>> undone;

    CricketSource(const VariantValues& values, const QStringList& names)
    {
        states << cricketVariant().start(values, names);
    }
    const VariantGame* variantGame() const override
    {
        return states.isEmpty() ? nullptr : states.last().get();
    }

    // Darts by their codes, "U" for Undo, "R" for Redo and "2=Zoë" to
    // rename a player.
    void play(BigBoardWindow& board, const QString& script)
    {
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step == u"U") {
                undone << states.takeLast();
            } else if (step == u"R") {
                states << undone.takeLast();
            } else if (step.contains(u'=')) {
                const QStringList parts = step.split(u'=');
                states.last() = states.last()->renamed(qint16(parts[0].toInt()), parts[1]);
            } else {
                const Dart dart = *Dart::fromCode(step);
                const VariantStep thrown = states.last()->throwDart(dart);
                DartRecord record;
                record.dart = dart;
                record.player = thrown.thrower;
                record.dartInTurn = thrown.dartInTurn;
                record.turnScore = thrown.turnScore;
                record.legWon = thrown.legWon;
                record.win = thrown.matchWon;
                board.showDart(record);
                states << thrown.after;
                undone.clear();
            }
            board.refresh();
        }
    }
};

// The Cricket page as the room reads it, in one line: each column's name,
// points, legs and whether it is to throw, the marks of every target marked,
// the table's turn line, the turn's darts and the news of a win.
QString cricketText(const BigBoardWindow& board)
{
    const CricketRoomTable& table = *board.cricketTable();
    const CricketBoard& shown = table.board();
    QStringList parts;
    for (int p = 0; p < shown.players.size(); ++p) {
        const CricketBoard::Column& column = shown.players.at(p);
        QString place = column.name + u' ' + QString::number(column.points);
        if (board.cricketLegsLabel(p + 1)->isVisible())
            place += u' ' + board.cricketLegsLabel(p + 1)->text();
        if (column.throwing)
            place += QStringLiteral(" *");
        parts << place;
    }
    QStringList marks;
    for (const CricketBoard::Row& row : shown.rows) {
        QString marked;
        for (qint16 m : row.marks)
            marked += QString::number(m);
        if (marked.count(u'0') != marked.size())
            marks << QString::number(row.target) + u':' + marked +
                         (row.dead ? QStringLiteral("x") : QString());
    }
    parts << marks.join(u' ') << table.turnText();
    if (board.dartsLabel()->isVisible())
        parts << board.dartsLabel()->text();
    if (board.bannerLabel()->isVisible())
        parts << board.bannerLabel()->text();
    return parts.join(QStringLiteral(" | "));
}

VariantValues cricketValues(int players, int legs = 1, int sets = 1)
{
    return {{QStringLiteral("players"), qint16(players)},
            {QStringLiteral("legsToWin"), qint16(legs)},
            {QStringLiteral("setsToWin"), qint16(sets)}};
}

QStringList scores(const BigBoardWindow& board, int players)
{
    QStringList out;
    for (int p = 1; p <= players; ++p)
        out << board.scoreLabel(p)->text();
    return out;
}

// The one player whose marker shows, or 0.
int markedPlayer(const BigBoardWindow& board, int players)
{
    int marked = 0;
    for (int p = 1; p <= players; ++p) {
        if (board.markerLabel(p)->isVisible()) {
            if (marked)
                return -1;
            marked = p;
        }
    }
    return marked;
}

QString spokenName(QWidget* widget)
{
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    return reader ? reader->text(QAccessible::Name) : QString();
}

QList<QLabel*> shownLabels(const BigBoardWindow& board)
{
    QList<QLabel*> shown;
    for (QLabel* label : board.findChildren<QLabel*>())
        if (label->isVisible())
            shown << label;
    return shown;
}

// The bounding box of the ink in an area of a picture.
QRect inkBounds(const QImage& image, QRgb paper, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != paper)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// What is wrong with the texts shown on the pixels: a text outside the
// window or on another's place, or its ink missing, touching its place's
// edge or less than the text drawn alone; empty when every text is whole
// and apart.
QStringList illegible(BigBoardWindow& board)
{
    const QImage image = Ink::render(&board);
    const qreal ratio = image.devicePixelRatio();
    const QRgb paper = Ink::background(&board);
    const QList<QLabel*> labels = shownLabels(board);
    QStringList faults;
    for (QLabel* label : labels) {
        const QString what = label->objectName() + u' ' + label->text();
        if (!board.rect().contains(label->geometry()))
            faults << what + QStringLiteral(": outside the window");
        for (QLabel* other : labels)
            if (other != label && label->geometry().intersects(other->geometry()))
                faults << what + QStringLiteral(": on ") + other->objectName();
        const QRect place = Ink::pixelRect(label, ratio);
        const QRect ink = inkBounds(image, paper, place);
        if (ink.isEmpty() || !place.adjusted(1, 1, -1, -1).contains(ink))
            faults << what + QStringLiteral(": ink missing or at the edge") +
                          QStringLiteral(" %1,%2 %3x%4 in %5,%6 %7x%8")
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height());
        const int drawn = Ink::inkCount(image, paper, place);
        const int alone = Ink::inkAlone(label, label->text(), ratio);
        if (qAbs(drawn - alone) > alone / 6 + 4)
            faults << what + QStringLiteral(": %1 against %2").arg(drawn).arg(alone);
    }
    return faults;
}

// The board as the room reads it, in one line: each place's name, score,
// legs and marker, then the turn, the hint and the news of a win.
QString boardText(const BigBoardWindow& board, int players)
{
    QStringList parts;
    for (int p = 1; p <= players; ++p) {
        QString place = board.nameLabel(p)->text() + u' ' + board.scoreLabel(p)->text();
        if (board.legsLabel(p)->isVisible())
            place += u' ' + board.legsLabel(p)->text();
        if (board.markerLabel(p)->isVisible())
            place += QStringLiteral(" *");
        parts << place;
    }
    parts << board.dartsLabel()->text() + u' ' + board.totalLabel()->text();
    for (QLabel* line : {board.hintLabel(), board.bannerLabel()})
        if (line->isVisible())
            parts << line->text();
    return parts.join(QStringLiteral(" | "));
}

// The relative luminance of a colour, for its contrast with another.
double luminance(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The summary as the room reads it: the heading, the nine-dart legs when
// shown, then each player's name and figures.
QStringList summaryText(const BigBoardSummary& summary, int players)
{
    QStringList lines{summary.headingLabel()->text()};
    if (summary.nineDartLabel()->isVisible())
        lines << summary.nineDartLabel()->text();
    for (int p = 1; p <= players; ++p) {
        QStringList figures;
        for (int r = 0; r < summary.rowNames().size(); ++r) {
            QLabel* figure = summary.figureLabel(p, r);
            figures << (figure->isVisible() ? figure->text() : QStringLiteral("(hidden)"));
        }
        lines << summary.nameLabel(p)->text() + QStringLiteral(": ") + figures.join(u' ');
    }
    return lines;
}

// The summary as the dialog has it, in the same form.
QStringList dialogText(const MatchReport& report)
{
    QStringList lines;
    for (qsizetype p = 0; p < report.players.size(); ++p)
        lines << report.players.at(p).name + QStringLiteral(": ") +
                     MatchSummaryText::columnTexts(report, p).join(u' ');
    return lines;
}

// A match's summary with every row there can be and each figure as wide as
// it comes: sets, a nine-dart leg, a long name in the third place.
MatchReport fullReport(int players)
{
    MatchReport report;
    report.settings.players = qint16(players);
    report.settings.startScore = 501;
    report.settings.legsToWin = 3;
    report.settings.setsToWin = 3;
    report.winner = 1;
    for (int p = 1; p <= players; ++p) {
        MatchReportPlayer player;
        player.name = p == 3 ? QStringLiteral("Maximiliane Wolkenstein-Trostberg")
                             : QStringLiteral("Player %1").arg(p);
        player.legs = 10 + p;
        player.sets = p == 1 ? 3 : 2;
        PlayerStatistics& f = player.figures;
        f.darts = 300;
        f.points = 10088 + p;
        f.first9Darts = 99;
        f.first9Points = 3588;
        f.dartsAtDouble = p == 2 ? 0 : 37;
        f.legsWon = player.legs;
        f.bestLeg = p == 2 ? 0 : 9 + p;
        f.highestCheckout = p == 2 ? 0 : 170;
        f.turns100to139 = 24;
        f.turns140to179 = 11;
        f.turns180 = 3;
        player.nineDartLegs = p == 1 ? 1 : 0;
        report.players << player;
    }
    return report;
}

} // namespace

Q_DECLARE_METATYPE(MatchSettings)
Q_DECLARE_METATYPE(SummaryChoice)

class TestBigBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing is loaded in English. The summary's words are the
        // board's, which the program loads at start.
        Language::load(QStringLiteral("tolvar_bigboard"));
        Language::load(QStringLiteral("tolvar_board"));
    }

    void viewMenuEntry()
    {
        Fixture f;
        QAction* entry = f.action("mnuViewBigScoreboard");
        QCOMPARE(entry->text(), QStringLiteral("&Big Scoreboard"));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F11));
        QCOMPARE(entry->property(HelpContext::Property).toInt(), HelpContext::Board);
        QVERIFY(!f.host.window()); // nothing is made before it is asked for
    }

    // F11 opens one window, titled for the room; F11 again brings the same
    // one up, and closing it asks nothing and leaves the game as it was.
    void opensOnceAndClosesQuietly()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        QVERIFY(board);
        QCOMPARE(board->windowTitle(), QStringLiteral("Scoreboard - Tolvar"));
        QVERIFY(board->isWindow());
        QVERIFY(board->size().width() > f.form.width());
        f.activate();
        QTest::keyClick(&f.form, Qt::Key_F11);
        QCOMPARE(f.host.window(), board);
        int boards = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            boards += qobject_cast<BigBoardWindow*>(w) != nullptr;
        QCOMPARE(boards, 1);

        QVERIFY(board->close());
        QVERIFY(!board->isVisible());
        QVERIFY(f.form.isVisible());
        QVERIFY(f.dialogs.calls.isEmpty());

        // Closed, it is not kept up to date, and catches up when shown again.
        f.play("T20 T20 T20");
        QCOMPARE(f.open(), board);
        QCOMPARE(scores(*board, 2), QStringList({"121", "301"}));
    }

    // What the room sees after each step, as the model has it.
    void follows_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("scores");
        QTest::addColumn<int>("thrower");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("total");

        QTest::newRow("start") << "" << QStringList{"301", "301"} << 1 << ""
                               << "0";
        QTest::newRow("two darts") << "T20 S5" << QStringList{"301", "301"} << 1 << "T20  S5"
                                   << "65";
        QTest::newRow("turn over") << "T20 T20 T20" << QStringList{"121", "301"} << 2 << ""
                                   << "0";
        QTest::newRow("second player")
            << "T20 T20 T20 D25" << QStringList{"121", "301"} << 2 << "Bull"
            << "50";
        QTest::newRow("bust") << "T20 T20 T20 T20 T20 T20 T20 T20 T20" << QStringList{"121", "121"}
                              << 2 << ""
                              << "0";
        QTest::newRow("undo") << "T20 S5 U" << QStringList{"301", "301"} << 1 << "T20"
                              << "60";
        QTest::newRow("undo across a turn")
            << "T20 T20 T20 U" << QStringList{"301", "301"} << 1 << "T20  T20"
            << "120";
        QTest::newRow("redo") << "T20 S5 U R" << QStringList{"301", "301"} << 1 << "T20  S5"
                              << "65";
        QTest::newRow("new game") << "T20 T20 T20 S1 N" << QStringList{"301", "301"} << 1 << ""
                                  << "0";
    }
    void follows()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, scores);
        QFETCH(int, thrower);
        QFETCH(QString, darts);
        QFETCH(QString, total);
        Fixture f;
        BigBoardWindow* board = f.open();
        f.play(script);
        QCOMPARE(::scores(*board, 2), scores);
        QCOMPARE(markedPlayer(*board, 2), thrower);
        QCOMPARE(board->dartsLabel()->text(), darts);
        QCOMPARE(board->dartsLabel()->isVisible(), !darts.isEmpty());
        QCOMPARE(board->totalLabel()->text(), total);
        // The same numbers as the main window's, without its leading blank.
        QCOMPARE(board->totalLabel()->text(), f.label("lblTempScore")->text().trimmed());
        QCOMPARE(board->scoreLabel(1)->text(), f.label("lblScore_1")->text().trimmed());
        QCOMPARE(board->scoreLabel(2)->text(), f.label("lblScore_2")->text().trimmed());
    }

    // While a bust's message is up the board already shows the dart that
    // bust and says so; once it is answered the next player is to throw.
    void bustShownAtOnce()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        f.play("T20 T20 T20 T20 T20 T20 T20 T20");
        QStringList seen;
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            seen << board->dartsLabel()->text() << board->totalLabel()->text()
                 << spokenName(board->totalLabel());
        };
        f.play("T20");
        QCOMPARE(seen, QStringList({"T20  T20  T20", "Bust", "Bust"}));
        QCOMPARE(markedPlayer(*board, 2), 2);
        QCOMPARE(board->totalLabel()->text(), QStringLiteral("0"));
    }

    // The winning dart shows its thrower on nothing while the win is told.
    void winShownAtOnce()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        MatchSettings short40;
        short40.startScore = 40;
        short40.legsToWin = 2;
        QVERIFY(f.form.game().newMatch(short40));
        f.play("S20");
        QStringList seen;
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            seen << board->scoreLabel(1)->text() << board->dartsLabel()->text()
                 << board->totalLabel()->text();
        };
        f.play("S20");
        QCOMPARE(seen, QStringList({"0", "S20  S20", "40"}));
        // The next leg, once the message is answered.
        QCOMPARE(scores(*board, 2), QStringList({"40", "40"}));
        QCOMPARE(board->legsLabel(1)->text(), QStringLiteral("Legs 1"));
        QCOMPARE(markedPlayer(*board, 2), 2);
    }

    // While a dart's message is up, and through the play-again question
    // after a match, the board shows the game as the dart left it: the legs
    // and sets it gave, the winner on nothing, no hint for the dart before
    // it, and who won; after each message the game goes on as the main
    // window has it.
    void messagesShowTheGameAfterTheDart_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("whileOpen");

        MatchSettings legs;
        legs.startScore = 40;
        legs.legsToWin = 2;
        const QString legWon = "Anna 0 Legs 1 | Bob 40 Legs 0 | S20  S20 40 | Anna wins the leg";
        QTest::newRow("leg") << legs << "S20 S20" << QStringList{legWon};
        QTest::newRow("match, then play again")
            << legs << "S20 S20 M M M S20 S20"
            << QStringList{legWon,
                           "Anna 0 Legs 2 | Bob 40 Legs 0 | S20  S20 40 | Anna wins the match!",
                           "Anna 0 Legs 2 | Bob 40 Legs 0 | S20  S20 40 | Anna wins the match!"};
        MatchSettings sets = legs;
        sets.legsToWin = 1;
        sets.setsToWin = 2;
        QTest::newRow("set") << sets << "M M M S20 S20"
                             << QStringList{"Anna 40 Sets 0  Legs 0 | Bob 0 Sets 1  Legs 0 | "
                                            "S20  S20 40 | Bob wins the set"};
        MatchSettings doubleOut = legs;
        doubleOut.finishRule = FinishRule::Double;
        QTest::newRow("double out, the hint gives way")
            << doubleOut << "S20 D10"
            << QStringList{"Anna 0 Legs 1 | Bob 40 Legs 0 | S20  D10 40 | Anna wins the leg"};
        QTest::newRow("bust, the hint gives way")
            << doubleOut << "S20 S20"
            << QStringList{"Anna 40 Legs 0 * | Bob 40 Legs 0 | S20  S20 Bust"};
        QTest::newRow("the game of 301, and play again")
            << MatchSettings() << "T20 T20 T20 M M M T20 T20 S1"
            << QStringList{"Anna 0 | Bob 301 | T20  T20  S1 121 | Anna wins the game!",
                           "Anna 0 | Bob 301 | T20  T20  S1 121 | Anna wins the game!"};
    }
    void messagesShowTheGameAfterTheDart()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, script);
        QFETCH(QStringList, whileOpen);
        Fixture f;
        BigBoardWindow* board = f.open();
        f.play("1=Anna 2=Bob");
        QVERIFY(f.form.game().newMatch(settings));
        QStringList seen;
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            seen << boardText(*board, 2);
            // The news is read out as it is shown, and every text is whole.
            if (spokenName(board->bannerLabel()) != board->bannerLabel()->text())
                seen << spokenName(board->bannerLabel());
            seen << illegible(*board);
        };
        for (const QString& dart : script.split(u' ')) {
            f.play(dart);
            // Once its messages are answered, the board is the main window's.
            QCOMPARE(board->scoreLabel(1)->text(), f.label("lblScore_1")->text().trimmed());
            QCOMPARE(board->scoreLabel(2)->text(), f.label("lblScore_2")->text().trimmed());
            QCOMPARE(board->hintLabel()->isVisible(), f.label("lblCheckoutHint")->isVisible());
            if (board->hintLabel()->isVisible())
                QCOMPARE(board->hintLabel()->text(), f.label("lblCheckoutHint")->text());
            QVERIFY(!board->bannerLabel()->isVisible());
        }
        QCOMPARE(seen, whileOpen);
    }

    // Each player's figures as the game goes, Undo included, and those of
    // the leg just won while its message is up; a screen reader has them
    // in words.
    void figures_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("atEnd"); // each player's two lines
        QTest::addColumn<QStringList>("whileOpen");

        const MatchSettings game;
        QTest::newRow("start") << game << ""
                               << QStringList{"Average 0.00", "Darts 0", "Average 0.00", "Darts 0"}
                               << QStringList();
        QTest::newRow("a turn") << game << "T20 T20 T20"
                                << QStringList{"Average 180.00", "Darts 3  Last 180",
                                               "Average 0.00", "Darts 0"}
                                << QStringList();
        QTest::newRow("the last turn goes once its player throws again")
            << game << "T20 T20 T20 S1 S1 S1 S5"
            << QStringList{"Average 138.75", "Darts 4", "Average 3.00", "Darts 3  Last 3"}
            << QStringList();
        QTest::newRow("undo") << game << "T20 T20 T20 U"
                              << QStringList{"Average 180.00", "Darts 2", "Average 0.00", "Darts 0"}
                              << QStringList();
        MatchSettings legs;
        legs.startScore = 40;
        legs.legsToWin = 2;
        legs.finishRule = FinishRule::Double;
        QTest::newRow("bust") << legs << "S20 S20"
                              << QStringList{"Leg avg 0.00  Match avg 0.00", "Darts 2  Last bust",
                                             "Leg avg 0.00  Match avg 0.00", "Darts 0"}
                              << QStringList{"Leg avg 0.00  Match avg 0.00", "Darts 2  Last bust",
                                             "Leg avg 0.00  Match avg 0.00", "Darts 0"};
        QTest::newRow("a leg won, and the next begun")
            << legs << "S20 D10 M"
            << QStringList{"Leg avg 0.00  Match avg 60.00", "Darts 0  Last 40",
                           "Leg avg 0.00  Match avg 0.00", "Darts 1"}
            << QStringList{"Leg avg 60.00  Match avg 60.00", "Darts 2  Last 40",
                           "Leg avg 0.00  Match avg 0.00", "Darts 0"};
    }
    void figures()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, script);
        QFETCH(QStringList, atEnd);
        QFETCH(QStringList, whileOpen);
        Fixture f;
        BigBoardWindow* board = f.open();
        f.play("1=Anna");
        QVERIFY(f.form.game().newMatch(settings));
        const auto figures = [board] {
            QStringList lines;
            for (int p = 1; p <= 2; ++p)
                lines << board->averagesLabel(p)->text() << board->thrownLabel(p)->text();
            return lines;
        };
        QStringList seen;
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) { seen = figures(); };
        f.play(script);
        QCOMPARE(figures(), atEnd);
        QCOMPARE(seen, whileOpen);
    }

    void figuresSpoken()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        MatchSettings legs;
        legs.legsToWin = 2;
        QVERIFY(f.form.game().newMatch(legs));
        f.play("1=Anna T20 T20 T20 S1 S1 S1 S1 M");
        QCOMPARE(spokenName(board->averagesLabel(1)),
                 QStringLiteral("Averages of Anna: 108.60 this leg, 108.60 this match"));
        QCOMPARE(spokenName(board->thrownLabel(1)),
                 QStringLiteral("Darts thrown by Anna this leg: 5"));
        QCOMPARE(spokenName(board->thrownLabel(2)),
                 QStringLiteral("Darts thrown by Player this leg: 3, last turn: 3"));
        QVERIFY(f.form.game().newMatch(MatchSettings()));
        f.play("T20 T20 T20");
        QCOMPARE(spokenName(board->averagesLabel(1)), QStringLiteral("Average of Anna: 180.00"));
        QCOMPARE(spokenName(board->thrownLabel(1)),
                 QStringLiteral("Darts thrown by Anna this leg: 3, last turn: 180"));
    }

    // Who won, and the figures, are told to the room in the language Tolvar
    // speaks; run in English, German and Dutch.
    void winnerToldInTheLanguage_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("words"); // English, German, Dutch

        // The winner's figures, in the language's numbers too.
        const QStringList legFigures = {
            " | Leg avg 60.00  Match avg 60.00 | Darts 2  Last 40",
            " | Leg-Schnitt 60,00  Match-Schnitt 60,00 | Darts 2  Zuletzt 40",
            " | Leg-gem. 60,00  Wedstrijd-gem. 60,00 | Pijlen 2  Laatste 40"};
        const auto with = [](QStringList words, const QStringList& figures) {
            for (int i = 0; i < words.size(); ++i)
                words[i] += figures.at(i);
            return words;
        };
        MatchSettings legs;
        legs.startScore = 40;
        legs.legsToWin = 2;
        QTest::newRow("leg") << legs << "S20 S20"
                             << with({"Anna wins the leg", "Anna gewinnt das Leg",
                                      "Anna wint de leg"},
                                     legFigures);
        QTest::newRow("match") << legs << "S20 S20 M M M S20 S20"
                               << with({"Anna wins the match!", "Anna gewinnt das Match!",
                                        "Anna wint de wedstrijd!"},
                                       legFigures);
        MatchSettings sets = legs;
        sets.setsToWin = 2;
        sets.legsToWin = 1;
        QTest::newRow("set") << sets << "S20 S20"
                             << with({"Anna wins the set", "Anna gewinnt den Satz",
                                      "Anna wint de set"},
                                     legFigures);
        MatchSettings game;
        game.startScore = 40;
        QTest::newRow("game") << game << "S20 S20"
                              << with({"Anna wins the game!", "Anna gewinnt das Spiel!",
                                       "Anna wint het spel!"},
                                      {" | Average 60.00 | Darts 2  Last 40",
                                       " | Schnitt 60,00 | Darts 2  Zuletzt 40",
                                       " | Gemiddelde 60,00 | Pijlen 2  Laatste 40"});
    }
    void winnerToldInTheLanguage()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, script);
        QFETCH(QStringList, words);
        const QString language = Language::chosen();
        const QString expected = words.at(language == u"de" ? 1 : language == u"nl" ? 2 : 0);
        Fixture f;
        BigBoardWindow* board = f.open();
        f.play("1=Anna");
        QVERIFY(f.form.game().newMatch(settings));
        QString last;
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            last = board->bannerLabel()->text() + QStringLiteral(" | ") +
                   board->averagesLabel(1)->text() + QStringLiteral(" | ") +
                   board->thrownLabel(1)->text();
        };
        f.play(script);
        QCOMPARE(last, expected);
    }

    // The thrower is told by more than colour: only that place is framed
    // and marked, and its name is bold; on the pixels too.
    void throwerMarked()
    {
        HandSource source;
        source.settings.players = 3;
        source.game = Match::start(source.settings, {});
        source.game.CurrentPlayer = 2;
        BigBoardWindow board(source);
        board.resize(900, 500);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        const QImage image = render(&board);
        const qreal ratio = image.devicePixelRatio();
        const QColor amber = board.scoreLabel(2)->palette().color(QPalette::WindowText);
        QVERIFY(amber != board.scoreLabel(1)->palette().color(QPalette::WindowText));
        for (int p = 1; p <= 3; ++p) {
            const bool throwing = p == 2;
            QCOMPARE(board.markerLabel(p)->isVisible(), throwing);
            QCOMPARE(board.nameLabel(p)->font().bold(), throwing);
            // The outermost ring of the place, a pixel wide.
            const QRect cell = board.cells().at(p - 1);
            const QRect ring(qRound(cell.x() * ratio), qRound(cell.y() * ratio),
                             qRound(cell.width() * ratio), qRound(cell.height() * ratio));
            int framed = 0;
            int around = 0;
            for (int x = ring.left() + 1; x < ring.right(); ++x) {
                for (int y : {ring.top(), ring.bottom()}) {
                    ++around;
                    framed += image.pixelColor(x, y) == amber;
                }
            }
            QCOMPARE(framed, throwing ? around : 0);
        }
    }

    // A new name shows at once, on the marker's spoken name too.
    void rename()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        f.play("2=Bob T20");
        QCOMPARE(board->nameLabel(2)->text(), QStringLiteral("Bob"));
        f.play("1=Anna");
        QCOMPARE(board->nameLabel(1)->text(), QStringLiteral("Anna"));
        QCOMPARE(spokenName(board->markerLabel(1)), QStringLiteral("Anna to throw"));
        QCOMPARE(spokenName(board->scoreLabel(2)), QStringLiteral("Score of Bob: 301"));
        QCOMPARE(spokenName(board->dartsLabel()), QStringLiteral("Darts this turn: T20"));
        QCOMPARE(spokenName(board->totalLabel()), QStringLiteral("Turn total: 60"));
    }

    // Legs (and sets) only in a match of more than one leg, as on the main
    // board; the hint as the main window's line has it, while it is on.
    void legsAndHint()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        QVERIFY(!board->legsLabel(1)->isVisible());
        QVERIFY(!board->hintLabel()->isVisible());

        MatchSettings legs;
        legs.legsToWin = 2;
        QVERIFY(f.form.game().newMatch(legs));
        QCOMPARE(board->legsLabel(1)->text(), QStringLiteral("Legs 0"));
        QCOMPARE(spokenName(board->legsLabel(2)), QStringLiteral("Legs won by Player 2: 0"));
        QVERIFY(board->legsLabel(2)->isVisible());

        MatchSettings sets = legs;
        sets.setsToWin = 3;
        sets.finishRule = FinishRule::Double;
        QVERIFY(f.form.game().newMatch(sets));
        QCOMPARE(board->legsLabel(2)->text(), QStringLiteral("Sets 0  Legs 0"));
        // Double out turns the hints on, as the main window shows them.
        QVERIFY(board->hintLabel()->isVisible());
        f.play("T20");
        QCOMPARE(board->hintLabel()->text(), f.label("lblCheckoutHint")->text());
        QCOMPARE(board->hintLabel()->text(), QStringLiteral("Player 1 needs 241"));
        f.action("mnuViewCheckoutHints")->trigger();
        QVERIFY(!board->hintLabel()->isVisible());

        QVERIFY(f.form.game().newMatch(MatchSettings()));
        QVERIFY(!board->legsLabel(1)->isVisible());
    }

    // Every player of a bigger match has a place, and a smaller match
    // after it leaves none behind.
    void manyPlayers()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        MatchSettings five;
        five.players = 5;
        QVERIFY(f.form.game().newMatch(five));
        f.play("T20 T20 T20 S1 S1 S1 5=Eve");
        QCOMPARE(scores(*board, 5), QStringList({"121", "298", "301", "301", "301"}));
        QCOMPARE(markedPlayer(*board, 5), 3);
        QCOMPARE(board->nameLabel(5)->text(), QStringLiteral("Eve"));
        QCOMPARE(board->cells().size(), 5);

        QVERIFY(f.form.game().newMatch(MatchSettings()));
        QCOMPARE(board->cells().size(), 2);
        // Two names, scores and lines of figures each, the marker and the
        // turn total.
        QCOMPARE(shownLabels(*board).size(), 2 * 4 + 1 + 1);
    }

    // Open and following the game, the board keeps no timer of its own:
    // it is drawn again only when told of a change.
    void noTimers()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        f.play("T20 S5 U");
        board->resize(board->size() + QSize(40, 30));
        QList<QObject*> objects = board->findChildren<QObject*>();
        objects << board;
        for (QObject* object : objects)
            QVERIFY2(QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty(),
                     qPrintable(object->objectName() + u' ' + object->metaObject()->className()));
    }

    // F1 in the big scoreboard opens its own topic.
    void f1()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        f.help.calls.clear();
        QTest::keyClick(board, Qt::Key_F1);
        QCOMPARE(f.help.calls,
                 QStringList{QStringLiteral("ShowContextHelp %1").arg(HelpContext::BigBoard)});
    }

    // Every text whole and apart from the others for each number of players
    // and window shape, on the pixels: its ink all inside its place, none
    // touching its edges, as much of it as the text has drawn alone.
    void legible_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QSize>("size");
        for (const QSize& size : {QSize(800, 450), QSize(1280, 720), QSize(640, 480),
                                  QSize(450, 700), QSize(320, 180)}) {
            for (int players = 1; players <= MatchSettings::MostPlayers; ++players)
                QTest::addRow("%d players, %dx%d", players, size.width(), size.height())
                    << players << size;
        }
    }
    void legible()
    {
        QFETCH(int, players);
        QFETCH(QSize, size);
        HandSource source;
        source.settings.players = qint16(players);
        source.settings.legsToWin = 3;
        source.settings.setsToWin = 2;
        source.settings.startScore = 501;
        QStringList names;
        for (int p = 1; p <= players; ++p)
            names << (p == 3 ? QStringLiteral("Maximiliane Wolkenstein-Trostberg")
                             : QStringLiteral("Player %1").arg(p));
        source.game = Match::start(source.settings, names);
        source.game.CurrentPlayer = qint16(players);
        source.game.turnDarts = {*Dart::fromCode(u"T20"), *Dart::fromCode(u"T19"),
                                 *Dart::fromCode(u"Bull")};
        source.game.TurnScore = 167;
        source.hint = QStringLiteral("Player %1 needs 334: no finish with 0 darts").arg(players);
        // A turn of 180 each, so that every line of figures is as long as
        // a leg's can be.
        GameRecord played;
        played.settings = source.settings;
        for (qint16 p = 1; p <= players; ++p) {
            for (qint16 d = 1; d <= 3; ++d) {
                DartRecord dart;
                dart.dart = *Dart::fromCode(u"T20");
                dart.points = 60;
                dart.player = p;
                dart.dartInTurn = d;
                dart.scoreBefore = 501;
                dart.turnScore = qint16(60 * d);
                played.darts << dart;
            }
        }
        source.games = {played};

        BigBoardWindow board(source);
        board.resize(size);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QCOMPARE(board.size(), size);
        QCOMPARE(shownLabels(board).size(), 5 * players + 4);
        const QStringList faults = illegible(board);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // A long name is whole, or cut short rather than made tiny; the
        // screen reader has it whole.
        if (players >= 3) {
            const QString shown = board.nameLabel(3)->text();
            QVERIFY2(shown == names[2] || (shown.endsWith(u'…') && shown.size() >= 4 &&
                                           names[2].startsWith(shown.chopped(1))),
                     qPrintable(shown));
            QCOMPARE(spokenName(board.nameLabel(3)), names[2]);
        }
    }

    // One long name leaves every other name its full size: each is fitted
    // on its own, and the long one is cut short but named whole to a
    // screen reader and in its tooltip; on the pixels, the other names'
    // ink is as tall as on a board of short names only.
    void eachNameFittedAlone_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("players");
        QTest::newRow("1080p, six players") << QSize(1920, 1080) << 6;
        QTest::newRow("800x450, two players") << QSize(800, 450) << 2;
        QTest::newRow("1280x720, eight players") << QSize(1280, 720) << 8;
    }
    void eachNameFittedAlone()
    {
        QFETCH(QSize, size);
        QFETCH(int, players);
        const QStringList shortNames = {"Anna", "Bob",   "Cas",  "Dirk",
                                        "Eve",  "Fenna", "Gijs", "Hugo"};
        const QString longName = QStringLiteral("Maximiliane Wolkenstein-Trostberg von Hohenfels");
        HandSource plain;
        plain.settings.players = qint16(players);
        plain.game = Match::start(plain.settings, shortNames.mid(0, players));
        HandSource withLong = plain;
        withLong.game.player(2).name = longName;

        BigBoardWindow plainBoard(plain);
        BigBoardWindow longBoard(withLong);
        for (BigBoardWindow* board : {&plainBoard, &longBoard}) {
            board->resize(size);
            board->show();
            QVERIFY(QTest::qWaitForWindowExposed(board));
        }
        const QImage plainImage = render(&plainBoard);
        const QImage longImage = render(&longBoard);
        const qreal ratio = longImage.devicePixelRatio();
        const auto inkOf = [ratio](const QImage& image, const BigBoardWindow& board, int p) {
            return inkBounds(image, background(&board), pixelRect(board.nameLabel(p), ratio));
        };
        for (int p = 1; p <= players; ++p) {
            if (p == 2)
                continue;
            QCOMPARE(longBoard.nameLabel(p)->font().pixelSize(),
                     plainBoard.nameLabel(p)->font().pixelSize());
            QCOMPARE(longBoard.nameLabel(p)->text(), shortNames.at(p - 1));
            QCOMPARE(inkOf(longImage, longBoard, p).height(),
                     inkOf(plainImage, plainBoard, p).height());
        }
        QLabel* cut = longBoard.nameLabel(2);
        QVERIFY2(cut->text().endsWith(u'…') && longName.startsWith(cut->text().chopped(1)),
                 qPrintable(cut->text()));
        QCOMPARE(spokenName(cut), longName);
        QCOMPARE(cut->toolTip(), longName);
        QVERIFY(plainBoard.nameLabel(2)->toolTip().isEmpty());
        // Made smaller only so far: more than half the size of the others.
        QVERIFY2(cut->font().pixelSize() * 2 > longBoard.nameLabel(1)->font().pixelSize(),
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(cut->font().pixelSize())
                                .arg(longBoard.nameLabel(1)->font().pixelSize())));
        const QRect place = pixelRect(cut, ratio);
        QVERIFY(place.adjusted(1, 1, -1, -1).contains(inkOf(longImage, longBoard, 2)));
    }

    // The board at a size is the same whatever size it had before: a name
    // cut short in a small window is measured whole again once it is large.
    void sameAfterResizing()
    {
        HandSource source;
        source.game = Match::start(
            source.settings, {QStringLiteral("Maximiliane Wolkenstein-Trostberg von Hohenfels"),
                              QStringLiteral("Bob")});
        BigBoardWindow resized(source);
        resized.resize(320, 180);
        resized.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resized));
        QVERIFY(resized.nameLabel(1)->text().endsWith(u'…'));
        resized.resize(1600, 900);
        BigBoardWindow fresh(source);
        fresh.resize(1600, 900);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        for (int p = 1; p <= 2; ++p) {
            for (auto label : {&BigBoardWindow::nameLabel, &BigBoardWindow::scoreLabel}) {
                QCOMPARE((resized.*label)(p)->text(), (fresh.*label)(p)->text());
                QCOMPARE((resized.*label)(p)->font(), (fresh.*label)(p)->font());
                QCOMPARE((resized.*label)(p)->geometry(), (fresh.*label)(p)->geometry());
            }
        }
    }

    // Two players' scores fill at least a fifth of the window's height, as
    // the ink shows them, at any usual shape of window.
    void twoScoresFillAFifth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("manyLegs");
        for (bool legs : {false, true}) {
            for (const QSize& size :
                 {QSize(800, 450), QSize(1920, 1080), QSize(640, 480), QSize(1024, 768)})
                QTest::addRow("%dx%d%s", size.width(), size.height(), legs ? ", legs" : "")
                    << size << legs;
        }
    }
    void twoScoresFillAFifth()
    {
        QFETCH(QSize, size);
        QFETCH(bool, manyLegs);
        HandSource source;
        source.settings.legsToWin = manyLegs ? 3 : 1;
        source.settings.finishRule = FinishRule::Double;
        source.game =
            Match::start(source.settings, {QStringLiteral("Anna"), QStringLiteral("Bob")});
        source.hint = QStringLiteral("Anna needs 301: no finish with 3 darts");
        BigBoardWindow board(source);
        board.resize(size);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        const QImage image = render(&board);
        const QRgb paper = background(&board);
        for (int p = 1; p <= 2; ++p) {
            const QRect ink =
                inkBounds(image, paper, pixelRect(board.scoreLabel(p), image.devicePixelRatio()));
            QVERIFY2(ink.height() * 5 >= image.height(),
                     qPrintable(QStringLiteral("%1 of %2").arg(ink.height()).arg(image.height())));
        }
    }

    // While the Match Summary window is open the room sees the same
    // summary in place of the game, each figure named to a screen reader;
    // once it is closed, whichever way, the game is back as it stands.
    void summaryShownToTheRoom_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("script");
        QTest::addColumn<SummaryChoice>("choice");
        QTest::addColumn<QStringList>("heading");   // and the nine-dart legs
        QTest::addColumn<QString>("spokenBestLeg"); // Bob's
        QTest::addColumn<QStringList>("after");     // the board, at each message after it

        MatchSettings legs;
        legs.startScore = 40;
        legs.legsToWin = 2;
        const QString won = "Anna 0 Legs 2 | Bob 40 Legs 0 | S20  S20 40 | Anna wins the match!";
        QTest::newRow("Close, then the play-again question")
            << legs << "S20 S20 M M M S20 S20" << SummaryChoice::Close
            << QStringList{"Anna wins the match!"} << "Bob, Best leg (darts): none"
            << QStringList{won};
        // Bob throws first in the rematch, and no message follows.
        QTest::newRow("Rematch") << legs << "S20 S20 M M M S20 S20" << SummaryChoice::Rematch
                                 << QStringList{"Anna wins the match!"}
                                 << "Bob, Best leg (darts): none" << QStringList();
        QTest::newRow("New Match...") << legs << "S20 S20 M M M S20 S20" << SummaryChoice::NewMatch
                                      << QStringList{"Anna wins the match!"}
                                      << "Bob, Best leg (darts): none" << QStringList();
        MatchSettings sets = legs;
        sets.legsToWin = 1;
        sets.setsToWin = 2;
        QTest::newRow("sets, Bob wins, Rematch")
            << sets << "M M M S20 S20 S20 S20" << SummaryChoice::Rematch
            << QStringList{"Bob wins the match!"} << "Bob, Best leg (darts): 2" << QStringList();
        MatchSettings game501;
        game501.startScore = 501;
        QTest::newRow("a nine-dart leg")
            << game501 << "T20 T20 T20 M M M T20 T20 T20 M M M T20 T19 D12" << SummaryChoice::Close
            << QStringList{"Anna wins the game!", "Anna threw a nine-dart leg!"}
            << "Bob, Best leg (darts): none"
            << QStringList{"Anna 0 | Bob 501 | T20  T19  D12 141 | Anna wins the game!"};
    }
    void summaryShownToTheRoom()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, script);
        QFETCH(SummaryChoice, choice);
        QFETCH(QStringList, heading);
        QFETCH(QString, spokenBestLeg);
        QFETCH(QStringList, after);
        Fixture f;
        BigBoardWindow* board = f.open();
        f.play("1=Anna 2=Bob");
        QVERIFY(f.form.game().newMatch(settings));
        f.dialogs.summaryChoices.enqueue(choice);
        bool summaryOpen = false;
        QStringList seenAfter;
        QStringList faults;
        f.dialogs.whileSummaryOpen = [&](const MatchReport& report) {
            summaryOpen = true;
            QVERIFY(board->showsSummary());
            BigBoardSummary& summary = *board->summary();
            QCOMPARE(summary.rowNames(), MatchSummaryText::rowNames(report));
            QCOMPARE(summaryText(summary, 2), heading + dialogText(report));
            const int bestLeg = int(summary.rowNames().indexOf("Best leg (darts)"));
            QCOMPARE(spokenName(summary.figureLabel(2, bestLeg)), spokenBestLeg);
            QCOMPARE(spokenName(summary.headingLabel()), heading.first());
            // Nothing of the game shows through.
            QVERIFY(!board->scoreLabel(1)->isVisible());
            QVERIFY(!board->bannerLabel()->isVisible());
            faults << illegible(*board);
        };
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            if (summaryOpen)
                seenAfter << (board->showsSummary() ? QStringLiteral("still the summary")
                                                    : boardText(*board, 2));
        };
        f.play(script);
        QVERIFY(summaryOpen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(seenAfter, after);
        QVERIFY(!board->showsSummary());
        QVERIFY(!board->summary()->isVisible());
        // The game as the main window has it.
        for (int p = 1; p <= 2; ++p)
            QCOMPARE(board->scoreLabel(p)->text(),
                     f.label(QStringLiteral("lblScore_%1").arg(p))->text().trimmed());
        QCOMPARE(markedPlayer(*board, 2), f.form.game().state().CurrentPlayer);
        QCOMPARE(illegible(*board), QStringList());
    }

    // A board never opened is not made for a summary.
    void summaryWithoutBoard()
    {
        Fixture f;
        MatchSettings legs;
        legs.startScore = 40;
        QVERIFY(f.form.game().newMatch(legs));
        f.play("S20 S20");
        QCOMPARE(f.dialogs.summaries.size(), 1);
        QVERIFY(!f.host.window());
    }

    // The summary's texts fill the window whole and apart, light on the
    // dark ground, for one to eight players at every shape of window;
    // resized while it is up, and the game's board whole again after it.
    void summaryFitted_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QSize>("size");
        for (const QSize& size : {QSize(800, 450), QSize(1280, 720), QSize(640, 480),
                                  QSize(450, 700), QSize(320, 180), QSize(1920, 1080)}) {
            for (int players = 1; players <= MatchSettings::MostPlayers; ++players)
                QTest::addRow("%d players, %dx%d", players, size.width(), size.height())
                    << players << size;
        }
    }
    void summaryFitted()
    {
        QFETCH(int, players);
        QFETCH(QSize, size);
        HandSource source;
        source.settings.players = qint16(players);
        source.game = Match::start(source.settings, {});
        BigBoardWindow board(source);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        const MatchReport report = fullReport(players);
        board.showSummary(report);
        board.resize(size);
        QCOMPARE(board.size(), size);

        const BigBoardSummary& summary = *board.summary();
        const int rows = int(summary.rowNames().size());
        QCOMPARE(rows, 12); // sets and nine-dart legs included
        QRect used;
        for (QLabel* label : shownLabels(board)) {
            QVERIFY2(summary.isAncestorOf(label), qPrintable(label->objectName()));
            used |= label->geometry();
            const double contrast =
                (luminance(label->palette().color(QPalette::WindowText)) + 0.05) /
                (luminance(board.palette().color(QPalette::Window)) + 0.05);
            QVERIFY2(contrast >= 7, qPrintable(label->objectName()));
        }
        for (int p = 1; p <= players; ++p) {
            QVERIFY(summary.nameLabel(p)->isVisible());
            for (int r = 0; r < rows; ++r) {
                QVERIFY(summary.figureLabel(p, r)->isVisible());
                QVERIFY(summary.rowLabel(p, r)->isVisible());
                QCOMPARE(summary.rowLabel(p, r)->text(), summary.rowNames().at(r));
                // The figure's row is the one beside it.
                QCOMPARE(summary.rowLabel(p, r)->geometry().top(),
                         summary.figureLabel(p, r)->geometry().top());
            }
        }
        QVERIFY(summary.nineDartLabel()->isVisible());
        const QStringList faults = illegible(board);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // As large as the window allows: the table reaches across it or
        // from the heading down to its foot, near enough.
        QVERIFY2(used.width() * 10 >= size.width() * 9 || used.height() * 10 >= size.height() * 9,
                 qPrintable(QStringLiteral("%1x%2").arg(used.width()).arg(used.height())));
        // A long name is cut short, never clipped, and named whole.
        if (players >= 3) {
            QLabel* name = summary.nameLabel(3);
            const QString whole = report.players.at(2).name;
            QVERIFY2(name->text() == whole ||
                         (name->text().endsWith(u'…') && whole.startsWith(name->text().chopped(1))),
                     qPrintable(name->text()));
            QCOMPARE(spokenName(name), whole);
        }

        board.hideSummary();
        QVERIFY(!board.showsSummary());
        // Each player's four lines, the marker and the turn's total.
        QCOMPARE(shownLabels(board).size(), 4 * players + 2);
        const QStringList gameFaults = illegible(board);
        QVERIFY2(gameFaults.isEmpty(), qPrintable(gameFaults.join(u'\n')));
    }

    // The summary in the language Tolvar speaks, to the eye and the ear;
    // run in English, German and Dutch.
    void summaryInTheLanguage()
    {
        const QString language = Language::chosen();
        const int i = language == u"de" ? 1 : language == u"nl" ? 2 : 0;
        HandSource source;
        BigBoardWindow board(source);
        board.showSummary(fullReport(2));
        const BigBoardSummary& summary = *board.summary();
        const QStringList heading = {"Player 1 wins the match!", "Player 1 gewinnt das Match!",
                                     "Player 1 wint de wedstrijd!"};
        const QStringList nine = {"Player 1 threw a nine-dart leg!",
                                  "Player 1 hat ein Neun-Dart-Leg geworfen!",
                                  "Player 1 gooide een negendarter!"};
        const QStringList average = {"Player 2, Three-dart average: 100.90",
                                     "Player 2, 3-Dart-Durchschnitt: 100,90",
                                     "Player 2, Driedartsgemiddelde: 100,90"};
        const QStringList none = {"Player 2, Checkout %: none", "Player 2, Checkout-%: keine",
                                  "Player 2, Checkout-%: geen"};
        QCOMPARE(summary.headingLabel()->text(), heading.at(i));
        QCOMPARE(summary.nineDartLabel()->text(), nine.at(i));
        QCOMPARE(spokenName(summary.figureLabel(2, 2)), average.at(i));
        QCOMPARE(spokenName(summary.figureLabel(2, 4)), none.at(i));
    }

    // A game of Cricket shows its marks table in place of the players'
    // places, and follows every dart as it lands, Undo, Redo and a new
    // name; an X01 game after it has its own page back as it was.
    void cricketFollows_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        const QString turn = QStringLiteral("Round %1 \u2013 this turn: %2 marks, %3 points");
        QTest::newRow("start") << ""
                               << "Anna 0 * | Bob 0 |  | " + turn.arg(1).arg(0).arg(0);
        QTest::newRow("closed and scored")
            << "T20 T20"
            << "Anna 60 * | Bob 0 | 20:30 | " + turn.arg(1).arg(6).arg(60) + " | T20  T20";
        QTest::newRow("a dart that marks nothing")
            << "T20 T20 S3"
            << "Anna 60 | Bob 0 * | 20:30 | " + turn.arg(1).arg(0).arg(0);
        QTest::newRow("the next player")
            << "T20 T20 S3 D19"
            << "Anna 60 | Bob 0 * | 20:30 19:02 | " +
                   QStringLiteral("Round 1 \u2013 this turn: 2 marks, 0 points") + " | D19";
        QTest::newRow("a dead number")
            << "T20 T20 S3 T20 M M"
            << "Anna 60 * | Bob 0 | 20:33x | " + turn.arg(2).arg(0).arg(0);
        QTest::newRow("undo") << "T20 T20 U"
                              << "Anna 0 * | Bob 0 | 20:30 | " + turn.arg(1).arg(3).arg(0) +
                                     " | T20";
        QTest::newRow("undo across a turn")
            << "T20 T20 S3 U"
            << "Anna 60 * | Bob 0 | 20:30 | " + turn.arg(1).arg(6).arg(60) + " | T20  T20";
        QTest::newRow("redo") << "T20 T20 U R"
                              << "Anna 60 * | Bob 0 | 20:30 | " + turn.arg(1).arg(6).arg(60) +
                                     " | T20  T20";
        QTest::newRow("a new name")
            << "T20 1=Zo\u00eb"
            << "Zo\u00eb 0 * | Bob 0 | 20:30 | " + turn.arg(1).arg(3).arg(0) + " | T20";
    }
    void cricketFollows()
    {
        QFETCH(QString, script);
        QFETCH(QString, shown);
        CricketSource source(cricketValues(2), {QStringLiteral("Anna"), QStringLiteral("Bob")});
        BigBoardWindow board(source);
        board.resize(800, 450);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        source.play(board, script);
        QCOMPARE(cricketText(board), shown);
        QVERIFY(board.showsCricket());
        QVERIFY(board.cricketTable()->isVisible());
        // Nothing of an X01 place is shown beside it.
        for (const QLabel* label : shownLabels(board))
            QVERIFY2(label == board.dartsLabel() || label == board.bannerLabel() ||
                         label->objectName().startsWith(u"lblBigCricketLegs"),
                     qPrintable(label->objectName()));

        // X01 again: its own page, as the match has it.
        source.states.clear();
        source.settings = MatchSettings();
        source.game =
            Match::start(source.settings, {QStringLiteral("Anna"), QStringLiteral("Bob")});
        board.refresh();
        QVERIFY(!board.showsCricket());
        QVERIFY(!board.cricketTable()->isVisible());
        QCOMPARE(boardText(board, 2), QStringLiteral("Anna 301 * | Bob 301 |  0"));
        // Each place's four lines, the marker and the turn's total.
        QCOMPARE(shownLabels(board).size(), 4 * 2 + 2);
    }

    // The main window's Cricket match on the big board: each dart as it is
    // clicked, Undo, Redo and a new name, the leg as its winning dart left
    // it while the win is told, and X01's page back with the next match.
    void cricketFromTheMainWindow()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        QVERIFY(f.form.game().newMatch(cricketVariant(), cricketValues(2, 2),
                                       {QStringLiteral("Anna"), QStringLiteral("Bob")}));
        QVERIFY(board->showsCricket());
        const QString turn = QStringLiteral("Round %1 \u2013 this turn: %2 marks, %3 points");
        f.play("T20 T20");
        QCOMPARE(cricketText(*board), "Anna 60 Legs 0 * | Bob 0 Legs 0 | 20:30 | " +
                                          turn.arg(1).arg(6).arg(60) + " | T20  T20");
        f.play("U");
        QCOMPARE(cricketText(*board), "Anna 0 Legs 0 * | Bob 0 Legs 0 | 20:30 | " +
                                          turn.arg(1).arg(3).arg(0) + " | T20");
        f.play("R 2=Bea");
        QCOMPARE(cricketText(*board), "Anna 60 Legs 0 * | Bea 0 Legs 0 | 20:30 | " +
                                          turn.arg(1).arg(6).arg(60) + " | T20  T20");

        QStringList seen;
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) { seen << cricketText(*board); };
        f.play("T19 M M M T18 T17 T16 M M M T15 D25 S25");
        QCOMPARE(seen,
                 QStringList{"Anna 60 Legs 1 | Bea 0 Legs 0 | 20:30 19:30 18:30 17:30 16:30 "
                             "15:30 25:30 | " +
                             turn.arg(3).arg(6).arg(0) + " | T15  Bull  S25 | Anna wins the leg"});
        QCOMPARE(cricketText(*board),
                 "Anna 0 Legs 1 | Bea 0 Legs 0 * |  | " + turn.arg(1).arg(0).arg(0));

        f.dialogs.whileOpen = nullptr;
        QVERIFY(f.form.game().newMatch(MatchSettings()));
        QVERIFY(!board->showsCricket());
        QVERIFY(!board->cricketTable()->isVisible());
        QCOMPARE(boardText(*board, 2), QStringLiteral("Anna 301 * | Bea 301 |  0"));
    }

    // A game of another variant fills the players' places with its own
    // score texts and turn total, not X01's numbers: after each dart, Undo
    // and while its win is told.
    void otherVariantInThePlaces()
    {
        Fixture f;
        BigBoardWindow* board = f.open();
        const GameVariant* countUp = findVariant(u"countup");
        QVERIFY(countUp);
        QVERIFY(f.form.game().newMatch(
            *countUp, {{QStringLiteral("countUpRounds"), 1}, {QStringLiteral("players"), 2}},
            {QStringLiteral("Anna"), QStringLiteral("Bob")}));
        QVERIFY(!board->showsCricket());
        f.play("T20 T20");
        QCOMPARE(boardText(*board, 2), QStringLiteral("Anna 120 * | Bob 0 | T20  T20 120"));
        f.play("U");
        QCOMPARE(boardText(*board, 2), QStringLiteral("Anna 60 * | Bob 0 | T20 60"));
        QVERIFY(!board->averagesLabel(1)->isVisible() && !board->thrownLabel(1)->isVisible());
        f.play("T20 S1");
        QCOMPARE(boardText(*board, 2), QStringLiteral("Anna 121 | Bob 0 * |  0"));
        QStringList seen;
        f.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) { seen << boardText(*board, 2); };
        f.play("S5 S5 S5");
        QCOMPARE(seen.value(0),
                 QStringLiteral("Anna 121 | Bob 15 | S5  S5  S5 15 | Anna wins the game!"));
        const QStringList faults = illegible(*board);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The dart that wins a leg shows the table as it left the leg, the
    // winner named and nobody to throw, for as long as its message is up;
    // the next leg's empty table follows, with the legs won under the
    // names.
    void cricketLegEnd_data()
    {
        QTest::addColumn<int>("legs");
        QTest::addColumn<int>("sets");
        QTest::addColumn<QString>("whileTold");
        QTest::addColumn<QString>("after");
        const QString won =
            QStringLiteral("20:30 19:30 18:30 17:30 16:30 15:30 25:30 | "
                           "Round 3 \u2013 this turn: 3 marks, 0 points | Bull  S25");
        QTest::newRow("a leg") << 2 << 1
                               << "Anna 0 Legs 1 | Bob 0 Legs 0 | " + won + " | Anna wins the leg"
                               << QStringLiteral("Anna 0 Legs 1 | Bob 0 Legs 0 * |  | "
                                                 "Round 1 \u2013 this turn: 0 marks, 0 points");
        QTest::newRow("a set") << 1 << 2
                               << "Anna 0 Sets 1  Legs 0 | Bob 0 Sets 0  Legs 0 | " + won +
                                      " | Anna wins the set"
                               << QStringLiteral(
                                      "Anna 0 Sets 1  Legs 0 | Bob 0 Sets 0  Legs 0 * |  | "
                                      "Round 1 \u2013 this turn: 0 marks, 0 points");
        QTest::newRow("the game") << 1 << 1 << "Anna 0 | Bob 0 | " + won + " | Anna wins the game!"
                                  << QStringLiteral("Anna 0 | Bob 0 | 20:30 19:30 18:30 17:30 "
                                                    "16:30 15:30 25:30 | Round 3");
    }
    void cricketLegEnd()
    {
        QFETCH(int, legs);
        QFETCH(int, sets);
        QFETCH(QString, whileTold);
        QFETCH(QString, after);
        CricketSource source(cricketValues(2, legs, sets),
                             {QStringLiteral("Anna"), QStringLiteral("Bob")});
        BigBoardWindow board(source);
        board.resize(800, 450);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        source.play(board, "T20 T19 T18 M M M T17 T16 T15 M M M D25");
        QCOMPARE(board.bannerLabel()->isVisible(), false);
        // The winning dart as it lands, before the game takes it.
        const VariantStep step = source.states.last()->throwDart(*Dart::fromCode(u"S25"));
        QVERIFY(step.legWon);
        DartRecord record;
        record.dart = step.dart;
        record.player = step.thrower;
        record.dartInTurn = step.dartInTurn;
        record.legWon = true;
        record.win = step.matchWon;
        board.showDart(record);
        QCOMPARE(cricketText(board), whileTold);
        const QStringList faults = illegible(board);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        source.states << step.after;
        board.refresh();
        QCOMPARE(cricketText(board), after);
    }

    // Every text of the Cricket page whole and apart, clear of the table,
    // the table taking most of the window and its marks on the pixels, for
    // one to eight players; run at once and twice the scale.
    void cricketLegible_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("sets");
        QTest::addColumn<QSize>("size");
        for (const QSize& size : {QSize(800, 450), QSize(1280, 720), QSize(640, 480)})
            for (int players = 1; players <= MatchSettings::MostPlayers; ++players)
                for (int sets : {1, 3})
                    QTest::addRow("%d players, %d sets, %dx%d", players, sets, size.width(),
                                  size.height())
                        << players << sets << size;
    }
    void cricketLegible()
    {
        QFETCH(int, players);
        QFETCH(int, sets);
        QFETCH(QSize, size);
        QStringList names;
        for (int p = 1; p <= players; ++p)
            names << (p == 3 ? QStringLiteral("Maximiliane Wolkenstein-Trostberg")
                             : QStringLiteral("Player %1").arg(p));
        VariantValues values = cricketValues(players, 3, sets);
        values[QStringLiteral("cricketNumbers")] = 1; // 10 to 20: the most rows
        CricketSource source(values, names);
        BigBoardWindow board(source);
        board.resize(size);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // Every player but the last a turn on 20, the last two darts of one.
        QString script;
        for (int p = 1; p < players; ++p)
            script += QStringLiteral("T20 T20 T20 ");
        source.play(board, script + QStringLiteral("T19 D25"));
        QCOMPARE(board.size(), size);

        const QStringList faults = illegible(board);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const QRect table = board.cricketTable()->geometry();
        QVERIFY(board.rect().contains(table));
        for (QLabel* label : shownLabels(board))
            QVERIFY2(!label->geometry().intersects(table), qPrintable(label->objectName()));
        // The legs of each player and the turn's darts.
        QCOMPARE(shownLabels(board).size(), 1 + players);
        // The legs under their own player's column.
        for (int p = 0; p < players; ++p) {
            const QRect column = board.cricketTable()->column(p).translated(table.topLeft());
            const QRect legs = board.cricketLegsLabel(p + 1)->geometry();
            QVERIFY(legs.left() >= column.left() && legs.right() <= column.right());
        }
        QVERIFY2(table.height() * 10 >= size.height() * 7,
                 qPrintable(QString::number(table.height())));

        // The last player's marks on 19 drawn on the window's pixels, far
        // more ink than the lines of a cell with nothing marked.
        const QImage image = Ink::render(&board);
        const qreal ratio = image.devicePixelRatio();
        const auto ink = [&](int row, int player) {
            return cricketchecks::inkAgainstMost(
                image, cricketchecks::device(
                           board.cricketTable()->markCell(row, player).translated(table.topLeft()),
                           ratio));
        };
        const int marked = ink(1, players - 1);
        const int empty = ink(2, players - 1);
        QVERIFY2(marked > 2 * empty + 20,
                 qPrintable(QStringLiteral("%1 against %2").arg(marked).arg(empty)));
    }
};

QTEST_MAIN(TestBigBoard)
#include "tst_bigboard.moc"
