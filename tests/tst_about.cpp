// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpAboutModule.h"
#include "Icons.h"
#include "NextModal.h"
#include "SystemAboutBox.h"
#include "frmAboutTolvar.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

namespace {

// Checks the two ways the program tells about itself: the system About box, with its title, text
// and icon, and the program's own About form. Some tests call the module and look at what a
// recording layer received or which form appeared, while others build the box or form directly.
// Tests of modal windows set up a NextModal with a lambda before the blocking call, and the lambda
// inspects the window and then presses OK so that the call can return. Functions ending in _data
// supply the rows for the test of the same name.
QLabel* labelNamed(QWidget* window, const char* name)
{
    return window->findChild<QLabel*>(QLatin1String(name));
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // Help -> About hands the layer the title, a two-line text and the owner's icon.
    void aboutBoxText()
    {
        HelpAboutModule m;

        QWidget owner;
        owner.setWindowIcon(tolvarIcon());
        m.module.ShowAboutBox(&owner);

        QCOMPARE(m.about.calls.size(), 1);
        const auto& call = m.about.calls.first();
        QCOMPARE(call.owner.data(), &owner);
        QCOMPARE(call.title, QStringLiteral("Tolvar"));
        // QIcon has no equality operator, so the cache key, which copies of one icon share, shows
        // that the owner's own icon was handed on.
        QCOMPARE(call.icon.cacheKey(), owner.windowIcon().cacheKey());

        // A single carriage return, with no line feed, separates the two lines. The split
        // therefore gives exactly two entries, and lines[1] below is there to be read.
        QCOMPARE(call.text.count(QLatin1Char('\r')), 1);
        QVERIFY(!call.text.contains(QLatin1Char('\n')));
        const QStringList lines = call.text.split(QLatin1Char('\r'));
        QVERIFY(lines[0].contains(QChar(0x00A9)));
        QVERIFY(lines[0].contains(QStringLiteral("Tolvar project")));
        QVERIFY(lines[1].contains(QStringLiteral("Tolvar project")));
        QVERIFY(lines[1].contains(QStringLiteral("@example.org")));
        QVERIFY(m.dialogs.calls.isEmpty());
    }

    // The box shows icon, title, text on its lines and its own system lines, modally.
    void systemBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        QTest::newRow("carriage return")
            << "Tolvar" << QStringLiteral("© one\rtwo") << QStringLiteral("© one\ntwo");
        // The pair has to become one line break: turning each character into its own would show an
        // empty line between "one" and "two".
        QTest::newRow("CR LF") << "Tolvar"
                               << "one\r\ntwo"
                               << "one\ntwo";
        // Tags must reach the labels as typed; only the carriage return between them changes.
        QTest::newRow("markup stays text") << "<b>Tolvar</b>"
                                           << "<i>one</i>\r<a href=x>two</a>"
                                           << "<i>one</i>\n<a href=x>two</a>";
    }
    void systemBox()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, shown);

        QWidget owner;
        owner.show();
        // Has to exist before ShellAbout is called, since the box is checked and closed from
        // inside that call.
        NextModal modal([&](QWidget* box) {
            QCOMPARE(box->parentWidget(), &owner);
            QVERIFY(box->isModal());
            QVERIFY(box->windowTitle().contains(title));

            QLabel* titleLabel = labelNamed(box, "title");
            QLabel* textLabel = labelNamed(box, "text");
            QLabel* systemLabel = labelNamed(box, "system");
            QLabel* iconLabel = labelNamed(box, "icon");
            QVERIFY(titleLabel && textLabel && systemLabel && iconLabel);
            QCOMPARE(titleLabel->text(), title);
            QCOMPARE(textLabel->text(), shown);
            // The text comparisons above can't catch markup being rendered, because QLabel::text()
            // returns the source either way. Under QLabel's default AutoText, the row with tags
            // would be taken for rich text.
            for (QLabel* label : {titleLabel, textLabel, systemLabel})
                QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!iconLabel->pixmap().isNull());

            const QString system = systemLabel->text();
            QVERIFY(system.contains(QString::fromLatin1(qVersion())));
            QVERIFY(system.contains(QSysInfo::prettyProductName()));
            QVERIFY(system.contains(QSysInfo::kernelVersion()));

            auto* ok = box->findChild<QPushButton*>();
            QVERIFY(ok);
            QCOMPARE(ok->text(), QStringLiteral("OK"));
            ok->click();
        });
        SystemAboutBox().ShellAbout(&owner, title, text, tolvarIcon());
        QVERIFY(modal.answered());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void formControls_data()
    {
        // A null text means the row doesn't pin the wording; formControls then asks only that a
        // text label isn't empty.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // in pixels, 15 twips each
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("centred");

        QTest::newRow("Image1") << "Image1" << QRect(8, 8, 60, 60) << QString() << false;
        QTest::newRow("Label1") << "Label1" << QRect(108, 12, 217, 33) << "Tolvar for Windows 95"
                                << false;
        QTest::newRow("Label2") << "Label2" << QRect(108, 52, 217, 21) << "Version 1.0" << false;
        QTest::newRow("notice") << "lblNotice" << QRect(108, 80, 217, 21) << QString() << false;
        QTest::newRow("e-mail") << "lblEmail" << QRect(108, 108, 217, 21) << QString() << false;
        QTest::newRow("web") << "lblWeb" << QRect(108, 136, 253, 21) << QString() << false;
        QTest::newRow("name") << "lblName" << QRect(8, 256, 357, 21) << QString() << true;
        QTest::newRow("about 1") << "lblAbout1" << QRect(8, 280, 357, 21) << QString() << true;
        QTest::newRow("about 2") << "lblAbout2" << QRect(8, 304, 357, 21) << QString() << true;
    }
    void formControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(bool, centred);

        frmAboutTolvar form(nullptr);
        QCOMPARE(form.windowTitle(), QStringLiteral("About Tolvar"));
        QCOMPARE(form.size(), QSize(375, 341));
        // Equal minimum and maximum sizes keep the user from resizing the form, so the fixed
        // places in the rows stay right.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.pos(), QPoint(140, 90));

        auto* label = form.findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), place);
        if (!text.isNull())
            QCOMPARE(label->text(), text);
        // The image label holds a pixmap and no text, so its row ends here, before the text checks
        // that would fail for it.
        if (name == QLatin1String("Image1")) {
            QVERIFY(!label->pixmap().isNull());
            QVERIFY(label->hasScaledContents());
            return;
        }
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
        // The text fits its place in the form's own face.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= place.width(),
                 qPrintable(label->text()));
        QVERIFY(label->fontMetrics().height() <= place.height());

        QCOMPARE(form.Command1()->geometry(), QRect(12, 116, 81, 33));
        QCOMPARE(form.Command1()->text(), QStringLiteral("&OK"));
    }

    void formFonts()
    {
        frmAboutTolvar form(nullptr);
        // font() gives the family that was asked for, whether or not it is installed; QFontInfo
        // below gives the one really used.
        QCOMPARE(form.Label1()->font().family(), QStringLiteral("Comic Sans MS"));
        // At 96 dots per inch 15.75 points are 21 pixels (15.75 * 96 / 72), and the 9.75 of Label2
        // are 13.
        QCOMPARE(form.Label1()->font().pointSizeF(), 15.75);
        QVERIFY(form.Label1()->font().bold());
        QCOMPARE(form.Label2()->font().pointSizeF(), 9.75);
        QVERIFY(!form.Label2()->font().bold());
        // Which face is resolved depends on the machine, so only the checks after this point are
        // skipped; those on the requested font have already run.
        if (!QFontDatabase::hasFamily(QStringLiteral("Comic Neue")))
            QSKIP("Comic Neue is not installed");
        QCOMPARE(QFontInfo(form.Label1()->font()).family(), QStringLiteral("Comic Neue"));
        QCOMPARE(QFontInfo(form.Label2()->font()).family(), QStringLiteral("Comic Neue"));
    }

    void formTakesFocusOnlyOnOk()
    {
        frmAboutTolvar form(nullptr);
        const Qt::WindowFlags flags = form.windowFlags();
        for (Qt::WindowType hint :
             {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            QVERIFY(!(flags & hint));

        // The search is recursive, so widgets nested inside others are covered too.
        const auto widgets = form.findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            if (widget != form.Command1())
                QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        }
        QVERIFY(form.Command1()->isDefault());

        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.focusWidget(), form.Command1());
        // With no other widget accepting focus, Tab has nowhere to go and comes back to the
        // button.
        QTest::keyClick(&form, Qt::Key_Tab);
        QCOMPARE(form.focusWidget(), form.Command1());
    }

    // Only OK closes the form; everything else leaves it open.
    void formRefuses_data()
    {
        // The words are matched in formRefuses, where anything other than "Escape" or "close" ends
        // up calling reject().
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close request") << "close";
        QTest::newRow("reject") << "reject";
    }
    void formRefuses()
    {
        QFETCH(QString, how);

        frmAboutTolvar form(nullptr);
        // Runs while exec() is waiting: first one attempt to leave the form, then the key press
        // that really closes it.
        NextModal modal([&](QWidget* window) {
            QCOMPARE(window, &form);
            if (how == QLatin1String("Escape"))
                QTest::keyClick(&form, Qt::Key_Escape);
            else if (how == QLatin1String("close"))
                QVERIFY(!form.close());
            else
                form.reject();
            QVERIFY(form.isVisible());
            // Still being the active modal widget shows that the attempt didn't end the modal
            // state, which visibility alone wouldn't prove.
            QCOMPARE(QApplication::activeModalWidget(), &form);
            QTest::keyClick(form.Command1(), Qt::Key_Space);
        });
        // Accepted means OK ended the form; a reject() that got through would have given Rejected.
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QVERIFY(modal.answered());
        QVERIFY(!form.isVisible());
    }

    // Help -> About Me shows a new form, modal over the owner, gone once closed.
    void formIsFreshEachTimeAndModal()
    {
        HelpAboutModule m;

        QWidget owner;
        owner.show();
        // A QPointer turns null when its widget is destroyed, so the list tells a deleted form
        // from one that is merely hidden.
        QList<QPointer<QWidget>> shown;
        for (int time = 0; time < 2; ++time) {
            NextModal next([&](QWidget* modal) {
                QVERIFY(qobject_cast<frmAboutTolvar*>(modal));
                QCOMPARE(modal->parentWidget(), &owner);
                QVERIFY(modal->isModal());
                // the form from before is gone
                for (const auto& earlier : shown)
                    QVERIFY(earlier.isNull());
                // Added only after the loop over earlier forms, which would otherwise find this
                // one alive and fail. The loop sees no entries on the first pass and one on the
                // second.
                shown.append(modal);
                QCOMPARE(modal->focusWidget(), static_cast<frmAboutTolvar*>(modal)->Command1());
                // Return goes to the form, not the button, so this relies on OK being the default
                // button.
                QTest::keyClick(modal, Qt::Key_Return);
            });
            m.module.ShowAboutForm(&owner);
            QVERIFY(next.answered());
            QCOMPARE(shown.size(), time + 1);
            // The form must be deleted by the time the call returns. Left hidden, it would live on
            // as a child of the owner, and one more would pile up with each call.
            QVERIFY(shown.last().isNull());
            QVERIFY(owner.findChildren<frmAboutTolvar*>().isEmpty());
        }
        // The form is shown without going through the system About layer.
        QVERIFY(m.about.calls.isEmpty());
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
