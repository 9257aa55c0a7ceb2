// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Calls.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// Every score a turn can call, as a caller says it, 0 to 180.
const QStringList Spelled = {
    "zero",
    "one",
    "two",
    "three",
    "four",
    "five",
    "six",
    "seven",
    "eight",
    "nine",
    "ten",
    "eleven",
    "twelve",
    "thirteen",
    "fourteen",
    "fifteen",
    "sixteen",
    "seventeen",
    "eighteen",
    "nineteen",
    "twenty",
    "twenty-one",
    "twenty-two",
    "twenty-three",
    "twenty-four",
    "twenty-five",
    "twenty-six",
    "twenty-seven",
    "twenty-eight",
    "twenty-nine",
    "thirty",
    "thirty-one",
    "thirty-two",
    "thirty-three",
    "thirty-four",
    "thirty-five",
    "thirty-six",
    "thirty-seven",
    "thirty-eight",
    "thirty-nine",
    "forty",
    "forty-one",
    "forty-two",
    "forty-three",
    "forty-four",
    "forty-five",
    "forty-six",
    "forty-seven",
    "forty-eight",
    "forty-nine",
    "fifty",
    "fifty-one",
    "fifty-two",
    "fifty-three",
    "fifty-four",
    "fifty-five",
    "fifty-six",
    "fifty-seven",
    "fifty-eight",
    "fifty-nine",
    "sixty",
    "sixty-one",
    "sixty-two",
    "sixty-three",
    "sixty-four",
    "sixty-five",
    "sixty-six",
    "sixty-seven",
    "sixty-eight",
    "sixty-nine",
    "seventy",
    "seventy-one",
    "seventy-two",
    "seventy-three",
    "seventy-four",
    "seventy-five",
    "seventy-six",
    "seventy-seven",
    "seventy-eight",
    "seventy-nine",
    "eighty",
    "eighty-one",
    "eighty-two",
    "eighty-three",
    "eighty-four",
    "eighty-five",
    "eighty-six",
    "eighty-seven",
    "eighty-eight",
    "eighty-nine",
    "ninety",
    "ninety-one",
    "ninety-two",
    "ninety-three",
    "ninety-four",
    "ninety-five",
    "ninety-six",
    "ninety-seven",
    "ninety-eight",
    "ninety-nine",
    "one hundred",
    "one hundred and one",
    "one hundred and two",
    "one hundred and three",
    "one hundred and four",
    "one hundred and five",
    "one hundred and six",
    "one hundred and seven",
    "one hundred and eight",
    "one hundred and nine",
    "one hundred and ten",
    "one hundred and eleven",
    "one hundred and twelve",
    "one hundred and thirteen",
    "one hundred and fourteen",
    "one hundred and fifteen",
    "one hundred and sixteen",
    "one hundred and seventeen",
    "one hundred and eighteen",
    "one hundred and nineteen",
    "one hundred and twenty",
    "one hundred and twenty-one",
    "one hundred and twenty-two",
    "one hundred and twenty-three",
    "one hundred and twenty-four",
    "one hundred and twenty-five",
    "one hundred and twenty-six",
    "one hundred and twenty-seven",
    "one hundred and twenty-eight",
    "one hundred and twenty-nine",
    "one hundred and thirty",
    "one hundred and thirty-one",
    "one hundred and thirty-two",
    "one hundred and thirty-three",
    "one hundred and thirty-four",
    "one hundred and thirty-five",
    "one hundred and thirty-six",
    "one hundred and thirty-seven",
    "one hundred and thirty-eight",
    "one hundred and thirty-nine",
    "one hundred and forty",
    "one hundred and forty-one",
    "one hundred and forty-two",
    "one hundred and forty-three",
    "one hundred and forty-four",
    "one hundred and forty-five",
    "one hundred and forty-six",
    "one hundred and forty-seven",
    "one hundred and forty-eight",
    "one hundred and forty-nine",
    "one hundred and fifty",
    "one hundred and fifty-one",
    "one hundred and fifty-two",
    "one hundred and fifty-three",
    "one hundred and fifty-four",
    "one hundred and fifty-five",
    "one hundred and fifty-six",
    "one hundred and fifty-seven",
    "one hundred and fifty-eight",
    "one hundred and fifty-nine",
    "one hundred and sixty",
    "one hundred and sixty-one",
    "one hundred and sixty-two",
    "one hundred and sixty-three",
    "one hundred and sixty-four",
    "one hundred and sixty-five",
    "one hundred and sixty-six",
    "one hundred and sixty-seven",
    "one hundred and sixty-eight",
    "one hundred and sixty-nine",
    "one hundred and seventy",
    "one hundred and seventy-one",
    "one hundred and seventy-two",
    "one hundred and seventy-three",
    "one hundred and seventy-four",
    "one hundred and seventy-five",
    "one hundred and seventy-six",
    "one hundred and seventy-seven",
    "one hundred and seventy-eight",
    "one hundred and seventy-nine",
    "one hundred and eighty",
};

