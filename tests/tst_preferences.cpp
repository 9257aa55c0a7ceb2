// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Edit -> Preferences: where the history is kept, saved with the match
// options and told to the program when it changes; a password refused; the
// dialog's controls reached from the keyboard and named for a screen reader.

#include "Form1.h"
#include "NextModal.h"
#include "Preferences.h"
#include "PreferencesDialog.h"
#include "RecordingHelpAbout.h"
#include "ScriptedNewMatchPrompt.h"
#include "ScriptedProgram.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Tests the preferences dialog in two ways: opened from the menu of a whole form, with the result
// read from the settings and the historyPlaceChanged signal, or built straight from a Preferences
// value, with only its controls inspected. Each test that needs a form builds its own Program,
// whose settings live in a temporary directory, so no choice carries over to the next test. A
// NextModal has to exist before the menu action is triggered, because its lambda works the dialog
// that the trigger brings up. Controls are found by object name, so renaming one in the dialog
// breaks these tests.
struct Program : ScriptedProgram
{
    RecordingHelpAbout help;
    ScriptedNewMatchPrompt prompt;
    QTemporaryDir dir;
    // Members are built in this order and destroyed in reverse: the directory exists before the
    // settings file, and the form is gone before the settings it points to.
    std::unique_ptr<QSettings> options{
        new QSettings(dir.filePath(QStringLiteral("tolvar.conf")), QSettings::IniFormat)};
    Form1 form{info, dialogs, help, &prompt, options.get()};

    QAction* entry() const
    {
        return form.findChild<QAction*>(QStringLiteral("mnuEditPreferences"));
    }
};

