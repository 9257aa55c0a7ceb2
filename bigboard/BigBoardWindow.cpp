// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BigBoardWindow.h"

#include "BigBoardLook.h"
#include "BigBoardSource.h"
#include "BigBoardSummary.h"
#include "CricketBoard.h"
#include "CricketRoomTable.h"
#include "CricketVariant.h"
#include "DartJournal.h"
#include "HelpContext.h"
#include "Language.h"
#include "LiveFigures.h"
#include "Match.h"
#include "Visit.h"
#include "WindowPlacement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kGap = 8; // between the main window and the board beside it
const QSize kDefaultSize(800, 450);
const QSize kMinimumSize(320, 180);

// Shares of the window's height, and the lines of a player's place as
// shares of the score's.
constexpr double kMargin = 0.02;
constexpr double kTurnLine = 0.15;
constexpr double kHintLine = 0.09;
constexpr double kNameRow = 0.34;
constexpr double kLegsRow = 0.3;
constexpr double kFiguresRow = 0.17; // each of the two lines of figures
// Below this share of its full size a long name is cut short instead.
constexpr double kNameShrink = 0.6;
// A Cricket game's lines under its table: the legs, the turn's darts, and
// the news of a win.
constexpr double kCricketLegs = 0.07;
constexpr double kCricketLine = 0.1;

const QString kMarker = QStringLiteral("\u25B6");

// The game as Cricket's own, when it is one. Known by its variant's id,
// not by its type, as the game is made in the program and read here in a
// plugin of its own.
const CricketGame* cricketOf(const VariantGame* game)
{
    if (!game || qstrcmp(game->variant().id, cricketVariant().id) != 0)
        return nullptr;
    return static_cast<const CricketGame*>(game);
}

} // namespace

using namespace BigBoardLook;

BigBoardWindow::BigBoardWindow(const BigBoardSource& source, QWidget* parent)
    : QMainWindow(parent), source_(source)
{
    setObjectName(QStringLiteral("BigBoardWindow"));
    setWindowTitle(tr("Scoreboard - Tolvar"));
    // Closing it is never the end of the program, and darts are entered in
    // the main window, which keeps the keyboard when this one opens.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setMinimumSize(kMinimumSize);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGround);
    palette.setColor(QPalette::WindowText, kText);
    setPalette(palette);
    setAutoFillBackground(true);
    // The texts sit on a see-through middle, over the ground and the
    // thrower's frame this window paints.
    setCentralWidget(new QWidget(this));

    darts_ = newLabel(QStringLiteral("lblBigDarts"));
    total_ = newLabel(QStringLiteral("lblBigTurnTotal"));
    hint_ = newLabel(QStringLiteral("lblBigHint"));
    banner_ = newLabel(QStringLiteral("lblBigBanner"));
    setColour(banner_, kAmber);
    // Over the game's page, on the same ground, and shown instead of it.
    summary_ = new BigBoardSummary(this);
    summary_->hide();
    cricket_ = new CricketRoomTable(centralWidget());
    cricket_->hide();

    const auto shortcut = [this](const QKeySequence& key, auto action) {
        auto* s = new QShortcut(key, this);
        connect(s, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_F11), [this] { toggleFullScreen(); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] {
        if (isFullScreen())
            toggleFullScreen();
    });
    // F1 opens the big scoreboard's own help topic.
    setProperty(HelpContext::Property, HelpContext::BigBoard);
    shortcut(QKeySequence(Qt::Key_F1), [this] { showHelp(); });

    resize(kDefaultSize);
    refresh();
}

QLabel* BigBoardWindow::newLabel(const QString& objectName)
{
    auto* label = new QLabel(centralWidget());
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    return label;
}

QLabel* BigBoardWindow::nameLabel(int player) const
{
    return players_.at(player - 1).name;
}
QLabel* BigBoardWindow::scoreLabel(int player) const
{
    return players_.at(player - 1).score;
}
QLabel* BigBoardWindow::legsLabel(int player) const
{
    return players_.at(player - 1).legs;
}
QLabel* BigBoardWindow::averagesLabel(int player) const
{
    return players_.at(player - 1).averages;
}
QLabel* BigBoardWindow::thrownLabel(int player) const
{
    return players_.at(player - 1).thrown;
}
QLabel* BigBoardWindow::markerLabel(int player) const
{
    return players_.at(player - 1).marker;
}
QLabel* BigBoardWindow::cricketLegsLabel(int player) const
{
    return cricketLegs_.at(player - 1);
}

