// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "AccessibleTree.h"
#include "ApplicationInfo.h"
#include "GameTexts.h"
#include "NextModal.h"
#include "QtDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

namespace {

// Some desktops' styles put an icon on every dialog button; the tests run
// in such a style, so a button that takes the style's icon shows it.
class IconButtonStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the style it wraps. Naming Fusion gives the tests the same
    // base style whatever the desktop's own is.
    IconButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // Changes the answer to a single hint and passes the rest on to the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A close request as the window manager sends it: to the window, not the widget.
bool requestClose(QWidget* w)
{
    // A QCloseEvent starts out accepted, so false means that the receiver refused it. sendEvent()
    // delivers before returning, which makes the flag final here. The widget needs a native window
    // already, as a shown dialog has.
    QCloseEvent event;
    QCoreApplication::sendEvent(w->windowHandle(), &event);
    return event.isAccepted();
}

// Adds up the differences of the three colour channels, so faint shading does not count. A grey 30
// steps away in each channel sums to 90 and is still background; 31 steps sum to 93 and are ink.
bool isInk(QRgb pixel, QRgb background)
{
    return qAbs(qRed(pixel) - qRed(background)) + qAbs(qGreen(pixel) - qGreen(background)) +
               qAbs(qBlue(pixel) - qBlue(background)) >
           90;
}

// The smallest rectangle inside `area` holding every pixel that differs
// clearly from `background`.
QRect inkIn(const QImage& image, const QRect& area, QRgb background)
{
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. Without any
    // ink the result stays null, which callers detect with isEmpty().
    QRect ink;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y), background))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Renders the widget itself rather than copying the screen, so overlapping windows do not matter.
// Callers mix widget coordinates with image pixels, which agree at a device pixel ratio of 1.
QImage picture(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Button order differs between platforms and styles, so the texts are sorted, and expected lists
// must be in alphabetical order. The & that marks an access key is removed.
QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* b : box->buttons())
        texts << b->text().remove(u'&');
    texts.sort();
    return texts;
}

} // namespace

// Each test hands NextModal a handler before it opens a dialog, because the dialog call returns
// only once the dialog has been answered. The handler inspects the open dialog and then ends it. A
// failed QVERIFY or QCOMPARE inside it leaves just the lambda, so flags such as looked are checked
// after the call to show how far it got.
class TestDialogs : public QObject
{
    Q_OBJECT

    ApplicationInfo info{QString(), QStringLiteral("Tolvar"), QString()};

private slots:
    // Runs once before the tests, and the application takes ownership of the style. It has to come
    // first so that the dialogs are built under it.
    void initTestCase() { QApplication::setStyle(new IconButtonStyle); }

