// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Form1.h"

#include "HelpAbout.h"
#include "Icons.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

// Help context number of the controls and menu entries that have help.
constexpr int kHelpContext = 1;
const char* const kHelpContextProperty = "helpContext";

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// The buttons keep one small face of their own, so that every caption
// fits its fixed-size button whatever the desktop's font.
QFont buttonFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    return font;
}

} // namespace

Form1::Form1(ApplicationInfo& info, Dialogs& dialogs, HelpAbout& helpAbout, QWidget* parent)
    : QMainWindow(parent), helpAbout_(helpAbout), game_(*this, dialogs, *this, info)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tolvar"));
    setWindowIcon(tolvarIcon());
    // Minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The scoreboard asks for Book Antiqua; where it is missing a face of
    // the same Palatino design stands in.
    QFont::insertSubstitutions(QStringLiteral("Book Antiqua"),
                               {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella")});

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(6705), twips(4710));
    setCentralWidget(client);

    createScoreboard(client);
    createDartButtons(client);
    createMenus();
    setTabOrderOfButtons();

    // The window and everything on it that takes the focus carry help
    // context 1, so F1 anywhere in the window opens that topic.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { helpAbout_.ShowContextHelp(this, kHelpContext); });

    // Fixed size: the client area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(twips(1515), twips(1770));

    game_.SetUpGame();
    cmdSingle_[1]->setFocus();
}

void Form1::createScoreboard(QWidget* client)
{
    lblPlayer_[1] = addLabel(client, indexed("lblPlayer", 1), QStringLiteral("Player"),
                             twipsRect(60, 60, 1935, 435), 14.25, Qt::AlignLeft);
    lblScore_[1] = addLabel(client, indexed("lblScore", 1), QStringLiteral("301"),
                            twipsRect(2040, 60, 855, 435), 15.75, Qt::AlignHCenter);
    lblTempScore_ = addLabel(client, QStringLiteral("lblTempScore"), QStringLiteral("0"),
                             twipsRect(2940, 240, 795, 435), 18, Qt::AlignHCenter);
    lblScore_[2] = addLabel(client, indexed("lblScore", 2), QStringLiteral("301"),
                            twipsRect(3780, 60, 855, 435), 15.75, Qt::AlignHCenter);
    lblPlayer_[2] = addLabel(client, indexed("lblPlayer", 2), QStringLiteral("Player"),
                             twipsRect(4680, 60, 1935, 435), 14.25, Qt::AlignRight);
    lblTempScore_->setFrameStyle(QFrame::Box | QFrame::Plain);

    // A click on a name renames that player.
    lblPlayer_[1]->installEventFilter(this);
    lblPlayer_[2]->installEventFilter(this);
}

