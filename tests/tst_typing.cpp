// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BoardLabel.h"
#include "DartCode.h"
#include "DartTyping.h"
#include "FindControl.h"
#include "Form1.h"
#include "NextModal.h"
#include "QtDialogs.h"
#include "RecordingHelpAbout.h"
#include "ScoreboardWidget.h"
#include "ScriptedProgram.h"
#include "StartFrom.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <list>

namespace {

// The code as a short text: "T20", "Bull", "S5", "Miss"; "T-" for a kind
// still waiting for its number, "none" for a code that names no button,
// "" for nothing typed.
QChar letter(DartButton kind)
{
    return kind == DartButton::Single ? u'S' : kind == DartButton::Double ? u'D' : u'T';
}

QString describe(const DartCode& code)
{
    if (code.isRefused())
        return QStringLiteral("none");
    if (const auto button = code.button())
        return button->code();
    if (const auto kind = code.kind())
        return letter(*kind) + QStringLiteral("-");
    return QString();
}

// A shown main window: the darts counted by their beeps, the dialogs
// answered from a script unless real ones are asked for.
struct Fixture : ScriptedProgram
{
    RecordingHelpAbout help;
    std::unique_ptr<QtDialogs> real;
    std::unique_ptr<Form1> form;
    int beeps = 0;
    // Real boxes that opened with nothing set to answer them: noted and
    // closed, so a wrong turn fails the test rather than hang it.
    QStringList unexpected;
    QTimer unanswered;

    explicit Fixture(bool realDialogs = false)
    {
        Dialogs* asked = &dialogs;
        if (realDialogs) {
            real = std::make_unique<QtDialogs>(info);
            asked = real.get();
        }
        form = std::make_unique<Form1>(info, *asked, help);
        if (real) {
            real->setOwner(form.get());
            unanswered.setInterval(2000);
            QObject::connect(&unanswered, &QTimer::timeout, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    unexpected << box->text();
                    box->done(QMessageBox::Yes);
                }
            });
            unanswered.start();
        }
        form->board().typing().setBeep([this] { ++beeps; });
        form->show();
        form->activateWindow();
        // A check here would only leave the constructor: no test can go on.
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window did not become active");
    }

    QWindow* window() const { return form->windowHandle(); }
    template <typename T = QPushButton> T* find(const QString& name) const
    {
        return findControl<T>(*form, name);
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none";
    }

    // Types as the keyboard does, through the window: characters as they
    // are, and <Return> <Enter> (the number pad's) <Space> <Tab> <Escape>
    // <Backspace>, <KP/> <KP*> <KP0> to <KP9> on the number pad, <Alt+c>
    // and <Ctrl+c>, and <click NAME> for a mouse click. A refused key must
    // leave the focus.
    void type(const QString& keys)
    {
        static const QHash<QString, Qt::Key> named{
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
            {"Space", Qt::Key_Space},   {"Tab", Qt::Key_Tab},
            {"Escape", Qt::Key_Escape}, {"Backspace", Qt::Key_Backspace},
            {"KP/", Qt::Key_Slash},     {"KP*", Qt::Key_Asterisk}};
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QString before = focused();
            const int beepsBefore = beeps;
            if (keys[i] != u'<') {
                QTest::keyClick(window(), keys[i].toLatin1());
            } else {
                const qsizetype end = keys.indexOf(u'>', i);
                const QString token = keys.mid(i + 1, end - i - 1);
                i = end;
                if (token.startsWith("click "))
                    QTest::mouseClick(find(token.mid(6)), Qt::LeftButton);
                else if (token.startsWith("Alt+") || token.startsWith("Ctrl+"))
                    QTest::keyClick(window(), token.back().toLatin1(),
                                    token.startsWith("Alt") ? Qt::AltModifier
                                                            : Qt::ControlModifier);
                else if (token.startsWith("KP") && token.size() == 3 && token[2].isDigit())
                    QTest::keyClick(window(), Qt::Key(Qt::Key_0 + token[2].digitValue()),
                                    Qt::KeypadModifier);
                else if (named.contains(token))
                    QTest::keyClick(window(), named[token],
                                    token.startsWith("KP") || token == "Enter" ? Qt::KeypadModifier
                                                                               : Qt::NoModifier);
                else
                    qFatal("unknown key <%s>", qPrintable(token));
            }
            if (beeps != beepsBefore && focused() != before)
                qFatal("a refused key moved the focus from %s to %s", qPrintable(before),
                       qPrintable(focused()));
        }
    }
};

