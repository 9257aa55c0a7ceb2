// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Every window the program opens fits the screen, on a screen of 1280 x 900
// pixels: at scale 1, and at scale 2 (QT_SCALE_FACTOR=2, as the test is
// registered a second time), where the screen holds only 640 x 450; the
// main window and New Match also on one of 1280 x 800. And the
// scoresheet's figures and chart, drawn at either scale, show whole. On the
// offscreen platform it makes that screen itself; it is also registered to
// run under openbox on a private X server of that size, for title bars and
// borders as a window manager draws them.

#include "BigBoardWindow.h"
#include "BigBoardWindowHost.h"
#include "BoardLabel.h"
#include "CricketMarksTable.h"
#include "CricketVariant.h"
#include "Dialogs.h"
#include "GameByHand.h"
#include "GameTexts.h"
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "HistoryWindow.h"
#include "HistoryWindowHost.h"
#include "Ink.h"
#include "NextModal.h"
#include "PlayerStatisticsWindow.h"
#include "QtDialogs.h"
#include "QtNewMatchPrompt.h"
#include "RaceChart.h"
#include "SavedMatches.h"
#include "ScoreboardWidget.h"
#include "ScoresheetModel.h"
#include "ScoresheetWindow.h"
#include "ScoresheetWindowHost.h"
#include "ShownMainWindow.h"
#include "StatisticsModel.h"
#include "SystemAboutBox.h"
#include "Twips.h"
#include "WindowManagerWait.h"
#include "WindowPlacement.h"
#include "frmAboutTolvar.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLegend>
#include <QLineSeries>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {

const QString BuiltCollection = QStringLiteral(TOLVAR_HELP_QHC);

// The offscreen platform's screen, in device pixels: 1280 x 900, or as
// TOLVAR_TEST_SCREEN gives it ("1280x800").
QSize screenSize()
{
    const QStringList asked = qEnvironmentVariable("TOLVAR_TEST_SCREEN").split(u'x');
    if (asked.size() == 2)
        return {asked.at(0).toInt(), asked.at(1).toInt()};
    return {1280, 900};
}

const QString LongName = QStringLiteral("Bartholomew Fitzgerald-Montgomery of Little Snoring");

// The main window, the scoresheet's host, and the program's own dialogs.
struct Fixture : ShownMainWindow
{
    ScoresheetWindowHost host;
    BigBoardWindowHost bigBoard;
    QtDialogs realDialogs{info};
    SavedMatches saved;
    HistoryWindowHost history{{}, saved.location()};

    Fixture()
    {
        form.setScoresheetHost(&host);
        form.setBigBoardHost(&bigBoard);
        form.setHistoryHost(&history);
        realDialogs.setOwner(&form);
    }

    ScoresheetWindow* openSheet()
    {
        activate();
        QTest::keyClick(&form, Qt::Key_F9);
        ScoresheetWindow* sheet = host.window();
        if (!sheet || !waitUntilFramed(sheet))
            qFatal("the scoresheet did not show");
        return sheet;
    }

    void rename(qint16 player, const QString& name)
    {
        dialogs.names.enqueue(name);
        action(player == 1 ? "mnuPlayerChange1" : "mnuPlayerChange2")->trigger();
    }

    // Darts as S20, D25, T1 or M.
    void play(const QString& darts)
    {
        for (const QString& dart : darts.split(u' ', Qt::SkipEmptyParts)) {
            if (dart == u"M") {
                form.board().missButton()->click();
                continue;
            }
            const DartButton kind = dart.startsWith(u'T')   ? DartButton::Triple
                                    : dart.startsWith(u'D') ? DartButton::Double
                                                            : DartButton::Single;
            form.board().dartButton(kind, qint16(dart.mid(1).toInt()))->click();
        }
    }
};

