// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Edit > Enter Visit Total... in the real window, from the keyboard: the
// total asked, a total no three darts make refused in a sentence, the darts
// used to finish asked only where more than one count can, and the entry
// greyed in the middle of a turn.

#include "ShownMainWindow.h"
#include "VisitDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QTimer>

namespace {

struct Window : ShownMainWindow
{
    // Opens the dialog with Ctrl+T and runs answer while it is open.
    void visit(const std::function<void(VisitDialog&)>& answer)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<VisitDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<VisitDialog*>(QApplication::activeModalWidget());
            // It opens with the total to be typed.
            QTRY_COMPARE(QApplication::focusWidget(),
                         dialog->findChild<QSpinBox*>(QStringLiteral("spnVisitTotal")));
            opened = true;
            answer(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(opened);
        // The window is active again, as the dialog leaves it for a player.
        activate();
    }
    // Types a total over the one shown and presses Enter.
    void total(const QString& typed)
    {
        visit([&](VisitDialog& dialog) {
            auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("spnVisitTotal"));
            QTest::keyClicks(spin, typed);
            QTest::keyClick(spin, Qt::Key_Return);
        });
    }
};

} // namespace

class TestVisitWindow : public QObject
{
    Q_OBJECT

private slots:
    void enteredFromTheKeyboard()
    {
        Window window;
        QAction* entry = window.action(QStringLiteral("mnuEditVisitTotal"));
        QCOMPARE(entry->text(), QStringLiteral("Enter &Visit Total..."));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        QVERIFY(entry->isEnabled());

        // 179 is refused in a sentence, OK greyed until the total is one
        // three darts make.
        window.visit([](VisitDialog& dialog) {
            auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("spnVisitTotal"));
            QCOMPARE(spin->accessibleName(), QStringLiteral("Visit total"));
            QTest::keyClicks(spin, QStringLiteral("179"));
            auto* problem = dialog.findChild<QLabel*>(QStringLiteral("lblVisitProblem"));
            QVERIFY(problem->isVisible());
            QCOMPARE(problem->text(), QStringLiteral("No three darts make 179."));
            QCOMPARE(spin->accessibleDescription(), problem->text());
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
            QTest::keyClick(spin, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
        });
        QCOMPARE(window.label(QStringLiteral("lblScore_1"))->text(), QStringLiteral("301"));

        window.total(QStringLiteral("100"));
        QCOMPARE(window.label(QStringLiteral("lblScore_1"))->text(), QStringLiteral(" 201"));
        window.total(QStringLiteral("0"));
        window.total(QStringLiteral("180"));
        QCOMPARE(window.label(QStringLiteral("lblScore_1"))->text(), QStringLiteral(" 21"));

        // Mid-turn there is no visit to enter.
        QTest::keyClick(&window.form, Qt::Key_5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!entry->isEnabled());
        QTest::keyClick(&window.form, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(entry->isEnabled());
        window.total(QStringLiteral("0"));

        // 21 finishes in one dart or more: the darts are asked, only those
        // counts offered, and the one chosen wins the game.
        window.dialogs.calls.clear();
        window.visit([](VisitDialog& dialog) {
            auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("spnVisitTotal"));
            QTest::keyClicks(spin, QStringLiteral("21"));
            auto* darts = dialog.findChild<QComboBox*>(QStringLiteral("cboVisitDarts"));
            QVERIFY(darts->isVisible());
            QCOMPARE(darts->accessibleName(), QStringLiteral("Darts used to finish"));
            QCOMPARE(darts->count(), 3);
            QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), darts);
            QTest::keyClick(darts, Qt::Key_Home);
            QCOMPARE(darts->currentText(), QStringLiteral("1"));
            QCOMPARE(dialog.visit(), (Visit{21, 1, 1}));
            QTest::keyClick(darts, Qt::Key_Return);
        });
        QVERIFY(!window.dialogs.calls.isEmpty());
        QCOMPARE(window.dialogs.calls.first().text, QStringLiteral("Player  1 has won the game!"));
    }
};

QTEST_MAIN(TestVisitWindow)
#include "tst_visitwindow.moc"