void BigBoardWindow::refresh()
{
    if (const CricketGame* cricket = cricketOf(source_.variantGame())) {
        showCricket(cricket->settings(), cricketBoard(cricket->settings(), cricket->state()),
                    cricket->state().turnDarts);
        showBanner(QString());
        layOut();
        return;
    }
    hideCricket();
    if (const VariantGame* variant = source_.variantGame()) {
        const qsizetype inTurn = variant->progress().dartsInTurn;
        const DartJournal& journal = source_.journal();
        const QList<DartRecord> darts =
            journal.isEmpty() ? QList<DartRecord>() : journal.constLast().darts;
        showVariant(*variant, darts.mid(std::max<qsizetype>(0, darts.size() - inTurn)), false);
        showHint(QString());
        showBanner(QString());
        layOut();
        return;
    }
    const Match& match = source_.match();
    showPlayers(match, match.over ? -1 : match.CurrentPlayer - 1);
    showFigures(match.set, match.leg);
    QStringList codes;
    for (const Dart& dart : match.turnDarts)
        codes << dart.code();
    showTurn(codes, match.TurnScore);
    showHint(source_.checkoutHintLine());
    showBanner(QString());
    layOut();
}

void BigBoardWindow::showPlayers(const Match& match, int thrower)
{
    const MatchSettings& settings = source_.matchSettings();
    QList<Place> places;
    for (qint16 p = 1; p <= match.players.size(); ++p) {
        const MatchPlayer& player = match.player(p);
        places.append(
            {playerName(match, p), QString::number(player.remaining), player.legs, player.sets});
    }
    scoreDigits_ = int(QString::number(settings.startScore).size());
    showPlaces(places, thrower, hasManyLegs(settings), settings.setsToWin > 1);
}

void BigBoardWindow::showPlaces(const QList<Place>& places, int thrower, bool manyLegs,
                                bool withSets)
{
    const int count = std::min<int>(places.size(), int(MatchSettings::MostPlayers));
    while (players_.size() < count) {
        const int n = players_.size() + 1;
        PlayerLabels labels;
        labels.marker = newLabel(QStringLiteral("lblBigMarker%1").arg(n));
        labels.marker->setText(kMarker);
        labels.name = newLabel(QStringLiteral("lblBigName%1").arg(n));
        labels.score = newLabel(QStringLiteral("lblBigScore%1").arg(n));
        labels.legs = newLabel(QStringLiteral("lblBigLegs%1").arg(n));
        labels.averages = newLabel(QStringLiteral("lblBigAverages%1").arg(n));
        labels.thrown = newLabel(QStringLiteral("lblBigThrown%1").arg(n));
        players_.append(labels);
    }
    for (int i = count; i < players_.size(); ++i) {
        for (QLabel* label : players_[i].all())
            label->hide();
    }

    thrower_ = thrower;
    manyLegs_ = manyLegs;
    names_.clear();
    for (int i = 0; i < count; ++i) {
        const Place& player = places.at(i);
        const QString& name = player.name;
        names_.append(name);
        PlayerLabels& labels = players_[i];
        const bool throwing = i == thrower_;

        labels.name->setText(name);
        labels.name->setAccessibleName(name);
        labels.name->show();
        labels.score->setText(player.score);
        labels.score->setAccessibleName(tr("Score of %1: %2").arg(name, player.score));
        labels.score->show();
        labels.marker->setAccessibleName(tr("%1 to throw").arg(name));
        labels.marker->setVisible(throwing);
        if (manyLegs) {
            labels.legs->setText(withSets ? tr("Sets %1  Legs %2").arg(player.sets).arg(player.legs)
                                          : tr("Legs %1").arg(player.legs));
            labels.legs->setAccessibleName(
                withSets
                    ? tr("Sets won by %1: %2, legs: %3").arg(name).arg(player.sets).arg(player.legs)
                    : tr("Legs won by %1: %2").arg(name).arg(player.legs));
        }
        labels.legs->setVisible(manyLegs);
        for (QLabel* label : labels.all())
            setColour(label, throwing ? kAmber : kText);
    }
}

