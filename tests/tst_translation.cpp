// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BoardLabel.h"
#include "DartTyping.h"
#include "FindControl.h"
#include "Form1.h"
#include "HelpAboutModule.h"
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "NewMatchDialog.h"
#include "NextModal.h"
#include "OnDemandHelpViewer.h"
#include "QtDialogs.h"
#include "RecordingHelpAbout.h"
#include "ScoreboardWidget.h"
#include "ScriptedProgram.h"
#include "SystemAboutBox.h"
#include "VariantRegistry.h"
#include "frmAboutTolvar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace {

const QString BuiltCollection = QStringLiteral(TOLVAR_HELP_QHC);

constexpr QChar Open = u'\u27e6';
constexpr QChar Close = u'\u27e7';

// A language of its own: every text the program asks for comes back in
// brackets, so a text shown without them never went through a translator.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return Open + QString::fromUtf8(sourceText) + Close;
    }
};

QString marked(const QString& text)
{
    return Open + text + Close;
}

bool isMarked(const QString& text)
{
    return text.contains(Open);
}

// Scores and turn totals are numbers, not words.
bool isNumber(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.isDigit() || c == u' ' || c == u'-' || c == u'+'; });
}

QString nameOf(const QObject* object)
{
    return object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className())
                                          : object->objectName();
}