// The fields not set here, such as firstThrower, keep the defaults of MatchSettings. legsToWin
// counts wins, not legs played: legs(3) ends when a player has won three, and legs(2, 3) asks for
// two legs to a set and three sets.
MatchSettings legs(qint16 legsToWin, qint16 setsToWin = 1, FinishRule rule = FinishRule::Double)
{
    MatchSettings settings;
    settings.startScore = 501;
    settings.finishRule = rule;
    settings.legsToWin = legsToWin;
    settings.setsToWin = setsToWin;
    return settings;
}

// A match of Anna and Bob with Anna to throw, each on the score given, and
// the legs and sets each has won.
Match standing(const MatchSettings& settings, qint16 anna, qint16 bob, qint16 annaLegs = 0,
               qint16 annaSets = 0)
{
    Match match = Match::start(settings, {QStringLiteral("Anna"), QStringLiteral("Bob")});
    // The scores are written straight into the match, so a row can begin just short of a finish or
    // a bust without the darts that lead there. Players are numbered from 1: Anna is 1, Bob is 2.
    match.player(1).remaining = anna;
    match.player(2).remaining = bob;
    match.player(1).legs = annaLegs;
    match.player(1).sets = annaSets;
    // Bob has won nothing in these matches, so the leg and set in play are one more than Anna's
    // wins: with annaLegs 1 she is playing leg 2, which the call names as the second leg.
    match.leg = static_cast<qint16>(annaLegs + 1);
    match.set = static_cast<qint16>(annaSets + 1);
    return match;
}

// The darts, by their codes, thrown in turn: what the last one did.
DartOutcome thrown(const MatchSettings& settings, Match match, const QString& codes)
{
    // With no codes the loop does not run, and the outcome returned is a default one.
    DartOutcome outcome;
    for (const QString& code : codes.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<Dart> dart = Dart::fromCode(code);
        // Codes must be ones Dart::fromCode knows; a debug build stops here on a mistyped row
        // instead of reading an empty optional.
        Q_ASSERT(dart);
        outcome = throwDart(settings, match, *dart);
        // Each dart is thrown at the match the one before it left, so scores and turn carry over.
        // The match came in by value, so the caller's own is untouched.
        match = outcome.after;
    }
    return outcome;
}

// Anna on 40 in the given leg of a set, her double winning it: the call.
QString legShot(qint16 leg)
{
    // Eight players and 21 legs to win a set play up to 161 legs in it.
    MatchSettings settings = legs(21);
    settings.players = 8;
    Match match = standing(settings, 40, 81);
    match.leg = leg;
    const DartOutcome outcome = thrown(settings, match, QStringLiteral("D20"));
    return callFor(settings, {CallerEvent::Kind::Dart, outcome});
}

// Wraps an outcome as the event callFor takes. With corrected set, the same dart counts as one
// thrown in place of an undone one, which shortens the call. The undo and new game rows build
// their events by hand.
CallerEvent dartEvent(const DartOutcome& outcome, bool corrected = false)
{
    return {corrected ? CallerEvent::Kind::CorrectedDart : CallerEvent::Kind::Dart, outcome};
}

} // namespace

// Lets these types travel through the test table: addColumn stores them and QFETCH takes them
// back. The macro has to stand outside the namespace above.
Q_DECLARE_METATYPE(MatchSettings)
Q_DECLARE_METATYPE(CallerEvent)

class TestCalls : public QObject
{
    Q_OBJECT

private slots:
    void scoresSpelled_data();
    void scoresSpelled();
    void ordinals_data();
    void ordinals();
    void afterEvent_data();
    void afterEvent();
    void legsPastNinetyNine_data();
    void legsPastNinetyNine();
    void translated_data();
    void translated();
};