void BigBoardWindow::showFigures(qint16 set, qint16 leg)
{
    const Match& match = source_.match();
    const int count = std::min<int>(match.players.size(), players_.size());
    const DartJournal& journal = source_.journal();
    const QList<LiveFigures> figures =
        journal.isEmpty() ? QList<LiveFigures>(count)
                          : liveFigures(journal.last(), static_cast<qint16>(count), set, leg);
    const bool manyLegs = hasManyLegs(source_.matchSettings());
    for (int i = 0; i < count && i < figures.size(); ++i) {
        const LiveFigures& f = figures.at(i);
        const QString name = playerName(match, static_cast<qint16>(i + 1));
        PlayerLabels& labels = players_[i];
        const QString legAverage = Language::decimal(f.legAverage);
        const QString matchAverage = Language::decimal(f.matchAverage);
        labels.averages->setText(manyLegs ? averagesText(legAverage, matchAverage)
                                          : tr("Average %1").arg(matchAverage));
        labels.averages->setAccessibleName(manyLegs
                                               ? tr("Averages of %1: %2 this leg, %3 this match")
                                                     .arg(name, legAverage, matchAverage)
                                               : tr("Average of %1: %2").arg(name, matchAverage));
        labels.thrown->setText(thrownText(f.legDarts, f.lastTurn, f.lastTurnBust));
        labels.thrown->setAccessibleName(
            f.lastTurnBust
                ? tr("Darts thrown by %1 this leg: %2, last turn: bust").arg(name).arg(f.legDarts)
            : f.lastTurn ? tr("Darts thrown by %1 this leg: %2, last turn: %3")
                               .arg(name)
                               .arg(f.legDarts)
                               .arg(*f.lastTurn)
                         : tr("Darts thrown by %1 this leg: %2").arg(name).arg(f.legDarts));
        labels.averages->show();
        labels.thrown->show();
    }
}

QString BigBoardWindow::averagesText(const QString& leg, const QString& match) const
{
    return tr("Leg avg %1  Match avg %2").arg(leg, match);
}

QString BigBoardWindow::thrownText(int darts, std::optional<int> lastTurn, bool bust) const
{
    if (bust)
        return tr("Darts %1  Last bust").arg(darts);
    if (lastTurn)
        return tr("Darts %1  Last %2").arg(darts).arg(*lastTurn);
    return tr("Darts %1").arg(darts);
}

void BigBoardWindow::showHint(const QString& hint)
{
    hint_->setText(hint);
    hint_->setAccessibleName(hint);
    hint_->setVisible(!hint.isEmpty());
}

void BigBoardWindow::showBanner(const QString& news)
{
    banner_->setText(news);
    banner_->setAccessibleName(news);
    banner_->setVisible(!news.isEmpty());
}

void BigBoardWindow::showDart(const DartRecord& dart)
{
    if (const CricketGame* cricket = cricketOf(source_.variantGame())) {
        // Only the next dart of the game in play; the refresh that follows
        // shows any other.
        const VariantProgress progress = cricket->progress();
        if (progress.over || dart.player != progress.thrower ||
            dart.dartInTurn != progress.dartsInTurn + 1)
            return;
        // The game as the dart left it: a leg it won with its last marks,
        // before the next leg's empty table, for as long as its message is
        // up.
        const VariantStep step = cricket->throwDart(dart.dart);
        const CricketGame* after = cricketOf(step.after.get());
        const CricketGame* shown = step.legEnd ? cricketOf(step.legEnd.get()) : after;
        if (!shown || !after)
            return;
        CricketBoard board = cricketBoard(shown->settings(), shown->state());
        if (step.legWon) {
            // The marks as the dart left them, with the legs and sets it
            // won; nobody is to throw while it is told.
            const CricketBoard won = cricketBoard(after->settings(), after->state());
            for (qsizetype p = 0; p < board.players.size() && p < won.players.size(); ++p) {
                board.players[p].legs = won.players[p].legs;
                board.players[p].sets = won.players[p].sets;
                board.players[p].throwing = false;
            }
        }
        showCricket(shown->settings(), board, shown->state().turnDarts);
        const CricketSettings& settings = cricket->settings();
        const QString winner =
            step.legWon ? cricketPlayerName(shown->state(), step.legWinner) : QString();
        if (step.matchWon)
            showBanner(settings.legsToWin > 1 || settings.setsToWin > 1
                           ? tr("%1 wins the match!").arg(winner)
                           : tr("%1 wins the game!").arg(winner));
        else if (step.setWon)
            showBanner(tr("%1 wins the set").arg(winner));
        else if (step.legWon)
            showBanner(tr("%1 wins the leg").arg(winner));
        else
            showBanner(QString());
        layOut();
        return;
    }
    if (const VariantGame* variant = source_.variantGame()) {
        showVariantDart(*variant, dart);
        return;
    }
    const Match& match = source_.match();
    // The match has not taken this dart yet: the turn so far, then it.
    const bool inTurn =
        dart.player == match.CurrentPlayer && dart.dartInTurn == match.DartCount() + 1;
    if (inTurn && (dart.bust || dart.legWon || dart.win)) {
        showMessageDart(dart);
        return;
    }
    QStringList codes;
    if (inTurn) {
        for (const Dart& earlier : match.turnDarts)
            codes << earlier.code();
    }
    codes << dartCode(dart);
    showTurn(codes, dart.turnScore);
    // Only the turn's texts changed, and the game's refresh follows at
    // once with no message between, so the rest of the board keeps its
    // layout until then.
    fitTurnLine();
    update();
}

