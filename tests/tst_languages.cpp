// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Tolvar in German and in Dutch, run once under LANG=de_DE.UTF-8 and once
// under LANG=nl_NL.UTF-8: the menus, a message box with Qt's own buttons,
// the New Match dialog, the scoresheet's headings and decimal commas, the
// help in the language, and every text of the board and the dialog whole
// on its control's pixels.

#include "Announcer.h"
#include "BullOffDialog.h"
#include "FindControl.h"
#include "Form1.h"
#include "GameByHand.h"
#include "HelpBrowser.h"
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "HistoryDatabase.h"
#include "HistoryQueries.h"
#include "HistoryWindow.h"
#include "Language.h"
#include "MatchSummaryDialog.h"
#include "NewMatchDialog.h"
#include "NextModal.h"
#include "PlayerStatisticsWindow.h"
#include "PreferencesDialog.h"
#include "QtDialogs.h"
#include "RecordingHelpAbout.h"
#include "SavedMatches.h"
#include "ScoresheetModel.h"
#include "ScoresheetSource.h"
#include "ScoresheetWindow.h"
#include "ScriptedProgram.h"
#include "ShownMainWindow.h"
#include "StatisticsModel.h"
#include "frmAboutTolvar.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// A text in German and in Dutch, picked by the language of the run.
struct Words
{
    const char* de;
    const char* nl;
    QString operator()() const { return QString::fromUtf8(Language::chosen() == u"de" ? de : nl); }
};

} // namespace

Q_DECLARE_METATYPE(Words)

namespace {

// The games of the sheet, written out by hand.
struct HandSource : ScoresheetSource
{
    DartJournal games;
    QStringList names;

    const DartJournal& journal() const override { return games; }
    qint16 playerCount() const override { return static_cast<qint16>(names.size()); }
    QString playerName(qint16 player) const override { return names.value(player - 1); }
};

QString textOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return {};
}

void setTextOf(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
}

// The pixels a control's text changes on its picture at a given size.
int textInk(QWidget* widget, const QSize& size)
{
    // A control of a fixed size takes any size for the picture.
    const QSize was = widget->size();
    const QSize least = widget->minimumSize();
    const QSize most = widget->maximumSize();
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget->resize(size);
    const QString text = textOf(widget);
    const QImage with = widget->grab().toImage();
    setTextOf(widget, QString());
    const QImage without = widget->grab().toImage();
    setTextOf(widget, text);
    widget->setMinimumSize(least);
    widget->setMaximumSize(most);
    widget->resize(was);
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y);
    return changed;
}

// The controls of a window whose text is not drawn whole: each text's ink
// at the control's own size against its ink on a control three times as
// large, where nothing can cut it.
QStringList clipped(QWidget* window)
{
    QStringList found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString text = textOf(widget);
        if (!widget->isVisible() || text.isEmpty())
            continue;
        const int shown = textInk(widget, widget->size());
        const int whole = textInk(widget, widget->size() * 3);
        if (shown < whole)
            found << QStringLiteral("%1 \"%2\": %3 of %4 pixels of ink")
                         .arg(widget->objectName(), text)
                         .arg(shown)
                         .arg(whole);
    }
    return found;
}

