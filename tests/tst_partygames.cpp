// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Halve-It, Checkout 121 and Killer: each game's rules as one plain step on
// tables of darts, its words, whole random games checked after every dart,
// and each played through Game with Undo and Redo against a fresh replay.

#include "Checkout121Figures.h"
#include "Checkout121Variant.h"
#include "GameOnFakeBoard.h"
#include "HalveItFigures.h"
#include "HalveItVariant.h"
#include "KillerFigures.h"
#include "KillerVariant.h"
#include "Match.h"
#include "VariantRegistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

Dart dart(const QString& code)
{
    const std::optional<Dart> d = Dart::fromCode(code);
    if (!d)
        qFatal("not a dart: %s", qPrintable(code));
    return *d;
}

// Darts separated by spaces; "M*9" is nine misses.
QList<Dart> darts(const QString& codes)
{
    QList<Dart> out;
    for (const QString& token : codes.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype star = token.indexOf(u'*');
        const int times = star < 0 ? 1 : token.mid(star + 1).toInt();
        for (int i = 0; i < times; ++i)
            out << dart(token.left(star));
    }
    return out;
}

// "players=3 lives=2" as the saved options.
VariantValues values(const QString& text)
{
    VariantValues out;
    for (const QString& pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(u'=');
        out.insert(kv.at(0), qint16(kv.at(1).toInt()));
    }
    return out;
}

// The darts played from the start through a variant's own step.
template <typename Rules> struct Played
{
    typename Rules::Settings settings;
    typename Rules::State state;
    std::optional<typename Rules::Outcome> last;

    Played(const QString& options, const QString& codes)
        : settings(Rules::settingsFrom(values(options))), state(Rules::start(settings, {}))
    {
        for (const Dart& d : darts(codes)) {
            last = Rules::step(settings, state, d);
            state = Rules::stateAfter(*last);
        }
    }
};

// Each player's score, the thrower, the darts of the turn, and the winner
// once over: "40 0 p2 0", "30 55 w2".
QString halveItBoard(const HalveItState& s)
{
    QStringList parts;
    for (const HalveItPlayer& p : s.players)
        parts << QString::number(p.score);
    if (s.over)
        parts << QStringLiteral("w%1").arg(s.winner);
    else
        parts << QStringLiteral("p%1").arg(s.CurrentPlayer) << QString::number(s.turnDarts.size());
    return parts.join(u' ');
}

// Each player's target/left/finished of played/highest, then as above:
// "122/122/1of1/121 p1 0".
QString checkoutBoard(const Checkout121State& s)
{
    QStringList parts;
    for (const Checkout121Player& p : s.players)
        parts << QStringLiteral("%1/%2/%3of%4/%5")
                     .arg(p.target)
                     .arg(p.left)
                     .arg(p.finished)
                     .arg(p.played)
                     .arg(p.highest);
    if (s.over)
        parts << QStringLiteral("w%1").arg(s.winner);
    else
        parts << QStringLiteral("p%1").arg(s.CurrentPlayer) << QString::number(s.turnDarts.size());
    return parts.join(u' ');
}

// Each player's number/lives, k for a killer: "17/3k 5/2 0/3 p2 1".
QString killerBoard(const KillerState& s)
{
    QStringList parts;
    for (const KillerPlayer& p : s.players)
        parts << QStringLiteral("%1/%2%3").arg(p.number).arg(p.lives).arg(
            p.killer ? QStringLiteral("k") : QString());
    if (s.over)
        parts << QStringLiteral("w%1").arg(s.winner);
    else
        parts << QStringLiteral("p%1").arg(s.CurrentPlayer) << QString::number(s.turnDarts.size());
    return parts.join(u' ');
}

// The numbers of a three-player Killer game: 17, 5 and 3.
const QString numbers = QStringLiteral("S17 S5 S3");

// A game of Halve-It, Checkout 121 or Killer on a fake board.
struct Table : GameOnFakeBoard
{
    Table(const GameVariant& variant, const VariantValues& values)
    {
        game.newMatch(variant, values, {QStringLiteral("Anna"), QStringLiteral("Bob")});
        dialogs.calls.clear();
    }
};

