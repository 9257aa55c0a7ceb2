// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Undo and Redo in the real window: the Edit menu's entries, their
// shortcuts and access keys, and the labels they leave behind, which must
// read as in a window where only the remaining darts were clicked.

#include "HelpContext.h"
#include "ShownMainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// A shown main window with scripted dialogs (every question answered Yes).
struct Window : ShownMainWindow
{
    // Button names click that button; ^Z is Ctrl+Z, ^Y Ctrl+Y, ^+Z Ctrl+Shift+Z.
    // Returns how many dialogs the shortcuts opened.
    int play(const QString& steps)
    {
        // Stays 0 for steps made only of button names. Their dialogs, such as those a winning dart
        // may bring, are left out of the count.
        int asked = 0;
        // Empty parts are skipped, so an empty string plays nothing and leaves the window as it
        // was opened.
        for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
            // The count is taken afresh before each step, so a dialog opened by an earlier click
            // is never charged to a later shortcut.
            const qsizetype before = dialogs.calls.size();
            if (step == u"^Z")
                QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
            else if (step == u"^Y")
                QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
            else if (step == u"^+Z")
                QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else
                find<QPushButton>(step)->click();
            if (step.startsWith(u'^'))
                asked += int(dialogs.calls.size() - before);
        }
        return asked;
    }

    // The five labels' texts and frames, left to right.
    QStringList labels() const
    {
        QStringList out;
        for (const char* name :
             {"lblPlayer_1", "lblScore_1", "lblTempScore", "lblScore_2", "lblPlayer_2"}) {
            const QLabel* label = find<QLabel>(QLatin1String(name));
            // The frame goes into the same string as the text, so two windows that differ only in
            // which label is boxed still compare unequal.
            out << label->text() + (label->frameShape() == QFrame::Box ? "[framed]" : "");
        }
        return out;
    }
    // The text keeps its ampersand and gains a suffix when disabled, so one comparison checks the
    // wording, the access key and the enabled state.
    QString entry(const QString& name) const
    {
        const QAction* a = action(name);
        return a->text() + (a->isEnabled() ? "" : " (greyed)");
    }
};

// Player 1 goes to 121, player 2 misses three times, player 1 checks out.
const QString kTo121 = QStringLiteral("cmdTriple_20 cmdTriple_20 cmdTriple_20 cmdMiss cmdMiss "
                                      "cmdMiss cmdTriple_20 cmdTriple_20");
// The first three triples take 180 and leave 121, the two after the misses take 120 and leave 1,
// and this single brings the score to exactly 0.
const QString kWin = kTo121 + QStringLiteral(" cmdSingle_1");

} // namespace

class TestUndoWindow : public QObject
{
    Q_OBJECT

private slots:
    void editMenu()
    {
        Window w;
        const QList<QAction*> titles = w.form.menuBar()->actions();
        QCOMPARE(titles.value(0)->objectName(), QStringLiteral("mnuFile"));
        QCOMPARE(titles.value(1)->objectName(), QStringLiteral("mnuEdit"));
        QCOMPARE(titles.value(1)->text(), QStringLiteral("&Edit"));
        const qsizetype player = titles.indexOf(w.action(QStringLiteral("mnuPlayer")));
        QVERIFY(player > 1);

        const QList<QAction*> entries = titles.value(1)->menu()->actions();
        QCOMPARE(entries.size(), 5);
        QCOMPARE(entries[0]->objectName(), QStringLiteral("mnuEditUndo"));
        QCOMPARE(entries[1]->objectName(), QStringLiteral("mnuEditRedo"));
        QCOMPARE(entries[2]->objectName(), QStringLiteral("mnuEditVisitTotal"));
        QVERIFY(entries[3]->isSeparator());
        QCOMPARE(entries[4]->objectName(), QStringLiteral("mnuEditPreferences"));
        QCOMPARE(entries[0]->shortcuts(), QList<QKeySequence>{QKeySequence(u"Ctrl+Z"_qs)});
        QCOMPARE(entries[1]->shortcuts(), QList<QKeySequence>({QKeySequence(u"Ctrl+Y"_qs),
                                                               QKeySequence(u"Ctrl+Shift+Z"_qs)}));
        for (QAction* a : {titles[1], entries[0], entries[1]})
            QCOMPARE(a->property(HelpContext::Property).toInt(), HelpContext::Board);

        // Nothing entered yet: both plain and greyed.
        QCOMPARE(w.entry("mnuEditUndo"), QStringLiteral("&Undo (greyed)"));
        QCOMPARE(w.entry("mnuEditRedo"), QStringLiteral("&Redo (greyed)"));
        QCOMPARE(w.form.undoAction(), entries[0]);
    }