// The access keys of a menu's entries, or of a dialog's controls, that
// more than one of them has.
QStringList sharedAccessKeys(const QStringList& texts)
{
    QStringList keys;
    QStringList shared;
    for (const QString& text : texts) {
        const qsizetype at = text.indexOf(u'&');
        if (at < 0 || at + 1 >= text.size())
            continue;
        const QString key = text.mid(at + 1, 1).toLower();
        if (keys.contains(key))
            shared << key + QStringLiteral(" in ") + text;
        keys << key;
    }
    return shared;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!Language::chosen().isEmpty(), "run under LANG=de_DE.UTF-8 or nl_NL.UTF-8");
        const QString parts = QStringLiteral(TOLVAR_TRANSLATED_PARTS);
        for (const QString& part : parts.split(u':', Qt::SkipEmptyParts))
            QVERIFY2(Language::load(part), qPrintable(part));
        QVERIFY2(Language::loadQt(), "Qt's own translations (qt6-translations-l10n)");
    }

    // The program itself loads its translations: without a desktop it says
    // so in the language.
    void programSpeaksTheLanguage()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TOLVAR_PROGRAM), QStringList());
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(
            QString::fromUtf8(program.readAllStandardError()).trimmed(),
            (Words{"Tolvar braucht eine grafische Sitzung (X11 oder Wayland) und hat keine "
                   "gefunden.",
                   "Tolvar heeft een grafische sessie nodig (X11 of Wayland) en vond er geen."}()));
    }

    void menus_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Words>("text");

        QTest::newRow("File") << "mnuFile" << Words{"&Datei", "&Bestand"};
        QTest::newRow("Edit") << "mnuEdit" << Words{"&Bearbeiten", "Be&werken"};
        QTest::newRow("View") << "mnuView" << Words{"&Ansicht", "Beel&d"};
        QTest::newRow("Player") << "mnuPlayer" << Words{"&Spieler", "&Speler"};
        QTest::newRow("Help") << "mnuHelp" << Words{"&Hilfe", "&Help"};
        QTest::newRow("New Match")
            << "mnuFileNewMatch" << Words{"Neues &Match...", "Nieuwe &wedstrijd..."};
        QTest::newRow("Scoresheet")
            << "mnuViewScoresheet" << Words{"&Spielprotokoll", "&Scorekaart"};
        QTest::newRow("Undo") << "mnuEditUndo" << Words{"&Rückgängig", "&Ongedaan maken"};
    }
    void menus()
    {
        QFETCH(QString, entry);
        QFETCH(Words, text);

        ScriptedProgram program;
        RecordingHelpAbout help;
        Form1 form(program.info, program.dialogs, help);
        QCOMPARE(findControl<QAction>(form, entry)->text(), text());
    }

    // Each menu's entries, and a window's menu bar titles with its buttons
    // and labels (Alt and a letter opens a menu or reaches a control), each
    // have an access key of their own: the main window, the scoresheet and
    // the New Match and Preferences dialogs.
    void accessKeysUnique_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"main", "scoresheet", "new match", "bull-off", "preferences",
                                   "match history", "statistics"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void accessKeysUnique()
    {
        QFETCH(QString, window);

        ScriptedProgram program;
        RecordingHelpAbout help;
        HandSource source;
        source.names = {"Anna", "Bob"};
        std::unique_ptr<QWidget> shown;
        SavedMatches saved;
        HistoryDatabase database(QStringLiteral("languages"));
        QVERIFY(database.open(saved.location()));
        HistoryQueries queries(database);
        if (window == u"match history")
            shown = std::make_unique<HistoryWindow>(queries, HistoryWindow::ContextHelp());
        else if (window == u"statistics")
            shown = std::make_unique<PlayerStatisticsWindow>(queries, HistoryWindow::ContextHelp());
        else if (window == u"main")
            shown = std::make_unique<Form1>(program.info, program.dialogs, help);
        else if (window == u"scoresheet")
            shown = std::make_unique<ScoresheetWindow>(source);
        else if (window == u"new match")
            shown = std::make_unique<NewMatchDialog>(MatchSettings(), source.names);
        else if (window == u"bull-off")
            shown = std::make_unique<BullOffDialog>(QStringList{"Anna", "Bob", "Cleo"});
        else
            shown = std::make_unique<PreferencesDialog>(Preferences());
        QStringList keys;
        if (auto* main = qobject_cast<QMainWindow*>(shown.get()))
            for (QAction* menu : main->menuBar()->actions())
                keys << menu->text();
        QStringList shared;
        if (auto* dialog = qobject_cast<NewMatchDialog*>(shown.get())) {
            // Each game's options, with the choice of game, as each shows.
            for (int game = 0; game < dialog->gameChoice()->count(); ++game) {
                dialog->gameChoice()->setCurrentIndex(game);
                QStringList shownKeys;
                for (QWidget* widget : shown->findChildren<QWidget*>())
                    if (widget->isVisibleTo(dialog))
                        shownKeys << textOf(widget);
                shared << sharedAccessKeys(shownKeys);
            }
        } else {
            for (QWidget* widget : shown->findChildren<QWidget*>())
                keys << textOf(widget);
        }
        shared << sharedAccessKeys(keys);
        for (const QMenu* menu : shown->findChildren<QMenu*>()) {
            QStringList entries;
            for (const QAction* action : menu->actions())
                entries << action->text();
            shared << sharedAccessKeys(entries);
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
    }

    // The question a dart in play asks before a new game, with Qt's own
    // Yes and No in the language.
    void messageBox()
    {
        ScriptedProgram program;
        QtDialogs dialogs(program.info);
        RecordingHelpAbout help;
        Form1 form(program.info, dialogs, help);
        dialogs.setOwner(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        findControl(form, QStringLiteral("cmdTriple_20"))->click();
        QString text;
        QString title;
        QStringList buttons;
        NextModal box([&](QWidget* window) {
            auto* shown = qobject_cast<QMessageBox*>(window);
            text = shown->text();
            title = shown->windowTitle();
            for (QAbstractButton* button : shown->buttons())
                buttons << button->text().remove(u'&');
            shown->button(QMessageBox::No)->click();
        });
        findControl<QAction>(form, QStringLiteral("mnuFileNewGame"))->trigger();
        QVERIFY(box.answered());
        QCOMPARE(text, (Words{"Möchten Sie das laufende Spiel wirklich beenden?",
                              "Weet je zeker dat je het huidige spel wilt stoppen?"}()));
        QCOMPARE(title, (Words{"Aufhören?", "Stoppen?"}()));
        buttons.sort();
        QCOMPARE(buttons, (Words{"Ja", "Ja"}() + u'|' + Words{"Nein", "Nee"}()).split(u'|'));
    }

    // What a screen reader hears after a turn and on Read Scoreboard.
    void announcer()
    {
        ShownMainWindow window;
        QSignalSpy said(&window.form.announcer(), &Announcer::said);
        for (int i = 0; i < 3; ++i)
            window.find(QStringLiteral("cmdTriple_20"))->click();
        QTRY_COMPARE(said.size(), 3);
        QCOMPARE(said.last().first().toString(),
                 (Words{"Aufnahme 180; Spieler 1 hat 121; Spieler 2 ist dran",
                        "beurt 180; Speler 1 heeft 121; Speler 2 is aan de beurt"}()));
        QCOMPARE(
            window.form.announcer().scoreboardText(),
            (Words{"Spieler 1 hat 121; Spieler 2 hat 301; Spieler 2 ist dran; Aufnahme 0; "
                   "keine Darts geworfen",
                   "Speler 1 heeft 121; Speler 2 heeft 301; Speler 2 is aan de beurt; beurt 0; "
                   "geen pijlen gegooid"}()));
    }

    void newMatchDialog()
    {
        NewMatchDialog dialog(MatchSettings(), {"Anna", "Bob"});
        QCOMPARE(dialog.windowTitle(), (Words{"Neues Match", "Nieuwe wedstrijd"}()));
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.contains(Words{"&Startpunktzahl:", "&Startscore:"}()),
                 qPrintable(labels.join(u'|')));
        auto* finish = qobject_cast<QComboBox*>(dialog.control("finishRule"));
        QVERIFY(finish);
        QStringList rules;
        for (int i = 0; i < finish->count(); ++i)
            rules << finish->itemText(i);
        QVERIFY2(rules.contains(Words{"Doppel Out", "Dubbel out"}()), qPrintable(rules.join(u'|')));
    }

    // The turns' headings, and an average with the language's decimal
    // comma; the figures of 67 points in 4 darts are 50.25 a three.
    void scoresheet()
    {
        HandSource source;
        source.names = {"Anna", "Bob"};
        source.games = {gameByHand(source.names, "T20 S1 S1 | S1 S1 S1 | S5")};
        ScoresheetWindow sheet(source);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const auto* turns = sheet.findChild<QTableView*>(QStringLiteral("turnsView"));
        QVERIFY(turns);
        QStringList headings;
        for (int c = 0; c < turns->model()->columnCount(); ++c)
            headings << turns->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(headings.contains(Words{"Aufnahme", "Beurt"}()), qPrintable(headings.join(u'|')));
        const QAbstractItemModel* figures = sheet.statistics();
        QCOMPARE(figures->headerData(StatisticsModel::AverageColumn, Qt::Horizontal).toString(),
                 (Words{"Durchschnitt", "Gemiddelde"}()));
        QCOMPARE(figures->index(0, StatisticsModel::AverageColumn).data().toString(),
                 QStringLiteral("50,25"));
    }

    // The help opens in the language: the collection's title, the topic of
    // a help context, and the checkout table written for it at build time.
    void help()
    {
        HelpViewer viewer;
        viewer.WinHelp(nullptr, QStringLiteral(TOLVAR_HELP_QHC), HELP_CONTEXT, 1);
        HelpWindow* window = viewer.window();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), (Words{"Tolvar-Hilfe", "Tolvar-help"}()));
        QCOMPARE(window->topic()->documentTitle(),
                 (Words{"Jeden Dart eingeben", "Elke pijl invoeren"}()));
        QVERIFY(window->topic()->toPlainText().contains(Words{"Doppel-Bull!", "Dubbele bull!"}()));
        window->topic()->setSource(window->topic()->source().resolved(QUrl("checkouts.html")));
        const QString table = window->topic()->toPlainText();
        QVERIFY2(table.contains(Words{"Reststand", "Resterend"}()), qPrintable(table.left(300)));
        QVERIFY(table.contains(Words{"kein Finish", "geen finish"}()));
        QVERIFY(table.contains(QStringLiteral("T20 T20 Bull")));
        viewer.WinHelp(nullptr, QString(), HELP_QUIT, 0);
    }

    // The help in the language has every topic the English help has, each
    // with the same anchors, and its project the same contents, keyword ids
    // and files, so that every link and help context lands in both.
    void helpMirrorsEnglish()
    {
        const QDir english(QStringLiteral(TOLVAR_HELP_SOURCE_DIR));
        const QDir translated(english.filePath(Language::chosen()));
        const QStringList filters{QStringLiteral("*.html"), QStringLiteral("*.html.in")};
        QCOMPARE(translated.entryList(filters, QDir::Files),
                 english.entryList(filters, QDir::Files));
        static const QRegularExpression places(
            QStringLiteral(R"re((?:ref|id)="[^"]*"|<file>[^<]*|<a href="[^"]*")re"));
        auto placesIn = [](const QString& path) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return QStringList{QStringLiteral("cannot read ") + path};
            QStringList found;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& m : places.globalMatch(text))
                found << m.captured();
            return found;
        };
        QStringList files = english.entryList(filters, QDir::Files);
        files << QStringLiteral("Tolvar.qhp");
        for (const QString& name : files)
            QCOMPARE(placesIn(translated.filePath(name)), placesIn(english.filePath(name)));
    }

    // Every caption of the board and every text of the New Match dialog,
    // the About form, the Preferences dialog and the scoresheet whole on
    // its control.
    void noClippedText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("board") << "board";
        QTest::newRow("New Match dialog") << "new match";
        QTest::newRow("New Match dialog refusing its start score") << "new match refusing";
        QTest::newRow("About form") << "about";
        QTest::newRow("Preferences dialog") << "preferences";
        QTest::newRow("bull-off question") << "bull-off";
        QTest::newRow("Preferences dialog refusing a password") << "preferences refusing";
        QTest::newRow("scoresheet") << "scoresheet";
        QTest::newRow("match history") << "match history";
        QTest::newRow("player statistics") << "statistics";
        QTest::newRow("match summary") << "match summary";
    }
    void noClippedText()
    {
        QFETCH(QString, window);

        ScriptedProgram program;
        RecordingHelpAbout help;
        HandSource source;
        std::unique_ptr<QWidget> shown;
        SavedMatches saved;
        saved.add(gameByHand({"Anna", "Bob"}, "T20 S1 S1 | S1 S1 S1 | S5"),
                  QDateTime::currentDateTimeUtc());
        HistoryDatabase database(QStringLiteral("languages"));
        QVERIFY(database.open(saved.location()));
        HistoryQueries queries(database);
        if (window == u"match history") {
            auto history = std::make_unique<HistoryWindow>(queries, HistoryWindow::ContextHelp());
            QVERIFY(history->reload());
            shown = std::move(history);
        } else if (window == u"statistics") {
            auto statistics =
                std::make_unique<PlayerStatisticsWindow>(queries, HistoryWindow::ContextHelp());
            QVERIFY(statistics->reload());
            shown = std::move(statistics);
        } else if (window == u"board") {
            auto form = std::make_unique<Form1>(program.info, program.dialogs, help);
            // A match of legs and sets shows the row of legs and sets too.
            shown = std::move(form);
        } else if (window == u"match summary") {
            MatchSettings legs;
            legs.startScore = 40;
            legs.finishRule = FinishRule::Double;
            legs.legsToWin = 2;
            legs.setsToWin = 2;
            shown = std::make_unique<MatchSummaryDialog>(matchReport(
                gameByHand({"Anna", "Bob"}, "D20 | M M M | D20 | D20 | M M M | D20", legs)));
            QCOMPARE(shown->windowTitle(),
                     (Words{"Match-Übersicht - Tolvar", "Wedstrijdoverzicht - Tolvar"}()));
        } else if (window == u"about") {
            shown = std::make_unique<frmAboutTolvar>(nullptr);
        } else if (window == u"preferences") {
            shown = std::make_unique<PreferencesDialog>(Preferences());
        } else if (window == u"bull-off") {
            shown = std::make_unique<BullOffDialog>(QStringList{"Anna", "Bob", "Cleo"});
        } else if (window == u"preferences refusing") {
            // The expert's field, and the reason under it.
            Preferences server;
            server.useServer = true;
            server.server = QStringLiteral("postgresql://tolvar:secret@club.example.org/darts");
            shown = std::make_unique<PreferencesDialog>(server);
        } else if (window == u"scoresheet") {
            source.names = {"Anna", "Bob"};
            source.games = {gameByHand(source.names, "T20 S1 S1 | S1 S1 S1 | S5")};
            shown = std::make_unique<ScoresheetWindow>(source);
        } else {
            // Three, opened and finished on a double, is a score no darts
            // can finish: the dialog says why under its fields.
            MatchSettings settings;
            if (window == u"new match refusing") {
                settings.startScore = 3;
                settings.startRule = StartRule::Double;
                settings.finishRule = FinishRule::Double;
            }
            shown = std::make_unique<NewMatchDialog>(settings, QStringList{"Anna", "Bob"});
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QStringList found = clipped(shown.get());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
