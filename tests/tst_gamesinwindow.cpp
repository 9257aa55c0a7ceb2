// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// One whole game of each practice and party game in the real window: set up
// through New Match, every dart typed as its code, the winner named, then
// Undo back to the start and Redo to the end; and a game's names and scores
// on the window's pixels in the language Tolvar speaks, at any scale.

#include "BoardLabel.h"
#include "FindControl.h"
#include "Form1.h"
#include "Ink.h"
#include "Language.h"
#include "RecordingHelpAbout.h"
#include "ScoreboardWidget.h"
#include "ScriptedNewMatchPrompt.h"
#include "ScriptedProgram.h"
#include "VariantRegistry.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

// "players=3 lives=1" as the options New Match gives.
VariantValues values(const QString& text)
{
    VariantValues out;
    for (const QString& pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(u'=');
        out.insert(kv.at(0), qint16(kv.at(1).toInt()));
    }
    return out;
}

// Darts as the program writes them ("T20 S5 D25 M"), "3xM" for three.
QStringList codes(const QString& darts)
{
    QStringList out;
    for (const QString& token : darts.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype x = token.indexOf(u'x');
        const int times = x > 0 ? token.left(x).toInt() : 1;
        for (int i = 0; i < times; ++i)
            out << (x > 0 ? token.mid(x + 1) : token);
    }
    return out;
}

// The singles from 1 up to the number, a dart each.
QString singles(int last)
{
    QStringList out;
    for (int n = 1; n <= last; ++n)
        out << QStringLiteral("S%1").arg(n);
    return out.join(u' ');
}

// A dart's code as a player types it: "t20", "d25", "5", "25", "m".
QString typed(const QString& code)
{
    if (code == u"M")
        return QStringLiteral("m");
    if (code.startsWith(u'S'))
        return code.mid(1);
    return code.toLower();
}

// The main window, shown and active, with a scripted New Match dialog and
// dialogs, and its options in a folder of its own.
struct Window : ScriptedProgram
{
    RecordingHelpAbout help;
    ScriptedNewMatchPrompt prompt;
    QTemporaryDir dir;
    std::unique_ptr<QSettings> options;
    std::unique_ptr<Form1> form;

    Window()
    {
        options = std::make_unique<QSettings>(dir.filePath(QStringLiteral("tolvar.conf")),
                                              QSettings::IniFormat);
        form = std::make_unique<Form1>(info, dialogs, help, &prompt, options.get());
        form->show();
        form->activateWindow();
        // A check here would only leave the constructor: no test can go on.
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window did not become active");
    }

    void newMatch(const GameVariant& game, const VariantValues& chosen, const QStringList& names)
    {
        prompt.answers.enqueue(NewMatchChoice(game, chosen, names));
        findControl<QAction>(*form, QStringLiteral("mnuFileNewMatch"))->trigger();
    }

    // Each dart typed into the window and entered with Enter.
    void type(const QStringList& darts)
    {
        for (const QString& code : darts) {
            for (const QChar key : typed(code))
                QTest::keyClick(form->windowHandle(), key.toLatin1());
            QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        }
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }

    BoardLabel* label(const char* name, int player) const
    {
        return findControl<BoardLabel>(*form, QStringLiteral("%1_%2").arg(name).arg(player));
    }

    // Each player's name and score label, and the turn in the middle.
    QStringList shown(int players) const
    {
        QStringList out;
        for (int p = 1; p <= players; ++p)
            out << label("lblPlayer", p)->text() + QStringLiteral(": ") +
                       label("lblScore", p)->text();
        out << findControl<BoardLabel>(*form, QStringLiteral("lblTempScore"))->text();
        return out;
    }
};

} // namespace

class TestGamesInWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing is loaded in English; in German and Dutch the window's
        // words are those the program loads at start.
        Language::load(QStringLiteral("tolvar_scoring"));
        Language::load(QStringLiteral("tolvar_board"));
        Language::load(QStringLiteral("tolvar_ui"));
    }

    // A whole game of each, typed dart by dart; the winner is named while
    // the board shows the game's end; Undo goes back to the start of the
    // match and Redo forward to the end again.
    void wholeGame_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QString>("won");
        QTest::addColumn<QStringList>("end"); // the board while the win is told

        const QStringList two{"Anna", "Bob"};
        QTest::newRow("Around the Clock, skipping")
            << "clock"
            << "players=2 clockSkip=1" << two << "T1 T4 T7 3xM T10 T13 T16 3xM S19 S20 S25"
            << "Anna has won the game!" << QStringList{"Anna: Done", "Bob: 1", "3"};
        QTest::newRow("Bob's 27, out at Double 6")
            << "bobs27"
            << "players=1" << QStringList{"Anna"} << "D1 M M 3xM 3xM 3xM 3xM 3xM"
            << "Anna has won the game!" << QStringList{"Anna: -11", "0"};
        QTest::newRow("Shanghai") << "shanghai"
                                  << "players=2" << two << "S1 M M 3xM S2 D2 T2"
                                  << "Anna has won the game!"
                                  << QStringList{"Anna: 13", "Bob: 0", "12"};
        QTest::newRow("Halve-It") << "halveit"
                                  << "players=1" << QStringList{"Anna"}
                                  << "T20 M M 3xM T5 M M S18 M M D25 M M 3xM S16 M M S25 M M "
                                     "3xM S14 M M"
                                  << "Anna has won the game!" << QStringList{"Anna: 63", "0"};
        QTest::newRow("Checkout 121, with a bust")
            << "checkout121"
            << "players=1 targets=2" << QStringList{"Anna"} << "T20 T11 D14 T20 T20 S2 T20 T20 D1"
            << "Anna has won the game!" << QStringList{"Anna: 123", "0"};
        QTest::newRow("Count-Up") << "countup"
                                  << "players=2 countUpRounds=2" << two
                                  << "S5 M M T20 T20 T20 3xM S1 M M"
                                  << "Bob has won the game!"
                                  << QStringList{"Anna: 5", "Bob: 181", "1"};
        QTest::newRow("Killer") << "killer"
                                << "players=3 lives=1" << QStringList{"Anna", "Bob", "Cleo"}
                                << "S17 S17 S5 M S3 D17 D5 D3"
                                << "Anna has won the game!"
                                << QStringList{"Anna: 17/1*", "Bob: 5/0", "Cleo: 3/0", "0"};
    }
    void wholeGame()
    {
        QFETCH(QString, game);
        QFETCH(QString, options);
        QFETCH(QStringList, names);
        QFETCH(QString, darts);
        QFETCH(QString, won);
        QFETCH(QStringList, end);
        const GameVariant* variant = findVariant(game);
        QVERIFY(variant);
        const int players = int(names.size());
        Window w;
        w.newMatch(*variant, values(options), names);
        QCOMPARE(&w.form->game().variant(), variant);
        const QStringList start = w.shown(players);
        w.dialogs.calls.clear();

        QStringList whileWon;
        w.dialogs.whileOpen = [&](const ScriptedDialogs::Call& call) {
            if (call.text == won)
                whileWon = w.shown(players);
        };
        w.type(codes(darts));
        const QStringList asked = w.dialogs.texts();
        QVERIFY2(asked.contains(won), qPrintable(asked.join(u" | ")));
        QCOMPARE(whileWon, end);
        const DartJournal played = w.form->game().journal();
        QCOMPARE(played.first().darts.size(), codes(darts).size());
        QCOMPARE(played.first().end, GameRecord::End::Won);
        const QStringList after = w.shown(players);

        w.dialogs.whileOpen = nullptr;
        w.dialogs.calls.clear();
        while (w.form->game().canUndo())
            w.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.form->game().journal().size(), 1);
        QVERIFY(w.form->game().journal().first().darts.isEmpty());
        QCOMPARE(w.shown(players), start);
        while (w.form->game().canRedo())
            w.key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(w.form->game().journal() == played);
        QCOMPARE(w.shown(players), after);
        // Taking darts back and putting them back asks nothing.
        QCOMPARE(w.dialogs.texts(), QStringList());
    }

    // A game part played, in the language Tolvar speaks (run in German and
    // Dutch) and at the scale it runs at: every name and score label is
    // drawn whole in its place, ink for ink as its text drawn alone.
    void namesAndScoresOnPixels_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("darts");
        QTest::addColumn<QStringList>("scores"); // English, German, Dutch
        QTest::newRow("Around the Clock, done")
            << "clock"
            << "players=1" << singles(20) + " S25" << QStringList{"Done", "Ziel", "Klaar"};
        QTest::newRow("Checkout 121") << "checkout121"
                                      << "players=3"
                                      << "T20 T11 D14" << QStringList{"122", "122", "122"};
        QTest::newRow("Killer") << "killer"
                                << "players=3"
                                << "S17 S5 S3 D17 D5" << QStringList{"17/3*", "17/3*", "17/3*"};
    }
    void namesAndScoresOnPixels()
    {
        QFETCH(QString, game);
        QFETCH(QString, options);
        QFETCH(QString, darts);
        QFETCH(QStringList, scores);
        const VariantValues chosen = values(options);
        const int players = chosen.value(QStringLiteral("players"));
        Window w;
        w.newMatch(*findVariant(game), chosen, QStringList{"Anna", "Bob", "Cleo"}.mid(0, players));
        // A game that ends is looked at while its winner is named, as the
        // board then shows how it ended.
        QString score;
        QStringList cut;
        const auto look = [&] {
            score = w.label("lblScore", 1)->text();
            cut = cutLabels(w, players);
        };
        w.dialogs.whileOpen = [&](const ScriptedDialogs::Call&) {
            if (score.isEmpty())
                look();
        };
        w.type(codes(darts));
        if (score.isEmpty())
            look();
        const QString language = Language::chosen();
        QCOMPARE(score, scores.at(language == u"de" ? 1 : language == u"nl" ? 2 : 0));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | ")));
    }

private:
    // The name and score labels whose ink on the board's picture is not
    // that of their text drawn alone: cut, or drawn over.
    static QStringList cutLabels(const Window& w, int players)
    {
        QWidget* board = &w.form->board();
        const qreal ratio = board->devicePixelRatioF();
        const QImage shown = Ink::render(board);
        const QRgb paper = Ink::background(board);
        QStringList out;
        if (shown.size() != board->size() * ratio)
            out << QStringLiteral("the picture's size");
        for (int p = 1; p <= players; ++p) {
            for (const char* name : {"lblPlayer", "lblScore"}) {
                BoardLabel* label = w.label(name, p);
                // Clear of the thrower's frame and one pixel more.
                const QRect inside = Ink::pixelRect(label, ratio)
                                         .adjusted(2 * ratio, 2 * ratio, -2 * ratio, -2 * ratio);
                if (label->text().isEmpty() || Ink::inkCount(shown, paper, inside) !=
                                                   Ink::inkAlone(label, label->text(), ratio))
                    out << label->objectName() + QStringLiteral(": ") + label->text() +
                               QStringLiteral(" (%1 wide, in %2)")
                                   .arg(
                                       QFontMetrics(label->font()).horizontalAdvance(label->text()))
                                   .arg(label->width());
            }
        }
        return out;
    }
};

QTEST_MAIN(TestGamesInWindow)
#include "tst_gamesinwindow.moc"