    void question_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("reply");
        QTest::newRow("yes") << int(QMessageBox::Yes) << int(Reply::Yes);
        QTest::newRow("no") << int(QMessageBox::No) << int(Reply::No);
        // -2 stands for no button: question() presses Return instead of clicking.
        QTest::newRow("enter takes the default") << -2 << int(Reply::Yes);
    }
    void question()
    {
        QFETCH(int, button);
        QFETCH(int, reply);
        QtDialogs dialogs(info);
        bool looked = false;
        NextModal modal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            // Set once the dialog has proved to be a message box, so a failed cast still shows up
            // after the call.
            looked = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Leaving?"));
            QCOMPARE(box->text(), GameText::Quit);
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(buttonTexts(box), QStringList({"No", "Yes"}));
            // The default button is the one that Return presses, which the third row relies on.
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            QVERIFY(box->isModal());
            // The key goes to the box and not to a button, so the answer depends on the box's own
            // default.
            if (button == -2)
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->button(QMessageBox::StandardButton(button))->click();
        });
        const qint16 got =
            dialogs.MessageBox(GameText::Quit, Style::YesNoQuestion, QStringLiteral("Leaving?"));
        QVERIFY(modal.answered());
        QVERIFY(looked);
        QCOMPARE(int(got), reply);
    }

    void notice()
    {
        QtDialogs dialogs(info);
        bool looked = false;
        NextModal modal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            looked = true;
            // No caption of its own: the program's title.
            QCOMPARE(box->windowTitle(), QStringLiteral("Tolvar"));
            QCOMPARE(box->text(), GameText::Win1);
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(buttonTexts(box), QStringList{"OK"});
            // Plain text shows any markup in a message literally instead of interpreting it.
            QCOMPARE(box->textFormat(), Qt::PlainText);
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(dialogs.MessageBox(GameText::Win1, Style::OkOnly), Reply::Ok);
        QVERIFY(modal.answered());
        QVERIFY(looked);
    }

    // A question has no Cancel: one stray Escape or click on the close box
    // must not answer it. Only Yes or No ends it.
    void questionMustBeAnswered_data()
    {
        QTest::addColumn<QString>("attempt");
        QTest::newRow("escape") << "escape";
        QTest::newRow("close request") << "close";
        QTest::newRow("escape then close request") << "both";
    }
    void questionMustBeAnswered()
    {
        QFETCH(QString, attempt);
        QtDialogs dialogs(info);
        bool stayed = false;
        NextModal modal([&](QWidget* w) {
            // The QPointer turns null if the box is deleted during the attempts, so the check
            // further down fails cleanly instead of reading a dead object.
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            // Both conditions are negative, so the row "both" passes each of them and sends Escape
            // first, then the close request.
            if (attempt != "close")
                QTest::keyClick(box, Qt::Key_Escape);
            if (attempt != "escape")
                QVERIFY(!requestClose(box));
            // Lets events queued by the attempts run first; a box that closes with a delay would
            // otherwise still look open.
            QCoreApplication::processEvents();
            QVERIFY(box && box->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), box.data());
            stayed = true;
            // Ends the box with a real answer. Without it the MessageBox() call below would go on
            // waiting.
            box->button(QMessageBox::Yes)->click();
        });
        const qint16 got = dialogs.MessageBox(GameText::PlayAgain, Style::YesNoQuestion,
                                              QStringLiteral("Would You Like To Play A Game?"));
        QVERIFY(modal.answered());
        QVERIFY(stayed);
        QCOMPARE(int(got), int(Reply::Yes));
    }

    // A notice closes however it is dismissed, and always answers OK.
    void noticeDismissed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("escape") << "escape";
        QTest::newRow("enter") << "enter";
        QTest::newRow("close request") << "close";
    }
    void noticeDismissed()
    {
        QFETCH(QString, how);
        QtDialogs dialogs(info);
        bool looked = false;
        NextModal modal([&](QWidget* w) {
            looked = true;
            if (how == "escape")
                QTest::keyClick(w, Qt::Key_Escape);
            else if (how == "enter")
                QTest::keyClick(w, Qt::Key_Return);
            else
                QVERIFY(requestClose(w));
        });
        // The reply must be OK in all three rows, including those where no button was clicked.
        QCOMPARE(dialogs.MessageBox(GameText::Bust, Style::OkOnly), Reply::Ok);
        QVERIFY(modal.answered());
        QVERIFY(looked);
    }

    // The buttons show their words only, even in a style that decorates
    // dialog buttons: all ink lies within the width of the centred text.
    void plainButtons_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("question") << int(Style::YesNoQuestion) << false;
        QTest::newRow("notice") << int(Style::OkOnly) << false;
        // TextPrompt() takes no style, so the 0 in this row goes unused.
        QTest::newRow("rename prompt") << 0 << true;
    }
    // Measures each button as drawn. It collects the ink in the middle rows and requires that it
    // reach no further than the centred caption would; an icon beside the words would push the ink
    // out to one side.
    void plainButtons()
    {
        QFETCH(int, style);
        QFETCH(bool, prompt);
        QtDialogs dialogs(info);
        // Counts the buttons that passed, so a handler that stopped before finishing one leaves 0
        // and fails the last check.
        int checked = 0;
        NextModal modal([&](QWidget* w) {
            const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
            QVERIFY(!buttons.isEmpty());
            for (QPushButton* button : buttons) {
                const QImage image = picture(button);
                const QString text = button->text().remove(u'&');
                const int textWidth = button->fontMetrics().horizontalAdvance(text);
                const int centre = image.width() / 2;
                // Rows across the middle, inside the bevel and any focus frame.
                const int top = image.height() / 4, bottom = image.height() * 3 / 4;
                // Six columns are left out on each side: an 80 pixel wide button is searched from
                // column 6 to 73.
                const int left = 6, right = image.width() - 7;
                QRect ink;
                // Each row is compared with its own leftmost pixel, since a button face may be
                // shaded from top to bottom. One background colour for the whole button could make
                // that shading count as ink.
                for (int y = top; y <= bottom; ++y)
                    ink |= inkIn(image, QRect(left, y, right - left + 1, 1), image.pixel(left, y));
                QVERIFY2(!ink.isEmpty(), qPrintable(text));
                // Three pixels of slack allow for rounding and glyph overhang. With a width of 80
                // and a text 20 wide, the ink must lie between 27 and 53.
                QVERIFY2(ink.left() >= centre - textWidth / 2 - 3 &&
                             ink.right() <= centre + textWidth / 2 + 3,
                         qPrintable(QStringLiteral("%1: ink %2..%3, text %4..%5")
                                        .arg(text)
                                        .arg(ink.left())
                                        .arg(ink.right())
                                        .arg(centre - textWidth / 2)
                                        .arg(centre + textWidth / 2)));
                ++checked;
            }
            // A message box is a QDialog too and gets both calls. Rejecting is enough for the
            // prompt, but a question needs one of its buttons, so the click makes sure that it
            // ends.
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->buttons().first()->click();
        });
        if (prompt)
            dialogs.TextPrompt(QStringLiteral("Enter the new name of Player  1"));
        else
            dialogs.MessageBox(GameText::Quit, qint16(style), QStringLiteral("Quitting?"));
        QVERIFY(modal.answered());
        QVERIFY(checked > 0);
    }

    // The question mark stands at the left of the text, level with it.
    void questionIconBesideText()
    {
        QtDialogs dialogs(info);
        bool looked = false;
        NextModal modal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            const QImage image = picture(box);
            const QRgb background = box->palette().color(QPalette::Window).rgb();
            // This is the object name Qt gives to the label holding a message box's text.
            const auto* textLabel = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(textLabel);
            // Takes the drawn text rather than the label's rectangle, which can include margins
            // and empty space.
            const QRect text = inkIn(image, textLabel->geometry(), background);
            // Everything left of the text, from the top of the box to the buttons.
            const QRect beside(0, 0, text.left() - 1,
                               box->findChild<QDialogButtonBox*>()->geometry().top());
            // Looks for the icon by its ink, so it does not matter which widget draws it.
            const QRect icon = inkIn(image, beside, background);
            QVERIFY(!text.isEmpty());
            // An empty or tiny result means that no icon was drawn, or only specks of something
            // else.
            QVERIFY2(icon.width() >= 16 && icon.height() >= 16,
                     qPrintable(QStringLiteral("%1x%2").arg(icon.width()).arg(icon.height())));
            // Two vertical ranges overlap when each begins before the other ends. An icon in rows
            // 10 to 41 and text in rows 20 to 35 pass, as 10 <= 35 and 41 >= 20.
            QVERIFY(icon.top() <= text.bottom() && icon.bottom() >= text.top());
            looked = true;
            box->button(QMessageBox::No)->click();
        });
        dialogs.MessageBox(GameText::PlayAgain, Style::YesNoQuestion,
                           QStringLiteral("Would You Like To Play A Game?"));
        QVERIFY(modal.answered());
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
        // Markup has to come back exactly as typed, neither interpreted nor stripped.
        QTest::newRow("markup typed") << "<b>Bob</b>" << true << "<b>Bob</b>";
    }
    void prompt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        QtDialogs dialogs(info);
        bool looked = false;
        NextModal modal([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY(dialog);
            looked = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Tolvar"));
            QCOMPARE(dialog->labelText(), QStringLiteral("Enter the new name of Player  2"));
            auto* field = dialog->findChild<QLineEdit*>();
            QVERIFY(field);
            // Typing adds to what the field holds, so a prefilled field would spoil the result
            // compared below.
            QCOMPARE(field->text(), QString());
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(buttons->button(QDialogButtonBox::Ok));
            QVERIFY(buttons->button(QDialogButtonBox::Cancel));
            QTest::keyClicks(field, typed);
            // The same text is typed in the cancel row, which shows that Cancel discards it.
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialogs.TextPrompt(QStringLiteral("Enter the new name of Player  2")), result);
        QVERIFY(modal.answered());
        QVERIFY(looked);
    }

    // A pasted name is kept whole: longer than the edit field's usual limit
    // of 32,767 characters, with a two-part character astride that limit and
    // another at the very end. It is applied at once.
    void longNamePasted()
    {
        const QString pair = QString::fromUtf8("\xF0\x9F\x8E\xAF"); // a direct hit, U+1F3AF
        // The character after these takes two UTF-16 units, at indexes 32766 and 32767. A cut at
        // 32,767 units would keep its first half and lose the second.
        QString name(32766, u'A');
        name += pair;
        // Each addition is 21 units long. Starting from 32,768, the loop overshoots to 100,010,
        // and the truncation brings it back to 99,998, leaving room for the closing pair.
        while (name.size() < 100000 - pair.size())
            name += QStringLiteral("Alexandra Montgomery ");
        name.truncate(100000 - pair.size());
        name += pair;
        QCOMPARE(name.size(), 100000);

        QtDialogs dialogs(info);
        // Stays at -1 if the handler gives up early, which the final check tells apart from a fast
        // run.
        qint64 applyMs = -1;
        NextModal modal([&](QWidget* w) {
            auto* field = w->findChild<QLineEdit*>();
            QVERIFY(field);
            // Filled before the timer starts, so the time covers only the paste and the click on
            // OK.
            QGuiApplication::clipboard()->setText(name);
            QElapsedTimer timer;
            timer.start();
            QTest::keySequence(field, QKeySequence::Paste);
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            applyMs = timer.elapsed();
        });
        const QString got = dialogs.TextPrompt(QStringLiteral("Enter the new name of Player  1"));
        QVERIFY(modal.answered());
        // Lengths are compared first, so a shortened name is reported by two numbers and not by
        // its text.
        QCOMPARE(got.size(), name.size());
        QVERIFY(got == name);
        QVERIFY2(applyMs >= 0 && applyMs < 1000, qPrintable(QString::number(applyMs)));
    }

    // A screen reader finds the message and the buttons by their texts.
    void accessibleMessage()
    {
        QtDialogs dialogs(info);
        QStringList names;
        NextModal modal([&](QWidget* w) {
            for (QAccessibleInterface* node : accessibleTree(w)) {
                const QString name = node->text(QAccessible::Name);
                // Nodes without a name are passed over, as they give a screen reader nothing to
                // say.
                if (!name.isEmpty())
                    names << name;
            }
            static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
        });
        dialogs.MessageBox(GameText::PlayAgain, Style::YesNoQuestion,
                           QStringLiteral("Would You Like To Play A Game?"));
        QVERIFY(modal.answered());
        // The caption must be found as well as the message, and a failure lists the names that
        // were there.
        QVERIFY2(names.contains("Would You Like To Play A Game?"), qPrintable(names.join('|')));
        QVERIFY(names.contains(GameText::PlayAgain));
        // Expected without the & of an access key, which is not part of an accessible name.
        QVERIFY(names.contains("Yes"));
        QVERIFY(names.contains("No"));
    }
};

// Creates a QApplication first, which widgets, styles and the clipboard need.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