// What a window and everything in it shows or names, as "where: text" for
// each text that is not marked, less the places exempt: titles, captions of
// buttons, labels, tabs and menus, the choices of a list, menu and tool bar
// entries, and the names a screen reader reads. Object names follow, each one marked: those are
// how code and tests find a control, never words.
QStringList untranslated(QWidget* root, const QStringList& exempt)
{
    QStringList found;
    auto look = [&](const QObject* object, const char* what, const QString& text) {
        const QString where = nameOf(object) + u' ' + QLatin1String(what);
        if (!text.isEmpty() && !isNumber(text) && !isMarked(text) && !exempt.contains(where))
            found << where + QStringLiteral(": ") + text;
    };
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.prepend(root);
    for (QObject* object : objects) {
        if (isMarked(object->objectName()))
            found << QStringLiteral("object name ") + object->objectName();
        if (auto* action = qobject_cast<QAction*>(object)) {
            if (!action->isSeparator())
                look(action, "entry", action->text());
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            continue;
        if (widget->isWindow() || qobject_cast<QToolBar*>(widget))
            look(widget, "title", widget->windowTitle());
        look(widget, "accessible name", widget->accessibleName());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            look(button, "caption", button->text());
        if (auto* label = qobject_cast<QLabel*>(widget))
            look(label, "text", label->text());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            look(menu, "title", menu->title());
        if (auto* choices = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < choices->count(); ++i)
                look(choices, "choice", choices->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                look(tabs, "tab", tabs->tabText(i));
    }
    return found;
}

} // namespace

// Every text the program shows goes through a translator, so that a
// translation needs no change to the code; what code reads back (object
// names, typed keys, dart codes) does not.
class TestTranslation : public QObject
{
    Q_OBJECT

    MarkingTranslator translator_;

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&translator_); }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("exempt");

        QTest::newRow("board as designed") << "board" << QStringList();
        // The players' names are theirs, whatever a game first calls them.
        const QStringList names{"lblPlayer_1 text", "lblPlayer_2 text"};
        QTest::newRow("main window") << "main" << names;
        QTest::newRow("main window, Undo and Redo naming darts") << "main after darts" << names;
        // The addresses read the same in every language.
        QTest::newRow("About form") << "about" << QStringList{"lblEmail text", "lblWeb text"};
        // The title is the help collection's, translated with the topics.
        QTest::newRow("help window") << "help" << QStringList{"HelpWindow title"};
        // Who throws first is chosen by the players' names.
        QStringList firstThrowers{"firstThrower choice"};
        for (const GameVariant* variant : gameVariants())
            firstThrowers << QLatin1String(variant->id) + QStringLiteral("_firstThrower choice");
        QTest::newRow("New Match dialog") << "new match" << firstThrowers;
    }
    void windows()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, exempt);

        ScriptedProgram program;
        RecordingHelpAbout help;
        std::unique_ptr<QWidget> shown;
        if (window == u"board") {
            shown = std::make_unique<ScoreboardWidget>();
        } else if (window.startsWith(u"main")) {
            auto form = std::make_unique<Form1>(program.info, program.dialogs, help);
            if (window == u"main after darts") {
                findControl(*form, QStringLiteral("cmdTriple_20"))->click();
                findControl(*form, QStringLiteral("cmdSingle_5"))->click();
                form->undoAction()->trigger();
                QVERIFY(form->game().canRedo());
            }
            shown = std::move(form);
        } else if (window == u"about") {
            shown = std::make_unique<frmAboutTolvar>(nullptr);
        } else if (window == u"new match") {
            shown = std::make_unique<NewMatchDialog>(MatchSettings(), QStringList{"Ann", "Bob"});
        } else {
            QString problem;
            shown = HelpWindow::open(BuiltCollection, &problem);
            QVERIFY2(shown, qPrintable(problem));
        }
        const QStringList found = untranslated(shown.get(), exempt);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The modal boxes, each as it opens.
    void boxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("exempt");

        // The program's title, handed in from ApplicationInfo.
        QTest::newRow("system About box") << "system about" << QStringList{"title text"};
        QTest::newRow("help file problem") << "help problem" << QStringList();
        QTest::newRow("name prompt") << "prompt" << QStringList{"QInputDialog title"};
        QTest::newRow("plugin problem") << "plugin" << QStringList{"PluginProblem title"};
    }
    void boxes()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, exempt);

        QStringList found;
        NextModal opened([&](QWidget* window) { found = untranslated(window, exempt); },
                         NextModal::Closer::Helper);
        ApplicationInfo info;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        info.Directory = dir.path();
        const QString missing = dir.filePath(QStringLiteral("missing"));
        if (box == u"system about") {
            ScriptedDialogs dialogs;
            RecordingWinHelp winHelp;
            SystemAboutBox about;
            modHelpAbout(info, dialogs, winHelp, about).ShowAboutBox(nullptr);
        } else if (box == u"help problem") {
            HelpViewer().WinHelp(nullptr, missing, HELP_CONTENTS, QVariant(0));
        } else if (box == u"prompt") {
            QtDialogs(info).TextPrompt(marked(QStringLiteral("Enter the new name")));
        } else {
            OnDemandHelpViewer(info, QStringLiteral("missing.so"))
                .WinHelp(nullptr, missing, HELP_CONTENTS, QVariant(0));
        }
        QVERIFY(opened.answered());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The messages handed on, every piece of each.
    void messages_data()
    {
        QTest::addColumn<QString>("message");

        QTest::newRow("no help file") << "no help file";
        QTest::newRow("invalid help command") << "invalid command";
        QTest::newRow("About box text, both lines") << "about text";
        QTest::newRow("help file missing") << "help missing";
        QTest::newRow("help file damaged") << "help damaged";
        QTest::newRow("plugin missing, and what it names") << "plugin";
    }
    void messages()
    {
        QFETCH(QString, message);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        HelpAboutModule m;
        QStringList pieces;
        if (message == u"no help file" || message == u"invalid command") {
            if (message == u"invalid command")
                m.info.HelpFile = QStringLiteral("Tolvar.qhc");
            m.module.ShowHelp(nullptr, message == u"invalid command" ? 999 : HELP_CONTENTS);
            QCOMPARE(m.dialogs.calls.size(), 1);
            pieces << m.dialogs.calls.first().text;
        } else if (message == u"about text") {
            m.module.ShowAboutBox(nullptr);
            QCOMPARE(m.about.calls.size(), 1);
            pieces = m.about.calls.first().text.split(u'\r');
        } else if (message.startsWith(u"help")) {
            const QString file = dir.filePath(QStringLiteral("Tolvar.qhc"));
            if (message == u"help damaged") {
                QFile out(file);
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write("not a help collection");
            }
            QString problem;
            QVERIFY(!HelpWindow::open(file, &problem));
            pieces << problem;
        } else {
            m.info.Directory = dir.path();
            QString text;
            NextModal box(
                [&](QWidget* window) { text = qobject_cast<QMessageBox*>(window)->text(); },
                NextModal::Closer::Helper);
            OnDemandHelpViewer(m.info, QStringLiteral("missing.so"))
                .WinHelp(nullptr, m.info.HelpFile, HELP_CONTENTS, QVariant(0));
            QVERIFY(box.answered());
            // The sentence, and the name of what failed to load at its start.
            pieces << text << text.mid(1);
        }
        for (const QString& piece : pieces)
            QVERIFY2(piece.startsWith(Open), qPrintable(piece));
    }

    // The mark over the board shows the keys as typed, and tells a screen
    // reader in words what Enter would enter.
    void typedCode_data()
    {
        QTest::addColumn<QString>("keys");

        QTest::newRow("a code") << "t20";
        QTest::newRow("a code that names no button") << "60";
    }
    void typedCode()
    {
        QFETCH(QString, keys);

        ScriptedProgram program;
        RecordingHelpAbout help;
        Form1 form(program.info, program.dialogs, help);
        form.board().typing().setBeep([] {});
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClicks(QApplication::focusWidget(), keys);
        const auto* mark = findControl<BoardLabel>(form, QStringLiteral("lblTypedCode"));
        QCOMPARE(mark->text(), keys);
        QVERIFY2(isMarked(mark->accessibleName()), qPrintable(mark->accessibleName()));
    }

    // The short codes the scoresheet writes and reads back stay as written.
    void dartCodes_data()
    {
        QTest::addColumn<QString>("code");

        for (const char* code : {"T20", "S5", "Bull", "Miss"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void dartCodes()
    {
        QFETCH(QString, code);

        const std::optional<Dart> dart = Dart::fromCode(code);
        QVERIFY(dart);
        QCOMPARE(dart->code(), code);
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