QLabel* Form1::addLabel(QWidget* client, const QString& objectName, const QString& text,
                        const QRect& geometry, double pointSize, Qt::Alignment alignment)
{
    auto* label = new QLabel(client);
    label->setObjectName(objectName);
    // Names are shown exactly as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(false);
    label->setLineWidth(1);
    // No extra inset inside the frame: the text would not fit the label's height.
    label->setIndent(0);
    QFont font(QStringLiteral("Book Antiqua"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* Form1::addButton(QWidget* client, const QString& objectName, const QString& caption,
                              const QRect& geometry)
{
    auto* button = new QPushButton(caption, client);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setFont(buttonFont());
    button->setProperty(kHelpContextProperty, kHelpContext);
    // Enter presses the focused button as Space does.
    button->installEventFilter(this);
    return button;
}

void Form1::createDartButtons(QWidget* client)
{
    // The captions stored here are replaced with numbered ones at set-up.
    cmdSingle_[25] = addButton(client, indexed("cmdSingle", 25), QStringLiteral("Single"),
                               twipsRect(120, 720, 1995, 315));
    cmdMiss_ = addButton(client, QStringLiteral("cmdMiss"), QStringLiteral("Miss (Loser!!)"),
                         twipsRect(2160, 720, 2295, 315));
    cmdDouble_[25] = addButton(client, indexed("cmdDouble", 25), QStringLiteral("Double"),
                               twipsRect(4500, 720, 2055, 315));

    for (int n = 1; n <= 20; ++n) {
        const bool left = n <= 10;
        const int top = 1080 + 300 * (left ? n - 1 : n - 11);
        const int x = left ? 0 : 3420;
        cmdSingle_[n] = addButton(client, indexed("cmdSingle", n), QStringLiteral("Single"),
                                  twipsRect(120 + x, top, 975, 315));
        cmdDouble_[n] = addButton(client, indexed("cmdDouble", n), QStringLiteral("Double"),
                                  twipsRect(1080 + x, top, 1035, 315));
        cmdTriple_[n] = addButton(client, indexed("cmdTriple", n), QStringLiteral("Triple"),
                                  twipsRect(2100 + x, top, 1035, 315));
    }

    for (qint16 i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25}) {
        connect(cmdSingle_[i], &QPushButton::clicked, this, [this, i] { game_.cmdSingleClick(i); });
        connect(cmdDouble_[i], &QPushButton::clicked, this, [this, i] { game_.cmdDoubleClick(i); });
        if (i <= 20)
            connect(cmdTriple_[i], &QPushButton::clicked, this,
                    [this, i] { game_.cmdTripleClick(i); });
    }
    connect(cmdMiss_, &QPushButton::clicked, this, [this] { game_.cmdMissClick(); });

    cmdExit_ = addButton(client, QStringLiteral("cmdExit"), QStringLiteral("E&xit"),
                         twipsRect(5340, 4200, 1215, 435));
    // Exit closes the window exactly as its close box does.
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
}

void Form1::setTabOrderOfButtons()
{
    QList<QWidget*> order;
    for (int n = 1; n <= 20; ++n)
        order << cmdSingle_[n] << cmdDouble_[n] << cmdTriple_[n];
    order << cmdDouble_[25] << cmdSingle_[25] << cmdMiss_ << cmdExit_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QAction* Form1::addMenuEntry(QMenu* menu, const QString& objectName, const QString& text,
                             void (Form1::*handler)())
{
    QAction* action = menu->addAction(text);
    action->setObjectName(objectName);
    action->setProperty(kHelpContextProperty, kHelpContext);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void Form1::createMenus()
{
    auto addMenu = [this](const QString& objectName, const QString& title) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setObjectName(objectName);
        menu->menuAction()->setObjectName(objectName);
        menu->menuAction()->setProperty(kHelpContextProperty, kHelpContext);
        // F1 on an open menu's entry opens that entry's help.
        menu->installEventFilter(this);
        return menu;
    };

    QMenu* mnuFile = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addMenuEntry(mnuFile, QStringLiteral("mnuFileNewGame"), QStringLiteral("&New Game"),
                 &Form1::mnuFileNewGameClick);
    QAction* sep = mnuFile->addSeparator();
    sep->setObjectName(QStringLiteral("mnuFileSep1"));
    sep->setProperty(kHelpContextProperty, kHelpContext);
    addMenuEntry(mnuFile, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"),
                 &Form1::mnuFileExitClick);

    QMenu* mnuPlayer = addMenu(QStringLiteral("mnuPlayer"), QStringLiteral("&Player"));
    addMenuEntry(mnuPlayer, QStringLiteral("mnuPlayerChange1"), QStringLiteral("Change Player &1"),
                 &Form1::mnuPlayerChange1Click);
    addMenuEntry(mnuPlayer, QStringLiteral("mnuPlayerChange2"), QStringLiteral("Change Player &2"),
                 &Form1::mnuPlayerChange2Click);

    QMenu* mnuHelp = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    addMenuEntry(mnuHelp, QStringLiteral("mnuHelpContents"), QStringLiteral("&Contents"),
                 &Form1::mnuHelpContentsClick);
    addMenuEntry(mnuHelp, QStringLiteral("mnuHelpSearch"), QStringLiteral("&Search"),
                 &Form1::mnuHelpSearchClick);
    addMenuEntry(mnuHelp, QStringLiteral("mnuHelpHelpOnHelp"), QStringLiteral("Help &on Help"),
                 &Form1::mnuHelpHelpOnHelpClick);
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep1"));
    // The two About entries: the system's box has no help of its own.
    addMenuEntry(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("&About"),
                 &Form1::mnuAboutClick)
        ->setProperty(kHelpContextProperty, 0);
    addMenuEntry(mnuHelp, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About Me"),
                 &Form1::mnuHelpAboutClick);

    menuBar()->installEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (qint16 i = 1; i <= 2; ++i) {
            if (watched == lblPlayer_[i] && mouse->button() == Qt::LeftButton &&
                lblPlayer_[i]->rect().contains(mouse->position().toPoint())) {
                game_.RenamePlayer(i);
                return true;
            }
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        // The keypad's Enter comes with the keypad modifier.
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            button->click();
            return true;
        }
        if (key->key() == Qt::Key_F1) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                showHelpFor(menu->activeAction() ? menu->activeAction() : menu->menuAction());
                return true;
            }
            if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
                showHelpFor(bar->activeAction());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::showHelpFor(QAction* action)
{
    if (!action || action->property(kHelpContextProperty).toInt() != kHelpContext)
        return;
    // Close the open menus first: the help shows over the window, not under a popup.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->hide();
    helpAbout_.ShowContextHelp(this, kHelpContext);
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (ending_) {
        event->accept();
        return;
    }
    qint16 cancel = 0;
    game_.formUnload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with this window, even while the help viewer is open.
    QCoreApplication::exit(0);
}

void Form1::endProgram()
{
    // The players declined another game: everything goes away at once,
    // without the closing question.
    ending_ = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

QString Form1::scoreText(qint16 player) const
{
    return lblScore_[player]->text();
}

void Form1::setScoreText(qint16 player, const QString& text)
{
    lblScore_[player]->setText(text);
}

void Form1::setScoreFramed(qint16 player, bool on)
{
    lblScore_[player]->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void Form1::setPlayerText(qint16 player, const QString& name)
{
    lblPlayer_[player]->setText(name);
}

void Form1::setPlayerFramed(qint16 player, bool on)
{
    lblPlayer_[player]->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void Form1::setTempScoreText(const QString& text)
{
    lblTempScore_->setText(text);
}

void Form1::setDartCaption(DartButton kind, qint16 index, const QString& caption)
{
    switch (kind) {
    case DartButton::Single:
        cmdSingle_[index]->setText(caption);
        break;
    case DartButton::Double:
        cmdDouble_[index]->setText(caption);
        break;
    case DartButton::Triple:
        cmdTriple_[index]->setText(caption);
        break;
    }
}

void Form1::mnuFileNewGameClick()
{
    game_.mnuFileNewGameClick();
}
void Form1::mnuFileExitClick()
{
    close();
}
void Form1::mnuPlayerChange1Click()
{
    game_.RenamePlayer(1);
}
void Form1::mnuPlayerChange2Click()
{
    game_.RenamePlayer(2);
}
void Form1::mnuHelpContentsClick()
{
    helpAbout_.ShowHelp(this, 3);
}
void Form1::mnuHelpSearchClick()
{
    helpAbout_.ShowHelp(this, 261);
}
void Form1::mnuHelpHelpOnHelpClick()
{
    helpAbout_.ShowHelp(this, 4);
}
void Form1::mnuAboutClick()
{
    helpAbout_.ShowAboutBox(this);
}
void Form1::mnuHelpAboutClick()
{
    helpAbout_.ShowAboutForm(this);
}
