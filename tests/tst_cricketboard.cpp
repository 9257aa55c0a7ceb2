// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The main window's Cricket marks table, read from its pixels at once and
// twice the scale, for one to eight players and both sets of numbers, and
// what a screen reader hears of each cell; and the table on the board,
// above the dart buttons, while Cricket is played.

#include "AccessibleTree.h"
#include "BoardButton.h"
#include "CricketMarksTable.h"
#include "CricketTableChecks.h"
#include "CricketVariant.h"
#include "ScoreboardWidget.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace cricketchecks;

Q_DECLARE_METATYPE(CricketNumbers)

class TestCricketBoard : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void growsWithTheFont();
    void longNamesElided_data();
    void longNamesElided();
    void accessibleCells_data();
    void accessibleCells();
    void accessibleTable();
    void translated_data();
    void translated();
    void onTheBoard_data();
    void onTheBoard();
};

void TestCricketBoard::pixels_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<CricketNumbers>("numbers");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 2.0})
        for (int players : {1, 2, 4, 8})
            for (CricketNumbers numbers : {CricketNumbers::FifteenUp, CricketNumbers::TenUp})
                QTest::addRow("%d players, %s, x%g", players,
                              numbers == CricketNumbers::TenUp ? "10 up" : "15 up", ratio)
                    << players << numbers << ratio;
}

void TestCricketBoard::pixels()
{
    QFETCH(int, players);
    QFETCH(CricketNumbers, numbers);
    QFETCH(qreal, ratio);
    CricketMarksTable table;
    const CricketBoard empty = emptyBoard(players, numbers);
    table.setBoard(fullBoard(players, numbers));
    // As large as it asks to be, and as narrow as it can be.
    for (const QSize& size : {table.sizeHint(), table.minimumSizeHint()}) {
        table.resize(size);
        QCOMPARE(marksInCells(table, empty, ratio), QString());
        QCOMPARE(deadRowsGreyer(table, empty, ratio), QString());
        QCOMPARE(throwerMarked(table, empty, ratio), QString());
        QCOMPARE(nothingClipped(table, fullBoard(players, numbers), ratio), QString());
    }
}

// A larger font makes a larger table, with its marks and texts still whole.
void TestCricketBoard::growsWithTheFont()
{
    CricketMarksTable table;
    const CricketBoard full = fullBoard(8, CricketNumbers::TenUp);
    table.setBoard(full);
    const QSize usual = table.sizeHint();
    QFont font = table.font();
    font.setPointSizeF(font.pointSizeF() * 2);
    table.setFont(font);
    const QSize large = table.sizeHint();
    QVERIFY2(large.width() > usual.width() * 3 / 2 && large.height() > usual.height() * 3 / 2,
             qPrintable(QStringLiteral("%1x%2 at twice the font, %3x%4 at the usual")
                            .arg(large.width())
                            .arg(large.height())
                            .arg(usual.width())
                            .arg(usual.height())));
    table.resize(large);
    QCOMPARE(marksInCells(table, emptyBoard(8, CricketNumbers::TenUp), 1), QString());
    QCOMPARE(nothingClipped(table, full, 1), QString());
}

void TestCricketBoard::longNamesElided_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");
    const QString longName = QStringLiteral("Maximiliane Wilhelmina von Hohenzollern");
    for (int players : {1, 2, 8}) {
        QTest::addRow("%d players, short", players) << players << QStringLiteral("Anna") << false;
        QTest::addRow("%d players, long", players) << players << longName << true;
    }
}

void TestCricketBoard::longNamesElided()
{
    QFETCH(int, players);
    QFETCH(QString, name);
    QFETCH(bool, elided);
    CricketMarksTable table;
    CricketBoard board = emptyBoard(players, CricketNumbers::FifteenUp);
    board.players.last().name = name;
    board.players.last().throwing = true;
    table.setBoard(board);
    CricketBoard unnamed = board;
    unnamed.players.last().name.clear();
    // As large as it asks to be, and as narrow as it can be: a name keeps
    // its first characters at the least.
    for (const QSize& size : {table.sizeHint(), table.minimumSizeHint()}) {
        table.resize(size);
        table.setBoard(board);
        const QString shown = table.shownName(players - 1);
        if (elided) {
            QVERIFY2(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)) &&
                         shown.size() >= 3,
                     qPrintable(shown));
        } else {
            QCOMPARE(shown.isEmpty() ? QString() : shown.front(), name.front());
        }
        for (qreal ratio : {1.0, 2.0}) {
            const QImage without = paint(table, unnamed, ratio);
            const QImage with = paint(table, board, ratio);
            QCOMPARE(
                inside(changed(without, with), device(table.nameCell(players - 1), ratio), name),
                QString());
        }
    }
}

