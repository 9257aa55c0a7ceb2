// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ApplicationInfo.h"
#include "Bobs27Variant.h"
#include "Checkout121Variant.h"
#include "ChooseFile.h"
#include "CricketRecords.h"
#include "EveningChart.h"
#include "GameByHand.h"
#include "GameStatistics.h"
#include "HelpContext.h"
#include "HistoryDatabase.h"
#include "HistoryQueries.h"
#include "HistoryWindow.h"
#include "HistoryWindowHost.h"
#include "Ink.h"
#include "MatchCsvModel.h"
#include "MatchDartsWindow.h"
#include "MatchListModel.h"
#include "MatchText.h"
#include "NewMatchDialog.h"
#include "NextModal.h"
#include "PlayerFiguresModel.h"
#include "PlayerStatisticsWindow.h"
#include "QtDialogs.h"
#include "QtNewMatchPrompt.h"
#include "SavedMatches.h"
#include "ScoresheetModel.h"
#include "ScoresheetWindow.h"
#include "SheetText.h"
#include "StatisticsModel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

namespace {

QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

MatchSettings doubleOut(qint16 startScore, qint16 legsToWin = 1)
{
    MatchSettings settings;
    settings.startScore = startScore;
    settings.finishRule = FinishRule::Double;
    settings.legsToWin = legsToWin;
    return settings;
}

// Four matches over three evenings in the player's time zone (the test
// runs in Amsterdam's, an hour ahead of UTC in March): two on the 5th, one
// begun at half past midnight on the 7th (still the 6th in UTC), and one
// abandoned on the 10th.
struct Evenings
{
    SavedMatches saved;
    QString first, second, third, fourth;

    Evenings()
    {
        // Anna wins, 1 dart at a double: S20 at 40 and S10 at 20 set up D5.
        first =
            saved.add(gameByHand({"Anna", "Ben"}, "T20 S1 S20|S20 S20 S20|S10 D5", doubleOut(101)),
                      utc("2026-03-05T19:00:00.000Z"));
        // Carl takes out 101 in three.
        second = saved.add(gameByHand({"Anna", "Carl"}, "S20 S20 S19|T20 S1 D20", doubleOut(101)),
                           utc("2026-03-05T21:00:00.000Z"));
        // Anna throws a 180 and wins from 40.
        third =
            saved.add(gameByHand({"Anna", "Ben"}, "T20 T20 T20|S1 S1 S1|T20 S1 S20|S1 S1 S1|D20",
                                 doubleOut(301)),
                      utc("2026-03-06T23:30:00.000Z"));
        GameRecord left = gameByHand({"Anna", "Ben"}, "S20 S20", doubleOut(101));
        left.end = GameRecord::End::Abandoned;
        fourth = saved.add(left, utc("2026-03-10T19:00:00.000Z"));
    }
};

// Anna closes 20 with a treble and scores 60 and 20 on it (7 counted
// marks), closes 19, 18 and 17 (9), 16, 15 and two on the bull (8), and
// wins with the bull: 25 marks in 10 darts, 80 points. Bob closes 19 and
// scores 57 (6), closes 20 and throws two dead singles (3), then three
// misses: 9 marks in 9 darts.
const QString CricketWin =
    QStringLiteral("T20 T20 S20 T19 T19 M T19 T18 T17 T20 S20 S20 T16 T15 D25 M M M S25");

// The evenings, and two Cricket matches: Anna's win on the 8th and one left
// unfinished on the 9th, where Anna made 6 marks in a turn and Bob 1 in a dart.
// Anna's games of Bob's 27 and of Checkout 121 over two evenings, beside
// the X01 evenings.
struct PracticeEvenings : Evenings
{
    PracticeEvenings()
    {
        const QStringList anna{"Anna"};
        // 27 +2 +8 -6 -8 +10 -12 -14 -16: out on -9, 4 doubles in 24 darts.
        saved.add(variantRecord(bobs27Variant(),
                                "D1 M M D2 D2 M M M M M M M M M D5 M M M M M M M M M", {}, anna),
                  utc("2026-03-10T18:00:00.000Z"));
        // 27 +6 -4 -6 -8 -10 -12: out on -7, 3 doubles in 18 darts.
        saved.add(
            variantRecord(bobs27Variant(), "D1 D1 D1 M M M M M M M M M M M M M M M", {}, anna),
            utc("2026-03-10T19:00:00.000Z"));
        // 27 +2 -4 -6 -8 -10 -12: out on -11, 1 double in 18 darts.
        saved.add(variantRecord(bobs27Variant(), "D1 M M M M M M M M M M M M M M M M M", {}, anna),
                  utc("2026-03-11T18:00:00.000Z"));
        // 121 in three darts, 122 missed in nine.
        saved.add(variantRecord(checkout121Variant(), "T20 S11 D25 T20 T20 M M M M M M M",
                                {{"targets", 2}}, anna),
                  utc("2026-03-10T20:00:00.000Z"));
        // 121 and 122, three darts each.
        saved.add(
            variantRecord(checkout121Variant(), "T19 T20 D2 T20 T14 D10", {{"targets", 2}}, anna),
            utc("2026-03-11T19:00:00.000Z"));
    }
};

struct CricketEvenings : Evenings
{
    QString win, unfinished;

    CricketEvenings()
    {
        win = saved.add(cricketRecord(CricketWin), utc("2026-03-08T19:00:00.000Z"));
        unfinished = saved.add(cricketRecord("T20 T19 M S20", {{"cricketRule", 1}}),
                               utc("2026-03-09T19:00:00.000Z"));
    }
};

// The queries over a saved file, on a connection of their own, as the
// windows get them.
struct Reading
{
    HistoryDatabase database{QStringLiteral("reading")};
    std::unique_ptr<HistoryQueries> reader;

    explicit Reading(const HistoryLocation& location)
    {
        if (!database.open(location))
            qFatal("%s", qPrintable(database.problem()));
        reader = std::make_unique<HistoryQueries>(database);
    }
};

// The ids of the matches in the order the window lists them.
QStringList shownIds(const HistoryWindow& window)
{
    QStringList ids;
    for (int row = 0; row < window.shown()->rowCount(); ++row)
        ids << window.shown()->index(row, 0).data(MatchListModel::IdRole).toString();
    return ids;
}

QStringList cells(const QAbstractItemModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

QStringList allCells(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << cells(model, row).join(u'|');
    return texts;
}

// Waits for the rows the history window asked for, read on its thread in
// an order other than by date.
bool listedOfNow(HistoryWindow& window)
{
    QSignalSpy listed(window.matches(), &MatchListModel::listed);
    while (window.matches()->reading()) {
        if (!listed.wait())
            return false;
    }
    return true;
}

// Waits for the statistics window to show the figures of its choices as
// they are now.
bool figuresOfNow(PlayerStatisticsWindow& window)
{
    QSignalSpy shown(&window, &PlayerStatisticsWindow::figuresShown);
    while (window.reading()) {
        if (!shown.wait())
            return false;
    }
    return true;
}

QString shortTime(const char* when)
{
    return QLocale().toString(utc(when).toLocalTime(), QLocale::ShortFormat);
}

// How many pixels are clearly of the text, not of its paper (the soft
// edges a glyph gets where it falls between pixels left out), and how wide
// they spread.
struct StrongInk
{
    int count = 0;
    int width = 0;
};
StrongInk strongInk(const QImage& image, QRgb paper, const QRect& area)
{
    StrongInk ink;
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAbs(qRed(pixel) - qRed(paper)) + qAbs(qGreen(pixel) - qGreen(paper)) +
                    qAbs(qBlue(pixel) - qBlue(paper)) >
                200) {
                ++ink.count;
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    ink.width = qMax(0, right - left + 1);
    return ink;
}

// The ink of a text drawn alone in a font and a colour, far from any edge.
StrongInk inkOfText(const QFont& font, QColor ink, QColor paper, const QString& text, qreal ratio)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 200, metrics.height() * 3);
    QImage canvas(size * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(paper);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPoint(100, metrics.height() * 2), text);
    painter.end();
    return strongInk(canvas, paper.rgb(), canvas.rect());
}

