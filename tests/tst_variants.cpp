// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// The registry of game variants: what it lists and how each declares its
// options, and X01 reached through it, which must be throwDart exactly.

#include "Calls.h"
#include "CricketVariant.h"
#include "MatchOptions.h"
#include "VariantRegistry.h"
#include "VariantStore.h"
#include "X01Variant.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestVariants : public QObject
{
    Q_OBJECT

private slots:
    void registry()
    {
        const QList<const GameVariant*>& variants = gameVariants();
        QCOMPARE(variants.first(), &x01Variant());
        QSet<QString> ids;
        for (const GameVariant* variant : variants) {
            QVERIFY(!variant->displayName().isEmpty());
            QVERIFY2(!ids.contains(QLatin1String(variant->id)), variant->id);
            ids.insert(QLatin1String(variant->id));
            QCOMPARE(findVariant(QString::fromLatin1(variant->id)), variant);
            // A game made by the variant is the variant's.
            const auto game = variant->start({}, {QStringLiteral("Anna")});
            QCOMPARE(&game->variant(), variant);
            QCOMPARE(game->progress().names.first(), QStringLiteral("Anna"));
        }
        QCOMPARE(findVariant(u"cricket"), &cricketVariant());
        QCOMPARE(findVariant(u"snooker"), nullptr);
    }

    // Each variant's options as the dialog will build them: keys and access
    // keys apart, defaults among the values allowed, choices for a choice.
    void options()
    {
        for (const GameVariant* variant : gameVariants()) {
            QSet<QString> keys;
            QSet<QChar> accessKeys;
            for (const VariantOption& option : variant->options()) {
                const QString what = QStringLiteral("%1 %2").arg(variant->id, option.key);
                QVERIFY2(!keys.contains(QLatin1String(option.key)), qPrintable(what));
                keys.insert(QLatin1String(option.key));
                const QString label = QLatin1String(option.label);
                const qsizetype amp = label.indexOf(u'&');
                QVERIFY2(amp >= 0 && amp + 1 < label.size(), qPrintable(what));
                const QChar accessKey = label.at(amp + 1).toLower();
                QVERIFY2(!accessKeys.contains(accessKey), qPrintable(what));
                accessKeys.insert(accessKey);
                QVERIFY2(option.allows(option.defaultValue), qPrintable(what));
                if (option.kind == VariantOption::Kind::Choice)
                    QCOMPARE(option.choices.size(), option.maximum - option.minimum + 1);
            }
        }
    }

    // Values are checked against their options: a value out of range or
    // missing keeps its default, the round limit is none or 10 to 99.
    void checkedCricketValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        QTest::newRow("no round limit") << "roundLimit" << 0 << 0;
        QTest::newRow("below ten rounds") << "roundLimit" << 9 << 0;
        QTest::newRow("ten rounds") << "roundLimit" << 10 << 10;
        QTest::newRow("99 rounds") << "roundLimit" << 99 << 99;
        QTest::newRow("100 rounds") << "roundLimit" << 100 << 0;
        QTest::newRow("cut-throat") << "cricketRule" << 1 << 1;
        QTest::newRow("a rule there is not") << "cricketRule" << 3 << 0;
        QTest::newRow("ten to twenty") << "cricketNumbers" << 1 << 1;
        QTest::newRow("eight players") << "players" << 8 << 8;
        QTest::newRow("nine players") << "players" << 9 << 2;
    }
    void checkedCricketValues()
    {
        QFETCH(QString, key);
        QFETCH(int, given);
        const VariantValues values =
            checkedValues(cricketVariant().options(), {{key, qint16(given)}, {"colour", 3}});
        QTEST(int(values.value(key)), "kept");
        QVERIFY(!values.contains(QStringLiteral("colour")));
        const CricketSettings settings = cricketSettings({{key, qint16(given)}});
        QCOMPARE(valuesOf(cricketOptions(), settings), values);
    }

    void firstThrowerIsAPlayer()
    {
        QCOMPARE(cricketSettings({{"players", 3}, {"firstThrower", 3}}).firstThrower, qint16(3));
        QCOMPARE(cricketSettings({{"players", 2}, {"firstThrower", 3}}).firstThrower, qint16(1));
        QCOMPARE(X01Rules::settingsFrom({{"players", 2}, {"firstThrower", 3}}).firstThrower,
                 qint16(1));
    }

    // Saved options read back: X01's where the match options always were, so
    // a file written before the variants reads the same; Cricket's apart.
    void savedValues()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QSettings store(dir.filePath(QStringLiteral("tolvar.conf")), QSettings::IniFormat);
        MatchSettings x01;
        x01.startScore = 501;
        x01.finishRule = FinishRule::Double;
        x01.players = 3;
        writeMatchSettings(store, x01);
        QCOMPARE(readVariantValues(store, x01Variant()), x01Values(x01));

        CricketSettings cricket;
        cricket.rule = CricketRule::CutThroat;
        cricket.roundLimit = 20;
        cricket.players = 4;
        writeVariantValues(store, cricketVariant(), valuesOf(cricketOptions(), cricket));
        QCOMPARE(cricketSettings(readVariantValues(store, cricketVariant())), cricket);
        // Cricket's players are its own: X01's stay as they were saved.
        QCOMPARE(readMatchSettings(store), x01);

        store.setValue(QStringLiteral("cricket/roundLimit"), 5);
        store.setValue(QStringLiteral("cricket/cricketRule"), QStringLiteral("lots"));
        const VariantValues read = readVariantValues(store, cricketVariant());
        QCOMPARE(read.value(QStringLiteral("roundLimit")), qint16(0));
        QCOMPARE(read.value(QStringLiteral("cricketRule")), qint16(0));
        QCOMPARE(read.value(QStringLiteral("players")), qint16(4));
    }

    // X01 declares the options matchOptions() has, with their defaults.
    void x01Options()
    {
        const QList<VariantOption> options = x01Variant().options();
        QCOMPARE(options.size(), matchOptions().size());
        for (int i = 0; i < options.size(); ++i) {
            QCOMPARE(QLatin1String(options.at(i).key), QLatin1String(matchOptions().at(i).key));
            QCOMPARE(options.at(i).defaultValue, matchOptions().at(i).defaultValue());
        }
        QCOMPARE(X01Rules::settingsFrom({}), MatchSettings());
    }

    // Random settings and darts: X01 through the registry makes every
    // outcome and every match throwDart makes, calls what callFor calls,
    // and tells the same facts.
    void x01IsThrowDart()
    {
        QRandomGenerator random(31);
        const QList<Dart>& board = everyDart();
        for (int round = 0; round < 300; ++round) {
            MatchSettings settings;
            const qint16 starts[] = {101, 301, 501, 170, 40};
            settings.startScore =
                random.bounded(4) == 0 ? qint16(2 + random.bounded(200)) : starts[round % 5];
            settings.startRule = StartRule(random.bounded(3));
            settings.finishRule = FinishRule(random.bounded(3));
            settings.legsToWin = qint16(1 + random.bounded(3));
            settings.setsToWin = qint16(1 + random.bounded(2));
            settings.players = qint16(1 + random.bounded(8));
            settings.firstThrower = qint16(1 + random.bounded(int(settings.players)));
            const VariantValues values = x01Values(settings);
            QCOMPARE(X01Rules::settingsFrom(values), settings);

            const QStringList names{QStringLiteral("Anna"), QStringLiteral("Bob")};
            std::shared_ptr<const VariantGame> game = findVariant(u"x01")->start(values, names);
            Match match = Match::start(settings, names);
            QCOMPARE(static_cast<const X01Game*>(game.get())->state(), match);
            for (int d = 0; d < 400 && !match.over; ++d) {
                // Low darts too, so that legs are finished and bust.
                const Dart dart = random.bounded(8) == 0
                                      ? Dart::missed()
                                      : board.at(random.bounded(int(board.size())));
                const DartOutcome expected = throwDart(settings, match, dart);
                const VariantStep step = game->throwDart(dart);
                const auto* after = static_cast<const X01Game*>(step.after.get());
                const DartOutcome& got = *after->lastOutcome();
                QCOMPARE(after->state(), expected.after);
                QCOMPARE(got.points, expected.points);
                QCOMPARE(got.turnScore, expected.turnScore);
                QCOMPARE(got.scoreBefore, expected.scoreBefore);
                QCOMPARE(got.bust, expected.bust);
                QCOMPARE(got.bustReason, expected.bustReason);
                QCOMPARE(step.thrower, expected.thrower);
                QCOMPARE(step.dartInTurn, expected.dartInTurn);
                QCOMPARE(step.turnOver, expected.turnOver);
                QCOMPARE(step.legWon, expected.legWon);
                QCOMPARE(step.setWon, expected.setWon);
                QCOMPARE(step.matchWon, expected.matchWon);
                QCOMPARE(step.legWinner, expected.legWon ? expected.thrower : qint16(0));
                QCOMPARE(after->turnCall(), callFor(settings, {CallerEvent::Kind::Dart, expected}));
                const VariantProgress progress = after->progress();
                QCOMPARE(progress.thrower, expected.after.CurrentPlayer);
                QCOMPARE(progress.over, expected.after.over);
                QCOMPARE(progress.leg, expected.after.leg);
                // The game before the dart is left as it was.
                QCOMPARE(static_cast<const X01Game*>(game.get())->state(), match);
                match = expected.after;
                game = step.after;
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestVariants)
#include "tst_variants.moc"