void TestCricketBoard::accessibleCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("marks");
    QTest::addColumn<bool>("dead");
    QTest::addColumn<QString>("heard");
    // Rows: 20, 19, 18, 17, 16, 15, Bull, then the points.
    QTest::newRow("closed") << 0 << 0 << 3 << false << "Anna, 20: closed";
    QTest::newRow("two marks") << 1 << 1 << 2 << false << "Bob, 19: two marks";
    QTest::newRow("one mark") << 2 << 2 << 1 << false << "Carol, 18: one mark";
    QTest::newRow("no marks") << 5 << 0 << 0 << false << "Anna, 15: no marks";
    QTest::newRow("bull") << 6 << 1 << 3 << false << "Bob, Bull: closed";
    QTest::newRow("dead") << 3 << 2 << 3 << true << "Carol, 17: closed, dead";
    QTest::newRow("points") << 7 << 1 << 0 << false << "Bob: 60 points";
}

void TestCricketBoard::accessibleCells()
{
    QFETCH(int, row);
    QFETCH(int, player);
    QFETCH(int, marks);
    QFETCH(bool, dead);
    QFETCH(QString, heard);
    CricketMarksTable table;
    CricketBoard board = emptyBoard(3, CricketNumbers::FifteenUp);
    board.players[1].points = 60;
    if (row < board.rows.size()) {
        board.rows[row].marks[player] = qint16(marks);
        board.rows[row].dead = dead;
    }
    table.setBoard(board);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&table);
    QVERIFY(iface && iface->tableInterface());
    QAccessibleInterface* cell = iface->tableInterface()->cellAt(row, player);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), heard);
    // The same cell among the table's children, where a reader walks them.
    QAccessibleInterface* child = iface->child(row * 3 + player);
    QCOMPARE(child, cell);
    QCOMPARE(iface->indexOfChild(cell), row * 3 + player);
}

void TestCricketBoard::accessibleTable()
{
    CricketMarksTable table;
    CricketBoard board = emptyBoard(2, CricketNumbers::TenUp);
    board.players[1].throwing = true;
    board.round = 4;
    board.turnMarks = 5;
    board.turnPoints = 40;
    table.setBoard(board);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&table);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Cricket marks"));
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("Round 4 \u2013 this turn: 5 marks, 40 points"));
    QAccessibleTableInterface* cells = iface->tableInterface();
    QCOMPARE(cells->rowCount(), 13); // 20 to 10, Bull, points
    QCOMPARE(cells->columnCount(), 2);
    QCOMPARE(iface->childCount(), 26);
    QCOMPARE(cells->columnDescription(0), QStringLiteral("Anna"));
    QCOMPARE(cells->columnDescription(1), QStringLiteral("Bob, to throw"));
    QCOMPARE(cells->rowDescription(11), QStringLiteral("Bull"));
    QCOMPARE(cells->rowDescription(12), QStringLiteral("Points"));
    // A cell follows the board it is given, and one past the table is none.
    QAccessibleInterface* cell = cells->cellAt(0, 1);
    board.rows[0].marks[1] = 2;
    table.setBoard(board);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Bob, 20: two marks"));
    QCOMPARE(cells->cellAt(13, 0), nullptr);
    QCOMPARE(cells->cellAt(0, 2), nullptr);
    board.round = 9;
    board.turnMarks = 1;
    board.turnPoints = 0;
    table.setBoard(board);
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("Round 9 \u2013 this turn: 1 mark, 0 points"));
}

void TestCricketBoard::translated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QString>("thrower");
    QTest::addColumn<QString>("turn");
    QTest::newRow("de") << "de"
                        << "Anna, Bull: geschlossen, tot"
                        << "Bob, am Wurf"
                        << "Runde 4 \u2013 diese Aufnahme: 5 Marks, 40 Punkte";
    QTest::newRow("nl") << "nl"
                        << "Anna, Bull: gesloten, dood"
                        << "Bob, aan de beurt"
                        << "Ronde 4 \u2013 deze beurt: 5 marks, 40 punten";
}

// The words a reader hears in the language, and the table's longer texts
// still whole on pixels.
void TestCricketBoard::translated()
{
    QFETCH(QString, language);
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const char* part : {"tolvar_board_", "tolvar_scoring_"}) {
        auto translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(QLatin1String(part) + language,
                                 QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/translations")));
        QCoreApplication::installTranslator(translator.get());
        translators.push_back(std::move(translator));
    }
    CricketMarksTable table;
    CricketBoard board = emptyBoard(2, CricketNumbers::FifteenUp);
    board.rows.last().marks.fill(3);
    board.rows.last().dead = true;
    board.players[1].throwing = true;
    board.round = 4;
    board.turnMarks = 5;
    board.turnPoints = 40;
    table.setBoard(board);
    const QString closed = table.cellText(int(board.rows.size()) - 1, 0);
    const QString thrower = table.columnText(1);
    const QString turn = table.turnText();
    QString marks;
    QString clipped;
    for (int players : {1, 8}) {
        table.setBoard(fullBoard(players, CricketNumbers::TenUp));
        table.resize(table.sizeHint());
        for (qreal ratio : {1.0, 2.0}) {
            marks += marksInCells(table, emptyBoard(players, CricketNumbers::TenUp), ratio);
            clipped += nothingClipped(table, fullBoard(players, CricketNumbers::TenUp), ratio);
        }
    }
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    QTEST(closed, "closed");
    QTEST(thrower, "thrower");
    QTEST(turn, "turn");
    QCOMPARE(marks, QString());
    QCOMPARE(clipped, QString());
}