template <class T> T* in(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

QPushButton* ok(QWidget* dialog)
{
    return in<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok);
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsThisComputer()
    {
        Program p;
        QVERIFY(p.entry());
        QCOMPARE(p.entry()->text(), QStringLiteral("Pr&eferences..."));
        // An empty string from historyServer() stands for this computer.
        QCOMPARE(Preferences::read(*p.options).historyServer(), QString());
        PreferencesDialog dialog(Preferences::read(*p.options));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        QVERIFY(in<QRadioButton>(&dialog, "historyComputer")->isChecked());
        QVERIFY(!in<QLineEdit>(&dialog, "historyServerName")->isEnabled());
        // With this computer chosen, a missing server name does not hold OK back.
        QVERIFY(ok(&dialog)->isEnabled());
    }

    // Chosen from the keyboard: the server's choice and its parts, then OK.
    void serverChosenAndTold()
    {
        Program p;
        QSignalSpy told(&p.form, &Form1::historyPlaceChanged);
        NextModal dialog([](QWidget* shown) {
            auto* server = in<QRadioButton>(shown, "historyServer");
            QVERIFY(!server->accessibleName().isEmpty());
            QVERIFY(QTest::qWaitForWindowActive(shown));
            QTest::keyClick(shown, Qt::Key_P, Qt::AltModifier);
            QTRY_VERIFY(server->isChecked());
            // Nothing named yet: OK waits for the server's address.
            QVERIFY(!ok(shown)->isEnabled());
            const QList<std::pair<Qt::Key, QString>> parts{
                {Qt::Key_A, QStringLiteral("historyServerAddress")},
                {Qt::Key_D, QStringLiteral("historyDatabaseName")},
                {Qt::Key_U, QStringLiteral("historyUserName")}};
            const QStringList typed{QStringLiteral("club.example.org:5433"),
                                    QStringLiteral("club darts"), QStringLiteral("tolvar")};
            for (qsizetype i = 0; i < parts.size(); ++i) {
                auto* field = shown->findChild<QLineEdit*>(parts.at(i).second);
                QVERIFY(!field->accessibleName().isEmpty());
                QTest::keyClick(shown, parts.at(i).first, Qt::AltModifier);
                QTRY_COMPARE(QApplication::focusWidget(), field);
                QTest::keyClicks(field, typed.at(i));
                QVERIFY(ok(shown)->isEnabled());
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        p.entry()->trigger();
        QVERIFY(dialog.answered());
        const QString kept =
            QStringLiteral("host=club.example.org port=5433 dbname='club darts' user=tolvar");
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(), kept);
        const Preferences saved = Preferences::read(
            QSettings(p.dir.filePath(QStringLiteral("tolvar.conf")), QSettings::IniFormat));
        QCOMPARE(saved.historyServer(), kept);

        // An expert's service instead, starting from the fields' string.
        NextModal expert([&kept](QWidget* shown) {
            QVERIFY(QTest::qWaitForWindowActive(shown));
            QCOMPARE(in<QLineEdit>(shown, "historyServerAddress")->text(),
                     QStringLiteral("club.example.org:5433"));
            QTest::keyClick(shown, Qt::Key_G, Qt::AltModifier);
            QTRY_VERIFY(in<QCheckBox>(shown, "historyExpert")->isChecked());
            auto* name = in<QLineEdit>(shown, "historyServerName");
            QVERIFY(name->isVisible());
            QVERIFY(!in<QLineEdit>(shown, "historyServerAddress")->isVisible());
            QCOMPARE(name->text(), kept);
            QTest::keyClick(shown, Qt::Key_S, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), name);
            name->clear();
            QTest::keyClicks(name, QStringLiteral("darts"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        p.entry()->trigger();
        QVERIFY(expert.answered());
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.last().first().toString(), QStringLiteral("darts"));

        // Back to this computer: told again, the server's name kept for later.
        NextModal back([](QWidget* shown) {
            QVERIFY(QTest::qWaitForWindowActive(shown));
            QTest::keyClick(shown, Qt::Key_C, Qt::AltModifier);
            QTRY_VERIFY(in<QRadioButton>(shown, "historyComputer")->isChecked());
            QTest::mouseClick(ok(shown), Qt::LeftButton);
        });
        p.entry()->trigger();
        QVERIFY(back.answered());
        QCOMPARE(told.size(), 3);
        QCOMPARE(told.last().first().toString(), QString());
        QCOMPARE(Preferences::read(*p.options).server, QStringLiteral("darts"));
    }

    // A name saved before opens in the fields when they say it whole, else
    // as it was in the expert's field, and OK keeps what libpq reads the same.
    void savedNameOpensAsItWas_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("fields"); // address, database, user; none: the expert's
        QTest::addColumn<QString>("kept");
        const QStringList expert;
        QTest::newRow("service") << "darts" << expert << "darts";
        QTest::newRow("host and database")
            << "host=club.example.org dbname=darts" << QStringList{"club.example.org", "darts", ""}
            << "host=club.example.org dbname=darts";
        QTest::newRow("in another order, spaced")
            << " user = tolvar  dbname=darts host=club" << QStringList{"club", "darts", "tolvar"}
            << "host=club dbname=darts user=tolvar";
        QTest::newRow("port") << "host=club port=5433 dbname=darts"
                              << QStringList{"club:5433", "darts", ""}
                              << "host=club port=5433 dbname=darts";
        QTest::newRow("IPv6 and port")
            << "host=::1 port=5433 dbname=darts" << QStringList{"[::1]:5433", "darts", ""}
            << "host=::1 port=5433 dbname=darts";
        QTest::newRow("quoted") << "host=club dbname='club\\'s darts'"
                                << QStringList{"club", "club's darts", ""}
                                << "host=club dbname='club\\'s darts'";
        QTest::newRow("socket folder")
            << "host=/run/postgresql dbname=darts" << QStringList{"/run/postgresql", "darts", ""}
            << "host=/run/postgresql dbname=darts";
        QTest::newRow("another keyword") << "host=club dbname=darts sslmode=require" << expert
                                         << "host=club dbname=darts sslmode=require";
        QTest::newRow("two hosts") << "host=a,b dbname=darts" << expert << "host=a,b dbname=darts";
        QTest::newRow("port without a host")
            << "port=5433 dbname=darts" << expert << "port=5433 dbname=darts";
    }
    void savedNameOpensAsItWas()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, fields);
        QFETCH(QString, kept);
        Preferences given;
        given.useServer = true;
        given.server = saved;
        PreferencesDialog dialog(given);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(in<QCheckBox>(&dialog, "historyExpert")->isChecked(), fields.isEmpty());
        QCOMPARE(in<QLineEdit>(&dialog, "historyServerName")->isVisible(), fields.isEmpty());
        if (fields.isEmpty()) {
            QCOMPARE(in<QLineEdit>(&dialog, "historyServerName")->text(), saved);
        } else {
            QCOMPARE(in<QLineEdit>(&dialog, "historyServerAddress")->text(), fields.at(0));
            QCOMPARE(in<QLineEdit>(&dialog, "historyDatabaseName")->text(), fields.at(1));
            QCOMPARE(in<QLineEdit>(&dialog, "historyUserName")->text(), fields.at(2));
        }
        QVERIFY(ok(&dialog)->isEnabled());
        QCOMPARE(dialog.preferences().server, kept);
    }

    // Back from the expert's field, the fields take what it says when they
    // can say it, and ask for an address when they cannot.
    void expertBackToTheFields_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("taken");
        QTest::newRow("what the fields say") << "user=tolvar host=club dbname=darts"
                                             << "club" << true;
        QTest::newRow("a service") << "darts"
                                   << "" << false;
    }
    void expertBackToTheFields()
    {
        QFETCH(QString, typed);
        QFETCH(QString, address);
        QFETCH(bool, taken);
        Preferences given;
        given.useServer = true;
        given.server = QStringLiteral("other");
        PreferencesDialog dialog(given);
        in<QLineEdit>(&dialog, "historyServerName")->setText(typed);
        in<QCheckBox>(&dialog, "historyExpert")->setChecked(false);
        QCOMPARE(in<QLineEdit>(&dialog, "historyServerAddress")->text(), address);
        QCOMPARE(ok(&dialog)->isEnabled(), taken);
        if (taken)
            QCOMPARE(dialog.preferences().server,
                     QStringLiteral("host=club dbname=darts user=tolvar"));
    }

    void cancelChangesNothing()
    {
        Program p;
        QSignalSpy told(&p.form, &Form1::historyPlaceChanged);
        NextModal dialog([](QWidget* shown) {
            // Leaves both controls changed, so Escape has something to discard.
            in<QRadioButton>(shown, "historyServer")->setChecked(true);
            in<QLineEdit>(shown, "historyServerName")->setText(QStringLiteral("darts"));
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        p.entry()->trigger();
        QVERIFY(dialog.answered());
        QCOMPARE(told.size(), 0);
        QCOMPARE(Preferences::read(*p.options).historyServer(), QString());
    }

    void passwordRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("service") << "darts" << true;
        QTest::newRow("connection string") << "host=club.example.org dbname=darts" << true;
        QTest::newRow("password") << "host=club.example.org password=secret" << false;
        QTest::newRow("password, spaced") << "dbname=darts password = secret" << false;
        QTest::newRow("password, quoted") << "dbname=darts password='se cret' user=tolvar" << false;
        QTest::newRow("password, empty") << "dbname=darts password=''" << false;
        QTest::newRow("password after a tab") << "dbname=darts\tpassword=secret" << false;
        // Qt's driver hands libpq a ";" as a space.
        QTest::newRow("password after a semicolon") << "dbname=darts;password=secret" << false;
        QTest::newRow("keyword libpq does not know") << "dbname=darts PASSWORD = secret" << false;
        QTest::newRow("unclosed quote") << "dbname='darts password=secret" << false;
        QTest::newRow("URI") << "postgresql://tolvar@club.example.org/darts" << true;
        QTest::newRow("URI, user with a colon") << "postgresql://tol%3Avar@club/darts" << true;
        QTest::newRow("URI with password") << "postgresql://tolvar:secret@club/darts" << false;
        QTest::newRow("URI, short scheme") << "postgres://tolvar:secret@club/darts" << false;
        QTest::newRow("URI, password percent-encoded")
            << "postgresql://tolvar:%73ecret@club/darts" << false;
        QTest::newRow("URI, password parameter")
            << "postgresql://club/darts?user=tolvar&password=secret" << false;
        QTest::newRow("URI, parameter percent-encoded")
            << "postgresql://club/darts?pass%77ord=secret" << false;
        QTest::newRow("URI, other parameters") << "postgresql://club/darts?sslmode=require" << true;
        QTest::newRow("URI as the database") << "dbname=postgresql://tolvar:secret@/darts" << false;
        QTest::newRow("URI as the database, spaced and quoted")
            << "host=club dbname = 'postgres://tolvar:secret@club/darts'" << false;
        QTest::newRow("connection string as the database")
            << "dbname='host=club password=secret'" << false;
        QTest::newRow("connection string as the database, no password")
            << "dbname='host=club user=tolvar'" << true;
        QTest::newRow("service file kept elsewhere") << "service=darts" << true;
    }
    void passwordRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        Preferences server;
        server.useServer = true;
        server.server = text;
        PreferencesDialog dialog(server);
        QCOMPARE(ok(&dialog)->isEnabled(), taken);
        QCOMPARE(!in<QLabel>(&dialog, "historyProblem")->isHidden(), !taken);
    }
    // What is saved is what libpq reads, as the history hands it on: a URI
    // as keywords, and never a password, even one left typed in the field
    // when this computer is chosen.
    void keptAsLibpqReadsIt_data()
    {
        QTest::addColumn<bool>("useServer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("service") << true << "  darts "
                                 << "darts";
        QTest::newRow("connection string") << true << "host=club dbname='my darts'"
                                           << "host=club dbname='my darts'";
        QTest::newRow("URI") << true
                             << "postgresql://tolvar@club.example.org:5433/my%20darts"
                                "?sslmode=require"
                             << "user=tolvar dbname='my darts' host=club.example.org port=5433 "
                                "sslmode=require";
        QTest::newRow("this computer, a name kept") << false << "darts"
                                                    << "darts";
        QTest::newRow("this computer, a password dropped") << false << "host=club password=secret"
                                                           << "";
        QTest::newRow("this computer, a URI with a password dropped")
            << false << "postgresql://tolvar:secret@club/darts"
            << "";
    }
    void keptAsLibpqReadsIt()
    {
        QFETCH(bool, useServer);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        Preferences given;
        given.useServer = true;
        given.server = text;
        PreferencesDialog dialog(given);
        in<QRadioButton>(&dialog, useServer ? "historyServer" : "historyComputer")
            ->setChecked(true);
        QVERIFY(ok(&dialog)->isEnabled());
        QCOMPARE(dialog.preferences().useServer, useServer);
        QCOMPARE(dialog.preferences().server, kept);
    }

    // Typed into a shown dialog, a problem is said whole inside it.
    void problemShownWhole()
    {
        Preferences server;
        server.useServer = true;
        server.server = QStringLiteral("darts");
        PreferencesDialog dialog(server);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* field = in<QLineEdit>(&dialog, "historyServerName");
        auto* problem = in<QLabel>(&dialog, "historyProblem");
        field->setText(QStringLiteral("dbname=darts password=secret"));
        QVERIFY(!problem->isHidden());
        QCoreApplication::sendPostedEvents();
        const QRect shown(problem->mapTo(&dialog, QPoint(0, 0)), problem->size());
        QVERIFY2(dialog.rect().contains(shown), "the problem is cut off");
        QVERIFY(problem->height() >= problem->heightForWidth(problem->width()));
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
