// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Announcer.h"

#include "Game.h"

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
        happened_ = Happened::Dart;
    });
    // A winning dart or a New Game: the board starts over.
    connect(&game, &Game::gameStarted, this, [this] { happened_ = Happened::NewGame; });
    connect(&game, &Game::undone, this, [this] { happened_ = Happened::Undone; });
    connect(&game, &Game::journalChanged, this, &Announcer::gameChanged);
}

QString Announcer::nameOf(qint16 player) const
{
    return playerName(game_.match(), player);
}

QString Announcer::tallyOf(bool sets) const
{
    // In turn order, as the scores are read: "2 to 1". More than two are
    // named, as a row of numbers would not say whose each is.
    const Match& match = game_.match();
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
    if (!hasManyLegs(game_.settings()))
        return QString();
    QString text = tr("legs %1").arg(tallyOf(false));
    if (game_.settings().setsToWin > 1)
        text += QStringLiteral("; ") + tr("sets %1").arg(tallyOf(true));
    return text;
}

QString Announcer::legText(qint16 winner) const
{
    // A set won has put every player's legs back to none.
    if (game_.match().player(winner).legs == 0)
        return tr("%1 wins the set; sets %2; %3 to throw first")
            .arg(nameOf(winner), tallyOf(true), nameOf(game_.state().CurrentPlayer));
    return tr("%1 wins the leg; %2; %3 to throw first")
        .arg(nameOf(winner), matchScoreText(), nameOf(game_.state().CurrentPlayer));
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
    return tr("turn %1; %2 to throw")
        .arg(game_.state().TurnScore)
        .arg(nameOf(game_.state().CurrentPlayer));
}

QString Announcer::scoreboardText() const
{
    const GameState& state = game_.state();
    QString darts;
    switch (state.DartCount) {
    case 0:
        darts = tr("no darts thrown");
        break;
    case 1:
        darts = tr("1 dart thrown");
        break;
    default:
        darts = tr("%1 darts thrown").arg(state.DartCount);
        break;
    }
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

void Announcer::gameChanged()
{
    QString text = changeText();
    if (happened_ == Happened::Dart && !text.isEmpty() && !hint_.isEmpty())
        text += QStringLiteral("; ") + hint_;
    happened_ = Happened::Nothing;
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
