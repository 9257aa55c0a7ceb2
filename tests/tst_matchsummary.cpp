// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// A match's summary: when it is shown, what each choice does next, the
// figures it reports, a nine-dart leg named, and its window on pixels and
// from the keyboard.

#include "GameByHand.h"
#include "GameOnFakeBoard.h"
#include "GameTexts.h"
#include "Ink.h"
#include "MatchSummaryDialog.h"
#include "MatchSummaryText.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(MatchSettings)
Q_DECLARE_METATYPE(SummaryChoice)

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

MatchSettings match(qint16 start, qint16 legs = 1, FinishRule finish = FinishRule::Straight,
                    qint16 players = 2)
{
    MatchSettings settings;
    settings.startScore = start;
    settings.legsToWin = legs;
    settings.finishRule = finish;
    settings.players = players;
    return settings;
}

// A game of these settings on the fake board, Anna against Bob.
struct Played : GameOnFakeBoard
{
    explicit Played(const MatchSettings& settings)
    {
        game.newMatch(settings,
                      {QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("Cleo")});
    }
};

// A summary of n players, each with figures of their own.
MatchReport report(int players, qint16 sets = 1)
{
    MatchReport summary;
    summary.settings = match(501, 3, FinishRule::Double, qint16(players));
    summary.settings.setsToWin = sets;
    summary.winner = 1;
    for (int p = 1; p <= players; ++p) {
        MatchReportPlayer player;
        player.name = QStringLiteral("Player with a longer name %1").arg(p);
        player.legs = p == 1 ? 3 : 1;
        player.figures.darts = 60 + p;
        player.figures.points = 1503 + p * 7;
        player.figures.first9Darts = 27;
        player.figures.first9Points = 1000 + p;
        player.figures.dartsAtDouble = 7;
        player.figures.legsWon = player.legs;
        player.figures.highestCheckout = 121;
        player.figures.bestLeg = 15;
        player.figures.turns100to139 = 4;
        player.figures.turns140to179 = 2;
        player.figures.turns180 = 1;
        summary.players.append(player);
    }
    return summary;
}

} // namespace

class TestMatchSummary : public QObject
{
    Q_OBJECT

public:
    // The offscreen platform gets a small laptop's screen.
    static void initMain()
    {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && platform != "offscreen")
            return;
        static QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(config));
        file.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, )"
                                  R"("width": %1, "height": %2}]})")
                       .arg(kScreenWidth)
                       .arg(kScreenHeight)
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }

private slots:
    // When the summary shows, and what follows each choice.
    void choices_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<SummaryChoice>("choice");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("texts"); // the messages and questions, in order
        QTest::addColumn<qint16>("nextThrower");
        QTest::addColumn<int>("newMatchAsked");

        const QStringList playAgain{GameText::PlayAgain};
        QTest::newRow("the program's own game: none")
            << MatchSettings() << "T20 T20 T20 M M M T20 T20 S1" << SummaryChoice::Rematch << false
            << QStringList{GameText::Win1, GameText::PlayAgain} << qint16(1) << 0;
        QTest::newRow("another start score, closed")
            << match(40) << "S20 S20" << SummaryChoice::Close << true
            << QStringList{GameText::Win1, GameText::PlayAgain} << qint16(1) << 0;
        const QStringList twoLegs{"Anna wins the leg. Legs: Anna 1, Bob 0.",
                                  "Anna has won the match! Legs: Anna 2, Bob 0."};
        QTest::newRow("legs, closed")
            << match(40, 2) << "S20 S20 M M M S20 S20" << SummaryChoice::Close << true
            << twoLegs + playAgain << qint16(1) << 0;
        // A rematch asks nothing more: the other player throws first.
        QTest::newRow("legs, rematch")
            << match(40, 2) << "S20 S20 M M M S20 S20" << SummaryChoice::Rematch << true << twoLegs
            << qint16(2) << 0;
        QTest::newRow("three players, rematch")
            << match(40, 1, FinishRule::Straight, 3) << "S20 S20" << SummaryChoice::Rematch << true
            << QStringList{GameText::Win1} << qint16(2) << 0;
        QTest::newRow("legs, new match")
            << match(40, 2) << "S20 S20 M M M S20 S20" << SummaryChoice::NewMatch << true << twoLegs
            << qint16(1) << 1;
    }
    void choices()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, darts);
        QFETCH(SummaryChoice, choice);
        Played played(settings);
        QSignalSpy asked(&played.game, &Game::newMatchAsked);
        played.dialogs.summaryChoices.enqueue(choice);
        played.throwDarts(darts);
        QTEST(!played.dialogs.summaries.isEmpty(), "shown");
        QTEST(played.dialogs.texts(), "texts");
        // The next game has begun, to the same options but who throws first.
        QCOMPARE(played.game.match().over, false);
        QCOMPARE(played.game.match().player(1).remaining, settings.startScore);
        QTEST(played.game.match().CurrentPlayer, "nextThrower");
        QCOMPARE(played.game.settings().legsToWin, settings.legsToWin);
        QTEST(int(asked.size()), "newMatchAsked");
        if (!played.dialogs.summaries.isEmpty())
            QCOMPARE(played.dialogs.summaries.last().winner, qint16(1));
    }

    // Two rematches bring the first throw back round.
    void rematchesGoRound()
    {
        Played played(match(40));
        played.dialogs.summaryChoices << SummaryChoice::Rematch << SummaryChoice::Rematch;
        played.throwDarts("S20 S20");
        QCOMPARE(played.game.match().CurrentPlayer, qint16(2));
        played.throwDarts("S20 S20");
        QCOMPARE(played.dialogs.summaries.last().winner, qint16(2));
        QCOMPARE(played.game.match().CurrentPlayer, qint16(1));
    }

    // The figures of hand-counted matches of 501: Anna's first leg in nine
    // darts, her second, with Bob throwing first, in ten.
    void figures()
    {
        const QString nine = "T20 T20 T20 | M M M | T20 T20 T20 | M M M | T20 T19 D12";
        const QString ten = "M M M | T20 T20 T20 | M M M | T20 T20 T20 | M M M | T20 T19 M | "
                            "M M M | D12";
        const MatchReport legs = matchReport(
            gameByHand({"Anna", "Bob"}, nine + " | " + ten, match(501, 2, FinishRule::Double)));
        QCOMPARE(legs.winner, qint16(1));
        QCOMPARE(legs.players.size(), 2);
        const MatchReportPlayer& anna = legs.players.at(0);
        QCOMPARE(anna.name, QStringLiteral("Anna"));
        QCOMPARE(anna.legs, 2);
        QCOMPARE(anna.sets, 0);
        QCOMPARE(anna.nineDartLegs, 1);
        QCOMPARE(anna.figures.bestLeg, 9);
        QCOMPARE(anna.figures.highestCheckout, 141);
        QCOMPARE(anna.figures.turns180, 4);
        QCOMPARE(legs.players.at(1).legs, 0);

        // Sets of one leg: each leg won is a set won.
        MatchSettings sets = match(501, 1, FinishRule::Double);
        sets.setsToWin = 2;
        const MatchReport bySets =
            matchReport(gameByHand({"Anna", "Bob"}, nine + " | M M M | " + nine, sets));
        QCOMPARE(bySets.winner, qint16(1));
        QCOMPARE(bySets.players.at(0).sets, 2);
        QCOMPARE(bySets.players.at(0).nineDartLegs, 2);
        QCOMPARE(bySets.players.at(1).sets, 0);
    }

    // The leg's message and the match's name a nine-dart leg of 501, and
    // nothing else.
    void nineDartLeg_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("message");
        const QString nine = "T20 T20 T20 M M M T20 T20 T20 M M M T20 T19 D12";
        QTest::newRow("leg") << match(501, 2, FinishRule::Double) << nine
                             << "Anna wins the leg. Legs: Anna 1, Bob 0. A nine-dart leg!";
        QTest::newRow("match") << match(501, 1, FinishRule::Double) << nine
                               << GameText::Win1 + " A nine-dart leg!";
        QTest::newRow("ten darts") << match(501, 2, FinishRule::Double)
                                   << "T20 T20 T20 M M M T20 T20 T20 M M M T20 T19 M M M M D12"
                                   << "Anna wins the leg. Legs: Anna 1, Bob 0.";
        QTest::newRow("nine darts of 301 are no nine-darter")
            << match(301, 2) << "T20 T20 T20 M M M S20 S20 S20 M M M S19 S20 D11"
            << "Anna wins the leg. Legs: Anna 1, Bob 0.";
    }
    void nineDartLeg()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, darts);
        Played played(settings);
        played.throwDarts(darts);
        QTEST(played.dialogs.texts().value(0), "message");
    }

    // The window: its title, the figures in a column for each player, the
    // nine-dart legs only when there are some.
    void window()
    {
        MatchReport summary = report(2);
        MatchSummaryDialog dialog(summary);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Match Summary - Tolvar"));
        const QTableWidget* table = dialog.table();
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), summary.players.at(0).name);
        QStringList rows;
        QStringList anna;
        for (int r = 0; r < table->rowCount(); ++r) {
            rows << table->verticalHeaderItem(r)->text();
            anna << table->item(r, 0)->text();
        }
        QCOMPARE(rows, (QStringList{"Legs won", "Three-dart average", "First 9 average",
                                    "Checkout %", "Darts at a double", "Best leg (darts)",
                                    "Highest checkout", "100+", "140+", "180"}));
        QCOMPARE(anna,
                 (QStringList{"3", "74.26", "111.22", "42.86", "7", "15", "121", "7", "3", "1"}));

        summary.settings.setsToWin = 2;
        summary.players[1].nineDartLegs = 1;
        summary.players[1].sets = 1;
        const QStringList withSets = MatchSummaryText::rowNames(summary);
        QCOMPARE(withSets.at(1), QStringLiteral("Sets won"));
        QCOMPARE(withSets.last(), QStringLiteral("Nine-dart legs"));
        QCOMPARE(MatchSummaryText::columnTexts(summary, 1).last(), QStringLiteral("1"));
    }

    // Each button from the keyboard, and Escape as Close.
    void keyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<SummaryChoice>("choice");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Enter: Rematch, the default")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << SummaryChoice::Rematch << true;
        QTest::newRow("Alt+R") << int(Qt::Key_R) << int(Qt::AltModifier) << SummaryChoice::Rematch
                               << true;
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << SummaryChoice::NewMatch
                               << true;
        QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << SummaryChoice::Close
                               << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier)
                                << SummaryChoice::Close << false;
    }
    void keyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MatchSummaryDialog dialog(report(2));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QTRY_VERIFY(dialog.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), dialog.rematchButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!dialog.isVisible());
        QTEST(dialog.choice(), "choice");
        QTEST(dialog.result() == QDialog::Accepted, "accepted");
    }

    // Tab goes round the figures and the three buttons, and each is named.
    void reachableAndNamed()
    {
        MatchSummaryDialog dialog(report(3));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QTRY_VERIFY(dialog.isActiveWindow());
        QList<QWidget*> reached;
        for (int i = 0; i < 5; ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* control :
             {static_cast<QWidget*>(dialog.table()), static_cast<QWidget*>(dialog.rematchButton()),
              static_cast<QWidget*>(dialog.newMatchButton()),
              static_cast<QWidget*>(dialog.closeButton())}) {
            QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.table())->text(QAccessible::Name),
                 QStringLiteral("Figures of each player"));
        // A cell reads its figure.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(dialog.table());
        QVERIFY(table->tableInterface());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 0);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("3"));
    }

    // On the screen of a small laptop, at this scale: the window fits it,
    // two players' figures show whole with no scroll bar, and the buttons
    // are drawn inside the window with their words in ink; with eight the
    // figures scroll sideways inside the window instead.
    void fitsTheScreen_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("whole");
        QTest::newRow("two") << 2 << true;
        QTest::newRow("eight") << 8 << false;
    }
    void fitsTheScreen()
    {
        QFETCH(int, players);
        QFETCH(bool, whole);
        QWidget owner;
        owner.setGeometry(100, 100, 400, 300);
        owner.show();
        MatchSummaryDialog dialog(report(players, 2), &owner);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect screen = dialog.screen()->availableGeometry();
        QVERIFY2(dialog.frameGeometry().width() <= screen.width() &&
                     dialog.frameGeometry().height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(dialog.frameGeometry().width())
                                .arg(dialog.frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        const QTableWidget* table = dialog.table();
        if (whole) {
            QVERIFY(!table->horizontalScrollBar()->isVisible());
            QVERIFY(!table->verticalScrollBar()->isVisible());
            const QRect last =
                table->visualItemRect(table->item(table->rowCount() - 1, table->columnCount() - 1));
            QVERIFY(table->viewport()->rect().contains(last));
        }
        const QImage image = Ink::render(&dialog);
        for (QPushButton* button :
             {dialog.rematchButton(), dialog.newMatchButton(), dialog.closeButton()}) {
            QVERIFY(button->isVisible());
            const QRect place(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            QVERIFY2(dialog.rect().contains(place), qPrintable(button->objectName()));
            // The button's words: ink in its middle, against the button's own face.
            const QRect words = place.adjusted(place.width() / 4, place.height() / 4,
                                               -place.width() / 4, -place.height() / 4);
            const QRect scaled(words.topLeft() * image.devicePixelRatio(),
                               words.size() * image.devicePixelRatio());
            const QRgb face = image.pixel(scaled.left(), scaled.top());
            QVERIFY2(Ink::inkCount(image, face, scaled) > 0, qPrintable(button->objectName()));
        }
    }
};

QTEST_MAIN(TestMatchSummary)
#include "tst_matchsummary.moc"