void BigBoardWindow::showMessageDart(const DartRecord& dart)
{
    const Match& match = source_.match();
    const MatchSettings& settings = source_.matchSettings();
    const DartOutcome outcome = throwRecord(settings, match, dart);
    // The legs and sets as this dart left them, and every score as it
    // stands at the end of this turn: the winner on nothing. The next leg
    // shows once its message is answered.
    Match shown = outcome.after;
    for (qint16 p = 1; p <= shown.players.size() && p <= match.players.size(); ++p)
        shown.player(p).remaining = match.player(p).remaining;
    if (outcome.legWon)
        shown.player(outcome.thrower).remaining = 0;
    // A bust's thrower is still on the board while it is told; nobody is
    // to throw while a win is.
    showPlayers(shown, outcome.bust ? outcome.thrower - 1 : -1);
    // The figures of the leg this dart was thrown in, the one just won too.
    showFigures(dart.set, dart.leg);

    QStringList codes;
    for (const Dart& earlier : match.turnDarts)
        codes << earlier.code();
    codes << dartCode(dart);
    showTurn(codes, outcome.turnScore);
    if (outcome.bust) {
        total_->setText(tr("Bust"));
        total_->setAccessibleName(tr("Bust"));
    }
    // The hint was for this dart; the next is for whoever throws once the
    // message is answered.
    showHint(QString());

    const QString winner = playerName(match, outcome.thrower);
    if (outcome.matchWon)
        showBanner(hasManyLegs(settings) ? tr("%1 wins the match!").arg(winner)
                                         : tr("%1 wins the game!").arg(winner));
    else if (outcome.setWon)
        showBanner(tr("%1 wins the set").arg(winner));
    else if (outcome.legWon)
        showBanner(tr("%1 wins the leg").arg(winner));
    else
        showBanner(QString());
    layOut();
}

void BigBoardWindow::fitTurnLine()
{
    const QFont base = font();
    const QSize dartsBox = darts_->size();
    darts_->setFont(
        sized(base,
              std::min(fittingPixelSize(base, QStringLiteral("T20  T20  T20"), dartsBox),
                       fittingPixelSize(base, darts_->text(), dartsBox)),
              false));
    const QSize totalBox = total_->size();
    total_->setFont(
        sized(base,
              std::min(fittingPixelSize(sized(base, 1, true), QStringLiteral("180"), totalBox),
                       fittingPixelSize(sized(base, 1, true), total_->text(), totalBox)),
              true));
}

void BigBoardWindow::showTurn(const QStringList& codes, qint16 total)
{
    const QString darts = codes.join(QStringLiteral("  "));
    darts_->setText(darts);
    darts_->setAccessibleName(tr("Darts this turn: %1").arg(codes.join(u' ')));
    darts_->setVisible(!codes.isEmpty());
    total_->setText(QString::number(total));
    total_->setAccessibleName(tr("Turn total: %1").arg(total));
    total_->show();
}

void BigBoardWindow::showVariantDart(const VariantGame& game, const DartRecord& dart)
{
    const VariantProgress progress = game.progress();
    if (progress.over || dart.player != progress.thrower ||
        dart.dartInTurn != progress.dartsInTurn + 1)
        return;
    const VariantStep step = game.throwDart(dart.dart);
    const VariantGame* shown = step.legEnd ? step.legEnd.get() : step.after.get();
    if (!shown)
        return;
    // The turn's darts with this one, whether the journal has it yet or not.
    const DartJournal& journal = source_.journal();
    QList<DartRecord> darts = journal.isEmpty() ? QList<DartRecord>() : journal.constLast().darts;
    if (darts.isEmpty() || !(darts.constLast() == dart))
        darts.append(dart);
    showVariant(*shown, darts.mid(std::max<qsizetype>(0, darts.size() - dart.dartInTurn)),
                step.legWon);
    const VariantProgress after = shown->progress();
    const QString winner = step.legWon ? after.nameOf(step.legWinner) : QString();
    if (step.matchWon)
        showBanner(after.manyLegs ? tr("%1 wins the match!").arg(winner)
                                  : tr("%1 wins the game!").arg(winner));
    else if (step.setWon)
        showBanner(tr("%1 wins the set").arg(winner));
    else if (step.legWon)
        showBanner(tr("%1 wins the leg").arg(winner));
    else
        showBanner(QString());
    layOut();
}