    // In each row, "remaining" is the list of darts that should still count once the shortcuts in
    // "steps" have run. The last two columns are the menu texts expected then.
    void shortcuts_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("redo");

        QTest::newRow("a dart") << "cmdTriple_20"
                                << "cmdTriple_20"
                                << "&Undo Triple 20"
                                << "&Redo (greyed)";
        QTest::newRow("Ctrl+Z takes it back") << "cmdTriple_20 cmdSingle_5 ^Z"
                                              << "cmdTriple_20"
                                              << "&Undo Triple 20"
                                              << "&Redo Single 5";
        QTest::newRow("Ctrl+Y puts it back") << "cmdTriple_20 cmdSingle_5 ^Z ^Y"
                                             << "cmdTriple_20 cmdSingle_5"
                                             << "&Undo Single 5"
                                             << "&Redo (greyed)";
        // Two undos empty the board and the redo brings back only the older dart, so the single 5
        // is still waiting to be redone.
        QTest::newRow("Ctrl+Shift+Z puts it back") << "cmdTriple_20 cmdSingle_5 ^Z ^Z ^+Z"
                                                   << "cmdTriple_20"
                                                   << "&Undo Triple 20"
                                                   << "&Redo Single 5";
        // The third Ctrl+Z finds nothing left to undo and must change nothing. Redo then offers
        // the first dart thrown, the single 25, not the double.
        QTest::newRow("back to the start") << "cmdSingle_25 cmdDouble_25 ^Z ^Z ^Z"
                                           << ""
                                           << "&Undo (greyed)"
                                           << "&Redo Bullseye!";
        // The undone dart was the last of a turn, so the labels must return to player 1 with two
        // misses thrown.
        QTest::newRow("the third dart") << "cmdMiss cmdMiss cmdDouble_25 ^Z"
                                        << "cmdMiss cmdMiss"
                                        << "&Undo Miss"
                                        << "&Redo Double Bullseye!";
        // The win's questions are answered Yes before Ctrl+Z is pressed, so the undo has to reach
        // back into the finished game, where player 1 needs 1.
        QTest::newRow("the winning dart after play again")
            << kWin + " ^Z" << kTo121 << "&Undo Triple 20"
            << "&Redo Single 1";
        QTest::newRow("redo the winning dart") << kWin + " ^Z ^Y" << kWin << "&Undo Single 1"
                                               << "&Redo (greyed)";
    }
    // The expected labels come from a second window that plays only the remaining darts. The menu
    // texts can't be taken from it, as it has undone nothing and so has nothing to redo.
    void shortcuts()
    {
        QFETCH(QString, steps);
        QFETCH(QString, remaining);
        QFETCH(QString, undo);
        QFETCH(QString, redo);

        Window w;
        // This also covers redoing the winning dart, which must not repeat the questions asked
        // when it was first thrown.
        QCOMPARE(w.play(steps), 0); // Undo and Redo ask nothing
        Window want;
        want.play(remaining);
        QCOMPARE(w.labels(), want.labels());
        QCOMPARE(w.entry("mnuEditUndo"), undo);
        QCOMPARE(w.entry("mnuEditRedo"), redo);
    }

    // Alt+E opens the menu; U and R choose the entries, and a screen reader
    // reads them with the dart and the shortcut.
    void accessKeysAndScreenReader()
    {
        Window w;
        w.play(QStringLiteral("cmdTriple_20 cmdSingle_5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QMenu* menu = w.find<QMenu>(QStringLiteral("mnuEdit"));
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(list && list->childCount() == 5);
        QCOMPARE(list->child(0)->role(), QAccessible::MenuItem);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Undo Single 5"));
        QCOMPARE(list->child(0)->text(QAccessible::Accelerator),
                 QKeySequence(u"Ctrl+Z"_qs).toString(QKeySequence::NativeText));
        QVERIFY(!list->child(0)->state().disabled);
        QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("Redo"));
        QVERIFY(list->child(1)->state().disabled);

        QTest::keyClick(menu, Qt::Key_U);
        QCOMPARE(w.find<QLabel>(QStringLiteral("lblTempScore"))->text(), QStringLiteral(" 60"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        QTest::keyClick(menu, Qt::Key_R);
        QCOMPARE(w.find<QLabel>(QStringLiteral("lblTempScore"))->text(), QStringLiteral(" 65"));
        QCOMPARE(w.entry("mnuEditRedo"), QStringLiteral("&Redo (greyed)"));
    }
};

// Makes the QApplication that the widgets need, then runs the private slots, pairing shortcuts
// with the rows of shortcuts_data by name.
QTEST_MAIN(TestUndoWindow)
#include "tst_undowindow.moc"
