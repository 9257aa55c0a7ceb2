// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "NextModal.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// The helper every dialog test leans on: whatever its checks find, the
// window goes away and the test goes on, at once.
class TestNextModal : public QObject
{
    Q_OBJECT

private slots:
    void dismissesWhatever_data()
    {
        QTest::addColumn<QString>("inspection");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("result"); // what exec() returned
        QTest::newRow("answered") << "click No" << true << int(QMessageBox::No);
        QTest::newRow("default button by Return") << "Return" << true << int(QMessageBox::Yes);
        QTest::newRow("a check fails first") << "fail" << false << int(QDialog::Rejected);
        QTest::newRow("left open") << "nothing" << false << int(QDialog::Rejected);
        // The inspection presses nothing here, yet Closer::Helper makes the closing the helper's
        // own job: answered() is true, while exec() gives Rejected just as for "left open".
        QTest::newRow("left to the helper") << "look only" << true << int(QDialog::Rejected);
    }
    void dismissesWhatever()
    {
        QFETCH(QString, inspection);
        QFETCH(bool, answered);
        QFETCH(int, result);

        QMessageBox box(QMessageBox::Question, QStringLiteral("Leaving?"), QStringLiteral("Sure?"),
                        QMessageBox::Yes | QMessageBox::No);
        // Return presses the default button, so the "Return" row depends on this line for its Yes.
        box.setDefaultButton(QMessageBox::Yes);
        const auto closer =
            inspection == "look only" ? NextModal::Closer::Helper : NextModal::Closer::Inspection;
        // The helper must exist before exec(), which blocks in its own event loop until the box
        // closes; the inspection runs inside that loop.
        NextModal modal(
            [&](QWidget* window) {
                // A failed check returns from this lambda only, not from the test, so the box
                // would still be open and exec() still waiting.
                QCOMPARE(window, &box);
                if (inspection == "click No") {
                    box.button(QMessageBox::No)->click();
                } else if (inspection == "Return") {
                    QTest::keyClick(window, Qt::Key_Return);
                } else if (inspection == "fail") {
                    // Stands for any failed check: it returns before the answer below.
                    QEXPECT_FAIL("", "a check that fails inside the inspection", Abort);
                    // Abort makes this expected failure return from the lambda, so the click on No
                    // is not reached and exec() must give Rejected; the row itself still passes.
                    QVERIFY(false);
                    box.button(QMessageBox::No)->click();
                }
            },
            closer);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(box.exec(), result);
        QVERIFY2(clock.elapsed() < 3000, "the window must go at once, not at a timeout");
        QVERIFY(modal.seen());
        QCOMPARE(modal.answered(), answered);
        QVERIFY(!box.isVisible());
    }

    void noWindowIsNotAnswered()
    {
        NextModal modal([](QWidget*) {});
        // qWait() keeps events running, so the helper has its chance to look for a window and find
        // none.
        QTest::qWait(50);
        QVERIFY(!modal.seen());
        QVERIFY(!modal.answered());
    }
};

QTEST_MAIN(TestNextModal)
#include "tst_nextmodal.moc"