void compareTables(const Table& got, const Table& want, qint16 players, const QString& context)
{
    QVERIFY2(got.game.journal() == want.game.journal(), qPrintable(context));
    QVERIFY2(got.game.variantGame() && want.game.variantGame(), qPrintable(context));
    QCOMPARE(got.game.variantGame()->boardReading(), want.game.variantGame()->boardReading());
    QCOMPARE(got.game.variantGame()->progress(), want.game.variantGame()->progress());
    for (qint16 p = 1; p <= players; ++p) {
        QCOMPARE(got.board.score[p], want.board.score[p]);
        QCOMPARE(got.board.playerFramed[p], want.board.playerFramed[p]);
    }
    QCOMPARE(got.board.tempScore, want.board.tempScore);
}

// A dart for a random game: mostly what the game asks for, so that games
// end and every rule is met.
Dart randomDart(QRandomGenerator& random, const QList<Dart>& wanted)
{
    if (!wanted.isEmpty() && random.bounded(2) == 0)
        return wanted.at(random.bounded(int(wanted.size())));
    if (random.bounded(6) == 0)
        return Dart::missed();
    return everyDart().at(random.bounded(int(everyDart().size())));
}

} // namespace

class TestPartyGames : public QObject
{
    Q_OBJECT

private slots:
    // In the order after Cricket, others between them.
    void registry()
    {
        QStringList ids;
        for (const GameVariant* variant : gameVariants())
            ids << QLatin1String(variant->id);
        qsizetype at = ids.indexOf(QStringLiteral("cricket"));
        QVERIFY(at > 0);
        for (const char* id : {"halveit", "checkout121", "killer"}) {
            const qsizetype found = ids.indexOf(QLatin1String(id));
            QVERIFY2(found > at, id);
            at = found;
        }
        QCOMPARE(findVariant(u"halveit")->displayName(), QStringLiteral("Halve-It"));
        QCOMPARE(halveItTargetsText(),
                 QStringLiteral("20, 19, any treble, 18, any double, 17, 16, Bull, 15, 14"));
        // Killer asks for three players at the least.
        const KillerSettings two = killerSettings(values(QStringLiteral("players=2")));
        QCOMPARE(two.players, qint16(3));
    }