void TestCalls::scoresSpelled_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("called");
    // The two ends of the range are written out because their calls differ from the plain number:
    // 0 is "no score", not "zero", and 180 gains an exclamation mark.
    QTest::newRow("0") << 0 << QStringLiteral("no score");
    // Runs from 1 to 179. The position in Spelled is the number itself, so an entry added or
    // dropped there would shift all the later ones.
    for (int points = 1; points < 180; ++points)
        QTest::addRow("%d", points) << points << Spelled.at(points);
    QTest::newRow("180") << 180 << QStringLiteral("one hundred and eighty!");
}

void TestCalls::scoresSpelled()
{
    QFETCH(int, points);
    QFETCH(QString, called);
    QCOMPARE(turnScoreCall(points), called);
    // The plain number is held to Spelled and not to the called column, so here 0 must be "zero"
    // and 180 must come without the exclamation mark.
    QCOMPARE(spokenNumber(points), Spelled.at(points));
}

void TestCalls::ordinals_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("1") << 1 << "first";
    QTest::newRow("2") << 2 << "second";
    QTest::newRow("3") << 3 << "third";
    QTest::newRow("12") << 12 << "twelfth";
    QTest::newRow("20") << 20 << "twentieth";
    QTest::newRow("21") << 21 << "twenty-first";
    QTest::newRow("33") << 33 << "thirty-third";
    QTest::newRow("40") << 40 << "fortieth";
    QTest::newRow("99") << 99 << "ninety-ninth";
    // Past the words a caller has for positions, digits.
    QTest::newRow("100") << 100 << "100";
}

void TestCalls::ordinals()
{
    QFETCH(int, number);
    QFETCH(QString, spoken);
    QCOMPARE(spokenOrdinal(number), spoken);
}