void BigBoardWindow::showVariant(const VariantGame& game, const QList<DartRecord>& turn, bool told)
{
    const VariantProgress progress = game.progress();
    QList<Place> places;
    for (qint16 p = 1; p <= progress.names.size(); ++p)
        places.append({progress.nameOf(p), game.scoreText(p).trimmed(), progress.legs.value(p - 1),
                       progress.sets.value(p - 1)});
    scoreDigits_ = 1;
    showPlaces(places, told || progress.over ? -1 : progress.thrower - 1, progress.manyLegs,
               progress.withSets);
    // The averages and darts are X01's figures, not this game's.
    for (const PlayerLabels& labels : players_) {
        labels.averages->hide();
        labels.thrown->hide();
    }
    QStringList codes;
    for (const DartRecord& dart : turn)
        codes << dartCode(dart);
    darts_->setText(codes.join(QStringLiteral("  ")));
    darts_->setAccessibleName(tr("Darts this turn: %1").arg(codes.join(u' ')));
    darts_->setVisible(!codes.isEmpty());
    const QString total = game.turnText().trimmed();
    total_->setText(total);
    total_->setAccessibleName(tr("Turn total: %1").arg(total));
    total_->setVisible(!total.isEmpty());
}

void BigBoardWindow::showCricket(const CricketSettings& settings, const CricketBoard& board,
                                 const QList<Dart>& turnDarts)
{
    cricketShown_ = true;
    // No X01 place is framed or shown.
    thrower_ = -1;
    cells_.clear();
    for (const PlayerLabels& labels : players_)
        for (QLabel* label : labels.all())
            label->hide();
    total_->hide();
    hint_->hide();

    cricket_->setBoard(board);
    cricket_->show();

    const bool manyLegs = settings.legsToWin > 1 || settings.setsToWin > 1;
    const bool withSets = settings.setsToWin > 1;
    while (cricketLegs_.size() < board.players.size())
        cricketLegs_ << newLabel(
            QStringLiteral("lblBigCricketLegs%1").arg(cricketLegs_.size() + 1));
    for (int i = 0; i < cricketLegs_.size(); ++i) {
        QLabel* label = cricketLegs_[i];
        if (!manyLegs || i >= board.players.size()) {
            label->hide();
            continue;
        }
        const CricketBoard::Column& player = board.players.at(i);
        label->setText(withSets ? tr("Sets %1  Legs %2").arg(player.sets).arg(player.legs)
                                : tr("Legs %1").arg(player.legs));
        label->setAccessibleName(withSets
                                     ? tr("Sets won by %1: %2, legs: %3")
                                           .arg(player.name)
                                           .arg(player.sets)
                                           .arg(player.legs)
                                     : tr("Legs won by %1: %2").arg(player.name).arg(player.legs));
        setColour(label, player.throwing ? kAmber : kText);
        label->show();
    }

    QStringList codes;
    for (const Dart& dart : turnDarts)
        codes << dart.code();
    darts_->setText(codes.join(QStringLiteral("  ")));
    darts_->setAccessibleName(tr("Darts this turn: %1").arg(codes.join(u' ')));
    darts_->setVisible(!codes.isEmpty());
}

void BigBoardWindow::hideCricket()
{
    cricketShown_ = false;
    cricket_->hide();
    for (QLabel* label : cricketLegs_)
        label->hide();
}

