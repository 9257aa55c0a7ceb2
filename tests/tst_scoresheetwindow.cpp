// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ChooseFile.h"
#include "CricketVariant.h"
#include "Form1.h"
#include "GameByHand.h"
#include "HelpContext.h"
#include "ModelChanges.h"
#include "NextModal.h"
#include "RaceChart.h"
#include "ScoreboardWidget.h"
#include "ScoresheetModel.h"
#include "ScoresheetSource.h"
#include "ScoresheetWindow.h"
#include "ScoresheetWindowHost.h"
#include "SheetText.h"
#include "ShownMainWindow.h"
#include "StatisticsModel.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QValueAxis>

namespace {

// The main window with the scoresheet's host, as the program wires them:
// the host goes before the window it reads.
struct Fixture : ShownMainWindow
{
    ScoresheetWindowHost host;

    Fixture() { form.setScoresheetHost(&host); }

    // F9 on the main window.
    ScoresheetWindow* open()
    {
        activate();
        QTest::keyClick(&form, Qt::Key_F9);
        return host.window();
    }

    // Darts as S20, D25, T1 or M, clicked on the board; U and R are Edit ->
    // Undo and Redo, N a confirmed New Game, "1=Ann" renames player 1.
    void play(const QString& script)
    {
        for (const QString& token : script.split(u' ', Qt::SkipEmptyParts)) {
            if (token == u"U") {
                action("mnuEditUndo")->trigger();
            } else if (token == u"R") {
                action("mnuEditRedo")->trigger();
            } else if (token == u"N") {
                action("mnuFileNewGame")->trigger();
            } else if (token.contains(u'=')) {
                dialogs.names.enqueue(token.mid(2));
                action(token.startsWith(u'1') ? "mnuPlayerChange1" : "mnuPlayerChange2")->trigger();
            } else if (token == u"M") {
                form.board().missButton()->click();
            } else {
                const DartButton kind = token.startsWith(u'T')   ? DartButton::Triple
                                        : token.startsWith(u'D') ? DartButton::Double
                                                                 : DartButton::Single;
                form.board().dartButton(kind, qint16(token.mid(1).toInt()))->click();
            }
        }
    }
};

// The scoresheet's source for games written out by hand, of any number of
// players.
struct HandSource : ScoresheetSource
{
    DartJournal games;
    QStringList names; // of the game in play

    const DartJournal& journal() const override { return games; }
    qint16 playerCount() const override { return static_cast<qint16>(names.size()); }
    QString playerName(qint16 player) const override { return names.value(player - 1); }
};

// A translation of the scoresheet's own texts, each put in «», that tells
// them from texts that never went through a translation.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        static const QByteArrayList ours{"ScoresheetModel", "StatisticsModel", "RaceChart",
                                         "ScoresheetWindow", "SheetText"};
        if (!ours.contains(context))
            return {};
        return u'«' + QString::fromUtf8(sourceText) + u'»';
    }
};

QString rowText(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.index(row, c).data().toString();
    return cells.join(u'|');
}

QStringList lastRows(const QAbstractItemModel& model, int count)
{
    QStringList rows;
    for (int r = qMax(0, model.rowCount() - count); r < model.rowCount(); ++r)
        rows << rowText(model, r);
    return rows;
}

int sheetWindows()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<ScoresheetWindow*>(w) != nullptr;
    return count;
}

// Pixels within a small distance of a colour.
int inkOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                         qAbs(c.blue() - colour.blue()) <
                     30;
        }
    }
    return count;
}

} // namespace