// The whole frame, title bar first, on the available part of the screen,
// and the window no smaller than its contents need, so nothing is cut. A
// window is made to fit once more when its real frame is known, so that is
// waited for, however long the window manager takes to frame it.
void verifyFits(const QWidget* shown)
{
    const QPointer<const QWidget> window = shown;
    QVERIFY2(waitUntilFramed(window),
             qPrintable(window ? window->objectName() + QStringLiteral(" was not framed")
                               : QStringLiteral("the window went away")));
    const QRect available = window->screen()->availableGeometry();
    const auto fits = [&] { return window && available.contains(frameGeometryOf(window)); };
    const auto where = [&] {
        if (!window)
            return QStringLiteral("the window went away");
        const QRect frame = frameGeometryOf(window);
        return QStringLiteral("%1 (%8, %9x%10): frame %2,%3 %4x%5 on a screen of %6x%7")
            .arg(window->objectName())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(available.width())
            .arg(available.height())
            .arg(window->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .arg(window->width())
            .arg(window->height());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(fits(), qPrintable(where()), WindowManagerPatienceMs);
    const QSize least = window->minimumSizeHint();
    QVERIFY2(window->width() >= least.width() && window->height() >= least.height(),
             qPrintable(where()));
}

// Why the board is not drawn right on the screen: a child off the board or
// the screen, a label over another child, or a label's text not whole.
QString boardFault(ScoreboardWidget& board, const QRect& available)
{
    const QImage picture = Ink::render(&board);
    const qreal ratio = picture.devicePixelRatio();
    QList<QWidget*> shown;
    for (QWidget* child : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            shown << child;
    for (QWidget* child : shown) {
        const QString name = child->objectName();
        if (!board.rect().contains(child->geometry()))
            return name + QStringLiteral(" off the board");
        const QRect onScreen(child->mapToGlobal(QPoint(0, 0)), child->size());
        if (!available.contains(onScreen))
            return name + QStringLiteral(" off the screen");
        auto* label = qobject_cast<BoardLabel*>(child);
        if (!label)
            continue;
        for (QWidget* other : shown)
            if (other != child && other->geometry().intersects(child->geometry()))
                return name + QStringLiteral(" over ") + other->objectName();
        if (label->shownText().isEmpty())
            continue;
        const int margin = qRound(2 * ratio);
        const QRect inside =
            Ink::pixelRect(label, ratio).adjusted(margin, margin, -margin, -margin);
        const int drawn = Ink::inkCount(picture, Ink::background(label), inside);
        const int whole = Ink::inkAlone(label, label->shownText(), ratio);
        if (drawn != whole)
            return QStringLiteral("%1: %2 of the text's %3 pixels of ink")
                .arg(name)
                .arg(drawn)
                .arg(whole);
    }
    return QString();
}

// Pixels within a small distance of a colour.
bool near(QRgb pixel, const QColor& colour)
{
    return qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green()) +
               qAbs(qBlue(pixel) - colour.blue()) <
           40;
}

int inkOf(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += near(image.pixel(x, y), colour);
    return count;
}

// A widget drawn as the screen shows it, in device pixels.
QImage drawn(QWidget* widget)
{
    return widget->grab().toImage();
}

// The columns of an image, within a strip of rows, that hold dark ink.
QList<int> inkColumns(const QImage& image, const QRect& strip)
{
    QList<int> columns;
    const QRect inside = strip.intersected(image.rect());
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 110) {
                columns << x;
                break;
            }
    return columns;
}

QRect scaled(const QRect& r, qreal by)
{
    return QRect(qRound(r.x() * by), qRound(r.y() * by), qRound(r.width() * by),
                 qRound(r.height() * by));
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

public:
    // Before the application is made: the offscreen platform gets a screen of
    // the size a small laptop has, unless the test runs on another platform.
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
                       .arg(screenSize().width())
                       .arg(screenSize().height())
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(BuiltCollection), qPrintable(BuiltCollection));
        const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), scale);
        if (QGuiApplication::platformName() == u"offscreen")
            QCOMPARE(screen->geometry().size(), QSize(qRound(screenSize().width() / scale),
                                                      qRound(screenSize().height() / scale)));
        qInfo("screen %dx%d at scale %g", screen->availableGeometry().width(),
              screen->availableGeometry().height(), scale);
    }

    // The main window of one to eight players, with the legs and sets and
    // the hint line or without, is on the screen whole: every label's text
    // drawn whole inside the board, over nothing, and every button on the
    // screen. It stays at its usual place wherever it fits there.
    void mainWindowFits_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("legs");
        QTest::addColumn<bool>("hints");
        for (int players = 1; players <= MatchSettings::MostPlayers; ++players)
            for (bool legs : {false, true})
                for (bool hints : {false, true})
                    QTest::addRow("%d players%s%s", players, legs ? ", sets and legs" : "",
                                  hints ? ", hints" : "")
                        << players << legs << hints;
    }
    void mainWindowFits()
    {
        QFETCH(int, players);
        QFETCH(bool, legs);
        QFETCH(bool, hints);
        Fixture f;
        const QPoint usualPlace(twips(1515), twips(1770));
        const QRect available = f.form.screen()->availableGeometry();
        const auto fitsThere = [&] {
            return available.contains(QRect(usualPlace, frameGeometryOf(&f.form).size()));
        };
        const bool firstFits = fitsThere();
        MatchSettings settings;
        settings.players = qint16(players);
        if (legs) {
            settings.legsToWin = 3;
            settings.setsToWin = 2;
        }
        if (hints)
            settings.finishRule = FinishRule::Double;
        QStringList names{LongName};
        for (int p = 2; p <= players; ++p)
            names << QStringLiteral("Player %1").arg(p);
        QVERIFY(f.form.game().newMatch(settings, names));
        ScoreboardWidget& board = f.form.board();
        QCOMPARE(board.isCheckoutHintShown(), hints);
        QCOMPARE(board.isMatchScoreShown(), legs);
        QTRY_COMPARE_WITH_TIMEOUT(board.geometry().bottom(), f.form.rect().bottom(),
                                  WindowManagerPatienceMs);
        verifyFits(&f.form);
        // The place is the frame's on one platform and the window's own on
        // another (openbox keeps the window there and puts its frame round it).
        if (firstFits && fitsThere())
            QVERIFY2(f.form.pos() == usualPlace || f.form.geometry().topLeft() == usualPlace,
                     qPrintable(QStringLiteral("at %1,%2")
                                    .arg(f.form.geometry().x())
                                    .arg(f.form.geometry().y())));

        // Read once the window manager has the window where it goes.
        const auto fault = [&] { return boardFault(board, available); };
        QTRY_VERIFY2_WITH_TIMEOUT(fault().isEmpty(), qPrintable(fault()), WindowManagerPatienceMs);
        // A hint cut short for a long name still ends with its darts.
        auto* hint = board.findChild<BoardLabel*>(QStringLiteral("lblCheckoutHint"));
        if (hints)
            QVERIFY2(hint->shownText().endsWith(hint->text().section(u' ', -1)),
                     qPrintable(hint->shownText()));
        // Each player's name, score and legs, and the hint, are among them.
        for (int p = 1; p <= players; ++p) {
            for (const char* kind : {"lblPlayer", "lblScore", "lblMatchScore"}) {
                const bool wanted = legs || qstrcmp(kind, "lblMatchScore") != 0;
                auto* label =
                    board.findChild<BoardLabel*>(QStringLiteral("%1_%2").arg(kind).arg(p));
                QVERIFY2(label && label->isVisible() == wanted, kind);
            }
        }
        QCOMPARE(board.findChild<BoardLabel*>(QStringLiteral("lblCheckoutHint"))->isVisible(),
                 hints);
    }

    // A game of Cricket adds its marks table to the board: the window of
    // one, two or eight players, of one leg or of legs, 15 or 10 up, is on
    // the screen whole, the table at least its narrowest and over nothing,
    // every label whole, following the darts. X01 again, the board is the
    // size it was.
    void cricketWindowFits_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("legs");
        QTest::addColumn<bool>("tenUp");
        for (int players : {1, 2, int(MatchSettings::MostPlayers)})
            for (bool legs : {false, true})
                for (bool tenUp : {false, true})
                    QTest::addRow("%d players%s%s", players, legs ? ", sets and legs" : "",
                                  tenUp ? ", 10 up" : "")
                        << players << legs << tenUp;
    }
    void cricketWindowFits()
    {
        QFETCH(int, players);
        QFETCH(bool, legs);
        QFETCH(bool, tenUp);
        Fixture f;
        const QRect available = f.form.screen()->availableGeometry();
        QStringList names{LongName};
        for (int p = 2; p <= players; ++p)
            names << QStringLiteral("Player %1").arg(p);
        MatchSettings x01;
        x01.players = qint16(players);
        if (legs) {
            x01.legsToWin = 3;
            x01.setsToWin = 2;
        }
        QVERIFY(f.form.game().newMatch(x01, names));
        ScoreboardWidget& board = f.form.board();
        const QSize x01Board = board.size();

        VariantValues values = x01Values(x01);
        values.insert(QStringLiteral("cricketNumbers"), qint16(tenUp ? 1 : 0));
        QVERIFY(f.form.game().newMatch(cricketVariant(), values, names));
        QWidget* panel = board.variantPanel();
        QVERIFY(panel);
        QCOMPARE(board.isMatchScoreShown(), legs);
        // The window follows the board, wider as well as taller.
        QTRY_COMPARE_WITH_TIMEOUT(board.geometry().bottomRight(), f.form.rect().bottomRight(),
                                  WindowManagerPatienceMs);
        // Eight players' table and the dart buttons have no room on a screen of
        // 640 x 400 or 450 (1280 x 800 or 900 at twice the scale) either way
        // round: the board is the shortest, no wider than the screen, and
        // its window's title and menus on it.
        if (players > 2 && available.height() < 600) {
            QTRY_VERIFY_WITH_TIMEOUT(frameGeometryOf(&f.form).width() <= available.width() &&
                                         available.contains(frameGeometryOf(&f.form).topLeft()),
                                     WindowManagerPatienceMs);
            QCOMPARE(board.panelPlace(), ScoreboardWidget::PanelPlace::Above);
            QSKIP("no room on this screen for eight players' marks table and the dart buttons");
        }
        verifyFits(&f.form);
        const auto fault = [&] { return boardFault(board, available); };
        QTRY_VERIFY2_WITH_TIMEOUT(fault().isEmpty(), qPrintable(fault()), WindowManagerPatienceMs);
        QVERIFY(panel->width() >= panel->minimumSizeHint().width());
        QCOMPARE(panel->height(), panel->sizeHint().height());

        // Clicked and typed darts enter as ever, and the table follows them.
        f.play(QStringLiteral("T20 S19 D25"));
        f.activate();
        board.dartButton(DartButton::Single, 1)->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("t18"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(f.form.game().journal().last().darts.size(), 4);
        QCOMPARE(f.form.game().journal().last().darts.last().dart,
                 *Dart::fromCode(QStringLiteral("T18")));
        const auto* cricket = dynamic_cast<const CricketGame*>(f.form.game().variantGame());
        QVERIFY(cricket);
        QCOMPARE(qobject_cast<CricketMarksTable*>(panel)->board(),
                 cricketBoard(cricket->settings(), cricket->state()));

        f.dialogs.replies.enqueue(qint16(Reply::Yes));
        QVERIFY(f.form.game().newMatch(x01, names));
        QCOMPARE(board.variantPanel(), nullptr);
        QCOMPARE(board.size(), x01Board);
    }

    // New Match keeps OK and Cancel on the screen for any number of players,
    // opened with them or grown to them.
    void newMatchFits_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("grown");
        QTest::addColumn<bool>("cricket"); // else X01
        for (int players = 1; players <= MatchSettings::MostPlayers; ++players)
            for (bool grown : {false, true})
                QTest::addRow("%d players%s", players, grown ? ", grown from two" : "")
                    << players << grown << false;
        for (int players : {1, 2, int(MatchSettings::MostPlayers)})
            for (bool grown : {false, true})
                QTest::addRow("Cricket, %d players%s", players, grown ? ", grown from two" : "")
                    << players << grown << true;
    }
    void newMatchFits()
    {
        QFETCH(int, players);
        QFETCH(bool, grown);
        QFETCH(bool, cricket);
        Fixture f;
        MatchSettings opened;
        opened.players = qint16(grown ? 2 : players);
        NewMatchOffer offer;
        offer.settings = opened;
        offer.names = QStringList(opened.players, LongName);
        if (cricket) {
            offer.variant = &cricketVariant();
            offer.values.insert(QStringLiteral("cricket"),
                                {{QStringLiteral("players"), opened.players}});
        }
        NextModal modal(
            [&](QWidget* shown) {
                QVERIFY(waitUntilFramed(shown));
                if (grown) {
                    auto* spin = shown->findChild<QSpinBox*>(
                        cricket ? QStringLiteral("cricket_players") : QStringLiteral("players"));
                    QVERIFY(spin);
                    spin->setValue(players);
                }
                verifyFits(shown);
                const QRect available = shown->screen()->availableGeometry();
                auto* buttons = shown->findChild<QDialogButtonBox*>(QStringLiteral("buttons"));
                QVERIFY(buttons);
                const QImage picture = Ink::render(shown);
                for (QAbstractButton* button : buttons->buttons()) {
                    const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
                    QTRY_VERIFY2_WITH_TIMEOUT(
                        available.contains(
                            QRect(button->mapToGlobal(QPoint(0, 0)), button->size())),
                        qPrintable(button->text()), WindowManagerPatienceMs);
                    // Its caption is drawn in the dialog's picture.
                    const QRect place(button->mapTo(shown, QPoint(0, 0)), button->size());
                    QVERIFY2(
                        !inkColumns(picture, scaled(place, picture.devicePixelRatio())).isEmpty(),
                        qPrintable(button->text()));
                    Q_UNUSED(onScreen);
                }
            },
            NextModal::Closer::Helper);
        QtNewMatchPrompt prompt;
        prompt.askNewMatch(&f.form, offer);
        QVERIFY(modal.answered());
    }

    // Every window the program opens, as it opens them. A window asks for a
    // size of its own, kept where the screen has room for it.
    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("asked"); // none for a dialog sized to its contents
        QTest::newRow("scoresheet") << "scoresheet" << QSize(540, 600);
        QTest::newRow("help beside the main window") << "help" << QSize(720, 540);
        QTest::newRow("help beside the scoresheet")
            << "help from the scoresheet" << QSize(720, 540);
        QTest::newRow("help with no owner") << "help alone" << QSize(720, 540);
        QTest::newRow("About form") << "about form" << QSize();
        QTest::newRow("system About box") << "system about box" << QSize();
        QTest::newRow("message") << "message" << QSize();
        QTest::newRow("question") << "question" << QSize();
        QTest::newRow("name prompt") << "prompt" << QSize();
        QTest::newRow("New Match") << "new match" << QSize();
        QTest::newRow("New Match of eight players") << "new match of eight" << QSize();
        QTest::newRow("Save As") << "save as" << QSize();
        QTest::newRow("big scoreboard") << "big scoreboard" << QSize();
        QTest::newRow("match history") << "match history" << QSize(760, 480);
        QTest::newRow("player statistics") << "player statistics" << QSize(820, 440);
    }
    void fitsTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(QSize, asked);
        Fixture f;
        const auto verifyShown = [&](QWidget* shown) {
            QVERIFY(shown);
            QVERIFY(waitUntilFramed(shown));
            verifyFits(shown);
            if (asked.isValid()) {
                const QSize room =
                    shown->screen()->availableGeometry().size().shrunkBy(frameMargins(shown));
                QTRY_COMPARE_WITH_TIMEOUT(shown->size(), asked.boundedTo(room),
                                          WindowManagerPatienceMs);
            }
        };

        if (window == u"scoresheet") {
            verifyShown(f.openSheet());
        } else if (window == u"big scoreboard") {
            f.activate();
            QTest::keyClick(&f.form, Qt::Key_F11);
            verifyShown(f.bigBoard.window());
        } else if (window == u"match history" || window == u"player statistics") {
            f.saved.add(gameByHand({LongName, QStringLiteral("Bob")}, "T20 T20 T20|S1"),
                        QDateTime::currentDateTimeUtc());
            f.activate();
            const bool history = window == u"match history";
            f.action(history ? "mnuFileHistory" : "mnuPlayerStatistics")->trigger();
            verifyShown(history ? static_cast<QWidget*>(f.history.historyWindow())
                                : f.history.statisticsWindow());
        } else if (window.startsWith(u"help")) {
            QWidget* owner = window == u"help alone" ? nullptr
                             : window == u"help from the scoresheet"
                                 ? static_cast<QWidget*>(f.openSheet())
                                 : &f.form;
            HelpViewer viewer;
            viewer.WinHelp(owner, BuiltCollection, HELP_CONTENTS, 0);
            verifyShown(viewer.window());
        } else {
            NextModal modal([&](QWidget* shown) { verifyShown(shown); }, NextModal::Closer::Helper);
            SystemAboutBox about;
            if (window == u"about form") {
                frmAboutTolvar form(&f.form);
                form.exec();
            } else if (window == u"system about box") {
                about.ShellAbout(&f.form, QStringLiteral("Tolvar"), QStringLiteral("A notice"),
                                 f.form.windowIcon());
            } else if (window == u"message") {
                f.realDialogs.MessageBox(GameText::Win1, Style::OkOnly);
            } else if (window == u"question") {
                f.realDialogs.MessageBox(GameText::Quit, Style::YesNoQuestion,
                                         QStringLiteral("Leaving?"));
            } else if (window == u"prompt") {
                f.realDialogs.TextPrompt(QStringLiteral("Enter the new name of Player 1"));
            } else if (window == u"new match") {
                QtNewMatchPrompt prompt;
                prompt.askNewMatch(&f.form, MatchSettings(), {LongName, QStringLiteral("Bob")});
            } else if (window == u"new match of eight") {
                MatchSettings eight;
                eight.players = MatchSettings::MostPlayers;
                QtNewMatchPrompt prompt;
                prompt.askNewMatch(&f.form, eight, QStringList(eight.players, LongName));
            } else {
                f.openSheet()->findChild<QAction*>(QStringLiteral("mnuSheetFileSaveAs"))->trigger();
            }
            QVERIFY(modal.answered());
        }
    }

    // A match of many players, of one leg or of legs, opens a scoresheet on
    // the screen that still shows turns, several of them drawn in full, and
    // its figures scroll sideways, inside the window, to the last of them.
    void sheetOfManyPlayersFits_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("legs");
        for (int players : {2, 6, 8})
            for (bool legs : {false, true})
                QTest::addRow("%d players%s", players, legs ? ", legs" : "") << players << legs;
    }
    void sheetOfManyPlayersFits()
    {
        QFETCH(int, players);
        QFETCH(bool, legs);
        Fixture f;
        MatchSettings settings;
        settings.players = qint16(players);
        settings.legsToWin = legs ? 3 : 1;
        QStringList names{LongName};
        for (int p = 2; p <= players; ++p)
            names << QStringLiteral("Player %1").arg(p);
        QVERIFY(f.form.game().newMatch(settings, names));
        for (int round = 0; round < 2; ++round)
            for (int p = 0; p < players; ++p)
                f.play("S1 S1 S1");
        ScoresheetWindow* sheet = f.openSheet();
        verifyFits(sheet);

        // The turns in full view, each row's text drawn in the window, once
        // the window has settled in its frame.
        QTableView* turns = sheet->turnsView();
        const auto turnsFault = [&]() -> QString {
            const QImage image = drawn(sheet);
            const qreal dpr = image.devicePixelRatio();
            int whole = 0;
            for (int row = 0; row < sheet->turns()->rowCount(); ++row) {
                const QRect cell = turns->visualRect(sheet->turns()->index(row, 0));
                if (!turns->viewport()->rect().contains(cell))
                    continue;
                const QRect inWindow(turns->viewport()->mapTo(sheet, cell.topLeft()), cell.size());
                if (inkColumns(image, scaled(inWindow, dpr)).isEmpty())
                    return QStringLiteral("row %1 has no ink").arg(row);
                ++whole;
            }
            if (whole < qMin(6, sheet->turns()->rowCount()))
                return QStringLiteral("%1 turns in view").arg(whole);
            return QString();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(turnsFault().isEmpty(), qPrintable(turnsFault()),
                                  WindowManagerPatienceMs);

        // Scrolled to its end, the last figure's heading is drawn inside the
        // window.
        auto* area = sheet->findChild<QScrollArea*>(QStringLiteral("figuresArea"));
        QVERIFY(area);
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        auto* view = sheet->findChild<QTableView*>(QStringLiteral("statisticsView"));
        QHeaderView* header = view->horizontalHeader();
        const int last = view->model()->columnCount() - 1;
        const QRect section(header->sectionViewportPosition(last) + 2, 0,
                            header->sectionSize(last) - 4, header->height());
        const QPoint at = header->viewport()->mapTo(sheet, section.topLeft());
        const QRect shown(area->viewport()->mapTo(sheet, QPoint(0, 0)), area->viewport()->size());
        const QRect inWindow(at, section.size());
        QVERIFY2(shown.contains(inWindow), qPrintable(QStringLiteral("heading at %1,%2 %3x%4")
                                                          .arg(inWindow.x())
                                                          .arg(inWindow.y())
                                                          .arg(inWindow.width())
                                                          .arg(inWindow.height())));
        QTRY_VERIFY(
            !inkColumns(drawn(sheet), scaled(inWindow, drawn(sheet).devicePixelRatio())).isEmpty());
    }

    // Each figure's heading shows whole, however narrow the window, and the
    // room beyond what they need is shared out rather than all given to one.
    void figuresShareTheWidth_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("narrowest");
        QTest::newRow("narrowest window") << "Ann" << true;
        QTest::newRow("widest window") << "Ann" << false;
        QTest::newRow("narrowest window, long name") << LongName << true;
        QTest::newRow("widest window, long name") << LongName << false;
    }
    void figuresShareTheWidth()
    {
        QFETCH(QString, name);
        QFETCH(bool, narrowest);
        Fixture f;
        f.rename(1, name);
        f.play("T20 T20 T20  S1 S1 S1  T19 S7 D16");
        ScoresheetWindow* sheet = f.openSheet();
        const QRect available = sheet->screen()->availableGeometry();
        const QMargins frame = frameMargins(sheet);
        sheet->move(available.left(), sheet->pos().y());
        sheet->resize(narrowest ? 0 : available.width() - frame.left() - frame.right(),
                      sheet->height());
        auto* view = sheet->findChild<QTableView*>(QStringLiteral("statisticsView"));
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && view->width() > 0, WindowManagerPatienceMs);
        QVERIFY(sheet->width() <= available.width());
        QHeaderView* header = view->horizontalHeader();
        const QAbstractItemModel* model = view->model();

        const QImage image = drawn(header);
        const qreal dpr = image.devicePixelRatio();
        QList<int> extra;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString heading = model->headerData(column, Qt::Horizontal).toString();
            const int left = header->sectionViewportPosition(column);
            const int width = header->sectionSize(column);
            QVERIFY2(left >= 0 && left + width <= header->viewport()->width(), qPrintable(heading));
            // The heading's ink, within its own section, is as wide as the text.
            const QRect section(left + 2, 0, width - 4, header->height());
            const QList<int> ink = inkColumns(image, scaled(section, dpr));
            QVERIFY2(!ink.isEmpty(), qPrintable(heading));
            const int drawnWidth = qRound((ink.last() - ink.first() + 1) / dpr);
            QVERIFY2(drawnWidth >= header->fontMetrics().horizontalAdvance(heading) - 3,
                     qPrintable(heading));
            extra << width - header->sectionSizeHint(column);
        }
        std::sort(extra.begin(), extra.end());
        QVERIFY2(extra.first() >= 0, qPrintable(QString::number(extra.first())));
        QVERIFY2(extra.last() - extra.first() <= 1,
                 qPrintable(QStringLiteral("%1 to %2").arg(extra.first()).arg(extra.last())));
        verifyFits(sheet);
    }

    // A name too long for the figures' row heading is cut with an ellipsis,
    // and its tooltip holds the whole of it.
    void longNameCutWithItsTooltip()
    {
        Fixture f;
        f.rename(1, LongName);
        ScoresheetWindow* sheet = f.openSheet();
        auto* view = sheet->findChild<QTableView*>(QStringLiteral("statisticsView"));
        QVERIFY(view);
        QHeaderView* rows = view->verticalHeader();
        QTRY_VERIFY(rows->width() > 0);
        QVERIFY(rows->width() < rows->fontMetrics().horizontalAdvance(LongName));

        // The ellipsis is the last thing drawn: its last dot sits on the line
        // the letters stand on, much lower than the letters before it.
        const QImage image = drawn(rows);
        const qreal dpr = image.devicePixelRatio();
        const QRect row(0, rows->sectionViewportPosition(0), rows->width(), rows->sectionSize(0));
        const QRect strip = scaled(row, dpr).adjusted(0, 1, -qRound(2 * dpr), -1);
        const QList<int> ink = inkColumns(image, strip);
        QVERIFY(!ink.isEmpty());
        const auto inkRows = [&](int fromX, int toX) {
            int top = image.height(), bottom = -1;
            for (int x = fromX; x <= toX; ++x)
                for (int y = strip.top(); y <= strip.bottom(); ++y)
                    if (qGray(image.pixel(x, y)) < 110) {
                        top = qMin(top, y);
                        bottom = qMax(bottom, y);
                    }
            return std::pair(top, bottom);
        };
        const int dots = qRound(rows->fontMetrics().horizontalAdvance(QChar(0x2026)) * dpr);
        const auto [dotsTop, dotsBottom] = inkRows(ink.last() - dots / 3, ink.last());
        const auto [lettersTop, lettersBottom] = inkRows(ink.first(), ink.last() - dots - 1);
        QVERIFY2(dotsBottom - dotsTop < (lettersBottom - lettersTop) / 2,
                 qPrintable(QStringLiteral("dots %1-%2, letters %3-%4")
                                .arg(dotsTop)
                                .arg(dotsBottom)
                                .arg(lettersTop)
                                .arg(lettersBottom)));
        QVERIFY(qAbs(dotsBottom - lettersBottom) <= qRound(2 * dpr));

        QToolTip::hideText();
        const QPoint at = row.center();
        QHelpEvent hover(QEvent::ToolTip, at, rows->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(rows->viewport(), &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), LongName);
        QToolTip::hideText();
    }

    // The chart's first and last points show whole, the one on the plot's
    // edge too, in a window as large as asked and in the smallest one.
    void chartPointsWhole_data()
    {
        QTest::addColumn<bool>("smallest");
        QTest::newRow("as opened") << false;
        QTest::newRow("smallest window") << true;
    }
    void chartPointsWhole()
    {
        QFETCH(bool, smallest);
        Fixture f;
        // Ann finishes at 0 in her second turn, Bob having had one; the
        // players then start another game, and the chart is asked for the first.
        f.play("T20 T20 T20  S1 S1 S1  T20 T20 S1");
        ScoresheetWindow* sheet = f.openSheet();
        sheet->gameChooser()->setCurrentIndex(0);
        if (smallest)
            sheet->resize(0, 0);
        RaceChart* chart = sheet->chart();
        QCOMPARE(chart->line(1)->points().constLast(), QPointF(2, 0));
        // The start, where Bob's mark lies over Ann's, then each one's newest:
        // Ann's on the plot's right and bottom edges.
        const QList<std::pair<qint16, QPointF>> points = {
            {2, chart->line(2)->points().constFirst()},
            {1, chart->line(1)->points().constLast()},
            {2, chart->line(2)->points().constLast()},
        };
        // What is wrong with the marks as drawn, if anything: each should have
        // ink of the player's colour on all four sides of its point, where a
        // clipped mark has none on the outer ones.
        const auto faults = [&] {
            QStringList found;
            const QImage image = drawn(chart);
            const qreal dpr = image.devicePixelRatio();
            for (const auto& [player, point] : points) {
                const QPointF inScene = chart->chart()->mapToPosition(point, chart->line(player));
                const QPoint centre = (QPointF(chart->mapFromScene(inScene)) * dpr).toPoint();
                const int d = qRound(3 * dpr), r = qMax(1, qRound(dpr));
                for (const QPoint& side :
                     {QPoint(d, 0), QPoint(-d, 0), QPoint(0, d), QPoint(0, -d)}) {
                    const QRect spot(centre + side - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1));
                    if (inkOf(image, spot, RaceChart::colour(player)) == 0)
                        found << QStringLiteral("player %1's point %2,%3 on side %4,%5")
                                     .arg(player)
                                     .arg(point.x())
                                     .arg(point.y())
                                     .arg(side.x())
                                     .arg(side.y());
                }
            }
            return found;
        };
        // The chart lays itself out again once the window has its new size.
        QTRY_VERIFY2_WITH_TIMEOUT(faults().isEmpty(),
                                  qPrintable(faults().join(QStringLiteral(", "))),
                                  WindowManagerPatienceMs);
        verifyFits(sheet);

        const QImage image = drawn(chart);
        const qreal dpr = image.devicePixelRatio();
        // The legend at the chart's foot is drawn, both players in it.
        const QRectF legend = chart->chart()->legend()->geometry();
        const QRect legendArea =
            scaled(chart->mapFromScene(legend).boundingRect(), dpr).intersected(image.rect());
        QVERIFY(legendArea.height() > 0);
        QVERIFY(inkOf(image, legendArea, RaceChart::colour(1)) > 0);
        QVERIFY(inkOf(image, legendArea, RaceChart::colour(2)) > 0);
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
