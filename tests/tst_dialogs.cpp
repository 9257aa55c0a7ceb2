// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ApplicationInfo.h"
#include "QtDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Looks at the dialog the program opened, then answers it.
void whenModal(std::function<void(QWidget*)> inspect)
{
    QTimer::singleShot(0, [inspect] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            QFAIL("no modal dialog");
            return;
        }
        inspect(dialog);
    });
}

QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* b : box->buttons())
        texts << b->text().remove(u'&');
    texts.sort();
    return texts;
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

    ApplicationInfo info{QString(), QStringLiteral("Tolvar"), QString()};

private slots:
    void question_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("reply");
        QTest::newRow("yes") << int(QMessageBox::Yes) << int(Reply::Yes);
        QTest::newRow("no") << int(QMessageBox::No) << int(Reply::No);
        QTest::newRow("escape") << -1 << int(Reply::No);
        QTest::newRow("enter takes the default") << -2 << int(Reply::Yes);
    }
    void question()
    {
        QFETCH(int, button);
        QFETCH(int, reply);
        QtDialogs dialogs(info);
        bool looked = false;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            looked = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Leaving?"));
            QCOMPARE(box->text(),
                     QStringLiteral("Are you sure you want to quit the current game?"));
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(buttonTexts(box), QStringList({"No", "Yes"}));
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            QVERIFY(box->isModal());
            if (button == -1)
                QTest::keyClick(box, Qt::Key_Escape);
            else if (button == -2)
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->button(QMessageBox::StandardButton(button))->click();
        });
        const qint16 got =
            dialogs.MessageBox(QStringLiteral("Are you sure you want to quit the current game?"),
                               Style::YesNoQuestion, QStringLiteral("Leaving?"));
        QVERIFY(looked);
        QCOMPARE(int(got), reply);
    }

    void notice()
    {
        QtDialogs dialogs(info);
        bool looked = false;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            looked = true;
            // No caption of its own: the program's title.
            QCOMPARE(box->windowTitle(), QStringLiteral("Tolvar"));
            QCOMPARE(box->text(), QStringLiteral("Player  1 has won the game!"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(buttonTexts(box), QStringList{"OK"});
            QCOMPARE(box->textFormat(), Qt::PlainText);
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(dialogs.MessageBox(QStringLiteral("Player  1 has won the game!"), Style::OkOnly),
                 Reply::Ok);
        QVERIFY(looked);
    }

    void prompt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result");
        QTest::newRow("ok") << "Ann" << true << "Ann";
        QTest::newRow("ok on empty field") << "" << true << "";
        QTest::newRow("cancel") << "Ann" << false << "";
        QTest::newRow("markup typed") << "<b>Bob</b>" << true << "<b>Bob</b>";
    }
    void prompt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        QtDialogs dialogs(info);
        bool looked = false;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY(dialog);
            looked = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Tolvar"));
            QCOMPARE(dialog->labelText(), QStringLiteral("Enter the new name of Player  2"));
            auto* field = dialog->findChild<QLineEdit*>();
            QVERIFY(field);
            QCOMPARE(field->text(), QString());
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(buttons->button(QDialogButtonBox::Ok));
            QVERIFY(buttons->button(QDialogButtonBox::Cancel));
            QTest::keyClicks(field, typed);
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialogs.TextPrompt(QStringLiteral("Enter the new name of Player  2")), result);
        QVERIFY(looked);
    }

    // A screen reader finds the message and the buttons by their texts.
    void accessibleMessage()
    {
        QtDialogs dialogs(info);
        QStringList names;
        whenModal([&](QWidget* w) {
            QAccessible::setActive(true);
            std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
                const QString name = node->text(QAccessible::Name);
                if (!name.isEmpty())
                    names << name;
                for (int i = 0; i < node->childCount(); ++i)
                    walk(node->child(i));
            };
            walk(QAccessible::queryAccessibleInterface(w));
            static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
        });
        dialogs.MessageBox(QStringLiteral("Would you like to play again?"), Style::YesNoQuestion,
                           QStringLiteral("Would You Like To Play A Game?"));
        QVERIFY2(names.contains("Would You Like To Play A Game?"), qPrintable(names.join('|')));
        QVERIFY(names.contains("Would you like to play again?"));
        QVERIFY(names.contains("Yes"));
        QVERIFY(names.contains("No"));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