void BigBoardWindow::layOutCricket()
{
    const QRect all = rect();
    const int margin = std::max(4, int(std::lround(std::min(all.width(), all.height()) * kMargin)));
    const QRect inside = all.adjusted(margin, margin, -margin, -margin);
    const QWidget* page = centralWidget();
    const bool manyLegs = std::any_of(cricketLegs_.cbegin(), cricketLegs_.cend(),
                                      [page](const QLabel* l) { return l->isVisibleTo(page); });
    // The darts' line is kept while it is empty, so that the table does not
    // change its size with each turn.
    const int legsHeight = manyLegs ? int(all.height() * kCricketLegs) : 0;
    const int dartsHeight = int(all.height() * kCricketLine);
    const int bannerHeight = banner_->isVisibleTo(page) ? int(all.height() * kCricketLine) : 0;
    const QRect tableBox(inside.left(), inside.top(), inside.width(),
                         std::max(1, inside.height() - legsHeight - dartsHeight - bannerHeight));
    cricket_->setGeometry(tableBox);

    // Each player's legs under their column, all in one size.
    const QFont base = font();
    const QFont bold = sized(base, 1, true);
    const int legsTop = tableBox.bottom() + 1;
    QList<QRect> legsBoxes;
    int legsPixels = std::numeric_limits<int>::max();
    for (int i = 0; i < cricketLegs_.size(); ++i) {
        if (!cricketLegs_[i]->isVisibleTo(page)) {
            legsBoxes << QRect();
            continue;
        }
        const QRect column = cricket_->column(i).translated(tableBox.topLeft());
        const QRect box(column.left(), legsTop, column.width(), legsHeight);
        legsBoxes << box;
        legsPixels =
            std::min(legsPixels, fittingPixelSize(bold, cricketLegs_[i]->text(), box.size()));
    }
    for (int i = 0; i < cricketLegs_.size(); ++i) {
        if (legsBoxes.at(i).isNull())
            continue;
        const bool throwing = cricket_->board().players.value(i).throwing;
        cricketLegs_[i]->setGeometry(legsBoxes.at(i));
        cricketLegs_[i]->setFont(sized(base, legsPixels, throwing));
    }

    darts_->setGeometry(inside.left(), legsTop + legsHeight, inside.width(), dartsHeight);
    fitTurnLine();
    const QRect bannerBox(inside.left(), inside.bottom() + 1 - bannerHeight, inside.width(),
                          bannerHeight);
    banner_->setGeometry(bannerBox);
    banner_->setFont(sized(
        base, fittingPixelSize(sized(base, 1, true), banner_->text(), bannerBox.size()), true));
    update();
}