// The cells of a table whose text is drawn cut short: their ink differs
// from the text's drawn alone, as an ellipsis stands for what is left out.
QStringList cutCells(QTableView* view, int rows)
{
    view->clearSelection();
    view->setCurrentIndex({});
    QStringList cut;
    for (int row = 0; row < rows && row < view->model()->rowCount(); ++row) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex index = view->model()->index(row, column);
            const QString text = index.data().toString();
            // Scrolled into view, as a player would, in a narrow window.
            view->scrollTo(index);
            const QImage picture = Ink::render(view->viewport());
            const qreal ratio = picture.devicePixelRatio();
            // Inside the grid lines, in the picture's pixels.
            const QRect cell = view->visualRect(index).adjusted(1, 1, -2, -2);
            const QRect area(qRound(cell.x() * ratio), qRound(cell.y() * ratio),
                             qRound(cell.width() * ratio), qRound(cell.height() * ratio));
            if (!picture.rect().contains(area)) {
                cut << QStringLiteral("%1,%2 \"%3\": wider than the table")
                           .arg(row)
                           .arg(column)
                           .arg(text);
                continue;
            }
            // The paper is the colour most of the cell has.
            QHash<QRgb, int> colours;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    ++colours[picture.pixel(x, y)];
            QRgb most = 0;
            for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
                if (it.value() > colours.value(most))
                    most = it.key();
            }
            const QColor paper = QColor::fromRgb(most);
            // A text cut short ends in an ellipsis within the cell: narrower
            // than the whole, its last glyphs other.
            const StrongInk drawn = strongInk(picture, paper.rgb(), area);
            const StrongInk whole =
                inkOfText(view->font(), view->palette().color(QPalette::Text), paper, text, ratio);
            if (qAbs(drawn.width - whole.width) > 2 * ratio ||
                qAbs(drawn.count - whole.count) > whole.count / 3 + 3)
                cut << QStringLiteral("%1,%2 \"%3\": %4 pixels wide of %5, %6 of %7 inked")
                           .arg(row)
                           .arg(column)
                           .arg(text)
                           .arg(drawn.width)
                           .arg(whole.width)
                           .arg(drawn.count)
                           .arg(whole.count);
        }
    }
    return cut;
}

} // namespace

class TestHistoryView : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivatePostgres> server_;