void TestCalls::afterEvent_data()
{
    QTest::addColumn<MatchSettings>("settings");
    QTest::addColumn<CallerEvent>("event");
    QTest::addColumn<QString>("call");

    const MatchSettings game;                    // 301, straight out, one leg
    const MatchSettings doubles = legs(1, 1);    // 501, double out, one leg
    const MatchSettings bestOfFive = legs(3, 1); // first to three legs
    const MatchSettings sets = legs(2, 3);       // two legs a set, three sets

    QTest::newRow("first dart of a turn")
        << game << dartEvent(thrown(game, standing(game, 301, 301), "T20")) << QString();
    QTest::newRow("second dart of a turn")
        << game << dartEvent(thrown(game, standing(game, 301, 301), "T20 T20")) << QString();
    QTest::newRow("the most") << game
                              << dartEvent(thrown(game, standing(game, 301, 301), "T20 T20 T20"))
                              << "one hundred and eighty!";
    QTest::newRow("a ton forty") << game
                                 << dartEvent(thrown(game, standing(game, 301, 301), "T20 T20 D10"))
                                 << "one hundred and forty";
    QTest::newRow("twenty-six") << game
                                << dartEvent(thrown(game, standing(game, 301, 301), "S20 S5 S1"))
                                << "twenty-six";
    QTest::newRow("three misses") << game
                                  << dartEvent(
                                         thrown(game, standing(game, 301, 301), "Miss Miss Miss"))
                                  << "no score";
    // A bust ends the turn at once, whatever it would have scored; outside
    // the program's own game the call says why.
    QTest::newRow("bust below zero")
        << game << dartEvent(thrown(game, standing(game, 40, 301), "T20")) << "no score";
    QTest::newRow("bust on one under double out")
        << doubles << dartEvent(thrown(doubles, standing(doubles, 41, 501), "S20 S20"))
        << "no score: 1 cannot be finished";
    QTest::newRow("bust with darts that counted")
        << doubles << dartEvent(thrown(doubles, standing(doubles, 50, 501), "S20 S20 S20"))
        << "no score: too many";
    QTest::newRow("bust on zero, not on a double")
        << doubles << dartEvent(thrown(doubles, standing(doubles, 40, 501), "S20 S20"))
        << "no score: the last dart must be a double";

    // What the player stepping up requires, when three darts finish it.
    QTest::newRow("next on a finish, straight out")
        << game << dartEvent(thrown(game, standing(game, 301, 81), "S20 S20 S20"))
        << "sixty. Bob, you require 81";
    QTest::newRow("the most, and the next on a finish")
        << game << dartEvent(thrown(game, standing(game, 301, 81), "T20 T20 T20"))
        << "one hundred and eighty! Bob, you require 81";
    QTest::newRow("next on 180, straight out")
        << game << dartEvent(thrown(game, standing(game, 301, 180), "S20 S20 S20"))
        << "sixty. Bob, you require 180";
    QTest::newRow("next on 170, double out")
        << doubles << dartEvent(thrown(doubles, standing(doubles, 501, 170), "S1 S1 S1"))
        << "three. Bob, you require 170";
    QTest::newRow("next on 169, no finish under double out")
        << doubles << dartEvent(thrown(doubles, standing(doubles, 501, 169), "S1 S1 S1"))
        << "three";
    QTest::newRow("next on 181") << game
                                 << dartEvent(thrown(game, standing(game, 301, 181), "S1 S1 S1"))
                                 << "three";
    QTest::newRow("after a bust, the next still requires")
        << doubles << dartEvent(thrown(doubles, standing(doubles, 32, 40), "T20"))
        << "no score: too many. Bob, you require 40";
    QTest::newRow("corrected turn: its score alone")
        << game << dartEvent(thrown(game, standing(game, 301, 81), "S20 S20 S20"), true) << "sixty";
    QTest::newRow("corrected bust")
        << game << dartEvent(thrown(game, standing(game, 40, 81), "T20"), true) << "no score";
    QTest::newRow("corrected dart inside a turn")
        << game << dartEvent(thrown(game, standing(game, 301, 81), "S20"), true) << QString();

    // The ends: game shot, never the score, and who throws the next leg.
    QTest::newRow("one-leg game won")
        << game << dartEvent(thrown(game, standing(game, 60, 81), "T20"))
        << "Game shot, and the match";
    QTest::newRow("one-leg game won, double out")
        << doubles << dartEvent(thrown(doubles, standing(doubles, 81, 81), "T19 D12"))
        << "Game shot, and the match";
    QTest::newRow("first leg") << bestOfFive
                               << dartEvent(thrown(bestOfFive, standing(bestOfFive, 40, 81), "D20"))
                               << "Game shot, and the first leg. Bob to throw first";
    QTest::newRow("second leg") << bestOfFive
                                << dartEvent(
                                       thrown(bestOfFive, standing(bestOfFive, 40, 81, 1), "D20"))
                                << "Game shot, and the second leg. Bob to throw first";
    QTest::newRow("the deciding leg is the match")
        << bestOfFive << dartEvent(thrown(bestOfFive, standing(bestOfFive, 40, 81, 2), "D20"))
        << "Game shot, and the match";
    QTest::newRow("first leg of a set")
        << sets << dartEvent(thrown(sets, standing(sets, 40, 81), "D20"))
        << "Game shot, and the first leg. Bob to throw first";
    QTest::newRow("set") << sets << dartEvent(thrown(sets, standing(sets, 40, 81, 1), "D20"))
                         << "Game shot, and the set. Bob to throw first";
    QTest::newRow("match of sets")
        << sets << dartEvent(thrown(sets, standing(sets, 40, 81, 1, 2), "D20"))
        << "Game shot, and the match";
    QTest::newRow("corrected winning dart")
        << bestOfFive << dartEvent(thrown(bestOfFive, standing(bestOfFive, 40, 81), "D20"), true)
        << "Game shot, and the first leg. Bob to throw first";

    // Nothing after an Undo, whatever the dart was.
    QTest::newRow("undo") << game
                          << CallerEvent{CallerEvent::Kind::Undone,
                                         thrown(game, standing(game, 301, 81), "S20 S20 S20")}
                          << QString();

    // A new game: who throws first, and what they require from the start.
    DartOutcome start;
    start.after = Match::start(game, {QStringLiteral("Anna"), QStringLiteral("Bob")});
    QTest::newRow("new game") << game << CallerEvent{CallerEvent::Kind::GameStarted, start}
                              << "Anna to throw first";
    MatchSettings short101 = game;
    short101.startScore = 101;
    short101.firstThrower = 2;
    start.after = Match::start(short101, {QStringLiteral("Anna"), QStringLiteral("Bob")});
    QTest::newRow("new game on a finish")
        << short101 << CallerEvent{CallerEvent::Kind::GameStarted, start}
        << "Bob to throw first. Bob, you require 101";
    start.after = Match::start(game, {QStringLiteral("Anna"), QStringLiteral("Anna")});
    QTest::newRow("names alike") << game << CallerEvent{CallerEvent::Kind::GameStarted, start}
                                 << "Anna 1 to throw first";
}

void TestCalls::afterEvent()
{
    QFETCH(MatchSettings, settings);
    QFETCH(CallerEvent, event);
    QFETCH(QString, call);
    // The whole text is compared, punctuation included. A null and an empty QString compare equal,
    // so either passes as silence.
    QCOMPARE(callFor(settings, event), call);
}