void BigBoardWindow::layOut()
{
    if (cricketShown_) {
        layOutCricket();
        return;
    }
    const int count = int(names_.size());
    const QRect all = rect();
    const int margin = std::max(4, int(std::lround(std::min(all.width(), all.height()) * kMargin)));
    const int gap = margin;
    const QRect inside = all.adjusted(margin, margin, -margin, -margin);
    const int turnHeight = int(all.height() * kTurnLine);
    // A win's news takes the hint's place, as large as the turn's line.
    // Of the game's page, which the summary may hide for a while.
    const QWidget* page = centralWidget();
    const int hintHeight = banner_->isVisibleTo(page) ? int(all.height() * kTurnLine)
                           : hint_->isVisibleTo(page) ? int(all.height() * kHintLine)
                                                      : 0;
    const QRect playersArea(inside.left(), inside.top(), inside.width(),
                            inside.height() - turnHeight - hintHeight - gap);

    const bool manyLegs = manyLegs_;
    // The scores all take one size, that of the widest a leg can show.
    QString scoreSample(scoreDigits_, u'0');
    for (int i = 0; i < count; ++i)
        if (players_[i].score->text().size() > scoreSample.size())
            scoreSample.fill(u'0', players_[i].score->text().size());
    const QFont base = font();
    const QFont bold = sized(base, 1, true);
    // A player's place: its frame, and inside it the name over the score
    // over the legs, each line a share of the score's height.
    const double lines = 1 + kNameRow + (manyLegs ? kLegsRow : 0) + 2 * kFiguresRow;
    const auto frameFor = [](const QSize& cell) {
        return std::max(2, int(std::lround(std::min(cell.width(), cell.height()) * 0.025)));
    };
    const auto innerOf = [](const QRect& cell, int frame) {
        return cell.adjusted(2 * frame, 2 * frame, -2 * frame, -2 * frame);
    };
    const auto scorePixelsIn = [&](const QSize& inner) {
        return fittingPixelSize(bold, scoreSample,
                                QSize(inner.width(), int(inner.height() / lines)));
    };

    // The grid whose scores come out largest: a row of all, or rows of
    // fewer, as the window's shape suits.
    cells_.clear();
    int scorePixels = 1;
    if (count > 0) {
        int bestColumns = 1;
        int bestSize = -1;
        for (int columns = 1; columns <= count; ++columns) {
            const int rows = (count + columns - 1) / columns;
            const QSize cell((playersArea.width() - (columns - 1) * gap) / columns,
                             (playersArea.height() - (rows - 1) * gap) / rows);
            if (cell.width() <= 0 || cell.height() <= 0)
                continue;
            const int size = scorePixelsIn(innerOf(QRect(QPoint(), cell), frameFor(cell)).size());
            if (size > bestSize) {
                bestSize = size;
                bestColumns = columns;
            }
        }
        const int columns = bestColumns;
        const int rows = (count + columns - 1) / columns;
        const QSize cell((playersArea.width() - (columns - 1) * gap) / columns,
                         (playersArea.height() - (rows - 1) * gap) / rows);
        frameWidth_ = frameFor(cell);
        scorePixels = std::max(1, bestSize);
        for (int i = 0; i < count; ++i) {
            const int row = i / columns;
            // A last row that is not full is centred.
            const int inRow = row == rows - 1 ? count - row * columns : columns;
            const int offset = (columns - inRow) * (cell.width() + gap) / 2;
            const int column = i % columns;
            cells_ << QRect(QPoint(playersArea.left() + offset + column * (cell.width() + gap),
                                   playersArea.top() + row * (cell.height() + gap)),
                            cell);
        }
    }

    // The lines of a place, as tall as the score's size needs, and the
    // block of them in the middle of the place.
    const QFont scoreFont = sized(base, scorePixels, true);
    const int scoreHeight = QFontMetrics(scoreFont).height() + 2;
    const int nameHeight = int(scoreHeight * kNameRow);
    const int legsHeight = manyLegs ? int(scoreHeight * kLegsRow) : 0;
    const int figuresHeight = int(scoreHeight * kFiguresRow);
    const auto blockOf = [&](const QRect& cell) {
        const QRect inner = innerOf(cell, frameWidth_);
        const int height =
            std::min(inner.height(), nameHeight + scoreHeight + legsHeight + 2 * figuresHeight);
        return QRect(inner.left(), inner.top() + (inner.height() - height) / 2, inner.width(),
                     height);
    };
    const auto markerWidth = [&](const QRect& block) {
        return std::min(nameHeight, block.width() / 8);
    };

    // Each name is fitted on its own, so one long name leaves the others
    // their full size; a long one is made smaller only so far and then cut
    // short. The legs take one size, that of the longest.
    QList<int> namePixels;
    int legsPixels = 0;
    // The figures of every player take one size, that of the widest their
    // texts can be, so that it does not change with each dart. Every place
    // is as wide as the first.
    const QString widestAverage = Language::decimal(180.0);
    const QStringList figureSamples = {manyLegs_ ? averagesText(widestAverage, widestAverage)
                                                 : tr("Average %1").arg(widestAverage),
                                       thrownText(99, 180, false),
                                       thrownText(99, std::nullopt, true)};
    const QSize figuresBox(cells_.isEmpty() ? 0 : blockOf(cells_.first()).width(), figuresHeight);
    int figuresPixels = std::numeric_limits<int>::max();
    for (const QString& sample : figureSamples)
        figuresPixels = std::min(figuresPixels, fittingPixelSize(bold, sample, figuresBox));
    for (int i = 0; i < cells_.size(); ++i) {
        const QRect block = blockOf(cells_[i]);
        const QSize nameBox(block.width() - 2 * markerWidth(block), nameHeight);
        // The whole name, not the one cut short for the window's last size.
        const QString name = names_.at(i);
        const int nameFull = fittingPixelSize(bold, QStringLiteral("Wg"), nameBox);
        const int nameFit = std::min(nameFull, fittingPixelSize(bold, name, nameBox));
        namePixels << std::max(nameFit, int(nameFull * kNameShrink));
        const int legsHere =
            fittingPixelSize(bold, players_[i].legs->text(), QSize(block.width(), legsHeight));
        legsPixels = i == 0 ? legsHere : std::min(legsPixels, legsHere);
        // A leg of more darts than the samples have.
        for (const QLabel* figures : {players_[i].averages, players_[i].thrown})
            if (!fitsAt(bold, figuresPixels, figures->text(), figuresBox))
                figuresPixels =
                    std::min(figuresPixels, fittingPixelSize(bold, figures->text(), figuresBox));
    }
    for (int i = 0; i < cells_.size(); ++i) {
        PlayerLabels& labels = players_[i];
        const bool throwing = i == thrower_;
        const QRect block = blockOf(cells_[i]);
        const int marker = markerWidth(block);
        labels.marker->setGeometry(block.left(), block.top(), marker, nameHeight);
        labels.marker->setFont(
            sized(base, fittingPixelSize(base, kMarker, QSize(marker, nameHeight) * 0.8), true));
        const QRect nameBox(block.left() + marker, block.top(), block.width() - 2 * marker,
                            nameHeight);
        labels.name->setGeometry(nameBox);
        const QFont nameFont = sized(base, namePixels.at(i), throwing);
        labels.name->setFont(nameFont);
        // A name too long even at the smallest size is cut short, never
        // clipped; the screen reader and the tooltip have it whole.
        const QString name = names_.at(i);
        const QString shown =
            QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, nameBox.width() - 2);
        labels.name->setText(shown);
        labels.name->setToolTip(shown == name ? QString() : name);
        labels.score->setGeometry(block.left(), block.top() + nameHeight, block.width(),
                                  scoreHeight);
        labels.score->setFont(scoreFont);
        labels.legs->setGeometry(block.left(), block.top() + nameHeight + scoreHeight,
                                 block.width(), legsHeight);
        labels.legs->setFont(sized(base, legsPixels, throwing));
        const int figuresTop = block.top() + nameHeight + scoreHeight + legsHeight;
        labels.averages->setGeometry(block.left(), figuresTop, block.width(), figuresHeight);
        labels.thrown->setGeometry(block.left(), figuresTop + figuresHeight, block.width(),
                                   figuresHeight);
        for (QLabel* figures : {labels.averages, labels.thrown})
            figures->setFont(sized(base, figuresPixels, throwing));
    }

    const QRect turn(inside.left(), inside.bottom() + 1 - hintHeight - turnHeight, inside.width(),
                     turnHeight);
    const int dartsWidth = turn.width() * 2 / 3;
    const QRect dartsBox(turn.left(), turn.top(), dartsWidth, turn.height());
    const QRect totalBox(turn.left() + dartsWidth, turn.top(), turn.width() - dartsWidth,
                         turn.height());
    darts_->setGeometry(dartsBox);
    total_->setGeometry(totalBox);
    fitTurnLine();
    const QRect hintBox(inside.left(), inside.bottom() + 1 - hintHeight, inside.width(),
                        hintHeight);
    hint_->setGeometry(hintBox);
    hint_->setFont(sized(base, fittingPixelSize(base, hint_->text(), hintBox.size()), false));
    banner_->setGeometry(hintBox);
    banner_->setFont(
        sized(base, fittingPixelSize(sized(base, 1, true), banner_->text(), hintBox.size()), true));
    update();
}

