// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Announcer.h"

#include "Game.h"
#include "VariantPlayers.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace {

// The two invisible controls that carry the phrases: a notification inside a
// status bar, which a screen reader speaks whole as it shows, with no role
// name. Plain widgets, told apart by a property.
constexpr char kPart[] = "announcementPart";

QAccessibleInterface* announcementAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget") || !object->isWidgetType())
        return nullptr;
    const QString part = object->property(kPart).toString();
    if (part == QLatin1String("bar"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    if (part == QLatin1String("note"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(const Game& game, QWidget* window)
    : QObject(window), game_(game), window_(window)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcementAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Set before either is first looked at, so each gets its role.
    auto* bar = new QWidget(window);
    bar->setObjectName(QStringLiteral("announcements"));
    bar->setProperty(kPart, QStringLiteral("bar"));
    bar->setGeometry(0, 0, 0, 0);
    note_ = new QWidget(bar);
    note_->setObjectName(QStringLiteral("announcement"));
    note_->setProperty(kPart, QStringLiteral("note"));
    note_->setGeometry(0, 0, 0, 0);
    // Shown only to carry a phrase.
    note_->hide();
    window->installEventFilter(this);
    connect(&game, &Game::dartEntered, this, [this](const DartRecord& dart) {
        dart_ = dart;
        // Told before the game moves on: another variant's game is still the
        // one the dart was thrown into, and its pure step says what the dart
        // did and who won a leg it ended, not always its thrower.
        const VariantGame* variant = game_.variantGame();
        step_ = variant ? variant->throwDart(dart.dart) : VariantStep();
        happened_ = Happened::Dart;
    });
    // A winning dart or a New Game: the board starts over.
    connect(&game, &Game::gameStarted, this, [this] { happened_ = Happened::NewGame; });
    connect(&game, &Game::undone, this, [this] { happened_ = Happened::Undone; });
    connect(&game, &Game::journalChanged, this, &Announcer::gameChanged);
}

Match Announcer::players() const
{
    const VariantGame* variant = game_.variantGame();
    return variant ? variantPlayers(variant->progress()) : game_.match();
}

bool Announcer::manyLegs() const
{
    const VariantGame* variant = game_.variantGame();
    return variant ? variant->progress().manyLegs : hasManyLegs(game_.settings());
}

bool Announcer::withSets() const
{
    const VariantGame* variant = game_.variantGame();
    return variant ? variant->progress().withSets : game_.settings().setsToWin > 1;
}

QString Announcer::nameOf(qint16 player) const
{
    return playerName(players(), player);
}

QString Announcer::tallyOf(bool sets) const
{
    // In turn order, as the scores are read: "2 to 1". More than two are
    // named, as a row of numbers would not say whose each is.
    const Match match = players();
    QStringList won;
    for (qint16 p = 1; p <= match.players.size(); ++p) {
        const qint16 count = sets ? match.player(p).sets : match.player(p).legs;
        won << (match.players.size() > 2 ? tr("%1 %2").arg(nameOf(p)).arg(count)
                                         : QString::number(count));
    }
    return won.join(match.players.size() > 2 ? QStringLiteral(", ") : tr(" to "));
}

QString Announcer::matchScoreText() const
{
    if (!manyLegs())
        return QString();
    QString text = tr("legs %1").arg(tallyOf(false));
    if (withSets())
        text += QStringLiteral("; ") + tr("sets %1").arg(tallyOf(true));
    return text;
}

QString Announcer::legText(qint16 winner) const
{
    // A set won has put every player's legs back to none.
    const Match match = players();
    const qint16 first = game_.variantGame() ? match.CurrentPlayer : game_.state().CurrentPlayer;
    if (match.player(winner).legs == 0)
        return tr("%1 wins the set; sets %2; %3 to throw first")
            .arg(nameOf(winner), tallyOf(true), nameOf(first));
    return tr("%1 wins the leg; %2; %3 to throw first")
        .arg(nameOf(winner), matchScoreText(), nameOf(first));
}

QString Announcer::scoreOf(qint16 player) const
{
    return QString::number(game_.match().player(player).remaining);
}

QString Announcer::passText(qint16 thrower) const
{
    return tr("%1 has %2; %3 to throw")
        .arg(nameOf(thrower), scoreOf(thrower), nameOf(game_.state().CurrentPlayer));
}

QString Announcer::stateText() const
{
    if (const VariantGame* variant = game_.variantGame())
        return tr("turn %1; %2 to throw")
            .arg(variant->turnText(), nameOf(variant->progress().thrower));
    return tr("turn %1; %2 to throw")
        .arg(game_.state().TurnScore)
        .arg(nameOf(game_.state().CurrentPlayer));
}

namespace {

QString dartsThrown(int count)
{
    switch (count) {
    case 0:
        return Announcer::tr("no darts thrown");
    case 1:
        return Announcer::tr("1 dart thrown");
    default:
        return Announcer::tr("%1 darts thrown").arg(count);
    }
}

} // namespace

QString Announcer::variantScoreboardText() const
{
    const VariantGame& variant = *game_.variantGame();
    QStringList parts{variant.boardReading()};
    if (manyLegs())
        parts << (withSets() ? tr("Legs %1; sets %2.").arg(tallyOf(false), tallyOf(true))
                             : tr("Legs %1.").arg(tallyOf(false)));
    const VariantProgress progress = variant.progress();
    if (!progress.over && progress.dartsInTurn > 0)
        parts << tr("%1 this turn.").arg(dartsThrown(progress.dartsInTurn));
    parts.removeAll(QString());
    return parts.join(u' ');
}

QString Announcer::scoreboardText() const
{
    if (game_.variantGame())
        return variantScoreboardText();
    const GameState& state = game_.state();
    const QString darts = dartsThrown(state.DartCount);
    // Every player's score in turn order, then the turn in play.
    QStringList scores;
    for (qint16 p = 1; p <= game_.match().players.size(); ++p)
        scores << tr("%1 has %2").arg(nameOf(p), scoreOf(p));
    // Then, in a match of many legs, the legs and sets won.
    const QString won = matchScoreText();
    if (!won.isEmpty())
        scores << won;
    const QString text = tr("%1; %2 to throw; turn %3; %4")
                             .arg(scores.join(QStringLiteral("; ")), nameOf(state.CurrentPlayer))
                             .arg(state.TurnScore)
                             .arg(darts);
    return hint_.isEmpty() ? text : text + QStringLiteral("; ") + hint_;
}

QString Announcer::changeText() const
{
    // The end of the program says nothing.
    if (game_.hasEnded())
        return QString();
    switch (happened_) {
    case Happened::Dart: {
        if (step_.after)
            return variantDartText();
        // A bust scores nothing: only the unchanged score and the next thrower
        // matter, and outside the program's own game why it bust, as its
        // message says.
        if (dart_.bust) {
            const MatchSettings& settings = game_.settings();
            if (isDefaultGame(settings))
                return passText(dart_.player);
            const BustReason reason =
                bustReason(settings.finishRule, dart_.scoreBefore - dart_.turnScore, dart_.dart);
            return tr("%1 busts: %2; %3")
                .arg(nameOf(dart_.player), Game::bustReasonText(reason), passText(dart_.player));
        }
        if (dart_.legWon && !dart_.win)
            return legText(dart_.player);
        const QString turn = tr("turn %1").arg(dart_.turnScore);
        return dart_.dartInTurn == 3 ? turn + QStringLiteral("; ") + passText(dart_.player) : turn;
    }
    case Happened::NewGame:
        return tr("new game; %1 to throw").arg(nameOf(game_.state().CurrentPlayer));
    case Happened::Undone:
        // Back into the game before, or a dart taken back: what Redo would
        // now put back.
        return tr("undone %1; %2").arg(game_.redoText(), stateText());
    case Happened::Nothing:
        break;
    }
    return QString();
}

QString Announcer::variantDartText() const
{
    // The dart in the game's own words ("Triple 20: 20 closed, 40 points"),
    // or where the game has none for it, what the board's turn shows.
    QString text = step_.after->dartPhrase();
    if (text.isEmpty())
        text = tr("turn %1").arg(step_.after->turnText());
    // Then, as in X01, the leg won and who throws first, or who throws next.
    if (step_.legWon && !step_.matchWon)
        return text + QStringLiteral("; ") + legText(step_.legWinner);
    if (step_.turnOver && !step_.matchWon)
        return tr("%1; %2 to throw").arg(text, nameOf(players().CurrentPlayer));
    return text;
}

void Announcer::gameChanged()
{
    QString text = changeText();
    // Checkout hints are X01's.
    if (happened_ == Happened::Dart && !step_.after && !text.isEmpty() && !hint_.isEmpty())
        text += QStringLiteral("; ") + hint_;
    happened_ = Happened::Nothing;
    step_ = VariantStep();
    if (!text.isEmpty())
        say(text);
}

void Announcer::readScoreboard()
{
    say(scoreboardText());
}

void Announcer::say(const QString& phrase)
{
    if (!note_)
        return;
    // Said over a message box, or while the window is still coming back from
    // one, the phrase would be cut short by the screen reader reading the
    // window and its focused button again: it waits until they have been read.
    if (!window_->isActiveWindow() || QApplication::activeModalWidget()) {
        waiting_ = phrase;
        return;
    }
    waiting_.clear();
    note_->setAccessibleName(phrase);
    note_->hide();
    note_->show();
    emit said(phrase);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // The window gives its focused control the focus right after this event,
    // so a phrase waiting for the window is said once that has been done.
    if (watched == window_ && event->type() == QEvent::WindowActivate && !waiting_.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { say(std::exchange(waiting_, QString())); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