// Positions are spoken up to the ninety-ninth; a leg after it is called by
// its number, in every language.
void TestCalls::legsPastNinetyNine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("leg");
    QTest::addColumn<QString>("call");
    QTest::newRow("98") << QString() << 98 << "Game shot, and the ninety-eighth leg";
    QTest::newRow("99") << QString() << 99 << "Game shot, and the ninety-ninth leg";
    QTest::newRow("100") << QString() << 100 << "Game shot, and leg 100";
    QTest::newRow("101") << QString() << 101 << "Game shot, and leg 101";
    QTest::newRow("de 99") << "de" << 99 << "Game Shot, und das neunundneunzigste Leg";
    QTest::newRow("de 100") << "de" << 100 << "Game Shot, und Leg 100";
    QTest::newRow("de 101") << "de" << 101 << "Game Shot, und Leg 101";
    QTest::newRow("nl 99") << "nl" << 99 << "Game shot, en de negenennegentigste leg";
    QTest::newRow("nl 100") << "nl" << 100 << "Game shot, en leg 100";
    QTest::newRow("nl 101") << "nl" << 101 << "Game shot, en leg 101";
}

void TestCalls::legsPastNinetyNine()
{
    QFETCH(QString, language);
    QFETCH(int, leg);
    QFETCH(QString, call);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("tolvar_scoring_") + language,
                                QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/translations")));
        QCoreApplication::installTranslator(&translator);
    }
    const QString said = legShot(static_cast<qint16>(leg));
    QCoreApplication::removeTranslator(&translator);
    const QString next = language == QLatin1String("de")   ? ". Bob wirft zuerst"
                         : language == QLatin1String("nl") ? ". Bob gooit eerst"
                                                           : ". Bob to throw first";
    QCOMPARE(said, call + next);
}

// The German and Dutch callers join their numbers as their languages do.
void TestCalls::translated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("called");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de 180") << "de"
                            << "180"
                            << "einhundertachtzig!";
    QTest::newRow("de 21") << "de"
                           << "21"
                           << "einundzwanzig";
    QTest::newRow("de 101") << "de"
                            << "101"
                            << "einhunderteins";
    QTest::newRow("de 137") << "de"
                            << "137"
                            << "einhundertsiebenunddreißig";
    QTest::newRow("de 0") << "de"
                          << "0"
                          << "keine Punkte";
    QTest::newRow("de leg") << "de"
                            << "leg"
                            << "Game Shot, und das erste Leg. Bob wirft zuerst";
    QTest::newRow("nl 22") << "nl"
                           << "22"
                           << "tweeëntwintig";
    QTest::newRow("nl 140") << "nl"
                            << "140"
                            << "honderdveertig";
    QTest::newRow("nl 81") << "nl"
                           << "81"
                           << "eenentachtig";
    QTest::newRow("nl leg") << "nl"
                            << "leg"
                            << "Game shot, en de eerste leg. Bob gooit eerst";
    QTest::newRow("de bust") << "de"
                             << "bust"
                             << "keine Punkte: der letzte Dart muss ein Doppel sein";
    QTest::newRow("nl bust") << "nl"
                             << "bust"
                             << "geen score: de laatste pijl moet een dubbel zijn";
}

void TestCalls::translated()
{
    QFETCH(QString, language);
    QFETCH(QString, called);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(
        translator.load(QStringLiteral("tolvar_scoring_") + language,
                        QCoreApplication::applicationDirPath() + QStringLiteral("/translations")));
    QCoreApplication::installTranslator(&translator);
    QString said;
    if (called == QLatin1String("leg")) {
        const MatchSettings bestOfThree = legs(2);
        said = callFor(bestOfThree,
                       dartEvent(thrown(bestOfThree, standing(bestOfThree, 40, 81), "D20")));
    } else if (called == QLatin1String("bust")) {
        const MatchSettings doubles = legs(1, 1);
        said = callFor(doubles, dartEvent(thrown(doubles, standing(doubles, 40, 501), "S20 S20")));
    } else {
        said = turnScoreCall(called.toInt());
    }
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(said, expected);
}

// Runs the tests on a QCoreApplication, which applicationDirPath() and the translators need; with
// no widgets involved, no display is required.
QTEST_GUILESS_MAIN(TestCalls)
#include "tst_calls.moc"