class TestScoresheetWindow : public QObject
{
    Q_OBJECT

private slots:
    void viewMenu()
    {
        Fixture f;
        QStringList titles;
        for (QAction* menu : f.form.menuBar()->actions())
            titles << menu->text();
        const qsizetype view = titles.indexOf(QStringLiteral("&View"));
        QVERIFY2(view > 0, qPrintable(titles.join(u' ')));
        QCOMPARE(titles.at(view - 1), QStringLiteral("&Edit"));
        QCOMPARE(titles.at(view + 1), QStringLiteral("&Player"));
        QCOMPARE(f.form.menuBar()->actions().at(view)->objectName(), QStringLiteral("mnuView"));

        QAction* entry = f.action("mnuViewScoresheet");
        QCOMPARE(entry->text(), QStringLiteral("&Scoresheet"));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F9));
        QCOMPARE(entry->property(HelpContext::Property).toInt(), HelpContext::Board);
    }

    // F1 anywhere in the scoresheet, on an open menu of it too, asks for the
    // scoresheet's own help topic, not the board's.
    void f1OpensTheScoresheetTopic_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("turns") << "turnsView";
        QTest::newRow("game chooser") << "gameChooser";
        QTest::newRow("figures") << "statisticsView";
        QTest::newRow("chart") << "raceChart";
        QTest::newRow("File menu") << "mnuSheetFile";
        QTest::newRow("Edit menu") << "mnuSheetEdit";
    }
    void f1OpensTheScoresheetTopic()
    {
        QFETCH(QString, where);
        Fixture f;
        ScoresheetWindow* sheet = f.open();
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QCOMPARE(sheet->property(HelpContext::Property).toInt(), HelpContext::Scoresheet);
        auto* menu = sheet->findChild<QMenu*>(where);
        if (menu) {
            menu->popup(sheet->mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            menu->setActiveAction(menu->actions().constFirst());
            QTest::keyClick(menu, Qt::Key_F1);
            QVERIFY(!menu->isVisible());
        } else {
            auto* control = sheet->findChild<QWidget*>(where);
            QVERIFY(control);
            control->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), control);
            QTest::keyClick(control, Qt::Key_F1);
        }
        QCOMPARE(f.help.calls, QStringList{"ShowContextHelp 2"});
    }

    // Nothing of the window exists until it is asked for; then it shows
    // the game as played so far, as a window of its own.
    void madeOnFirstRequest()
    {
        Fixture f;
        f.play("1=Ann T20 S5");
        QVERIFY(!f.host.window());
        QCOMPARE(sheetWindows(), 0);

        ScoresheetWindow* sheet = f.open();
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        QVERIFY(sheet->isWindow() && !sheet->parent());
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Scoresheet - Tolvar"));
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QCOMPARE(lastRows(*sheet->turns(), 5), QStringList{"1|1|Ann|T20 S5|65|"});
    }

    // However often it is asked for, one window, brought to the front.
    // Closing it asks nothing and is never the end of the program.
    void oneWindowForManyRequests()
    {
        Fixture f;
        ScoresheetWindow* sheet = f.open();
        QVERIFY(f.open() == sheet && f.open() == sheet);
        QCOMPARE(sheetWindows(), 1);
        QVERIFY(QTest::qWaitForWindowActive(sheet));

        // With the main window out of sight, closing the scoresheet as its
        // close box does is closing the last window, which ends a running
        // program unless the window says otherwise. The program's loop runs
        // for the close; exit code 7 is this test's own end of it.
        f.form.hide();
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        bool closed = false;
        QMetaObject::invokeMethod(
            sheet,
            [&] {
                closed = sheet->windowHandle()->close();
                QMetaObject::invokeMethod(
                    qApp, [] { QCoreApplication::exit(7); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        QCOMPARE(QApplication::exec(), 7);
        QCOMPARE(lastClosed.count(), 0);
        QVERIFY(closed);
        QVERIFY(!sheet->isVisible());
        QVERIFY(f.dialogs.calls.isEmpty());

        f.form.show();
        QCOMPARE(f.open(), sheet);
        QVERIFY(sheet->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QCOMPARE(sheetWindows(), 1);
    }

    // The open sheet follows every change to the game at once.
    void followsTheGame_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("rows"); // the last rows of the table
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("annFigures"); // of the game shown, the newest

        QTest::newRow("a dart") << "T20" << QStringList{"1|1|Ann|T20|60|"} << 1
                                << "1|60|180.00|0|0|0|0";
        QTest::newRow("a turn") << "T20 T20 T20" << QStringList{"1|1|Ann|T20 T20 T20|180|121"} << 1
                                << "3|180|180.00|180|0|0|1";
        QTest::newRow("a bust") << "T20 T20 T20  M M M  T20 T20 D1"
                                << QStringList{"1|1|Bob|Miss Miss Miss|0|301",
                                               "1|2|Ann|T20 T20 D1|BUST|121"}
                                << 1 << "6|180|90.00|180|0|0|1";
        QTest::newRow("a win") << "T20 T20 T20  M M M  T20 T20 M  M M M  S1"
                               << QStringList{"1|3|Ann|S1|1|0", "1|Won|Ann|in 7 darts||"} << 2
                               << "0|0|0.00|0|0|0|0";
        QTest::newRow("New Game") << "T20 S5 N S1"
                                  << QStringList{"1|1|Ann|T20 S5|65|", "1|Abandoned||||",
                                                 "2|1|Ann|S1|1|"}
                                  << 2 << "1|1|3.00|0|0|0|0";
        QTest::newRow("Undo") << "T20 S5 U" << QStringList{"1|1|Ann|T20|60|"} << 1
                              << "1|60|180.00|0|0|0|0";
        QTest::newRow("Undo of a bust")
            << "T20 T20 T20  M M M  T20 T20 D1 U"
            << QStringList{"1|1|Bob|Miss Miss Miss|0|301", "1|2|Ann|T20 T20|120|"} << 1
            << "5|300|180.00|180|0|0|1";
        QTest::newRow("Undo of a New Game")
            << "T20 S5 N U" << QStringList{"1|1|Ann|T20 S5|65|"} << 1 << "2|65|97.50|0|0|0|0";
        QTest::newRow("Redo") << "T20 S5 U U R" << QStringList{"1|1|Ann|T20|60|"} << 1
                              << "1|60|180.00|0|0|0|0";
        QTest::newRow("a new name")
            << "T20 1=Cat" << QStringList{"1|1|Cat|T20|60|"} << 1 << "1|60|180.00|0|0|0|0";
    }
    void followsTheGame()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, rows);
        QFETCH(int, games);
        QFETCH(QString, annFigures);

        Fixture f;
        f.play("1=Ann 2=Bob");
        ScoresheetWindow* sheet = f.open();
        f.play(script);

        QCOMPARE(lastRows(*sheet->turns(), int(rows.size())), rows);
        QCOMPARE(sheet->gameChooser()->count(), games);
        QCOMPARE(sheet->gameChooser()->currentIndex(), games - 1);
        QCOMPARE(rowText(*sheet->statistics(), 0), annFigures);
        // The newest row is in view.
        QTableView* view = sheet->turnsView();
        const QModelIndex newest = sheet->turns()->index(sheet->turns()->rowCount() - 1, 0);
        QVERIFY(view->viewport()->rect().contains(view->visualRect(newest)));
    }

    // Every cell and heading of the turns and the figures that a step
    // changes is named in a signal to the views, so each is redrawn and a
    // screen reader reads it anew.
    void signalsCoverChanges_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("step");
        QTest::newRow("a dart in a turn") << "T20"
                                          << "S5";
        QTest::newRow("the turn's last dart") << "T20 S5"
                                              << "S1";
        QTest::newRow("player 2's first dart") << "T20 T20 T20"
                                               << "S20";
        QTest::newRow("player 2's second dart") << "T20 T20 T20  S20"
                                                << "S20";
        QTest::newRow("a bust") << "T20 T20 T20  M M M  T20 T20"
                                << "D1";
        QTest::newRow("a win") << "T20 T20 T20  M M M  T20 T11"
                               << "D14";
        QTest::newRow("player 1 renamed") << "T20 S5 M  S1"
                                          << "1=Cat";
        QTest::newRow("player 2 renamed") << "T20 S5 M  S1"
                                          << "2=Cat";
        // Both headings change: "Ann (1)" and "Ann (2)".
        QTest::newRow("player 2 given player 1's name") << "T20 S5 M  S1"
                                                        << "2=Ann";
        QTest::newRow("Undo") << "T20 S5 M  S1"
                              << "U";
        QTest::newRow("Undo into player 1's turn") << "T20 S5 M  S1"
                                                   << "U U";
        QTest::newRow("New Game") << "T20 S5 M  S1"
                                  << "N";
    }
    void signalsCoverChanges()
    {
        QFETCH(QString, before);
        QFETCH(QString, step);
        Fixture f;
        f.play("1=Ann 2=Bob");
        ScoresheetWindow* sheet = f.open();
        f.play(before);

        const ModelChanges turns(*sheet->turns());
        const ModelChanges figures(*sheet->statistics());
        f.play(step);
        QVERIFY2(!turns.changed().isEmpty(), "the step changed no turn");
        QVERIFY2(!figures.changed().isEmpty(), "the step changed no figure");
        QVERIFY2(turns.unsignalled().isEmpty(), qPrintable(turns.unsignalled().join(u"; ")));
        QVERIFY2(figures.unsignalled().isEmpty(), qPrintable(figures.unsignalled().join(u"; ")));
        QCOMPARE(turns.resets(), 0);
        QCOMPARE(figures.resets(), 0);
    }

    // Each game's figures and chart go by the names it was played under;
    // players of one name go by their numbers, in the table, the figures,
    // the legend and what a screen reader hears of the chart.
    void namesOfEachGame()
    {
        Fixture f;
        f.play("1=Sam 2=Sam  T20 T20 T20  M M M  T20 T11 D14  1=Ann S5");
        ScoresheetWindow* sheet = f.open();
        const auto shown = [&] {
            QStringList out;
            for (int p = 0; p < 2; ++p)
                out << sheet->statistics()->headerData(p, Qt::Vertical).toString();
            for (QLegendMarker* marker : sheet->chart()->chart()->legend()->markers())
                out << marker->label();
            return out;
        };
        QCOMPARE(shown(), (QStringList{"Ann", "Sam", "Ann", "Sam"}));
        QCOMPARE(lastRows(*sheet->turns(), 2),
                 (QStringList{"1|Won|Sam (1)|in 6 darts||", "2|1|Ann|S5|5|"}));

        sheet->gameChooser()->setCurrentIndex(0);
        QCOMPARE(shown(), (QStringList{"Sam (1)", "Sam (2)", "Sam (1)", "Sam (2)"}));
        QVERIFY2(sheet->chart()->accessibleDescription().contains(
                     QStringLiteral("Sam (2), dashed orange line")),
                 qPrintable(sheet->chart()->accessibleDescription()));
        QVERIFY(SheetText::csv(*sheet->turns()).contains("1,1,Sam (2),Miss Miss Miss,0,301\r\n"));
    }

    // A long game keeps its newest turn in view, and an older game picked
    // for the figures stays picked while play goes on.
    void keepsNewestTurnInView()
    {
        Fixture f;
        ScoresheetWindow* sheet = f.open();
        f.play("S1 S1 S1  S1 S1 S1  N");
        sheet->gameChooser()->setCurrentIndex(0);
        QCOMPARE(rowText(*sheet->statistics(), 0), QStringLiteral("3|3|3.00|3|0|0|0"));
        for (int turn = 0; turn < 30; ++turn)
            f.play("S2 S2 S2");
        QCOMPARE(sheet->gameChooser()->currentIndex(), 0);
        QCOMPARE(rowText(*sheet->statistics(), 0), QStringLiteral("3|3|3.00|3|0|0|0"));
        QTableView* view = sheet->turnsView();
        const QModelIndex newest = sheet->turns()->index(sheet->turns()->rowCount() - 1, 0);
        QCOMPARE(newest.data().toString(), QStringLiteral("2"));
        QVERIFY(view->viewport()->rect().contains(view->visualRect(newest)));
        QVERIFY(!view->viewport()->rect().contains(view->visualRect(sheet->turns()->index(0, 0))));
    }

    // Each line holds the start and then exactly the remaining scores the
    // table shows for that player's finished turns, in order.
    void chartMatchesTable()
    {
        Fixture f;
        f.play("1=Ann 2=Bob  T20 T20 T20  S20 S20 S20  T20 T20 D1  T19 T19 M  S5");
        ScoresheetWindow* sheet = f.open();
        const ScoresheetModel& turns = *sheet->turns();
        QList<QPointF> expected[2] = {{QPointF(0, 301)}, {QPointF(0, 301)}};
        for (int r = 0; r < turns.rowCount(); ++r) {
            const QString remaining =
                turns.index(r, ScoresheetModel::RemainingColumn).data().toString();
            if (remaining.isEmpty())
                continue;
            const int player =
                turns.index(r, ScoresheetModel::PlayerColumn).data() == QStringLiteral("Ann") ? 0
                                                                                              : 1;
            expected[player].append(QPointF(
                turns.index(r, ScoresheetModel::TurnColumn).data().toInt(), remaining.toInt()));
        }
        QCOMPARE(expected[0].size(), 3);
        QCOMPARE(expected[1].size(), 3);
        RaceChart* chart = sheet->chart();
        for (qint16 p = 1; p <= 2; ++p)
            QCOMPARE(chart->line(p)->points(), expected[p - 1]);

        // The legend names the players; colour and dashes tell them apart.
        QStringList legend;
        for (QLegendMarker* marker : chart->chart()->legend()->markers())
            legend << marker->label();
        QCOMPARE(legend, (QStringList{"Ann", "Bob"}));
        QVERIFY(chart->line(1)->pen().color() != chart->line(2)->pen().color());
        QVERIFY(chart->line(1)->pen().style() != chart->line(2)->pen().style());
        QVERIFY(qAbs(qGray(chart->line(1)->pen().color().rgb()) -
                     qGray(chart->line(2)->pen().color().rgb())) > 40);

        // A screen reader hears what the two lines show.
        QAccessibleInterface* chartAccess = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(chartAccess);
        QCOMPARE(
            chartAccess->text(QAccessible::Description),
            QStringLiteral(
                "Remaining score after each turn of game 1. "
                "Ann, solid blue line with round points: from 301 down to 121 in 2 turns. "
                "Bob, dashed orange line with square points: from 301 down to 127 in 2 turns."));
        QVERIFY(!chartAccess->text(QAccessible::Name).isEmpty());

        // Both lines are drawn, each in its own colour.
        sheet->resize(600, 700);
        const QImage image = chart->grab().toImage();
        QVERIFY2(inkOf(image, RaceChart::colour(1)) > 50, "no blue line");
        QVERIFY2(inkOf(image, RaceChart::colour(2)) > 50, "no orange line");
    }

    // A game of three, written as its record: a line a player, each with the
    // start and the remaining scores the table shows for that player's
    // finished turns; a colour, dashes and points of its own, drawn and
    // in the legend; a row of figures each, all in view; and a screen
    // reader hears of every line.
    void threePlayers()
    {
        HandSource source;
        source.names = {"Ann", "Bob", "Cat"};
        source.games = {gameByHand(source.names, "T20 T20 T20 | S20 S20 S20 | T19 T19 M | "
                                                 "T20 T20 D1 | M M M | T20 T20 T20 | S5")};
        ScoresheetWindow sheet(source);
        sheet.resize(600, 700);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));

        const ScoresheetModel& turns = *sheet.turns();
        QList<QPointF> expected[3] = {{QPointF(0, 301)}, {QPointF(0, 301)}, {QPointF(0, 301)}};
        for (int r = 0; r < turns.rowCount(); ++r) {
            const QString remaining =
                turns.index(r, ScoresheetModel::RemainingColumn).data().toString();
            if (remaining.isEmpty())
                continue;
            const qsizetype player = source.names.indexOf(
                turns.index(r, ScoresheetModel::PlayerColumn).data().toString());
            QVERIFY(player >= 0);
            expected[player].append(QPointF(
                turns.index(r, ScoresheetModel::TurnColumn).data().toInt(), remaining.toInt()));
        }
        QCOMPARE(expected[2], (QList<QPointF>{{0, 301}, {1, 187}, {2, 7}}));
        RaceChart* chart = sheet.chart();
        for (qint16 p = 1; p <= 3; ++p)
            QCOMPARE(chart->line(p)->points(), expected[p - 1]);
        QVERIFY(!chart->line(4));
        QStringList legend;
        for (QLegendMarker* marker : chart->chart()->legend()->markers())
            legend << marker->label();
        QCOMPARE(legend, source.names);
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral(
                     "Remaining score after each turn of game 1. "
                     "Ann, solid blue line with round points: from 301 down to 121 in 2 turns. "
                     "Bob, dashed orange line with square points: from 301 down to 241 in 2 "
                     "turns. "
                     "Cat, dotted red line with triangular points: from 301 down to 7 in 2 "
                     "turns."));

        // The third line is drawn in its own colour, in the plot and in the
        // legend; a game of two has none of it.
        const QImage image = chart->grab().toImage();
        QVERIFY2(inkOf(image, RaceChart::colour(3)) > 50, "no line of player 3's colour");
        const QRectF legendRect =
            chart->mapFromScene(chart->chart()->legend()->geometry()).boundingRect();
        const qreal dpr = image.devicePixelRatio();
        const QRect legendArea =
            QRectF(legendRect.topLeft() * dpr, legendRect.size() * dpr).toRect();
        QVERIFY2(inkOf(image.copy(legendArea), RaceChart::colour(3)) > 0,
                 "player 3's colour not in the legend");
        source.names = {"Ann", "Bob"};
        source.games = {gameByHand(source.names, "T20 T20 T20 | S20 S20 S20 | T19 T19 M")};
        sheet.refresh();
        QVERIFY(!chart->line(3));
        QCOMPARE(inkOf(chart->grab().toImage(), RaceChart::colour(3)), 0);

        // A row of figures a player, every one in view.
        source.names = {"Ann", "Bob", "Cat"};
        source.games = {gameByHand(source.names, "S1 S1 S1 | S2 S2 S2 | S3 S3 S3")};
        sheet.refresh();
        auto* figures = sheet.findChild<QTableView*>(QStringLiteral("statisticsView"));
        QCOMPARE(figures->model()->rowCount(), 3);
        QCOMPARE(rowText(*figures->model(), 2), QStringLiteral("3|9|9.00|9|0|0|0"));
        QCOMPARE(figures->model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("Cat"));
        const QModelIndex last = figures->model()->index(2, StatisticsModel::Turns180Column);
        QTRY_VERIFY(figures->viewport()->rect().contains(figures->visualRect(last)));
    }

    // A match of more than one leg: the figures are the chosen leg's, the
    // newest unless another is picked, with the whole match's below, every
    // figure in view; a one-leg game shows neither the legs nor the match.
    void legsOfAMatch()
    {
        HandSource source;
        source.names = {"Ann", "Bob"};
        MatchSettings legs;
        legs.startScore = 101;
        legs.finishRule = FinishRule::Double;
        legs.legsToWin = 2;
        const QString match = "T20 S1 M | S20 S20 S20 | M M M | S1 S1 S1 | S5 M M | M M M | "
                              "S3 D16 | T20 T20 M | T19 S20 D1";
        const GameRecord game = gameByHand(source.names, "T20 T20 T20 | M M M | T20 T20 M | "
                                                         "M M M | S1");
        source.games = {game, gameByHand(source.names, match, legs)};
        ScoresheetWindow sheet(source);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QComboBox* chooser = sheet.legChooser();
        auto* matchView = sheet.findChild<QTableView*>(QStringLiteral("matchStatisticsView"));
        QVERIFY(matchView);

        // darts|points|average|best|100-139|140-179|180|first 9|checkout %|best out|best leg
        QVERIFY(chooser->isVisible() && matchView->isVisible());
        QCOMPARE(chooser->count(), 2);
        QCOMPARE(chooser->itemText(1), QStringLiteral("Leg 2"));
        QCOMPARE(chooser->currentIndex(), 1);
        QCOMPARE(rowText(*sheet.statistics(), 0),
                 QStringLiteral("3|79|79.00|79|0|0|0|79.00|0.00|-|-"));
        QCOMPARE(rowText(*sheet.matchStatistics(), 0),
                 QStringLiteral("14|180|38.57|79|0|0|0|36.25|14.29|35|11"));
        for (QTableView* view :
             {matchView, sheet.findChild<QTableView*>(QStringLiteral("statisticsView"))}) {
            const QModelIndex last = view->model()->index(1, view->model()->columnCount() - 1);
            QTRY_VERIFY(view->viewport()->rect().contains(view->visualRect(last)));
        }

        // A leg picked stays shown as the match goes on.
        chooser->setCurrentIndex(0);
        QCOMPARE(rowText(*sheet.statistics(), 0),
                 QStringLiteral("11|101|27.55|61|0|0|0|22.00|16.67|35|11"));
        source.games.last() = gameByHand(source.names, match + " | T20 S1 M | D11", legs);
        sheet.refresh();
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(rowText(*sheet.statistics(), 0),
                 QStringLiteral("11|101|27.55|61|0|0|0|22.00|16.67|35|11"));
        QCOMPARE(rowText(*sheet.matchStatistics(), 0),
                 QStringLiteral("15|202|40.40|79|0|0|0|38.54|25.00|35|4"));

        sheet.gameChooser()->setCurrentIndex(0);
        QVERIFY(!chooser->isVisible() && !matchView->isVisible());
        QCOMPARE(rowText(*sheet.statistics(), 0), QStringLiteral("7|301|129.00|180|1|0|1"));
    }

    // Up to eight players each look their own way: every two differ in
    // colour, in the line's dashes and in the shape of their points, and a
    // screen reader hears a different line for each.
    void eightPlayersLookApart()
    {
        HandSource source;
        source.names = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
        source.games = {gameByHand(source.names, "")};
        ScoresheetWindow sheet(source);
        RaceChart* chart = sheet.chart();
        const QString description = chart->accessibleDescription();
        QStringList words;
        for (qint16 p = 1; p <= 8; ++p) {
            const qsizetype from = description.indexOf(QStringLiteral("P%1, ").arg(p));
            const qsizetype to = description.indexOf(QStringLiteral(": no turns yet"), from);
            QVERIFY2(from >= 0 && to > from, qPrintable(description));
            words << description.mid(from + 4, to - from - 4);
        }
        // Which pixels of a point's mark are of the player's colour,
        // whatever the colour: its shape.
        const auto shape = [](const QImage& marker, const QColor& colour) {
            QList<bool> inked;
            for (int y = 0; y < marker.height(); ++y) {
                for (int x = 0; x < marker.width(); ++x) {
                    const QColor c = marker.pixelColor(x, y);
                    inked << (c.alpha() > 200 && qAbs(c.red() - colour.red()) +
                                                         qAbs(c.green() - colour.green()) +
                                                         qAbs(c.blue() - colour.blue()) <
                                                     60);
                }
            }
            return inked;
        };
        for (qint16 a = 1; a <= 8; ++a) {
            QLineSeries* one = chart->line(a);
            QVERIFY(one);
            QCOMPARE(one->pen().color(), RaceChart::colour(a));
            for (qint16 b = a + 1; b <= 8; ++b) {
                const QString pair = QStringLiteral("players %1 and %2").arg(a).arg(b);
                QLineSeries* other = chart->line(b);
                QVERIFY2(one->pen().color() != other->pen().color(), qPrintable(pair));
                QVERIFY2(one->pen().style() != other->pen().style() ||
                             one->pen().dashPattern() != other->pen().dashPattern(),
                         qPrintable(pair));
                QVERIFY2(shape(one->lightMarker(), RaceChart::colour(a)) !=
                             shape(other->lightMarker(), RaceChart::colour(b)),
                         qPrintable(pair));
                QVERIFY2(words[a - 1] != words[b - 1], qPrintable(pair));
            }
        }
    }

    // Every text the window shows goes through the translations, and the
    // copied and saved sheet stays as it is in any language, so whatever
    // reads it finds its words.
    void textsTranslate()
    {
        HandSource source;
        source.names = {"Ann", "Bob", "Cat"};
        GameRecord left = gameByHand(source.names, "S5");
        left.end = GameRecord::End::Abandoned;
        source.games = {gameByHand(source.names,
                                   "T20 T20 T20 | M M M | T20 T20 T20 | T20 T20 M | T20 T20 S20 | "
                                   "T20 T20 D1 | M M M | S1 S1 S1 | T20 T20 S1"),
                        left, gameByHand(source.names, "")};
        ScoresheetModel plain;
        plain.setJournal(source.games, source.names);

        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        const auto removeTranslator =
            qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        ScoresheetWindow sheet(source);
        sheet.gameChooser()->setCurrentIndex(0);

        QStringList shown{sheet.windowTitle()};
        for (QAction* action : sheet.findChildren<QAction*>()) {
            if (!action->isSeparator())
                shown << action->text();
        }
        for (QLabel* label : sheet.findChildren<QLabel*>())
            shown << label->text();
        for (QWidget* widget : sheet.findChildren<QWidget*>()) {
            if (!widget->accessibleName().isEmpty())
                shown << widget->accessibleName();
        }
        for (int i = 0; i < sheet.gameChooser()->count(); ++i)
            shown << sheet.gameChooser()->itemText(i);
        for (const QAbstractItemModel* model :
             {static_cast<const QAbstractItemModel*>(sheet.turns()),
              static_cast<const QAbstractItemModel*>(sheet.statistics())}) {
            for (int c = 0; c < model->columnCount(); ++c) {
                shown << model->headerData(c, Qt::Horizontal).toString();
                const QString told =
                    model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
                if (!told.isEmpty())
                    shown << told;
            }
        }
        const ScoresheetModel& turns = *sheet.turns();
        shown << turns.index(5, ScoresheetModel::ScoreColumn).data().toString()  // BUST
              << turns.index(9, ScoresheetModel::TurnColumn).data().toString()   // Won
              << turns.index(9, ScoresheetModel::DartsColumn).data().toString()  // in 9 darts
              << turns.index(11, ScoresheetModel::TurnColumn).data().toString(); // Abandoned
        for (QAbstractAxis* axis : sheet.chart()->chart()->axes())
            shown << axis->titleText();
        shown << SheetText::saveCsv(turns, QDir(QDir::tempPath()).filePath("no such folder/x.csv"));
        QString saveTitle;
        QStringList filters;
        NextModal chooser([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            QVERIFY(dialog);
            saveTitle = dialog->windowTitle();
            filters = dialog->nameFilters();
            dialog->reject();
        });
        sheet.findChild<QAction*>(QStringLiteral("mnuSheetFileSaveAs"))->trigger();
        QVERIFY(chooser.answered());
        shown << saveTitle << filters;
        for (const QString& text : shown)
            QVERIFY2(text.startsWith(u'«') && text.contains(u'»'), qPrintable(text));

        const QString description = sheet.chart()->accessibleDescription();
        for (const char* part :
             {"«Remaining score after each turn of game 1.»", "«solid blue line with round points»",
              "«dotted red line with triangular points»", "«turns»"})
            QVERIFY2(description.contains(QString::fromUtf8(part)), qPrintable(description));

        QCOMPARE(SheetText::csv(turns), SheetText::csv(plain));
        QCOMPARE(SheetText::tabSeparated(turns), SheetText::tabSeparated(plain));
        QVERIFY(SheetText::csv(turns).contains("1,2,Cat,T20 T20 D1,BUST,121\r\n"
                                               "1,3,Ann,Miss Miss Miss,0,1\r\n"));
        QVERIFY(SheetText::csv(turns).contains("1,Won,Cat,in 9 darts,,\r\n"));
        QVERIFY(SheetText::csv(turns).contains("2,Abandoned,,,,\r\n"));
    }

    // The tables read to a screen reader cell by cell, with their headers.
    void readableByScreenReader()
    {
        Fixture f;
        f.play("1=Ann 2=Bob  T20 S5 M");
        ScoresheetWindow* sheet = f.open();

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(sheet->turnsView());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Turns"));
        QAccessibleInterface* darts =
            table->tableInterface()->cellAt(0, ScoresheetModel::DartsColumn);
        QVERIFY(darts);
        QCOMPARE(darts->text(QAccessible::Name), QStringLiteral("Triple 20, Single 5, Miss"));
        const QList<QAccessibleInterface*> headers =
            darts->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("Darts"));

        QAccessibleInterface* figures = QAccessible::queryAccessibleInterface(
            sheet->findChild<QTableView*>(QStringLiteral("statisticsView")));
        QVERIFY(figures && figures->tableInterface());
        QAccessibleInterface* points =
            figures->tableInterface()->cellAt(0, StatisticsModel::PointsColumn);
        QCOMPARE(points->text(QAccessible::Name), QStringLiteral("65"));
        QCOMPARE(points->tableCellInterface()->rowHeaderCells().first()->text(QAccessible::Name),
                 QStringLiteral("Ann"));

        // Every control is reached with Tab.
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        sheet->turnsView()->setFocus();
        QStringList reached;
        for (int i = 0; i < 8; ++i) {
            reached << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const char* name : {"turnsView", "gameChooser", "statisticsView", "raceChart"})
            QVERIFY2(reached.contains(QLatin1String(name)), name);
    }

    // Ctrl+C puts the whole sheet on the clipboard, even from inside the table.
    void copy()
    {
        Fixture f;
        f.play("1=Ann 2=Bob  T20 S5 M  S1");
        ScoresheetWindow* sheet = f.open();
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QGuiApplication::clipboard()->clear();
        sheet->turnsView()->setFocus();
        sheet->turnsView()->setCurrentIndex(sheet->turns()->index(0, 0));
        QTest::keySequence(sheet, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), SheetText::tabSeparated(*sheet->turns()));
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(
            QStringLiteral("Game\tTurn\tPlayer\tDarts\tScore\tRemaining\n1\t1\tAnn\t")));
    }

    // File -> Save As... writes the CSV; a failure says where it failed.
    void saveAs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << "game.csv" << true;
        QTest::newRow("missing folder") << "no such folder/game.csv" << false;
    }
    void saveAs()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        Fixture f;
        f.play("1=Ann T20 S5");
        ScoresheetWindow* sheet = f.open();
        QTemporaryDir dir;
        const QString path = dir.filePath(name);

        QString message;
        std::unique_ptr<NextModal> failure;
        NextModal chooser([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            if (!saved) {
                failure = std::make_unique<NextModal>([&](QWidget* box) {
                    QVERIFY(qobject_cast<QMessageBox*>(box));
                    message = static_cast<QMessageBox*>(box)->text();
                    static_cast<QMessageBox*>(box)->accept();
                });
            }
            QVERIFY(chooseFile(*dialog, dir.path(), name));
        });
        sheet->findChild<QAction*>(QStringLiteral("mnuSheetFileSaveAs"))->trigger();
        QVERIFY(chooser.answered());
        if (saved) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), SheetText::csv(*sheet->turns()));
        } else {
            QVERIFY(failure && failure->answered());
            QVERIFY2(message.contains(path), qPrintable(message));
            QVERIFY(!QFile::exists(path));
        }
    }

    void placedBeside_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("position");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("room on the right")
            << QRect(100, 100, 450, 340) << QSize(480, 600) << screen << QPoint(558, 100);
        QTest::newRow("room only on the left")
            << QRect(1400, 100, 450, 340) << QSize(480, 600) << screen << QPoint(912, 100);
        // Neither side: it goes as far right as the screen allows.
        QTest::newRow("no room either side") << QRect(100, 100, 450, 340) << QSize(480, 600)
                                             << QRect(0, 0, 800, 600) << QPoint(320, 0);
        QTest::newRow("low on the screen")
            << QRect(100, 700, 450, 340) << QSize(480, 600) << screen << QPoint(558, 480);
        QTest::newRow("second screen") << QRect(2000, 100, 450, 340) << QSize(480, 600)
                                       << QRect(1920, 0, 1920, 1080) << QPoint(2458, 100);
    }
    void placedBeside()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(QRect, screen);
        QFETCH(QPoint, position);
        QCOMPARE(ScoresheetWindow::besidePosition(owner, size, screen), position);
    }

    // A Cricket match in the main window: the sheet names its players as
    // the board does, the figures are Cricket's for the leg chosen and the
    // match, with no race to zero; the X01 game before keeps its own.
    void cricketFigures()
    {
        Fixture f;
        ScoresheetWindow* sheet = f.open();
        QVERIFY(sheet);
        f.play("T20 T20 T20");
        QVERIFY(f.form.game().newMatch(cricketVariant(), {{QStringLiteral("legsToWin"), 2}},
                                       {QStringLiteral("Anna"), QStringLiteral("Bob")}));
        f.play("T20 T20 S20 T19 S19 M T19 T18 T17 T20 T20 D25 T16 T15 D25 M M M S25 T20");
        const auto rows = [](const StatisticsModel& model) {
            QStringList out;
            for (int r = 0; r < model.rowCount(); ++r) {
                QStringList cells{model.headerData(r, Qt::Vertical).toString()};
                for (int c = 0; c < model.columnCount(); ++c)
                    cells << model.index(r, c).data().toString();
                out << cells.join(u' ');
            }
            return out;
        };
        QCOMPARE(sheet->gameChooser()->currentIndex(), 1);
        QVERIFY(sheet->statistics()->showsCricket());
        QVERIFY(sheet->legChooser()->isVisible());
        QCOMPARE(sheet->legChooser()->count(), 2);
        QCOMPARE(rows(*sheet->statistics()),
                 (QStringList{"Anna 0 0 0.00 0 0 0 0 0 - 0", "Bob 1 3 9.00 0 0 0 0 0 - 0"}));
        QCOMPARE(rows(*sheet->matchStatistics()),
                 (QStringList{"Anna 10 25 7.50 0 0 1 1 1 10 80", "Bob 10 12 3.60 1 0 0 0 0 - 19"}));
        sheet->legChooser()->setCurrentIndex(0);
        QCOMPARE(rows(*sheet->statistics()),
                 (QStringList{"Anna 10 25 7.50 0 0 1 1 1 10 80", "Bob 9 9 3.00 1 0 0 0 0 - 19"}));
        QVERIFY(!sheet->chart()->isVisible());
        // The match's figures follow the leg's closely, the room the chart
        // had left below them.
        sheet->resize(700, 900);
        const auto* legView = sheet->findChild<QTableView*>(QStringLiteral("statisticsView"));
        const auto* matchView =
            sheet->findChild<QTableView*>(QStringLiteral("matchStatisticsView"));
        QTRY_VERIFY(matchView->y() - legView->geometry().bottom() <
                    3 * legView->verticalHeader()->defaultSectionSize());
        // Each table as tall as its players.
        const QTableView* view = sheet->findChild<QTableView*>(QStringLiteral("statisticsView"));
        QVERIFY(view->height() >= view->horizontalHeader()->height() +
                                      2 * view->verticalHeader()->defaultSectionSize());
        // The turns go by the names the board shows.
        const QAbstractItemModel& turns = *sheet->turns();
        QCOMPARE(turns.index(turns.rowCount() - 1, ScoresheetModel::PlayerColumn).data().toString(),
                 QStringLiteral("Bob"));

        sheet->gameChooser()->setCurrentIndex(0);
        QVERIFY(!sheet->statistics()->showsCricket());
        QVERIFY(sheet->chart()->isVisible());
        QCOMPARE(sheet->statistics()->index(0, StatisticsModel::PointsColumn).data().toString(),
                 QStringLiteral("180"));
    }
};

QTEST_MAIN(TestScoresheetWindow)
#include "tst_scoresheetwindow.moc"