QImage render(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that is not the background.
QRect inkBounds(const QImage& image, QRgb background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != background)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// A text drawn alone, far from any edge, at the given scale.
QImage drawnAlone(const QFont& font, const QString& text, const QColor& colour, QRgb background,
                  double scale)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 200, metrics.height() * 3);
    QImage canvas(size * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(background);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPoint(100, metrics.height() * 2), text);
    painter.end();
    canvas.setDevicePixelRatio(1);
    return canvas;
}

// A key held down as the desktop sends it: one press, then the repeats as
// release and press pairs marked as repeats, then the release.
void holdKey(QWindow* window, Qt::Key key, const QString& text, int repeats,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, false);
    for (int i = 0; i < repeats; ++i) {
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, true);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, true);
    }
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, false);
    QCoreApplication::processEvents();
}

// Answers the next count message boxes with Enter, one after the other,
// after look has seen each. Enter is pressed, as a player would, once the
// box has the keyboard.
void answerBoxes(std::list<NextModal>& helpers, int count,
                 const std::function<void(QWidget*)>& look)
{
    if (count == 0)
        return;
    helpers.emplace_back([&helpers, count, look](QWidget* box) {
        QVERIFY(QTest::qWaitForWindowActive(box));
        look(box);
        // The next box opens once this one has gone.
        answerBoxes(helpers, count - 1, look);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
}

} // namespace

class TestTyping : public QObject
{
    Q_OBJECT

private slots:
    // The code alone, key by key, read as a whole; "\b" erases the last key.
    void code_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("names"); // what the code names at the end
        QTest::addColumn<QString>("kept");  // the keys it holds then

        struct Row
        {
            const char* name;
            const char* keys;
            const char* names;
            const char* kept;
        };
        const Row rows[] = {
            {"kind first", "t20", "T20", "t20"},
            {"kind after", "20t", "T20", "20t"},
            {"capitals", "T20", "T20", "T20"},
            {"capital b", "B", "S25", "B"},
            {"capital m", "M", "Miss", "M"},
            {"number pad triple", "*19", "T19", "*19"},
            {"number pad double after", "19/", "D19", "19/"},
            {"no kind is single", "7", "S7", "7"},
            {"single typed", "s20", "S20", "s20"},
            {"20", "20", "S20", "20"},
            {"bullseye", "25", "S25", "25"},
            {"double bullseye", "50", "Bull", "50"},
            {"50 with d", "50d", "Bull", "50d"},
            {"d then 50", "d50", "Bull", "d50"},
            {"d then 25", "d25", "Bull", "d25"},
            {"d after 25", "25d", "Bull", "25d"},
            {"s after 25", "25s", "S25", "25s"},
            {"b then d", "bd", "Bull", "bd"},
            {"d then b", "db", "Bull", "db"},
            {"0 is a miss", "0", "Miss", "0"},
            {"m", "m", "Miss", "m"},
            {"kind alone", "t", "T-", "t"},

            {"no segment 60", "60", "none", "60"},
            {"no segment 40", "40", "none", "40"},
            {"no segment 32", "32", "none", "32"},
            {"no segment 26", "26", "none", "26"},
            {"111", "111", "none", "111"},
            {"200", "200", "none", "200"},
            {"t205", "t205", "none", "t205"},
            {"a kind between the digits", "2t0", "none", "2t0"},
            {"00", "00", "none", "00"},
            {"a leading nought", "05", "none", "05"},
            {"m then a digit", "m5", "none", "m5"},
            {"b after a number", "7b", "none", "7b"},
            {"bb", "bb", "none", "bb"},
            {"a second kind", "t20d", "none", "t20d"},
            {"the same kind twice", "tt", "none", "tt"},
            {"t after 25", "25t", "none", "25t"},
            {"t then 25", "t25", "none", "t25"},
            {"t then b", "tb", "none", "tb"},
            {"t then 50", "t50", "none", "t50"},
            {"s after 50", "50s", "none", "50s"},
            {"s then 50", "s50", "none", "s50"},
            {"kind of a miss", "0t", "none", "0t"},
            {"d then 0", "d0", "none", "d0"},
            {"d then m", "dm", "none", "dm"},
            {"m then d", "md", "none", "md"},

            {"a key after a refusal starts anew", "605", "S5", "5"},
            {"a kind after a refusal starts anew", "t25t20", "T20", "t20"},
            {"not a key", "x2,", "S2", "2"},
            {"not a key keeps a refusal", "60x", "none", "60"},
            {"erase", "t20\b", "T2", "t2"},
            {"erase the refused key", "t25\b", "T2", "t2"},
            {"erase a refusal to its start", "26\b", "S2", "2"},
            {"erase 50", "50\b", "S5", "5"},
            {"erase the kind", "20t\b", "S20", "20"},
            {"erase everything", "t\b\b", "", ""},
        };
        for (const Row& row : rows)
            QTest::newRow(row.name) << QString(row.keys) << QString(row.names) << QString(row.kept);
    }

    void code()
    {
        QFETCH(QString, keys);
        QFETCH(QString, names);
        QFETCH(QString, kept);
        DartCode code;
        for (QChar key : keys) {
            if (key == u'\b') {
                code.erase();
                continue;
            }
            const std::string before = code.keys();
            const auto result = code.type(key.toLatin1());
            // Refused exactly when the code has come to name no button, and
            // only a key that is none of the code's leaves it as it was.
            if (result == DartCode::Result::NotAKey)
                QCOMPARE(code.keys(), before);
            else
                QCOMPARE(result == DartCode::Result::Refused, code.isRefused());
        }
        QCOMPARE(describe(code), names);
        // The very value the board and the journal take for that dart, so
        // that a typed miss or bull compares equal to a clicked one.
        if (const auto button = code.button())
            QCOMPARE(*button, Dart::fromCode(names).value());
        QCOMPARE(QString::fromStdString(code.keys()), kept);
    }

    // Typing in the window, from a new game with the focus on "Single  1":
    // where the focus goes, how many keys were refused, and the turn
    // display once Enter enters the focused button.
    void typedKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("turn");

        QTest::newRow("t20") << "t20"
                             << "cmdTriple_20" << 0 << " 60";
        QTest::newRow("20t, Space throws") << "20t<Space>"
                                           << "cmdTriple_20" << 0 << " 120";
        QTest::newRow("19, keypad Enter throws") << "19<Enter>"
                                                 << "cmdSingle_19" << 0 << " 38";
        QTest::newRow("50") << "50"
                            << "cmdDouble_25" << 0 << " 50";
        QTest::newRow("0") << "0"
                           << "cmdMiss" << 0 << " 0";
        QTest::newRow("b") << "b"
                           << "cmdSingle_25" << 0 << " 25";
        QTest::newRow("number pad") << "<KP*><KP1><KP9>"
                                    << "cmdTriple_19" << 0 << " 57";
        QTest::newRow("number pad double") << "<KP/><KP8>"
                                           << "cmdDouble_8" << 0 << " 16";
        QTest::newRow("slash off the pad is no kind") << "/8"
                                                      << "cmdSingle_8" << 0 << " 8";
        QTest::newRow("kind moves along the row") << "d"
                                                  << "cmdDouble_1" << 0 << " 2";
        QTest::newRow("kind along the row Tab reached") << "<Tab><Tab><Tab>t"
                                                        << "cmdTriple_2" << 0 << " 6";
        QTest::newRow("kind along the bull's row") << "25<Return>d"
                                                   << "cmdDouble_25" << 0 << " 75";
        QTest::newRow("single along the bull's row") << "50<Return>s"
                                                     << "cmdSingle_25" << 0 << " 75";
        QTest::newRow("kind the bull's row lacks waits for the number")
            << "25<Return>t19"
            << "cmdTriple_19" << 0 << " 82";

        QTest::newRow("keys with Alt or Ctrl are not typed") << "<Alt+2><Ctrl+5><Alt+t>"
                                                             << "cmdSingle_1" << 0 << " 1";
        QTest::newRow("backspace") << "t20<Backspace>"
                                   << "cmdTriple_2" << 0 << " 6";
        QTest::newRow("backspace to where typing began") << "t<Backspace>"
                                                         << "cmdSingle_1" << 0 << " 1";
        QTest::newRow("backspace after a dart erases") << "2<Return>5<Backspace>"
                                                       << "cmdSingle_2" << 0 << " 4";
        QTest::newRow("backspace with nothing typed undoes") << "2<Return><Backspace>"
                                                             << "cmdSingle_2" << 0 << " 2";
        QTest::newRow("backspace with nothing to undo") << "<Backspace>"
                                                        << "cmdSingle_1" << 1 << " 1";
        QTest::newRow("escape") << "t20<Escape>"
                                << "cmdSingle_1" << 0 << " 1";
        QTest::newRow("escape with nothing typed") << "<Escape>"
                                                   << "cmdSingle_1" << 0 << " 1";
        QTest::newRow("escape, then a new code") << "t2<Escape>0"
                                                 << "cmdMiss" << 0 << " 0";

        QTest::newRow("Tab starts afresh") << "2<Tab>0"
                                           << "cmdMiss" << 0 << " 0";
        QTest::newRow("a dart starts afresh") << "2<Return>0"
                                              << "cmdMiss" << 0 << " 2";
        QTest::newRow("a click starts afresh") << "2<click cmdTriple_5>0"
                                               << "cmdMiss" << 0 << " 15";

        // A refused code leaves the focus where the code before it put it,
        // and Enter enters nothing.
        QTest::newRow("refused: t after 25") << "25t"
                                             << "cmdSingle_25" << 1 << "0";
        QTest::newRow("refused: 25 after t") << "t25"
                                             << "cmdTriple_2" << 1 << "0";
        QTest::newRow("refused: s after 50") << "50s"
                                             << "cmdDouble_25" << 1 << "0";
        QTest::newRow("refused: d then m") << "dm"
                                           << "cmdDouble_1" << 1 << "0";
        QTest::newRow("backspace erases the refused key") << "t25<Backspace>"
                                                          << "cmdTriple_2" << 1 << " 6";
        QTest::newRow("escape drops a refused code") << "t25<Escape>"
                                                     << "cmdSingle_1" << 1 << " 1";
    }
    void typedKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(int, beeps);
        QFETCH(QString, turn);
        Fixture f;
        f.type(keys);
        QCOMPARE(f.focused(), focus);
        QCOMPARE(f.beeps, beeps);
        QCOMPARE(f.dialogs.calls.size(), 0); // typing asks nothing
        QVERIFY(f.form->isVisible());
        f.type("<Return>");
        QCOMPARE(f.text("lblTempScore"), turn);
    }

    // A code read as a whole, then a key that throws: the darts entered,
    // or none for a code that names no button, however it is pressed.
    void enterAfterCode_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("darts");
        QTest::addColumn<int>("beeps");

        struct Row
        {
            const char* keys;
            const char* dart; // "" for none
        };
        const Row rows[] = {
            {"20", "S20"},  {"25", "S25"},  {"50", "D25"}, {"t20", "T20"}, {"20t", "T20"},
            {"d25", "D25"}, {"25d", "D25"}, {"bd", "D25"}, {"db", "D25"},  {"m", "Miss"},
            {"0", "Miss"},  {"60", ""},     {"40", ""},    {"32", ""},     {"t25", ""},
            {"d0", ""},     {"26", ""},     {"111", ""},   {"2t0", ""},    {"t205", ""},
            {"t20d", ""},   {"7b", ""},     {"m5", ""},    {"05", ""},
        };
        for (const Row& row : rows) {
            const QStringList darts = *row.dart ? QStringList{row.dart} : QStringList();
            QTest::newRow(row.keys) << row.keys << "<Return>" << darts << (*row.dart ? 0 : 2);
        }
        QTest::newRow("60, Space") << "60"
                                   << "<Space>" << QStringList() << 2;
        QTest::newRow("60, keypad Enter") << "60"
                                          << "<Enter>" << QStringList() << 2;
        QTest::newRow("a second Enter on a refusal") << "60<Return>"
                                                     << "<Return>" << QStringList() << 3;
        QTest::newRow("erased back to 6") << "60<Backspace>"
                                          << "<Return>" << QStringList{"S6"} << 1;
        QTest::newRow("erased back to t2") << "t25<Backspace>"
                                           << "<Return>" << QStringList{"T2"} << 1;
        QTest::newRow("a new code after a refusal") << "605"
                                                    << "<Return>" << QStringList{"S5"} << 1;
        QTest::newRow("escape, back where typing began") << "60<Escape>"
                                                         << "<Return>" << QStringList{"S1"} << 1;
        // The mouse is not held back, and the click starts afresh.
        QTest::newRow("a click on a refusal") << "60<click cmdTriple_5>"
                                              << "<Return>" << QStringList{"T5", "T5"} << 1;
    }
    void enterAfterCode()
    {
        QFETCH(QString, keys);
        QFETCH(QString, press);
        QFETCH(QStringList, darts);
        QFETCH(int, beeps);
        Fixture f;
        QStringList entered;
        QObject::connect(&f.form->board(), &ScoreboardWidget::dartClicked,
                         [&](DartButton kind, qint16 segment) {
                             entered << letter(kind) + QString::number(segment);
                         });
        QObject::connect(&f.form->board(), &ScoreboardWidget::missClicked,
                         [&] { entered << QStringLiteral("Miss"); });
        f.type(keys + press);
        QCOMPARE(entered, darts);
        QCOMPARE(f.beeps, beeps);
        QCOMPARE(int(f.form->game().state().DartCount), darts.size());
    }

    // The mark over the board on pixels: the code as typed in the normal
    // colour, in red once it names no button, and gone with the code. Run
    // at scale 1 and 2 (QT_SCALE_FACTOR).
    void typedCodeMark_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown"); // "" for no mark
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("heard"); // its accessible name

        QTest::newRow("a code") << "t20"
                                << "t20" << false << "t20: Triple  20";
        QTest::newRow("a kind alone") << "d"
                                      << "d" << false << "d: Double  1";
        QTest::newRow("a miss") << "0"
                                << "0" << false << "0: Miss (Loser!!)";
        QTest::newRow("no such number") << "60"
                                        << "60" << true << "60: no such dart";
        QTest::newRow("no such kind") << "t25"
                                      << "t25" << true << "t25: no such dart";
        QTest::newRow("still red after Enter") << "60<Return>"
                                               << "60" << true << "60: no such dart";
        QTest::newRow("the next key after a refusal") << "605"
                                                      << "5" << false << "5: Single  5";
        QTest::newRow("Backspace after a refusal") << "60<Backspace>"
                                                   << "6" << false << "6: Single  6";
        QTest::newRow("gone at Escape") << "t20<Escape>"
                                        << "" << false << "";
        QTest::newRow("a refusal gone at Escape") << "60<Escape>"
                                                  << "" << false << "";
        QTest::newRow("gone when all is erased") << "t<Backspace>"
                                                 << "" << false << "";
        QTest::newRow("gone at a dart") << "t20<Return>"
                                        << "" << false << "";
        QTest::newRow("gone at Tab") << "t2<Tab>"
                                     << "" << false << "";
        QTest::newRow("none for a click") << "<click cmdTriple_5>"
                                          << "" << false << "";
    }
    void typedCodeMark()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        QFETCH(QString, heard);
        Fixture f;
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        QCOMPARE(f.form->devicePixelRatio(), scale);
        auto* mark = f.find<BoardLabel>("lblTypedCode");
        QVERIFY(!mark->isVisible());
        const QImage before = render(f.form.get());
        const QRect area(mark->mapTo(f.form.get(), QPoint(0, 0)) * scale, mark->size() * scale);

        f.type(keys);
        const QImage after = render(f.form.get());
        QAccessible::setActive(true);
        QCOMPARE(QAccessible::queryAccessibleInterface(mark)->text(QAccessible::Name), heard);
        QAccessible::setActive(false);
        if (shown.isEmpty()) {
            QVERIFY(!mark->isVisible());
            QVERIFY(after.copy(area) == before.copy(area));
            return;
        }
        QCOMPARE(mark->text(), shown);

        // Inside its frame, the mark is the text and nothing else, whole.
        const QRgb background = mark->palette().color(QPalette::Window).rgb();
        const QColor colour =
            red ? QColor(0xc0, 0x00, 0x00) : f.form->palette().color(QPalette::WindowText);
        const QImage inside = after.copy(area.adjusted(scale, scale, -scale, -scale));
        const QImage alone = drawnAlone(mark->font(), shown, colour, background, scale);
        QCOMPARE(inkBounds(inside, background).size(), inkBounds(alone, background).size());
        QVERIFY(inside.copy(inkBounds(inside, background)) ==
                alone.copy(inkBounds(alone, background)));
        // The frame is drawn in the text's colour.
        QCOMPARE(QColor(after.pixel(area.topLeft())), colour);
    }

    // A held key enters one dart, types one key, or undoes one dart.
    void heldKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("after"); // then typed
        QTest::addColumn<QString>("turn");
        QTest::addColumn<int>("darts");
        QTest::addColumn<int>("beeps");

        QTest::newRow("Return") << "t20" << int(Qt::Key_Return) << "\r" << false << ""
                                << " 60" << 1 << 0;
        QTest::newRow("keypad Enter") << "t20" << int(Qt::Key_Enter) << "\r" << true << ""
                                      << " 60" << 1 << 0;
        QTest::newRow("Space") << "t20" << int(Qt::Key_Space) << " " << false << ""
                               << " 60" << 1 << 0;
        // Typed twice, "2" would make "t22", which names no button.
        QTest::newRow("a digit") << "t" << int(Qt::Key_2) << "2" << false << "<Return>"
                                 << " 6" << 1 << 0;
        // Beeps once for the key and once for the Enter that enters nothing.
        QTest::newRow("a refused key") << "25" << int(Qt::Key_T) << "t" << false << "<Return>"
                                       << "0" << 0 << 2;
        QTest::newRow("Return on a refused code")
            << "60" << int(Qt::Key_Return) << "\r" << false << ""
            << "0" << 0 << 2;
        QTest::newRow("Backspace")
            << "t20<Return>5<Return>" << int(Qt::Key_Backspace) << "\b" << false << ""
            << " 60" << 1 << 0;
    }
    void heldKeys()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, keypad);
        QFETCH(QString, after);
        QFETCH(QString, turn);
        QFETCH(int, darts);
        QFETCH(int, beeps);
        Fixture f;
        f.type(before);
        holdKey(f.window(), Qt::Key(key), text, 5, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        f.type(after);
        QCOMPARE(f.text("lblTempScore"), turn);
        QCOMPARE(int(f.form->game().state().DartCount), darts);
        QCOMPARE(f.beeps, beeps);
    }

    // While a message box is open every key goes to it: none moves the
    // board's focus, starts a code or beeps, not even one aimed at the
    // main window behind it.
    void keysDuringAMessageBoxStayInIt()
    {
        Fixture f(true);
        startFrom(f.form->game(), 1, QStringLiteral("10"));
        QString seen;
        NextModal bust([&](QWidget* box) {
            // Keys come once the box has the keyboard, as a player's would.
            QVERIFY(QTest::qWaitForWindowActive(box));
            for (QWindow* target : {box->windowHandle(), f.window()}) {
                for (char key : QByteArray("t20dm5b"))
                    QTest::keyClick(target, key);
                QTest::keyClick(target, Qt::Key_Backspace);
            }
            seen = QStringLiteral("%1|%2|%3|%4")
                       .arg(qobject_cast<QMessageBox*>(box)->text(),
                            f.form->focusWidget()->objectName())
                       .arg(f.beeps)
                       .arg(box->isVisible());
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        f.type("t4<Return>");
        QVERIFY(bust.answered());
        QCOMPARE(seen,
                 QStringLiteral("You must get to 0 exactly, You are BUSTED!|cmdTriple_4|0|1"));
        QVERIFY(f.form->board().typing().code().isEmpty());
        f.type("0<Return>"); // a fresh code for player 2
        QCOMPARE(f.text("lblTempScore"), QStringLiteral(" 0"));
        QCOMPARE(f.unexpected, QStringList());
    }

    // An open menu takes its own letters and digits.
    void keysInAnOpenMenuStayInIt()
    {
        Fixture f;
        QTest::keyClick(f.window(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), '2');
        QTRY_COMPARE(f.dialogs.texts(), QStringList{"Enter the new name of Player  2"});
        QCOMPARE(f.form->focusWidget()->objectName(), QStringLiteral("cmdSingle_1"));
        QVERIFY(f.form->board().typing().code().isEmpty());
        QCOMPARE(f.beeps, 0);
    }

    // A whole game in the real window, every dart typed and every message
    // box answered with Enter: a bust, a win, and Yes to another game.
    void wholeGameByTypedKeys()
    {
        Fixture f(true);
        QStringList boxes; // each box's text, with the scoreboard behind it
        auto look = [&](QWidget* box) {
            boxes << QStringLiteral("%1|%2|%3|%4")
                         .arg(qobject_cast<QMessageBox*>(box)->text(), f.text("lblScore_1"),
                              f.text("lblScore_2"), f.text("lblTempScore"));
        };
        std::list<NextModal> answers;
        const QList<QPair<QString, int>> turns{
            // The keys of a turn, and the message boxes they open.
            {"t20<Return>t20<Return>t20<Return>", 0}, // 180, 121 left
            {"20t<Return>20t<Return>t20<Space>", 0},  // 180, 121 left
            {"t20<Return>t19<Return>m<Return>", 0},   // 117, 4 left
            {"0<Return>0<Return>0<Return>", 0},       // nothing
            {"t2<Return>", 1},                        // 6 busts 4
            {"25<Return>50<Return>b<Return>", 0},     // 100, 21 left
            {"<KP/><KP2><Enter>", 2},                 // 4 wins; play again
        };
        QStringList scores;
        for (const auto& [keys, boxCount] : turns) {
            answerBoxes(answers, boxCount, look);
            f.type(keys);
            scores << f.text("lblScore_1") + "," + f.text("lblScore_2");
        }
        for (const NextModal& answer : answers)
            QVERIFY(answer.answered());
        QCOMPARE(scores, QStringList({" 121,301", " 121, 121", " 4, 121", " 4, 121", " 4, 121",
                                      " 4, 21", "301,301"}));
        QCOMPARE(boxes, QStringList({"You must get to 0 exactly, You are BUSTED!| 4| 121| 6",
                                     "Player  1 has won the game!| 4| 21| 4",
                                     "Would you like to play again?| 4| 21| 4"}));
        QCOMPARE(f.text("lblTempScore"), QStringLiteral("0"));
        QCOMPARE(int(f.form->game().state().CurrentPlayer), 1);
        QCOMPARE(f.beeps, 0);
        QCOMPARE(f.unexpected, QStringList());
        QVERIFY(f.form->isVisible());
    }
};

QTEST_MAIN(TestTyping)
#include "tst_typing.moc"