private slots:
    void initTestCase()
    {
        // Every test again on a private PostgreSQL server, the same queries.
        if (qEnvironmentVariable("TOLVAR_TEST_ENGINE") == QLatin1String("postgresql")) {
            if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
                QSKIP("without Qt's PostgreSQL driver (libqt6sql6-psql)");
            server_ = std::make_unique<PrivatePostgres>();
            if (!server_->isValid())
                QSKIP(qPrintable(server_->problem()));
            SavedMatches::server() = server_.get();
        }
        // The evenings are Amsterdam's, as the test's environment sets.
        QCOMPARE(utc("2026-03-06T23:30:00.000Z").toLocalTime().date(), QDate(2026, 3, 7));
    }

    // Every match, newest first, each column as the player reads it.
    void listColumnsNewestFirst()
    {
        Evenings e;
        Reading r(e.saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        QCOMPARE(window.windowTitle(), QStringLiteral("Match History - Tolvar"));
        QCOMPARE(shownIds(window), QStringList({e.fourth, e.third, e.second, e.first}));
        const QAbstractItemModel& shown = *window.shown();
        QStringList headings;
        for (int c = 0; c < shown.columnCount(); ++c)
            headings << shown.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings,
                 QStringList({"Date", "Game", "Players", "Options", "Result", "Averages"}));
        QCOMPARE(cells(shown, 0),
                 QStringList({shortTime("2026-03-10T19:00:00.000Z"), "X01", "Anna, Ben",
                              "101 double out", "Abandoned", "Anna 60.00"}));
        QCOMPARE(cells(shown, 1),
                 QStringList({shortTime("2026-03-06T23:30:00.000Z"), "X01", "Anna, Ben",
                              "301 double out", "Anna won", "Anna 129.00, Ben 3.00"}));
        QCOMPARE(cells(shown, 2),
                 QStringList({shortTime("2026-03-05T21:00:00.000Z"), "X01", "Anna, Carl",
                              "101 double out", "Carl won", "Anna 59.00, Carl 101.00"}));
        QCOMPARE(cells(shown, 3),
                 QStringList({shortTime("2026-03-05T19:00:00.000Z"), "X01", "Anna, Ben",
                              "101 double out", "Anna won", "Anna 60.60, Ben 60.00"}));
        QCOMPARE(window.view()->currentIndex().row(), 0);
    }

    void optionsInShort_data()
    {
        QTest::addColumn<MatchSettings>("settings");
        QTest::addColumn<QString>("text");
        QTest::newRow("the program's game") << MatchSettings() << "301";
        QTest::newRow("legs") << doubleOut(501, 2) << "501 double out, best of 3 legs";
        MatchSettings sets = doubleOut(501, 3);
        sets.setsToWin = 2;
        sets.startRule = StartRule::Double;
        QTest::newRow("sets") << sets << "501 double in double out, best of 3 sets of 5 legs";
        MatchSettings master;
        master.startScore = 701;
        master.startRule = StartRule::Master;
        master.finishRule = FinishRule::Master;
        QTest::newRow("master") << master << "701 master in master out";
    }
    void optionsInShort()
    {
        QFETCH(MatchSettings, settings);
        QFETCH(QString, text);
        QCOMPARE(MatchText::options(settings), text);
        QCOMPARE(MatchText::options(settings, MatchText::Words::File), text);
    }

    // A heading click sorts by its column, by the value and not its text:
    // the time, the best average of the match.
    void sortByEachColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QList<int>>("matches"); // 1 to 4, as Evenings adds them
        QTest::newRow("date, oldest first")
            << int(MatchListModel::DateColumn) << Qt::AscendingOrder << QList<int>{1, 2, 3, 4};
        QTest::newRow("players") << int(MatchListModel::PlayersColumn) << Qt::AscendingOrder
                                 << QList<int>{4, 3, 1, 2};
        QTest::newRow("players, down")
            << int(MatchListModel::PlayersColumn) << Qt::DescendingOrder << QList<int>{2, 4, 3, 1};
        QTest::newRow("options") << int(MatchListModel::OptionsColumn) << Qt::AscendingOrder
                                 << QList<int>{4, 2, 1, 3};
        QTest::newRow("result") << int(MatchListModel::ResultColumn) << Qt::AscendingOrder
                                << QList<int>{4, 3, 1, 2};
        QTest::newRow("averages") << int(MatchListModel::AveragesColumn) << Qt::AscendingOrder
                                  << QList<int>{4, 1, 2, 3};
        QTest::newRow("averages, best first")
            << int(MatchListModel::AveragesColumn) << Qt::DescendingOrder << QList<int>{3, 2, 1, 4};
    }
    void sortByEachColumn()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QList<int>, matches);
        Evenings e;
        Reading r(e.saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.view()->sortByColumn(column, order);
        QVERIFY(listedOfNow(window));
        const QStringList ids{e.first, e.second, e.third, e.fourth};
        QStringList expected;
        for (int match : matches)
            expected << ids.at(match - 1);
        QCOMPARE(shownIds(window), expected);
    }

    // Read a page at a time as the view scrolls, a list comes in the same
    // order as read at once, whatever the column it is sorted by, and
    // narrowed the same; how many there are in all is counted on a thread
    // of its own while the first page shows.
    void pageByPage_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("matches"); // 1 to 4, as Evenings adds them
        QTest::newRow("newest first") << int(MatchListModel::DateColumn) << Qt::DescendingOrder
                                      << "" << QList<int>{4, 3, 2, 1};
        QTest::newRow("oldest first, of Ben") << int(MatchListModel::DateColumn)
                                              << Qt::AscendingOrder << "ben" << QList<int>{1, 3, 4};
        QTest::newRow("players, down") << int(MatchListModel::PlayersColumn) << Qt::DescendingOrder
                                       << "" << QList<int>{2, 4, 3, 1};
        QTest::newRow("result, of Anna") << int(MatchListModel::ResultColumn) << Qt::AscendingOrder
                                         << "ANNA" << QList<int>{4, 3, 1, 2};
        QTest::newRow("averages, best first") << int(MatchListModel::AveragesColumn)
                                              << Qt::DescendingOrder << "e" << QList<int>{3, 1, 4};
    }
    void pageByPage()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, filter);
        QFETCH(QList<int>, matches);
        Evenings e;
        Reading r(e.saved.location());
        HistoryWindow window(*r.reader, {});
        MatchListModel* model = window.matches();
        model->setPageSize(1);
        QVERIFY(window.reload());
        window.view()->sortByColumn(column, order);
        auto* count = window.findChild<QLabel*>(QStringLiteral("historyCount"));
        QSignalSpy counted(model, &MatchListModel::totalChanged);
        window.filter()->setText(filter);
        QVERIFY(listedOfNow(window));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(count->text(), QStringLiteral("Counting the matches..."));
        QVERIFY(counted.wait());
        QCOMPARE(model->total(), std::optional<qint64>(matches.size()));
        QCOMPARE(count->text(), QStringLiteral("%1 matches shown").arg(matches.size()));
        // As the view asks for more when scrolled to the end of what it has.
        while (model->canFetchMore({})) {
            model->fetchMore({});
            QVERIFY(listedOfNow(window));
        }
        const QStringList ids{e.first, e.second, e.third, e.fourth};
        QStringList expected;
        for (int match : matches)
            expected << ids.at(match - 1);
        QCOMPARE(shownIds(window), expected);
    }

    // Each key typed narrows the list to the matches of a player whose
    // name holds what is typed, in any case; emptied, it shows them all.
    void filterAsTyped()
    {
        Evenings e;
        Reading r(e.saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLineEdit* filter = window.filter();
        filter->setFocus();
        QTest::keyClick(filter, Qt::Key_C);
        QCOMPARE(shownIds(window), QStringList({e.second}));
        QTest::keyClick(filter, Qt::Key_Backspace);
        QCOMPARE(window.shown()->rowCount(), 4);
        QTest::keyClicks(filter, QStringLiteral("BE"));
        QCOMPARE(shownIds(window), QStringList({e.fourth, e.third, e.first}));
        QTest::keyClick(filter, Qt::Key_X);
        QCOMPARE(window.shown()->rowCount(), 0);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("historyCount"))->text(),
                 QStringLiteral("0 matches shown"));
    }

    // The filter finds a name whatever its accents and case, on both
    // engines: "zoe" finds Zoë, ZOE and Zoé.
    void filterFoldsAccents_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("players"); // of the matches shown, newest first
        const QStringList zoes{"Zoé Émile, Anna", "ZOE, Carl", "Zoë, Ben"};
        QTest::newRow("plain") << "zoe" << zoes;
        QTest::newRow("accent typed") << "ZOË" << zoes;
        QTest::newRow("other accent") << "zoè" << zoes;
        QTest::newRow("part of a name") << "emil" << QStringList{"Zoé Émile, Anna"};
        QTest::newRow("an accent alone") << "ë" << (zoes + QStringList{"Anna, Ben"});
        QTest::newRow("nobody") << "zoex" << QStringList{};
    }
    void filterFoldsAccents()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, players);
        SavedMatches saved;
        saved.add(gameByHand({"Anna", "Ben"}, "S1"), utc("2026-03-01T19:00:00.000Z"));
        saved.add(gameByHand({"Zoë", "Ben"}, "S1"), utc("2026-03-02T19:00:00.000Z"));
        saved.add(gameByHand({"ZOE", "Carl"}, "S1"), utc("2026-03-03T19:00:00.000Z"));
        saved.add(gameByHand({"Zoé Émile", "Anna"}, "S1"), utc("2026-03-04T19:00:00.000Z"));
        Reading r(saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.filter()->setText(typed);
        QStringList shown;
        for (int row = 0; row < window.shown()->rowCount(); ++row)
            shown << window.shown()->index(row, MatchListModel::PlayersColumn).data().toString();
        QCOMPARE(shown, players);
    }

    // One long name is cut short in the list, with the whole of it as the
    // cell's tooltip, and the result and averages stay in sight, at this
    // scale and at twice it (tst_historyview_scale2).
    void longNameCutShort()
    {
        const QString name = QStringLiteral(
            "Maximiliaan-Alexander Johannes Cornelis van der Berghe-Oosterhout tot Nijenrode");
        SavedMatches saved;
        saved.add(gameByHand({name, "Ben"}, "S1 S1 S1|T20 T20 T20|S1 S1 S1|T20 T20 S1"),
                  utc("2026-03-05T19:00:00.000Z"));
        // At the window's own size, which the small test screen would cut.
        Reading r(saved.location());
        HistoryWindow shownWindow(*r.reader, {});
        HistoryWindow* window = &shownWindow;
        QVERIFY(window->reload());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTableView* view = window->view();
        view->clearSelection();
        view->setCurrentIndex({});
        const QModelIndex players = window->shown()->index(0, MatchListModel::PlayersColumn);
        const QModelIndex result = window->shown()->index(0, MatchListModel::ResultColumn);
        const QModelIndex averages = window->shown()->index(0, MatchListModel::AveragesColumn);
        QCOMPARE(result.data().toString(), QStringLiteral("Ben won"));
        QCOMPARE(players.data(Qt::ToolTipRole).toString(), name + QStringLiteral(", Ben"));
        QCOMPARE(averages.data(Qt::ToolTipRole).toString(), averages.data().toString());

        const QImage picture = Ink::render(view->viewport());
        const qreal ratio = picture.devicePixelRatio();
        const auto pixels = [ratio](const QRect& cell) {
            const QRect inside = cell.adjusted(1, 1, -2, -2);
            return QRect(qRound(inside.x() * ratio), qRound(inside.y() * ratio),
                         qRound(inside.width() * ratio), qRound(inside.height() * ratio));
        };
        const QRgb paper = view->palette().color(QPalette::Base).rgb();
        // The result drawn whole inside the view, the averages begun in it.
        const QRect resultCell = pixels(view->visualRect(result));
        QVERIFY2(picture.rect().contains(resultCell), "the result is out of sight");
        const StrongInk resultInk = strongInk(picture, paper, resultCell);
        const StrongInk resultWhole =
            inkOfText(view->font(), view->palette().color(QPalette::Text), QColor::fromRgb(paper),
                      result.data().toString(), ratio);
        QVERIFY(qAbs(resultInk.width - resultWhole.width) <= 2 * ratio);
        const QRect averagesCell = pixels(view->visualRect(averages));
        QVERIFY2(averagesCell.left() < picture.width() - 20 * ratio,
                 "the averages are out of sight");
        QVERIFY(strongInk(picture, paper, averagesCell.intersected(picture.rect())).count > 0);
        // The name cut short within its cell.
        const QRect playersCell = pixels(view->visualRect(players));
        QVERIFY(picture.rect().contains(playersCell));
        const StrongInk playersInk = strongInk(picture, paper, playersCell);
        QVERIFY(playersInk.count > 0);
        QVERIFY(playersInk.width < playersCell.width());
    }

    // A name is data: markup in it shows as the characters typed, in the
    // list and in the question before deleting.
    void namesAsPlainText()
    {
        SavedMatches saved;
        saved.add(gameByHand({"<b>x</b>", "Ben &amp; co"}, "S1"), utc("2026-03-05T19:00:00.000Z"));
        Reading r(saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        QCOMPARE(window.shown()->index(0, MatchListModel::PlayersColumn).data().toString(),
                 QStringLiteral("<b>x</b>, Ben &amp; co"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        NextModal question(
            [](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                QVERIFY(message);
                QCOMPARE(message->textFormat(), Qt::PlainText);
                QVERIFY2(message->text().contains(QStringLiteral("<b>x</b>, Ben &amp; co")),
                         qPrintable(message->text()));
            },
            NextModal::Closer::Helper);
        window.deleteChosen();
        QVERIFY(question.answered());
        QCOMPARE(saved.rows("matches", window.matches()->match(0).id), 1);
    }

    // Enter on a match opens its scoresheet, read back from the darts
    // saved: every row and figure as the sheet showed them while it was
    // played, under the names it was played under.
    void openedSheetAsPlayed()
    {
        // Three legs, with a bust in the first.
        const GameRecord played = gameByHand(
            {"Anna", "Ben"},
            "T20 T20 T20|S1 S1 S1|T20 T20|S20 S20 S20|T20 S1 D20|S5 S5 S5|D10|"
            "T20 T20 T20|S1 S1 S1|T20 S1 D20|S20 S20 S20|D10|T20 T20 T20|S1 S1 S1|T20 T11 D14",
            doubleOut(301, 2));
        QCOMPARE(played.end, GameRecord::End::Won);
        SavedMatches saved;
        const QString id = saved.add(played, utc("2026-03-05T19:00:00.000Z"));
        Reading r(saved.location());
        QCOMPARE(r.reader->game(id), std::optional<GameRecord>(played));

        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.view()->setFocus();
        QTest::keyClick(window.view(), Qt::Key_Return);
        auto* sheet = qobject_cast<ScoresheetWindow*>(window.sheetOf(id));
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QVERIFY(sheet->windowTitle().contains(shortTime("2026-03-05T19:00:00.000Z")));

        ScoresheetModel asPlayed;
        asPlayed.setJournal({played}, played.names);
        QCOMPARE(allCells(*sheet->turns()), allCells(asPlayed));
        StatisticsModel figures;
        const QList<SheetTurn> turns = sheetTurns(played);
        figures.setGame(legTurns(turns, 1, 3), played.names, true);
        QCOMPARE(allCells(*sheet->statistics()), allCells(figures));
        figures.setGame(turns, played.names, true);
        QCOMPARE(allCells(*sheet->matchStatistics()), allCells(figures));
        // Nothing in it edits.
        QCOMPARE(sheet->turnsView()->editTriggers(), QAbstractItemView::NoEditTriggers);

        // Opened again, the same window comes to the front.
        window.openMatch(0);
        QCOMPARE(window.sheetOf(id), sheet);
    }

    // Delete asks first: Yes deletes the match and everything of it, No
    // keeps it all.
    void deleteAskedFirst_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("yes") << QMessageBox::Yes;
        QTest::newRow("no") << QMessageBox::No;
    }
    void deleteAskedFirst()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        Evenings e;
        e.saved.run(QStringLiteral("INSERT INTO redo (match_id, pos, code) VALUES ('%1', 1, 'T20')")
                        .arg(e.third));
        Reading r(e.saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.view()->setCurrentIndex(window.shown()->index(1, 0));
        QCOMPARE(window.shown()->index(1, 0).data(MatchListModel::IdRole).toString(), e.third);

        NextModal question([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            QVERIFY(message);
            QCOMPARE(message->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QVERIFY(message->text().contains(QStringLiteral("Anna, Ben")));
            message->button(answer)->click();
        });
        window.view()->setFocus();
        QTest::keyClick(window.view(), Qt::Key_Delete);
        QVERIFY(question.answered());

        const int left = answer == QMessageBox::Yes ? 0 : 1;
        QCOMPARE(e.saved.rows("matches", e.third), left);
        QCOMPARE(e.saved.rows("match_players", e.third), 2 * left);
        QCOMPARE(e.saved.rows("darts", e.third), 13 * left);
        QCOMPARE(e.saved.rows("match_figures", e.third), 2 * left);
        QCOMPARE(e.saved.rows("redo", e.third), left);
        QCOMPARE(shownIds(window).contains(e.third), answer == QMessageBox::No);
        QCOMPARE(window.shown()->rowCount(), 3 + left);
        // The other matches are untouched.
        QCOMPARE(e.saved.rows("darts", e.first), 8);
    }

    // A match still being played is not deleted: its next darts are on their way.
    void matchInPlayKept()
    {
        SavedMatches saved;
        const QString id =
            saved.add(gameByHand({"Anna", "Ben"}, "S1"), utc("2026-03-05T19:00:00.000Z"));
        saved.run(QStringLiteral("UPDATE matches SET state = 'playing' WHERE id = '%1'").arg(id));
        Reading r(saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        QCOMPARE(window.shown()->index(0, MatchListModel::ResultColumn).data().toString(),
                 QStringLiteral("Being played"));
        QString said;
        NextModal notice([&](QWidget* box) {
            auto* shown = qobject_cast<QMessageBox*>(box);
            QVERIFY(shown);
            QCOMPARE(shown->standardButtons(), QMessageBox::Ok);
            said = shown->text();
            shown->accept();
        });
        window.deleteChosen();
        QVERIFY(notice.answered());
        QVERIFY2(said.contains(QStringLiteral("still being played")), qPrintable(said));
        QCOMPARE(saved.rows("matches", id), 1);
        QCOMPARE(saved.rows("darts", id), 1);
    }

    // Save As writes the list as shown, with the file's own words, the
    // times as saved, and a name a spreadsheet would run quoted as text.
    void saveAsCsv()
    {
        SavedMatches saved;
        saved.add(gameByHand({"=1+2", "Ben, Jr."}, "T20 S1"), utc("2026-03-05T19:00:00.000Z"));
        Reading r(saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTemporaryDir dir;
        NextModal chooser([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            QVERIFY(chooseFile(*files, dir.path(), QStringLiteral("matches.csv")));
        });
        window.findChild<QAction*>(QStringLiteral("mnuHistorySaveAs"))->trigger();
        QVERIFY(chooser.answered());
        QFile file(dir.filePath(QStringLiteral("matches.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(text.mid(3)),
                 QStringLiteral("Date,Players,Options,Result,Player 1,Average 1,Player 2,Average 2,"
                                "Game,MPR 1,MPR 2\r\n"
                                "2026-03-05T20:00:00+01:00,\"'=1+2, Ben, Jr.\",301,Unfinished,"
                                "'=1+2,91.50,\"Ben, Jr.\",,X01,,\r\n"));
    }

    // The list saved is read back by a spreadsheet's rules (Python's csv
    // module) a value a cell: every match of the list as narrowed and
    // sorted, not only the rows read so far; each begun in local time with
    // its offset from UTC, summer or winter; each place's name and average
    // in columns of their own, for as many places as the most players.
    void csvReadBack()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("without python3");
        Evenings e;
        e.saved.add(
            gameByHand({"Zoë", "Ann \"the hammer\"", "O'Neil, Jr."}, "T20 S1 S1|S5 S5 S5|S1"),
            utc("2026-07-01T18:00:00.000Z"));
        e.saved.add(gameByHand({"Carl", "Dirk"}, "S1"), utc("2026-07-02T18:00:00.000Z"));
        Reading r(e.saved.location());
        HistoryWindow window(*r.reader, {});
        window.matches()->setPageSize(1);
        QVERIFY(window.reload());
        window.view()->sortByColumn(MatchListModel::DateColumn, Qt::AscendingOrder);
        window.filter()->setText(QStringLiteral("n"));
        QCOMPARE(window.shown()->rowCount(), 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTemporaryDir dir;
        NextModal chooser([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            QVERIFY(chooseFile(*files, dir.path(), QStringLiteral("matches.csv")));
        });
        window.saveAs();
        QVERIFY(chooser.answered());

        QProcess reader;
        reader.start(python, {QStringLiteral("-c"),
                              QStringLiteral(
                                  "import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                  "    print(json.dumps(list(csv.reader(f))))\n"),
                              dir.filePath(QStringLiteral("matches.csv"))});
        QVERIFY(reader.waitForFinished());
        QCOMPARE(reader.exitCode(), 0);
        QList<QStringList> rows;
        for (const QJsonValue row : QJsonDocument::fromJson(reader.readAllStandardOutput()).array())
            rows << row.toVariant().toStringList();
        const QList<QStringList> expected{
            {"Date", "Players", "Options", "Result", "Player 1", "Average 1", "Player 2",
             "Average 2", "Player 3", "Average 3", "Game", "MPR 1", "MPR 2", "MPR 3"},
            {"2026-03-05T20:00:00+01:00", "Anna, Ben", "101 double out", "Anna won", "Anna",
             "60.60", "Ben", "60.00", "", "", "X01", "", "", ""},
            {"2026-03-05T22:00:00+01:00", "Anna, Carl", "101 double out", "Carl won", "Anna",
             "59.00", "Carl", "101.00", "", "", "X01", "", "", ""},
            {"2026-03-07T00:30:00+01:00", "Anna, Ben", "301 double out", "Anna won", "Anna",
             "129.00", "Ben", "3.00", "", "", "X01", "", "", ""},
            {"2026-03-10T20:00:00+01:00", "Anna, Ben", "101 double out", "Abandoned", "Anna",
             "60.00", "Ben", "", "", "", "X01", "", "", ""},
            {"2026-07-01T20:00:00+02:00", "Zoë, Ann \"the hammer\", O'Neil, Jr.", "301",
             "Unfinished", "Zoë", "62.00", "Ann \"the hammer\"", "15.00", "O'Neil, Jr.", "3.00",
             "X01", "", "", ""},
        };
        QCOMPARE(rows, expected);
    }

    // A Cricket match is listed as its game with its own options and marks
    // per round, in the list and in the file saved, the X01 columns of the
    // file empty for it; the Game column sorts by the game.
    void cricketListed()
    {
        CricketEvenings e;
        Reading r(e.saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        const QAbstractItemModel& shown = *window.shown();
        QCOMPARE(shownIds(window).mid(1, 2), QStringList({e.unfinished, e.win}));
        QCOMPARE(cells(shown, 1), QStringList({shortTime("2026-03-09T19:00:00.000Z"), "Cricket",
                                               "Anna, Bob", "Cut-throat, 15 to 20 and Bull",
                                               "Unfinished", "Anna 6.00 MPR, Bob 3.00 MPR"}));
        QCOMPARE(cells(shown, 2), QStringList({shortTime("2026-03-08T19:00:00.000Z"), "Cricket",
                                               "Anna, Bob", "Standard, 15 to 20 and Bull",
                                               "Anna won", "Anna 7.50 MPR, Bob 3.00 MPR"}));
        // Cricket's id before X01's, then the newest first.
        window.view()->sortByColumn(MatchListModel::GameColumn, Qt::AscendingOrder);
        QTRY_COMPARE(shownIds(window),
                     QStringList({e.unfinished, e.win, e.fourth, e.third, e.second, e.first}));
        // By options, each game's together: Cricket's by its rules, standard
        // before cut-throat, then X01's as they were.
        window.view()->sortByColumn(MatchListModel::OptionsColumn, Qt::AscendingOrder);
        QTRY_COMPARE(shownIds(window),
                     QStringList({e.win, e.unfinished, e.fourth, e.second, e.first, e.third}));

        GameRecord longer = cricketRecord(
            CricketWin, {{"cricketNumbers", 1}, {"roundLimit", 20}, {"legsToWin", 2}});
        MatchSummary options;
        options.variant = longer.variant;
        options.values = longer.values;
        QCOMPARE(MatchText::options(options),
                 QStringLiteral("Standard, 10 to 20 and Bull, Round limit 20, best of 3 legs"));

        QVERIFY(window.matches()->loadAll());
        const MatchCsvModel file(window.matches()->rows());
        QStringList headings;
        for (int c = 0; c < file.columnCount(); ++c)
            headings << file.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings,
                 QStringList({"Date", "Players", "Options", "Result", "Player 1", "Average 1",
                              "Player 2", "Average 2", "Game", "MPR 1", "MPR 2"}));
        QCOMPARE(cells(file, 0), QStringList({"2026-03-08T20:00:00+01:00", "Anna, Bob",
                                              "Standard, 15 to 20 and Bull", "Anna won", "Anna", "",
                                              "Bob", "", "Cricket", "7.50", "3.00"}));
        QCOMPARE(cells(file, 1), QStringList({"2026-03-09T20:00:00+01:00", "Anna, Bob",
                                              "Cut-throat, 15 to 20 and Bull", "Unfinished", "Anna",
                                              "", "Bob", "", "Cricket", "6.00", "3.00"}));
        QCOMPARE(cells(file, 2).mid(5), QStringList({"60.00", "Ben", "", "X01", "", ""}));
    }

    // A Cricket match opened from the list is the scoresheet's Cricket
    // sheet of its darts; a game this build does not know (one a newer
    // Tolvar saved) is listed by its id and opens as its darts, a row each
    // with its thrower and points, and no X01 scoresheet of them.
    void otherGamesOpened()
    {
        CricketEvenings e;
        GameRecord unknown = gameByHand({"Anna", "Bob"}, "T20 S19 M|S5");
        unknown.variant = QStringLiteral("future-game");
        unknown.values = {{QStringLiteral("rounds"), 7}};
        const QString other = e.saved.add(unknown, utc("2026-03-11T19:00:00.000Z"));
        const GameVariant* countUp = findVariant(u"countup");
        QVERIFY(countUp);
        const QString known =
            e.saved.add(variantRecord(*countUp, "T20 S19 M S5"), utc("2026-03-10T21:00:00.000Z"));
        Reading r(e.saved.location());
        HistoryWindow window(*r.reader, {});
        QVERIFY(window.reload());
        QCOMPARE(shownIds(window).mid(0, 5),
                 QStringList({other, known, e.fourth, e.unfinished, e.win}));
        QCOMPARE(cells(*window.shown(), 0),
                 QStringList({shortTime("2026-03-11T19:00:00.000Z"), "future-game", "Anna, Bob",
                              "-", "Unfinished", "-"}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Any other game of the registry is the scoresheet's too.
        window.openMatch(1);
        QVERIFY(qobject_cast<ScoresheetWindow*>(window.sheetOf(known)));
        QCOMPARE(cells(*window.shown(), 1).at(MatchListModel::GameColumn), countUp->displayName());

        window.openMatch(4);
        auto* sheet = qobject_cast<ScoresheetWindow*>(window.sheetOf(e.win));
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const std::optional<GameRecord> played = r.reader->game(e.win);
        QVERIFY(played && !isX01(*played));
        ScoresheetModel asPlayed;
        asPlayed.setJournal({*played}, played->names);
        QCOMPARE(allCells(*sheet->turns()), allCells(asPlayed));

        window.openMatch(0);
        QVERIFY(!qobject_cast<ScoresheetWindow*>(window.sheetOf(other)));
        auto* darts = qobject_cast<MatchDartsWindow*>(window.sheetOf(other));
        QVERIFY(darts);
        QVERIFY(QTest::qWaitForWindowExposed(darts));
        QVERIFY(darts->windowTitle().startsWith(QStringLiteral("Darts of ")));
        QCOMPARE(darts->darts()->rowCount(), 4);
        QCOMPARE(cells(*darts->darts(), 0), QStringList({"1", "1", "Anna", "Triple 20", "60"}));
        QCOMPARE(cells(*darts->darts(), 3), QStringList({"1", "1", "Bob", "Single 5", "5"}));
        QCOMPARE(darts->dartsView()->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Opened again, the same window comes to the front.
        window.openMatch(0);
        QCOMPARE(window.sheetOf(other), darts);
    }

    // Player Statistics offers the games by an access key; for Cricket it
    // shows Cricket's own figures, summed by hand from the two matches
    // above, and the marks per round an evening; X01's stay as they were.
    void cricketStatistics_data()
    {
        QTest::addColumn<QString>("player");
        // Played, won, lost, legs won, lost, MPR, turns of 5 to 9 marks,
        // fewest darts to close all.
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QList<QPointF>>("chart");
        const auto at = [](int day, double mpr) {
            return QPointF(EveningChart::position(QDate(2026, 3, day)), mpr);
        };
        // 31 marks in 13 darts.
        QTest::newRow("Anna") << "Anna" << QStringList{"2", "1", "0", "1", "0", "7.15",
                                                       "0", "1", "1", "1", "1", "10"}
                              << QList<QPointF>{at(8, 7.5), at(9, 6.0)};
        QTest::newRow("Bob") << "Bob" << QStringList{"2", "0", "1", "0", "1", "3.00",
                                                     "0", "1", "0", "0", "0", "-"}
                             << QList<QPointF>{at(8, 3.0), at(9, 3.0)};
        QTest::newRow("Ben, no Cricket")
            << "Ben" << QStringList{"0", "0", "0", "0", "0", "-", "0", "0", "0", "0", "0", "-"}
            << QList<QPointF>();
    }
    void cricketStatistics()
    {
        QFETCH(QString, player);
        QFETCH(QStringList, figures);
        QFETCH(QList<QPointF>, chart);
        CricketEvenings e;
        Reading r(e.saved.location());
        PlayerStatisticsWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.from()->setDate(QDate(2026, 3, 1));
        window.player()->setCurrentText(player);
        QVERIFY(figuresOfNow(window));
        QStringList x01;
        for (int row = 0; row < PlayerFiguresModel::RowCount; ++row)
            x01 << window.figures()->text(row);

        QComboBox* game = window.game();
        QCOMPARE(game->accessibleName(), QStringLiteral("Game"));
        QStringList games;
        for (int i = 0; i < game->count(); ++i)
            games << game->itemText(i);
        // Every game whose figures the history keeps, in the registry's order.
        QCOMPARE(games, QStringList({"X01", "Cricket", "Around the Clock", "Bob's 27", "Shanghai",
                                     "Halve-It", "Checkout 121", "Count-Up", "Killer"}));
        const auto* label = qobject_cast<QLabel*>(
            window.findChildren<QLabel*>().value(0)); // the first of the choices
        QVERIFY(label);
        QCOMPARE(label->buddy(), game);
        QCOMPARE(label->text(), QStringLiteral("&Game:"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        game->setFocus();
        QTest::keyClick(game, Qt::Key_Down);
        QCOMPARE(game->currentData().toString(), QStringLiteral("cricket"));
        QVERIFY(figuresOfNow(window));
        QVERIFY(window.figures()->showsCricket());
        QCOMPARE(window.figures()->rowCount(), int(PlayerFiguresModel::CricketRowCount));
        QStringList shown;
        for (int row = 0; row < PlayerFiguresModel::CricketRowCount; ++row)
            shown << window.figures()->text(row);
        QCOMPARE(shown, figures);
        QCOMPARE(window.figures()
                     ->headerData(PlayerFiguresModel::MarksPerRoundRow, Qt::Vertical)
                     .toString(),
                 QStringLiteral("Marks per round"));
        QCOMPARE(window.chart()->line()->points(), chart);
        QCOMPARE(window.chart()->accessibleName(), QStringLiteral("Marks per round per evening"));
        if (!chart.isEmpty())
            QVERIFY(window.chart()->accessibleDescription().startsWith(
                QStringLiteral("Marks per round per evening: ")));

        // Back to X01, its figures as before, the Cricket matches in none.
        QTest::keyClick(game, Qt::Key_Up);
        QVERIFY(figuresOfNow(window));
        QVERIFY(!window.figures()->showsCricket());
        QStringList back;
        for (int row = 0; row < PlayerFiguresModel::RowCount; ++row)
            back << window.figures()->text(row);
        QCOMPARE(back, x01);
        QCOMPARE(window.chart()->accessibleName(), QStringLiteral("Average per evening"));
    }

    // Player Statistics for a game of the general table: its own rows,
    // summed by hand from the games above, and its main figure an evening;
    // X01's figures count none of them.
    void practiceStatistics_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QList<QPointF>>("chart");
        QTest::addColumn<QString>("title");
        const auto at = [](int day, double value) {
            return QPointF(EveningChart::position(QDate(2026, 3, day)), value);
        };
        // 8 doubles in 60 darts; a game alone, gone out, is won.
        QTest::newRow("Bob's 27") << "bobs27"
                                  << QStringList{"Games played",  "Games won",   "Best score",
                                                 "Average score", "Doubles hit", "Doubles hit %"}
                                  << QStringList{"3", "3", "-7", "-9.00", "8", "13.33"}
                                  << QList<QPointF>{at(10, -8.0), at(11, -11.0)}
                                  << "Average score per evening";
        // 3 of 4 targets, in 3 + 6 darts.
        QTest::newRow("Checkout 121")
            << "checkout121"
            << QStringList{"Games played", "Games won", "Highest target finished", "Finish rate %",
                           "Darts per finish"}
            << QStringList{"2", "2", "122", "75.00", "3.00"}
            << QList<QPointF>{at(10, 121.0), at(11, 122.0)}
            << "Highest target finished per evening";
    }
    void practiceStatistics()
    {
        QFETCH(QString, game);
        QFETCH(QStringList, names);
        QFETCH(QStringList, figures);
        QFETCH(QList<QPointF>, chart);
        QFETCH(QString, title);
        PracticeEvenings e;
        Reading r(e.saved.location());
        PlayerStatisticsWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.from()->setDate(QDate(2026, 3, 1));
        window.player()->setCurrentText(QStringLiteral("Anna"));
        QVERIFY(figuresOfNow(window));
        QStringList x01;
        for (int row = 0; row < PlayerFiguresModel::RowCount; ++row)
            x01 << window.figures()->text(row);
        QCOMPARE(x01.first(), QStringLiteral("4")); // the X01 matches alone

        window.game()->setCurrentIndex(window.game()->findData(game));
        QVERIFY(figuresOfNow(window));
        QCOMPARE(window.figures()->gameShown(), game);
        QStringList shownNames, shown;
        for (int row = 0; row < window.figures()->rowCount(); ++row) {
            shownNames << window.figures()->headerData(row, Qt::Vertical).toString();
            shown << window.figures()->text(row);
        }
        QCOMPARE(shownNames, names);
        QCOMPARE(shown, figures);
        QCOMPARE(window.chart()->gameShown(), game);
        QCOMPARE(window.chart()->line()->points(), chart);
        QCOMPARE(window.chart()->accessibleName(), title);
        QVERIFY(window.chart()->accessibleDescription().startsWith(title + QStringLiteral(": ")));
        // Every point within the value axis, a score below 0 too.
        const auto* axis =
            qobject_cast<QValueAxis*>(window.chart()->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(axis);
        for (const QPointF& point : chart)
            QVERIFY(point.y() >= axis->min() && point.y() <= axis->max());

        // Nobody else played it: every figure none.
        window.player()->setCurrentText(QStringLiteral("Ben"));
        QVERIFY(figuresOfNow(window));
        QCOMPARE(window.figures()->text(0), QStringLiteral("0"));
        QCOMPARE(window.figures()->text(2), QStringLiteral("-"));
        QVERIFY(window.chart()->line()->points().isEmpty());

        // Back to X01, as it was.
        window.player()->setCurrentText(QStringLiteral("Anna"));
        window.game()->setCurrentIndex(0);
        QVERIFY(figuresOfNow(window));
        QStringList back;
        for (int row = 0; row < PlayerFiguresModel::RowCount; ++row)
            back << window.figures()->text(row);
        QCOMPARE(back, x01);
        QCOMPARE(window.chart()->accessibleName(), QStringLiteral("Average per evening"));
    }

    // A player's figures over the dates chosen, summed from the matches'
    // figures; the values are worked out by hand from the darts above.
    void statisticsFigures_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // Played, won, lost, legs won, lost, average, first 9, checkout %,
        // highest checkout, best leg, 100-139, 140-179, 180.
        QTest::addColumn<QStringList>("figures");
        const QDate start(2026, 3, 1);
        const QDate end(2026, 3, 31);
        QTest::newRow("Anna, all") << "Anna" << start << end
                                   << QStringList{"4",      "2",  "1", "2", "1", "88.41", "88.41",
                                                  "100.00", "40", "5", "0", "0", "1"};
        QTest::newRow("Ben, all") << "Ben" << start << end
                                  << QStringList{"3", "0", "2", "0", "2", "22.00", "22.00",
                                                 "-", "-", "-", "0", "0", "0"};
        QTest::newRow("Carl, all")
            << "Carl" << start << end
            << QStringList{"1",      "1",   "0", "1", "0", "101.00", "101.00",
                           "100.00", "101", "3", "1", "0", "0"};
        // The 5th and 6th: the match begun at 00:30 on the 7th is not in.
        QTest::newRow("Anna, 5th-6th")
            << "Anna" << QDate(2026, 3, 5) << QDate(2026, 3, 6)
            << QStringList{"2",      "1",  "1", "1", "1", "60.00", "60.00",
                           "100.00", "20", "5", "0", "0", "0"};
        // The 7th alone: it is.
        QTest::newRow("Anna, 7th") << "Anna" << QDate(2026, 3, 7) << QDate(2026, 3, 7)
                                   << QStringList{"1",      "1",  "0", "1", "0", "129.00", "129.00",
                                                  "100.00", "40", "7", "0", "0", "1"};
        QTest::newRow("nobody") << "Zoe" << start << end
                                << QStringList{"0", "0", "0", "0", "0", "-", "-",
                                               "-", "-", "-", "0", "0", "0"};
    }
    void statisticsFigures()
    {
        QFETCH(QString, player);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, figures);
        Evenings e;
        Reading r(e.saved.location());
        PlayerStatisticsWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.from()->setDate(from);
        window.to()->setDate(to);
        window.player()->setCurrentText(player);
        QVERIFY(figuresOfNow(window));
        QStringList shown;
        for (int row = 0; row < PlayerFiguresModel::RowCount; ++row)
            shown << window.figures()->text(row);
        QCOMPARE(shown, figures);
    }

    // Each key typed into the player's name is answered at once, the
    // figures read meanwhile on their own thread; the keys typed while one
    // name is read are read as one, and the figures shown are the last
    // name's.
    void statisticsAnswerEveryKey()
    {
        Evenings e;
        Reading r(e.saved.location());
        PlayerStatisticsWindow window(*r.reader, {});
        QVERIFY(window.reload());
        QVERIFY(figuresOfNow(window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLineEdit* typed = window.player()->lineEdit();
        typed->clear();
        QVERIFY(figuresOfNow(window));
        QStringList shown; // the matches played, as each showing had them
        connect(&window, &PlayerStatisticsWindow::figuresShown, this,
                [&] { shown << window.figures()->text(PlayerFiguresModel::MatchesRow); });
        QTest::keyClick(typed, 'C');
        // Back from the key before the figures are read.
        QVERIFY(window.reading());
        QCOMPARE(window.figures()->text(PlayerFiguresModel::MatchesRow), QStringLiteral("0"));
        QTest::keyClicks(typed, QStringLiteral("arl"));
        QVERIFY(figuresOfNow(window));
        QCOMPARE(window.player()->currentText(), QStringLiteral("Carl"));
        QCOMPARE(window.figures()->text(PlayerFiguresModel::MatchesRow), QStringLiteral("1"));
        QCOMPARE(window.figures()->text(PlayerFiguresModel::HighestCheckoutRow),
                 QStringLiteral("101"));
        // No figures of a name only half typed were shown on the way.
        QCOMPARE(shown, QStringList({"1"}));
    }

    // The chooser offers every name played under; the dates run from the
    // first match to today.
    void statisticsChoices()
    {
        Evenings e;
        Reading r(e.saved.location());
        PlayerStatisticsWindow window(*r.reader, {});
        QVERIFY(window.reload());
        QVERIFY(figuresOfNow(window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Player Statistics - Tolvar"));
        QStringList names;
        for (int i = 0; i < window.player()->count(); ++i)
            names << window.player()->itemText(i);
        QCOMPARE(names, QStringList({"Anna", "Ben", "Carl"}));
        QCOMPARE(window.player()->currentText(), QStringLiteral("Anna"));
        QCOMPARE(window.from()->date(), QDate(2026, 3, 5));
        QCOMPARE(window.to()->date(), QDate::currentDate());
        QCOMPARE(window.figures()->text(PlayerFiguresModel::MatchesRow), QStringLiteral("4"));
    }

    // A point an evening: the day in the player's time zone and the
    // average of its darts, following the dates chosen.
    void chartPoints()
    {
        Evenings e;
        Reading r(e.saved.location());
        PlayerStatisticsWindow window(*r.reader, {});
        QVERIFY(window.reload());
        window.from()->setDate(QDate(2026, 3, 1));
        QVERIFY(figuresOfNow(window));
        QLineSeries* line = window.chart()->line();
        const auto at = [](int day, double average) {
            return QPointF(EveningChart::position(QDate(2026, 3, day)), average);
        };
        QCOMPARE(line->points(), QList<QPointF>({at(5, 60.0), at(7, 129.0), at(10, 60.0)}));
        QVERIFY(window.chart()->accessibleDescription().contains(
            QLocale().toString(QDate(2026, 3, 7), QLocale::ShortFormat) +
            QStringLiteral(": 129.00")));
        window.to()->setDate(QDate(2026, 3, 7));
        QVERIFY(figuresOfNow(window));
        QCOMPARE(line->points(), QList<QPointF>({at(5, 60.0), at(7, 129.0)}));
        window.player()->setCurrentText(QStringLiteral("Carl"));
        QVERIFY(figuresOfNow(window));
        QCOMPARE(line->points(), QList<QPointF>({at(5, 101.0)}));
    }

    // The rename prompt completes a name from those played under.
    void renameCompletesKnownNames()
    {
        Evenings e;
        e.saved.add(gameByHand({"annabel", "Bert"}, "S1"), utc("2026-03-11T19:00:00.000Z"));
        HistoryWindowHost host({}, e.saved.location());
        ApplicationInfo info;
        QtDialogs dialogs(info);
        dialogs.setNameCompletion([&host] { return host.knownNames(); });
        QStringList offered;
        NextModal prompt([&](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>();
            QVERIFY(field && field->completer());
            QTest::keyClicks(field, QStringLiteral("an"));
            QCompleter* completer = field->completer();
            for (int row = 0; completer->setCurrentRow(row); ++row)
                offered << completer->currentCompletion();
            static_cast<QDialog*>(dialog)->reject();
        });
        dialogs.TextPrompt(QStringLiteral("Enter the new name of Player 1"));
        QVERIFY(prompt.answered());
        QCOMPARE(offered, QStringList({"Anna", "annabel"}));
    }

    // The New Match dialog's name fields complete the names played under,
    // each field on its own.
    void newMatchCompletesKnownNames()
    {
        Evenings e;
        HistoryWindowHost host({}, e.saved.location());
        QtNewMatchPrompt prompt;
        prompt.setNameCompletion([&host] { return host.knownNames(); });
        QMap<int, QStringList> offered;
        NextModal dialog([&](QWidget* window) {
            auto* shown = qobject_cast<NewMatchDialog*>(window);
            QVERIFY(shown);
            for (const auto& [place, typed] : {std::pair{1, "b"}, std::pair{2, "C"}}) {
                QLineEdit* field = shown->nameField(static_cast<qint16>(place));
                QVERIFY(field->completer());
                field->clear();
                QTest::keyClicks(field, QString::fromLatin1(typed));
                QCompleter* completer = field->completer();
                for (int row = 0; completer->setCurrentRow(row); ++row)
                    offered[place] << completer->currentCompletion();
            }
            shown->reject();
        });
        QVERIFY(!prompt.askNewMatch(nullptr, MatchSettings(), {"Anna", "Ben"}));
        QVERIFY(dialog.answered());
        QCOMPARE(offered.value(1), QStringList({"Ben"}));
        QCOMPARE(offered.value(2), QStringList({"Carl"}));
    }

    // A database that is not there, or one this program cannot read, is
    // said plainly with the file named, and no window comes up; reading
    // makes no file where there was none and leaves one it cannot read as
    // it is.
    void unreadableDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("statistics");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing, history") << "missing" << false << "There is no such file";
        QTest::newRow("missing, statistics") << "missing" << true << "There is no such file";
        QTest::newRow("newer version") << "newer" << false << "";
        QTest::newRow("another program's") << "foreign" << true << "";
        // The writer moves a damaged file aside at the start; the windows
        // only say so.
        QTest::newRow("damaged") << "damaged" << false << "";
    }
    void unreadableDatabase()
    {
        if (server_)
            QSKIP("a file of this computer only");
        QFETCH(QString, kind);
        QFETCH(bool, statistics);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tolvar.sqlite"));
        if (kind == QLatin1String("damaged")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else if (kind != QLatin1String("missing")) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            if (kind == QLatin1String("newer")) {
                QVERIFY(
                    query.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER)")));
                QVERIFY(query.exec(QStringLiteral("INSERT INTO schema_version VALUES (99)")));
            } else {
                QVERIFY(query.exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        const auto content = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = content();

        HistoryWindowHost host({}, {path, {}});
        QString message;
        NextModal problem([&](QWidget* box) {
            auto* shown = qobject_cast<QMessageBox*>(box);
            QVERIFY(shown);
            QCOMPARE(shown->textFormat(), Qt::PlainText);
            QCOMPARE(shown->icon(), QMessageBox::Warning);
            message = shown->text();
            shown->accept();
        });
        if (statistics)
            host.showStatistics(nullptr);
        else
            host.showHistory(nullptr);
        QVERIFY(problem.answered());
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
        QVERIFY(!host.historyWindow() || !host.historyWindow()->isVisible());
        QVERIFY(!host.statisticsWindow() || !host.statisticsWindow()->isVisible());
        QCOMPARE(QFile::exists(path), kind != QLatin1String("missing"));
        QCOMPARE(content(), before);
        // The names are then none, without a word.
        QCOMPARE(host.knownNames(), QStringList());
    }

    // A server that does not answer is said plainly, naming it.
    void serverDown()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("without Qt's PostgreSQL driver (libqt6sql6-psql)");
        QTemporaryDir nobody;
        const HistoryLocation place{
            QString(), QStringLiteral("host=%1 port=1 dbname=darts").arg(nobody.path())};
        HistoryWindowHost host({}, place);
        QString message;
        NextModal problem([&](QWidget* box) {
            auto* shown = qobject_cast<QMessageBox*>(box);
            QVERIFY(shown);
            message = shown->text();
            shown->accept();
        });
        host.showStatistics(nullptr);
        QVERIFY(problem.answered());
        QVERIFY2(message.contains(place.describe()), qPrintable(message));
        QVERIFY(!host.statisticsWindow() || !host.statisticsWindow()->isVisible());
    }

    // Another place chosen for the history: the next request reads there.
    void followsThePlaceChosen()
    {
        Evenings e;
        SavedMatches other;
        other.add(gameByHand({"Zoe", "Yann"}, "S1"), utc("2026-04-01T19:00:00.000Z"));
        HistoryLocation place = e.saved.location();
        HistoryWindowHost host({}, [&place] { return place; });
        host.showHistory(nullptr);
        QVERIFY(host.historyWindow());
        QCOMPARE(host.historyWindow()->shown()->rowCount(), 4);
        QCOMPARE(host.knownNames(), QStringList({"Anna", "Ben", "Carl"}));
        place = other.location();
        QCOMPARE(host.knownNames(), QStringList({"Yann", "Zoe"}));
        host.showHistory(nullptr);
        QCOMPARE(host.historyWindow()->shown()->rowCount(), 1);
    }

    // Tab reaches every control of both windows, and a screen reader has a
    // name for each.
    void keyboardAndNames_data()
    {
        QTest::addColumn<bool>("statistics");
        QTest::newRow("match history") << false;
        QTest::newRow("player statistics") << true;
    }
    void keyboardAndNames()
    {
        QFETCH(bool, statistics);
        Evenings e;
        HistoryWindowHost host({}, e.saved.location());
        QWidget* window = nullptr;
        if (statistics) {
            host.showStatistics(nullptr);
            window = host.statisticsWindow();
        } else {
            host.showHistory(nullptr);
            window = host.historyWindow();
        }
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QSet<QWidget*> controls;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisibleTo(window) && (child->focusPolicy() & Qt::TabFocus) &&
                !child->focusProxy() && !qobject_cast<QAbstractButton*>(child))
                controls << child;
        }
        QVERIFY(controls.size() >= (statistics ? 4 : 2));
        // A date's day, month and year take a Tab each before the next control.
        QSet<QWidget*> reached;
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                            Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            reached << (focus->focusProxy() ? focus->focusProxy() : focus);
        }
        for (QWidget* control : std::as_const(controls)) {
            QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
            QVERIFY(spoken);
            QVERIFY2(!spoken->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->metaObject()->className()));
        }
    }

    // Every date, name, option, result and figure is drawn whole, at this
    // scale and at twice it (tst_historyview_scale2).
    void cellsDrawnWhole()
    {
        Evenings e;
        e.saved.add(gameByHand({"Bartholomew Fitzgerald", "Ben"}, "T20 T20 T20|S1"),
                    utc("2026-12-31T23:59:59.000Z"));
        e.saved.add(cricketRecord(CricketWin, {{"cricketNumbers", 1}, {"roundLimit", 20}}),
                    utc("2026-12-30T19:00:00.000Z"));
        HistoryWindowHost host({}, e.saved.location());
        host.showHistory(nullptr);
        QVERIFY(host.historyWindow());
        QVERIFY(QTest::qWaitForWindowExposed(host.historyWindow()));
        QStringList cut = cutCells(host.historyWindow()->view(), 5);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        host.showStatistics(nullptr);
        PlayerStatisticsWindow* statistics = host.statisticsWindow();
        QVERIFY(statistics);
        QVERIFY(QTest::qWaitForWindowExposed(statistics));
        statistics->player()->setCurrentText(QStringLiteral("Carl"));
        QVERIFY(figuresOfNow(*statistics));
        auto* figures = statistics->findChild<QTableView*>(QStringLiteral("statisticsFigures"));
        QVERIFY(figures);
        cut = cutCells(figures, PlayerFiguresModel::RowCount);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        // Cricket's figures, under their longer names, in the same table.
        e.saved.add(cricketRecord(CricketWin, {}, {"Carl", "Bob"}),
                    utc("2026-03-08T19:00:00.000Z"));
        statistics->game()->setCurrentIndex(
            statistics->game()->findData(QStringLiteral("cricket")));
        QVERIFY(figuresOfNow(*statistics));
        QCOMPARE(figures->model()->rowCount(), int(PlayerFiguresModel::CricketRowCount));
        QCOMPARE(statistics->figures()->text(PlayerFiguresModel::MarksPerRoundRow),
                 QStringLiteral("7.50"));
        cut = cutCells(figures, PlayerFiguresModel::CricketRowCount);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        // Every other game's figures, under their own names: a score below
        // 0 and a rate among them.
        e.saved.add(variantRecord(bobs27Variant(),
                                  "D1 M M D2 D2 M M M M M M M M M D5 M M M M M M M M M", {},
                                  {"Carl"}),
                    utc("2026-03-09T19:00:00.000Z"));
        for (const QString& other : GameStatistics::games()) {
            statistics->game()->setCurrentIndex(statistics->game()->findData(other));
            QVERIFY(figuresOfNow(*statistics));
            QCOMPARE(statistics->figures()->gameShown(), other);
            cut = cutCells(figures, figures->model()->rowCount());
            QVERIFY2(cut.isEmpty(), qPrintable(other + u'\n' + cut.join(u'\n')));
        }
        statistics->game()->setCurrentIndex(statistics->game()->findData(QStringLiteral("bobs27")));
        QVERIFY(figuresOfNow(*statistics));
        QCOMPARE(statistics->figures()->text(3), QStringLiteral("-9.00"));
    }

    // Both windows come up from the host, F1 opens each one's own topic.
    void hostShowsWindowsWithHelp()
    {
        Evenings e;
        QList<qint32> asked;
        HistoryWindowHost host([&](QWidget*, qint32 context) { asked << context; },
                               e.saved.location());
        host.showHistory(nullptr);
        QVERIFY(host.historyWindow() && host.historyWindow()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(host.historyWindow()));
        QTest::keyClick(host.historyWindow(), Qt::Key_F1);
        host.showStatistics(nullptr);
        QVERIFY(host.statisticsWindow() && host.statisticsWindow()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(host.statisticsWindow()));
        QTest::keyClick(host.statisticsWindow(), Qt::Key_F1);
        QCOMPARE(asked, QList<qint32>({HelpContext::History, HelpContext::Statistics}));
    }
};

QTEST_MAIN(TestHistoryView)
#include "tst_historyview.moc"