    void halveIt_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("board");
        QTest::newRow("every ring of the target scores its value") << "players=1"
                                                                   << "S20 D20 T20"
                                                                   << "120 p1 0";
        QTest::newRow("a dart off the target scores nothing") << "players=1"
                                                              << "S19 D25 T20"
                                                              << "60 p1 0";
        QTest::newRow("the score so far shows mid-turn") << "players=2"
                                                         << "S20 D20"
                                                         << "60 0 p1 2";
        QTest::newRow("a turn without a hit halves, rounded up") << "players=1"
                                                                 << "S20 S20 M S19 M M S20 D20 M"
                                                                 << "30 p1 0"; // 59 on any treble
        QTest::newRow("nothing halved stays nothing") << "players=1"
                                                      << "M M M"
                                                      << "0 p1 0";
        QTest::newRow("any treble scores the treble's points, a single nothing") << "players=1"
                                                                                 << "M*6 T5 S20 T20"
                                                                                 << "75 p1 0";
        QTest::newRow("any double scores the double's, the Double Bullseye's too")
            << "players=1"
            << "M*12 D25 D1 T20"
            << "52 p1 0";
        QTest::newRow("the bull scores 25 or 50") << "players=1"
                                                  << "M*21 S25 D25 S20"
                                                  << "75 p1 0";
        QTest::newRow("the game goes on to the last turn") << "players=2"
                                                           << "M*54 S14*3 M*2"
                                                           << "42 0 p2 2";
        QTest::newRow("the last round's last turn ends the game") << "players=2"
                                                                  << "M*54 S14*3 M*3"
                                                                  << "42 0 w1";
        QTest::newRow("the most points win") << "players=2"
                                             << "M*57 S14*3"
                                             << "0 42 w2";
        QTest::newRow("equal points: the first thrower wins") << "players=2 firstThrower=2"
                                                              << "M*60"
                                                              << "0 0 w2";
        QTest::newRow("a later player ahead wins") << "players=3"
                                                   << "M*87 S14 M M"
                                                   << "0 0 14 w3";
    }

    void halveIt()
    {
        QFETCH(QString, options);
        QFETCH(QString, darts);
        QFETCH(QString, board);
        const Played<HalveItVariantRules> played(options, darts);
        QCOMPARE(halveItBoard(played.state), board);
        QCOMPARE(played.last->matchWon, played.state.over);
    }

    void checkout121_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("board");
        QTest::newRow("a turn comes off at its end") << "players=2"
                                                     << "T20 T19 S1"
                                                     << "121/3/0of0/0 121/121/0of0/0 p2 0";
        QTest::newRow("finished on a double: the next target is one more")
            << ""
            << "T20 T19 D2"
            << "122/122/1of1/121 p1 0";
        QTest::newRow("a finish ends the turn at once") << "players=2"
                                                        << "T20 T11 S20 M M M D4"
                                                        << "122/122/1of1/121 121/121/0of0/0 p2 0";
        QTest::newRow("zero on a single busts, the turn given back") << ""
                                                                     << "T20 T19 S4"
                                                                     << "121/121/0of0/0 p1 0";
        QTest::newRow("one left busts at once") << "players=2"
                                                << "T20 T20"
                                                << "121/121/0of0/0 121/121/0of0/0 p2 0";
        QTest::newRow("below zero busts, the earlier turns kept") << ""
                                                                  << "T20 M M S20 T20"
                                                                  << "121/61/0of0/0 p1 0";
        QTest::newRow("nine darts without a finish: back to 121") << ""
                                                                  << "T20 T19 D2 M*9"
                                                                  << "121/121/1of2/121 p1 0";
        QTest::newRow("one less after a miss") << "afterMiss=1"
                                               << "T20 T19 D2 T20 T20 D1 M*9"
                                               << "122/122/2of3/122 p1 0";
        QTest::newRow("one less, never under 121") << "afterMiss=1"
                                                   << "T20 T19 D2 M*9"
                                                   << "121/121/1of2/121 p1 0";
        QTest::newRow("a bust uses its turn of the nine darts") << ""
                                                                << "T20 T20 M*6"
                                                                << "121/121/0of1/0 p1 0";
        QTest::newRow("the last target ends the game") << "targets=2"
                                                       << "T20 T19 D2 M*9"
                                                       << "121/121/1of2/121 w1";
        QTest::newRow("a player done waits for the others") << "players=2 targets=1"
                                                            << "T20 T19 D2 M*9"
                                                            << "122/122/1of1/121 121/121/0of1/0 w1";
        QTest::newRow("the most targets finished win") << "players=2 targets=1"
                                                       << "M*3 T20 T19 D2 M*6"
                                                       << "121/121/0of1/0 122/122/1of1/121 w2";
        QTest::newRow("then the highest target finished")
            << "players=2 targets=3"
            << "T20 T19 D2 T20 T19 D2 M*3 T20 T20 D1 M*12 T20 T19 D2 M*3"
            << "122/122/2of3/121 121/121/2of3/122 w2";
        QTest::newRow("level on both: the first thrower wins")
            << "players=2 targets=1 firstThrower=2"
            << "T20 T19 D2 T20 T19 D2"
            << "122/122/1of1/121 122/122/1of1/121 w2";
    }

    void checkout121()
    {
        QFETCH(QString, options);
        QFETCH(QString, darts);
        QFETCH(QString, board);
        const Played<Checkout121VariantRules> played(options, darts);
        QCOMPARE(checkoutBoard(played.state), board);
    }

    void killer_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("board");
        QTest::newRow("each takes the number of one dart, in turn") << ""
                                                                    << "S17 T5"
                                                                    << "17/3 5/3 0/3 p3 0";
        QTest::newRow("then the first thrower begins") << "" << numbers << "17/3 5/3 3/3 p1 0";
        QTest::newRow("a miss, the bull and a number taken throw again") << ""
                                                                         << "S17 M S25 D25 D17 S5"
                                                                         << "17/3 5/3 0/3 p3 0";
        QTest::newRow("their own double makes a killer") << "" << numbers + " S17 T17 D17"
                                                         << "17/3k 5/3 3/3 p2 0";
        QTest::newRow("another's double takes no life from one no killer")
            << "" << numbers + " D5 D3 M"
            << "17/3 5/3 3/3 p2 0";
        QTest::newRow("a killer's double of another takes a life") << "" << numbers + " D17 D5 D5"
                                                                   << "17/3k 5/1 3/3 p2 0";
        QTest::newRow("a killer's own double takes their own") << "" << numbers + " D17 D17 S17"
                                                               << "17/2k 5/3 3/3 p2 0";
        QTest::newRow("a double nobody has and the bull do nothing")
            << "" << numbers + " D17 D20 D25"
            << "17/3k 5/3 3/3 p2 0";
        QTest::newRow("a player with no lives is out and passed over")
            << "lives=1" << numbers + " D17 D5 M M M M"
            << "17/1k 5/0 3/1 p1 0";
        QTest::newRow("the last player with lives wins") << "lives=1" << numbers + " D17 D5 D3"
                                                         << "17/1k 5/0 3/0 w1";
        QTest::newRow("a killer out by their own dart ends the turn and may hand the win")
            << "lives=1" << numbers + " D17 D5 D17"
            << "17/0k 5/0 3/1 w3";
        QTest::newRow("a life from one out already is none") << "lives=1 players=4"
                                                             << "S17 S5 S3 S1 D17 D5 D5"
                                                             << "17/1k 5/0 3/1 1/1 p3 0";
        QTest::newRow("five lives") << "lives=5" << numbers << "17/5 5/5 3/5 p1 0";
        QTest::newRow("a first thrower of three") << "firstThrower=3"
                                                  << "S17 S5 S3 M"
                                                  << "5/3 3/3 17/3 p3 1";
    }

    void killer()
    {
        QFETCH(QString, options);
        QFETCH(QString, darts);
        QFETCH(QString, board);
        const Played<KillerVariantRules> played(options, darts);
        QCOMPARE(killerBoard(played.state), board);
    }

    // What the screen reader hears of a dart, the caller says after it and
    // F8 reads, in English.
    void words_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("reading");
        QTest::newRow("Halve-It: a hit") << "halveit"
                                         << "players=2"
                                         << "T20"
                                         << "Triple 20: 60 points"
                                         << ""
                                         << "Anna to throw, round 1 of 10, 20. Anna: 60 points. "
                                            "Bob: 0 points.";
        QTest::newRow("Halve-It: a halving") << "halveit"
                                             << "players=2"
                                             << "S20 S20 M M M M M M S5"
                                             << "Single 5: nothing on 19, score halved to 20"
                                             << "halved"
                                             << "Bob to throw, round 2 of 10, 19. Anna: 20 "
                                                "points. Bob: 0 points.";
        QTest::newRow("Halve-It: the round's target named") << "halveit"
                                                            << "players=1"
                                                            << "M*12 D25 M M"
                                                            << "Miss: nothing on any double"
                                                            << "fifty"
                                                            << "Anna to throw, round 6 of 10, "
                                                               "17. Anna: 50 points.";
        QTest::newRow("Halve-It: the winner called") << "halveit"
                                                     << "players=1"
                                                     << "M*27 S14 M M"
                                                     << "Miss: nothing on 14"
                                                     << "fourteen. Anna wins the game"
                                                     << "Anna: 14 points.";
        QTest::newRow("Checkout 121: what is left, and required")
            << "checkout121"
            << ""
            << "T20 T19 M"
            << "Miss: 4 left"
            << "one hundred and seventeen. Anna, you require 4"
            << "Anna to throw at 121, 4 left, 6 darts to go. Anna: target 121, 0 of 0 finished, 10 "
               "to play.";
        QTest::newRow("Checkout 121: a bust") << "checkout121"
                                              << ""
                                              << "T20 T20"
                                              << "Triple 20: bust, 121 left"
                                              << "no score. Anna, you require 121"
                                              << "Anna to throw at 121, 121 left, 6 darts to "
                                                 "go. Anna: target 121, 0 of 0 finished, 10 "
                                                 "to play.";
        QTest::newRow("Checkout 121: a finish") << "checkout121"
                                                << "players=2"
                                                << "T20 T11 S20 M M M D4"
                                                << "Double 4: 121 finished in 4 darts, next "
                                                   "target 122"
                                                << "121 checked out. next target 122. Bob, you "
                                                   "require 121"
                                                << "Bob to throw at 121, 121 left, 6 darts to "
                                                   "go. Anna: target 122, 1 of 1 finished, 9 to "
                                                   "play, highest 121. Bob: target 121, 0 of 0 "
                                                   "finished, 10 to play.";
        QTest::newRow("Checkout 121: a target missed, the next required")
            << "checkout121"
            << ""
            << "T20 T19 M M*3 M M S1"
            << "Single 1: 3 left, 121 not finished, next target 121"
            << "one. next target 121. Anna, you require 121"
            << "Anna to throw at 121, 121 left, 9 darts to go. Anna: target 121, 0 of 1 finished, "
               "9 to play.";
        QTest::newRow("Checkout 121: the next thrower's requirement called")
            << "checkout121"
            << "players=2"
            << "T20 T19 M T20 T19 M"
            << "Miss: 4 left"
            << "one hundred and seventeen. Anna, you require 4"
            << "";
        QTest::newRow("Killer: a number taken") << "killer"
                                                << ""
                                                << "S17"
                                                << "Single 17: Anna takes 17"
                                                << "Anna has 17"
                                                << "Bob to throw for a number. Anna on 17: 3 "
                                                   "lives. Bob: no number. Player: no number.";
        QTest::newRow("Killer: a number already taken") << "killer"
                                                        << ""
                                                        << "S17 T17"
                                                        << "Triple 17: 17 is Anna's, throw again"
                                                        << "throw again"
                                                        << "";
        QTest::newRow("Killer: a killer made") << "killer"
                                               << "" << numbers + " D17"
                                               << "Double 17: Anna is a killer"
                                               << ""
                                               << "Anna to throw. Anna on 17: 3 lives, killer. "
                                                  "Bob on 5: 3 lives. Player on 3: 3 lives.";
        QTest::newRow("Killer: whose life was taken") << "killer"
                                                      << "" << numbers + " D17 D5 D17"
                                                      << "Double 17: Anna loses a life, 2 lives "
                                                         "left"
                                                      << "Anna is a killer. two lives taken"
                                                      << "";
        QTest::newRow("Killer: out, and the winner") << "killer"
                                                     << "lives=1" << numbers + " D17 D5 D3"
                                                     << "Double 3: Player loses the last life "
                                                        "and is out"
                                                     << "Anna is a killer. two lives taken. "
                                                        "Anna wins the game"
                                                     << "Anna on 17: 1 life, killer. Bob on 5: "
                                                        "out. Player on 3: out.";
        QTest::newRow("Killer: no killer yet") << "killer"
                                               << "" << numbers + " D5 S1 M"
                                               << "Miss: nothing"
                                               << "no lives taken"
                                               << "";
    }

    void words()
    {
        QFETCH(QString, game);
        QFETCH(QString, options);
        QFETCH(QString, darts);
        QFETCH(QString, phrase);
        QFETCH(QString, call);
        QFETCH(QString, reading);
        const GameVariant* variant = findVariant(game);
        QVERIFY(variant);
        std::shared_ptr<const VariantGame> played =
            variant->start(values(options), {QStringLiteral("Anna"), QStringLiteral("Bob")});
        QList<Dart> thrown = ::darts(darts);
        for (const Dart& d : thrown)
            played = played->throwDart(d).after;
        QCOMPARE(played->dartPhrase(), phrase);
        QCOMPARE(played->turnCall(), call);
        if (!reading.isEmpty())
            QCOMPARE(played->boardReading(), reading);
    }

    // What the board's labels show.
    void scoreTexts()
    {
        const GameVariant* variant = findVariant(u"killer");
        auto game = variant->start(values(QStringLiteral("lives=1")), {});
        QCOMPARE(game->scoreText(1), QStringLiteral("?"));
        for (const Dart& d : darts(numbers + QStringLiteral(" D17 D5")))
            game = game->throwDart(d).after;
        QCOMPARE(game->scoreText(1), QStringLiteral("17/1*"));
        QCOMPARE(game->scoreText(2), QStringLiteral("5/0"));
        QCOMPARE(game->turnText(), QStringLiteral("1"));

        auto checkout = findVariant(u"checkout121")->start({}, {});
        for (const Dart& d : darts(QStringLiteral("T20 T11 S20 T1")))
            checkout = checkout->throwDart(d).after;
        QCOMPARE(checkout->scoreText(1), QStringLiteral("8"));
        QCOMPARE(checkout->turnText(), QStringLiteral("3"));
        const VariantStep bust = checkout->throwDart(dart(QStringLiteral("S20")));
        QVERIFY(bust.bust);
        QCOMPARE(bust.after->scoreText(1), QStringLiteral("8"));
    }

    // Each player's standing as the question to resume names it, in the
    // game's words rather than its score label's.
    void standings_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QStringList>("standings");
        QTest::newRow("Halve-It: points") << "halveit"
                                          << "players=2"
                                          << "S20 S20 M" << QStringList{"40 points", "0 points"};
        QTest::newRow("Halve-It: one point after halving") << "halveit"
                                                           << "players=1"
                                                           << "S20 M*17" << QStringList{"1 point"};
        QTest::newRow("Checkout 121: a target begun")
            << "checkout121"
            << "players=2"
            << "T20 T11 S20"
            << QStringList{"target 121, 8 left, 0 finished", "target 121, 0 finished"};
        QTest::newRow("Checkout 121: the next target")
            << "checkout121"
            << "players=1"
            << "T20 T11 D14" << QStringList{"target 122, 1 finished"};
        QTest::newRow("Checkout 121: every target played")
            << "checkout121"
            << "players=1 targets=1"
            << "T20 T11 D14" << QStringList{"done, 1 finished"};
        QTest::newRow("Killer: no number yet")
            << "killer"
            << "players=3"
            << "S17" << QStringList{"17, 3 lives", "no number", "no number"};
        QTest::newRow("Killer: a killer, one life and out")
            << "killer"
            << "players=3 lives=2" << numbers + " D17 D5 D5"
            << QStringList{"17, 2 lives, killer", "5, out", "3, 2 lives"};
        QTest::newRow("Killer: one life")
            << "killer"
            << "players=3" << numbers + " D17 D5 D5"
            << QStringList{"17, 3 lives, killer", "5, 1 life", "3, 3 lives"};
    }
    void standings()
    {
        QFETCH(QString, game);
        QFETCH(QString, options);
        QFETCH(QString, darts);
        QFETCH(QStringList, standings);
        std::shared_ptr<const VariantGame> played = findVariant(game)->start(values(options), {});
        for (const Dart& d : ::darts(darts))
            played = played->throwDart(d).after;
        QStringList got;
        for (qint16 p = 1; p <= standings.size(); ++p)
            got << played->standingText(p);
        QCOMPARE(got, standings);
    }

    // The question to resume a Killer game names each player's number and
    // lives, not the board's "17: 3 lives" after their name.
    void resumeQuestionNamesTheStandings()
    {
        Table played(killerVariant(), values(QStringLiteral("players=3")));
        for (const Dart& d : darts(numbers + QStringLiteral(" D17")))
            played.game.enter(d);
        GameOnFakeBoard fresh;
        fresh.dialogs.calls.clear();
        fresh.dialogs.replies.enqueue(Reply::No);
        fresh.game.offerResume(played.game.journal(), played.game.redoSteps());
        QVERIFY(!fresh.dialogs.calls.isEmpty());
        QCOMPARE(fresh.dialogs.calls.first().text,
                 QStringLiteral("Resume the unfinished match? Killer: Anna: 17, 3 lives, killer; "
                                "Bob: 5, 3 lives; Player: 3, 3 lives. Anna to throw, 0 scored "
                                "this turn."));
    }

    // Each game's figures over a short game, counted by hand.
    void figures()
    {
        const QList<HalveItFigures> halve = halveItFigures(
            HalveItSettings(), darts(QStringLiteral("S20 S20 M M M M S19 M M M M M S5 M M")));
        QCOMPARE(halve.at(0).score, 30);
        QCOMPARE(halve.at(0).roundsHit, 2);
        QCOMPARE(halve.at(0).halvings, 1);
        QCOMPARE(halve.at(0).perRound.mid(0, 4), (QList<int>{40, 19, 0, 0}));
        QCOMPARE(halve.at(1).halvings, 2);
        QCOMPARE(halve.at(1).darts, 6);

        // 121 in four darts, 122 missed in nine, 121 in three.
        const QList<Checkout121Figures> checkout = checkout121Figures(
            Checkout121Settings(), darts(QStringLiteral("T20 T11 S20 D4 M*9 T20 T19 D2 S5")));
        QCOMPARE(checkout.at(0).darts, 17);
        QCOMPARE(checkout.at(0).played, 3);
        QCOMPARE(checkout.at(0).finished, 2);
        QCOMPARE(checkout.at(0).highest, 121);
        QCOMPARE(checkout.at(0).dartsPerFinish(), 3.5);
        QCOMPARE(checkout.at(0).finishRate(), 200.0 / 3);

        const QList<KillerFigures> killer = killerFigures(
            KillerSettings(), darts(QStringLiteral("M S17 S5 S3 S1 D17 D5 M*6 D17 D5 M")));
        QCOMPARE(killer.at(0).darts, 6);
        QCOMPARE(killer.at(0).dartsToKiller, 2);
        QCOMPARE(killer.at(0).livesTaken, 2);
        QCOMPARE(killer.at(0).ownLives, 1);
        QCOMPARE(killer.at(0).livesLost, 1);
        QCOMPARE(killer.at(1).livesLost, 2);
        QCOMPARE(killer.at(1).dartsToKiller, std::nullopt);
        QCOMPARE(killer.at(2).darts, 3);
    }

    // Whole random games of each, checked after every dart.
    void randomHalveIt()
    {
        QRandomGenerator random(33001);
        for (int game = 0; game < 40; ++game) {
            HalveItSettings settings;
            settings.players = qint16(1 + random.bounded(8));
            settings.firstThrower = qint16(1 + random.bounded(int(settings.players)));
            HalveItState state = HalveItState::start(settings, {});
            int thrown = 0;
            while (!state.over) {
                const HalveItTarget target = state.target();
                QList<Dart> wanted;
                for (const Dart& d : everyDart())
                    if (target.points(d) > 0)
                        wanted << d;
                const HalveItOutcome out =
                    throwHalveItDart(settings, state, randomDart(random, wanted));
                const HalveItPlayer& before = state.player(out.thrower);
                const HalveItPlayer& after = out.after.player(out.thrower);
                QVERIFY(out.points >= 0 && out.points <= 60);
                QCOMPARE(out.points, target.points(out.dart));
                if (out.turnOver) {
                    const int turnStart = out.scoreBefore;
                    QCOMPARE(after.score,
                             out.halved ? halvedScore(turnStart) : turnStart + out.turnPoints);
                    QCOMPARE(out.halved, out.turnPoints == 0);
                    QCOMPARE(after.turns, before.turns + 1);
                } else {
                    QCOMPARE(after.score, before.score + out.points);
                }
                // Nobody is more than a round ahead of another.
                const auto [fewest, most] =
                    std::minmax_element(out.after.players.cbegin(), out.after.players.cend(),
                                        [](const HalveItPlayer& a, const HalveItPlayer& b) {
                                            return a.turns < b.turns;
                                        });
                QVERIFY(most->turns - fewest->turns <= 1);
                QCOMPARE(out.matchWon, fewest->turns == halveItTargets().size());
                state = out.after;
                ++thrown;
            }
            QCOMPARE(thrown, settings.players * 30);
            for (const HalveItPlayer& p : state.players)
                QVERIFY(p.score <= state.player(state.winner).score);
        }
    }

    void randomCheckout121()
    {
        QRandomGenerator random(33002);
        for (int game = 0; game < 40; ++game) {
            Checkout121Settings settings;
            settings.players = qint16(1 + random.bounded(4));
            settings.firstThrower = qint16(1 + random.bounded(int(settings.players)));
            settings.targets = qint16(1 + random.bounded(8));
            settings.afterMiss = Checkout121Miss(random.bounded(2));
            Checkout121State state = Checkout121State::start(settings, {});
            while (!state.over) {
                const Checkout121Player& thrower = state.player(state.CurrentPlayer);
                const int need = thrower.left - state.turnPoints;
                QList<Dart> wanted;
                for (const Dart& d : everyDart())
                    if (d.isDouble() ? d.value() == need : d.value() <= need - 2)
                        wanted << d;
                const Checkout121Outcome out =
                    throwCheckout121Dart(settings, state, randomDart(random, wanted));
                const Checkout121Player& before = state.player(out.thrower);
                const Checkout121Player& after = out.after.player(out.thrower);
                QCOMPARE(out.bust, out.dart.value() > need || out.dart.value() == need - 1 ||
                                       (out.dart.value() == need && !out.dart.isDouble()));
                QCOMPARE(out.finished, !out.bust && out.dart.value() == need);
                QVERIFY(out.dartsUsed <= 9);
                QCOMPARE(out.missed, out.turnOver && !out.finished && before.turnsOnTarget == 2);
                if (out.finished || out.missed) {
                    QCOMPARE(after.played, before.played + 1);
                    QCOMPARE(after.left, after.target);
                    QCOMPARE(after.target, out.finished ? before.target + 1
                                                        : targetAfterMiss(settings, before.target));
                } else if (out.turnOver) {
                    QCOMPARE(after.left, out.bust ? before.left : before.left - out.turnPoints);
                }
                for (const Checkout121Player& p : out.after.players) {
                    QVERIFY(p.target >= 121 && p.left >= 2 && p.left <= p.target);
                    QVERIFY(p.finished <= p.played && p.played <= settings.targets);
                    QVERIFY(p.turnsOnTarget < 3);
                }
                bool allDone = true;
                for (const Checkout121Player& p : out.after.players)
                    allDone = allDone && p.done(settings);
                QCOMPARE(out.matchWon, allDone);
                if (!out.after.over)
                    QVERIFY(!out.after.player(out.after.CurrentPlayer).done(settings));
                state = out.after;
            }
            const Checkout121Player& winner = state.player(state.winner);
            for (const Checkout121Player& p : state.players)
                QVERIFY(p.finished < winner.finished ||
                        (p.finished == winner.finished && p.highest <= winner.highest));
        }
    }

    void randomKiller()
    {
        QRandomGenerator random(33003);
        for (int game = 0; game < 60; ++game) {
            KillerSettings settings;
            settings.players = qint16(3 + random.bounded(6));
            settings.firstThrower = qint16(1 + random.bounded(int(settings.players)));
            settings.lives = qint16(1 + random.bounded(5));
            KillerState state = KillerState::start(settings, {});
            for (int thrown = 0; !state.over; ++thrown) {
                QVERIFY2(thrown < 100000, "the game never ends");
                QList<Dart> wanted; // the doubles of the players in
                for (const KillerPlayer& p : state.players)
                    if (p.number != 0 && !p.out())
                        wanted << *Dart::hit(DartButton::Double, p.number);
                const KillerOutcome out =
                    throwKillerDart(settings, state, randomDart(random, wanted));
                const KillerState& after = out.after;
                QCOMPARE(out.forNumber, state.choosing());
                int lost = 0;
                QList<qint16> taken;
                for (qint16 p = 1; p <= settings.players; ++p) {
                    const KillerPlayer& was = state.player(p);
                    const KillerPlayer& is = after.player(p);
                    QVERIFY(is.lives >= 0 && is.lives <= settings.lives);
                    lost += was.lives - is.lives;
                    QVERIFY(is.lives == was.lives || p == out.victim);
                    QVERIFY(!is.killer || is.number != 0);
                    if (is.number != 0) {
                        QVERIFY(!taken.contains(is.number));
                        taken << is.number;
                    }
                }
                // One life at the most, only a killer's, only on a double.
                QCOMPARE(lost, out.victim != 0 ? 1 : 0);
                if (out.victim != 0)
                    QVERIFY(state.player(out.thrower).killer && out.dart.isDouble() &&
                            state.player(out.victim).number == out.dart.segment);
                if (out.forNumber)
                    QCOMPARE(out.took != 0, !out.dart.miss && out.dart.segment != 25 &&
                                                state.owner(out.dart.segment) == 0);
                int alive = 0;
                for (const KillerPlayer& p : after.players)
                    alive += p.out() ? 0 : 1;
                QCOMPARE(out.matchWon, alive == 1);
                if (!after.over)
                    QVERIFY(!after.player(after.CurrentPlayer).out());
                else
                    QVERIFY(!after.player(after.winner).out());
                state = after;
            }
        }
    }

    // Each game through Game: random darts with Undo and Redo among them,
    // across games, against a fresh game given only the darts that
    // remain; then undone to the start and redone to the end.
    void undoAndRedoThroughGame_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("players");
        QTest::newRow("Halve-It") << "halveit"
                                  << "players=2" << 2;
        QTest::newRow("Checkout 121") << "checkout121"
                                      << "players=2 targets=2" << 2;
        QTest::newRow("Killer") << "killer"
                                << "players=3 lives=1" << 3;
    }

    void undoAndRedoThroughGame()
    {
        QFETCH(QString, game);
        QFETCH(QString, options);
        QFETCH(int, players);
        const GameVariant* variant = findVariant(game);
        QVERIFY(variant);
        QRandomGenerator random(33004);
        const QList<Dart> board = darts(QStringLiteral("T20 S20 D20 T19 S14 D2 S17 S5 S3 D17 D5 "
                                                       "D3 S25 D25 M"));
        for (int round = 0; round < 6; ++round) {
            Table table(*variant, values(options));
            for (int step = 0; step < 150; ++step) {
                const quint32 pick = random.bounded(10);
                if (pick == 0)
                    table.game.undo();
                else if (pick == 1)
                    table.game.redo();
                else
                    table.game.enter(board.at(random.bounded(int(board.size()))));
                Table want(*variant, values(options));
                for (const GameRecord& record : table.game.journal())
                    for (const DartRecord& d : record.darts)
                        want.game.enter(d.dart);
                compareTables(table, want, qint16(players), QStringLiteral("step %1").arg(step));
                if (QTest::currentTestFailed())
                    return;
            }
            while (table.game.canRedo())
                table.game.redo();
            const DartJournal end = table.game.journal();
            while (table.game.canUndo())
                table.game.undo();
            QCOMPARE(table.game.journal().size(), 1);
            QVERIFY(table.game.journal().last().darts.isEmpty());
            QCOMPARE(table.game.journal().last().variant, game);
            const Table fresh(*variant, values(options));
            compareTables(table, fresh, qint16(players), QStringLiteral("at the start"));
            while (table.game.canRedo())
                table.game.redo();
            QVERIFY(table.game.journal() == end);
        }
    }
};

QTEST_GUILESS_MAIN(TestPartyGames)
#include "tst_partygames.moc"