void BigBoardWindow::showSummary(const MatchReport& summary)
{
    summary_->setGeometry(rect());
    summary_->setSummary(summary);
    centralWidget()->hide();
    summary_->show();
    update();
}

void BigBoardWindow::hideSummary()
{
    summary_->hide();
    centralWidget()->show();
    update();
}

bool BigBoardWindow::showsSummary() const
{
    return !summary_->isHidden();
}

void BigBoardWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    summary_->setGeometry(rect());
    layOut();
}

void BigBoardWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (thrower_ < 0 || thrower_ >= cells_.size() || showsSummary())
        return;
    // The thrower's place is framed, as well as marked and in amber.
    QPainter painter(this);
    const int w = frameWidth_;
    const QRect c = cells_[thrower_];
    painter.fillRect(QRect(c.left(), c.top(), c.width(), w), kAmber);
    painter.fillRect(QRect(c.left(), c.bottom() + 1 - w, c.width(), w), kAmber);
    painter.fillRect(QRect(c.left(), c.top(), w, c.height()), kAmber);
    painter.fillRect(QRect(c.right() + 1 - w, c.top(), w, c.height()), kAmber);
}

void BigBoardWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void BigBoardWindow::showFor(QWidget* owner)
{
    if (!placed_) {
        placed_ = true;
        const QWidget* ownerWindow = owner ? owner->window() : nullptr;
        const QScreen* home = ownerWindow && ownerWindow->screen()
                                  ? ownerWindow->screen()
                                  : QGuiApplication::primaryScreen();
        QScreen* other = nullptr;
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen != home) {
                other = screen;
                break;
            }
        }
        if (other) {
            // A screen of its own, a television as a rule: most of it, in
            // its middle, ready for F11.
            setScreen(other);
            const QRect area = other->availableGeometry();
            resize((area.size() * 3 / 4).expandedTo(minimumSize()));
            move(area.center() - QPoint(width() / 2, height() / 2));
            fitOnScreen(this);
        } else {
            // As wide as the room beside the main window allows, in a
            // television's shape.
            if (ownerWindow && home) {
                const QRect area = home->availableGeometry();
                const QRect frame = ownerWindow->frameGeometry();
                const int room =
                    std::max(area.right() - frame.right(), frame.left() - area.left()) - 2 * kGap -
                    (frame.width() - ownerWindow->width());
                if (room >= minimumWidth())
                    resize(QSize(room, room * 9 / 16)
                               .boundedTo(kDefaultSize)
                               .expandedTo(minimumSize()));
            }
            placeBeside(this, owner, kGap);
        }
    }
    refresh();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

void BigBoardWindow::showHelp()
{
    source_.showContextHelp(this, property(HelpContext::Property).toInt());
}