namespace {

// A Cricket game after these darts ("T20 D19 S25 M"), from its first position.
std::shared_ptr<const VariantGame> played(int players, CricketNumbers numbers, const QString& darts)
{
    VariantValues values{{QStringLiteral("players"), qint16(players)},
                         {QStringLiteral("cricketNumbers"), qint16(numbers)}};
    std::shared_ptr<const VariantGame> game =
        cricketVariant().start(values, kNames.mid(0, players));
    for (const QString& code : darts.split(u' ', Qt::SkipEmptyParts))
        game = game->throwDart(*Dart::fromCode(code)).after;
    return game;
}

QImage rendered(QWidget& widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

void TestCricketBoard::onTheBoard_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<CricketNumbers>("numbers");
    for (int players : {1, 2, 8})
        for (CricketNumbers numbers : {CricketNumbers::FifteenUp, CricketNumbers::TenUp})
            QTest::addRow("%d players, %s", players,
                          numbers == CricketNumbers::TenUp ? "10 up" : "15 up")
                << players << numbers;
}

// The board of a Cricket game shows its marks table between the players'
// rows and the dart buttons, which move down by it, each at its place
// against the others; drawn whole on the board at once and twice the
// scale. X01 again, the board is exactly as it was.
void TestCricketBoard::onTheBoard()
{
    QFETCH(int, players);
    QFETCH(CricketNumbers, numbers);
    ScoreboardWidget board;
    board.setPlayerCount(qint16(players));
    QHash<QWidget*, QRect> before;
    for (QWidget* child : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        before.insert(child, child->geometry());
    const QSize x01 = board.size();

    const auto game = played(players, numbers, QStringLiteral("T20 T20 S19 D25 M S3"));
    board.showVariantGame(game.get());
    auto* table = qobject_cast<CricketMarksTable*>(board.variantPanel());
    QVERIFY(table);
    QVERIFY(table->isVisibleTo(&board));
    const auto* cricket = dynamic_cast<const CricketGame*>(game.get());
    QCOMPARE(table->board(), cricketBoard(cricket->settings(), cricket->state()));
    QCOMPARE(board.panelPlace(), ScoreboardWidget::PanelPlace::Above);

    // Below every player's labels and the turn total, above every button.
    const QRect panel = table->geometry();
    QVERIFY(board.rect().contains(panel));
    QVERIFY(panel.width() >= table->minimumSizeHint().width());
    QCOMPARE(panel.height(), table->sizeHint().height());
    const int down = board.height() - x01.height();
    QVERIFY2(down > panel.height(), qPrintable(QString::number(down)));
    // As wide as before, or as the table at its narrowest and its margin.
    QCOMPARE(board.width(), std::max(x01.width(), panel.right() + 1 + panel.left()));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QWidget* child = it.key();
        const bool button = qobject_cast<BoardButton*>(child) != nullptr;
        if (button)
            QCOMPARE(child->geometry(), it.value().translated(0, down));
        if (child->isVisibleTo(&board))
            QVERIFY2(!child->geometry().intersects(panel), qPrintable(child->objectName()));
        if (!button && child->isVisibleTo(&board))
            QVERIFY2(child->geometry().bottom() < panel.top(), qPrintable(child->objectName()));
    }

    // Drawn in place, whole, over nothing.
    for (qreal ratio : {1.0, 2.0}) {
        const QImage alone = paint(*table, table->board(), ratio);
        const QImage onBoard = rendered(board, ratio).copy(device(panel, ratio));
        QVERIFY2(onBoard == alone, qPrintable(QStringLiteral("x%1").arg(ratio)));
        QCOMPARE(marksInCells(*table, emptyBoard(players, numbers), ratio), QString());
        QCOMPARE(nothingClipped(*table, fullBoard(players, numbers), ratio), QString());
    }

    // A screen reader reaches the table, and its cells, from the board.
    bool reached = false;
    for (QAccessibleInterface* node : accessibleTree(&board))
        reached = reached || (node->object() == table && node->role() == QAccessible::Table &&
                              node->tableInterface()->rowCount() == table->rowCount());
    QVERIFY(reached);

    // X01 again: the board as it was, every child in its place.
    board.showVariantGame(nullptr);
    QCOMPARE(board.variantPanel(), nullptr);
    QVERIFY(table->isHidden());
    QCOMPARE(board.size(), x01);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(it.key()->geometry(), it.value());
}

QTEST_MAIN(TestCricketBoard)
#include "tst_cricketboard.moc"
