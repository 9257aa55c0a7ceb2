// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "Form1.h"

#include "Announcer.h"
#include "BigBoardHost.h"
#include "BoardButton.h"
#include "Caller.h"
#include "CallerVoice.h"
#include "CheckoutHint.h"
#include "DartTyping.h"
#include "FirstPaint.h"
#include "HelpAbout.h"
#include "HelpContext.h"
#include "HistoryHost.h"
#include "Icons.h"
#include "KeypadHost.h"
#include "MatchOptions.h"
#include "NewMatchPrompt.h"
#include "PreferencesDialog.h"
#include "ScoreboardWidget.h"
#include "ScoresheetHost.h"
#include "Twips.h"
#include "VariantRegistry.h"
#include "VariantStore.h"
#include "Visit.h"
#include "VisitDialog.h"
#include "WindowPlacement.h"
#include "X01Variant.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QWindow>

namespace {

// The game New Match started last, by its variant's id; X01 when none is
// saved or the id names no game this build knows.
constexpr const char* kSavedVariant = "match/variant";
const GameVariant& savedVariant(const QSettings& store)
{
    const GameVariant* found = findVariant(store.value(QLatin1String(kSavedVariant)).toString());
    return found ? *found : x01Variant();
}

// Passes every question on; a match's summary is shown to the room too,
// for as long as it is open.
class SummaryToRoom : public Dialogs
{
public:
    SummaryToRoom(Dialogs& dialogs, BigBoardHost* const& bigBoard)
        : dialogs_(dialogs), bigBoard_(bigBoard)
    {
    }

    qint16 MessageBox(const QString& text, qint16 style, const QString& caption) override
    {
        return dialogs_.MessageBox(text, style, caption);
    }
    QString TextPrompt(const QString& prompt) override { return dialogs_.TextPrompt(prompt); }
    SummaryChoice showMatchSummary(const MatchReport& summary) override
    {
        if (bigBoard_)
            bigBoard_->showSummary(summary);
        const SummaryChoice choice = dialogs_.showMatchSummary(summary);
        if (bigBoard_)
            bigBoard_->hideSummary();
        return choice;
    }

private:
    Dialogs& dialogs_;
    BigBoardHost* const& bigBoard_; // the main window's, set after it is made
};

} // namespace

Form1::Form1(ApplicationInfo& info, Dialogs& dialogs, HelpAbout& helpAbout, QWidget* parent)
    : Form1(info, dialogs, helpAbout, nullptr, nullptr, parent)
{
}

Form1::Form1(ApplicationInfo& info, Dialogs& dialogs, HelpAbout& helpAbout,
             NewMatchPrompt* newMatch, QSettings* options, QWidget* parent)
    : QMainWindow(parent), helpAbout_(helpAbout),
      dialogs_(std::make_unique<SummaryToRoom>(dialogs, bigBoard_)), newMatch_(newMatch),
      options_(options)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Tolvar"));
    setWindowIcon(tolvarIcon());
    // Minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    board_ = new ScoreboardWidget(this);
    setCentralWidget(board_);
    game_ = new Game(*board_, *dialogs_, info, this);

    connect(board_, &ScoreboardWidget::dartClicked, game_, &Game::enterDart);
    connect(board_, &ScoreboardWidget::missClicked, game_, &Game::enterMiss);
    connect(board_, &ScoreboardWidget::playerClicked, game_, &Game::renamePlayer);
    connect(game_, &Game::ended, this, &Form1::endProgram);
    // New Match... chosen from a match's summary: once the dart that won it
    // has been dealt with.
    connect(game_, &Game::newMatchAsked, this, &Form1::mnuFileNewMatchClick, Qt::QueuedConnection);

    cmdExit_ = new BoardButton(QStringLiteral("cmdExit"), tr("E&xit"),
                               twipsRect(5340, 4200, 1215, 435), board_);
    connect(cmdExit_, &QPushButton::clicked, this, &Form1::cmdExitClick);
    setTabOrder(board_->missButton(), cmdExit_);

    createMenus();
    connect(game_, &Game::journalChanged, this, &Form1::updateEditMenu);
    // Every dart, undo, new game and new name shows on the scoresheet at once.
    connect(game_, &Game::journalChanged, this, &Form1::refreshScoresheet);

    // Backspace with nothing typed on the board is Edit -> Undo, when it can.
    board_->typing().setUndo([this] {
        if (!mnuEditUndo_->isEnabled())
            return false;
        mnuEditUndo_->trigger();
        return true;
    });

    // The window and everything on it that takes the focus carry help
    // context 1, so F1 anywhere in the window opens that topic.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { helpAbout_.ShowContextHelp(this, HelpContext::Board); });

    // Fixed size: the client area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(twips(1515), twips(1770));

    // Connected before the announcer, so each phrase carries the hint for
    // the game after the dart it tells of.
    if (options_ && options_->contains(QStringLiteral("view/checkoutHints")))
        hintsChosen_ = options_->value(QStringLiteral("view/checkoutHints")).toBool();
    connect(game_, &Game::journalChanged, this, &Form1::updateCheckoutHint);
    // The big scoreboard follows too, hint and all, and shows a dart at once
    // even while its message is still up.
    connect(game_, &Game::journalChanged, this, &Form1::refreshBigBoard);
    connect(game_, &Game::dartEntered, this, [this](const DartRecord& dart) {
        if (bigBoard_)
            bigBoard_->showDart(dart);
    });

    // The first game is already the saved match, of the game chosen last;
    // with none saved it is set up exactly as it always was.
    const GameVariant& savedGame = options_ ? savedVariant(*options_) : x01Variant();
    const MatchSettings saved = options_ ? readMatchSettings(*options_) : MatchSettings();
    if (&savedGame != &x01Variant())
        game_->newMatch(savedGame, readVariantValues(*options_, savedGame), {});
    else if (saved == game_->settings())
        game_->SetUpGame();
    else
        game_->newMatch(saved);
    // Heard after every dart, from the first one on.
    announcer_ = new Announcer(*game_, this);
    caller_ = new Caller(*game_, this);
    updateCheckoutHint();
    board_->dartButton(DartButton::Single, 1)->setFocus();

    // The board is laid out for the screen's room, and laid out again once
    // the window manager's frame is known, and on another screen.
    fitToScreen();
    new FirstPaint(this, [this] {
        fitToScreen();
        if (QWindow* window = windowHandle())
            connect(window, &QWindow::screenChanged, this, &Form1::fitToScreen);
    });
}

QMenu* Form1::addMenu(const QString& objectName, const QString& title)
{
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(objectName);
    menu->menuAction()->setObjectName(objectName);
    menu->menuAction()->setProperty(HelpContext::Property, HelpContext::Board);
    // F1 on an open menu's entry opens that entry's help.
    menu->installEventFilter(this);
    return menu;
}

QAction* Form1::addMenuEntry(QMenu* menu, const QString& objectName, const QString& text,
                             void (Form1::*handler)())
{
    QAction* action = menu->addAction(text);
    action->setObjectName(objectName);
    action->setProperty(HelpContext::Property, HelpContext::Board);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void Form1::createMenus()
{
    QMenu* mnuFile = addMenu(QStringLiteral("mnuFile"), tr("&File"));
    addMenuEntry(mnuFile, QStringLiteral("mnuFileNewGame"), tr("&New Game"),
                 &Form1::mnuFileNewGameClick);
    addMenuEntry(mnuFile, QStringLiteral("mnuFileNewMatch"), tr("New &Match..."),
                 &Form1::mnuFileNewMatchClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* sep = mnuFile->addSeparator();
    sep->setObjectName(QStringLiteral("mnuFileSep1"));
    sep->setProperty(HelpContext::Property, HelpContext::Board);
    addMenuEntry(mnuFile, QStringLiteral("mnuFileHistory"), tr("Match &History..."),
                 &Form1::mnuFileHistoryClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    sep = mnuFile->addSeparator();
    sep->setObjectName(QStringLiteral("mnuFileSep2"));
    sep->setProperty(HelpContext::Property, HelpContext::Board);
    addMenuEntry(mnuFile, QStringLiteral("mnuFileExit"), tr("E&xit"), &Form1::mnuFileExitClick);

    QMenu* mnuEdit = addMenu(QStringLiteral("mnuEdit"), tr("&Edit"));
    mnuEditUndo_ =
        addMenuEntry(mnuEdit, QStringLiteral("mnuEditUndo"), tr("&Undo"), &Form1::mnuEditUndoClick);
    mnuEditUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditRedo_ =
        addMenuEntry(mnuEdit, QStringLiteral("mnuEditRedo"), tr("&Redo"), &Form1::mnuEditRedoClick);
    // The menu shows the first of the two.
    mnuEditRedo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // A whole turn of X01 entered as its total.
    mnuEditVisitTotal_ = addMenuEntry(mnuEdit, QStringLiteral("mnuEditVisitTotal"),
                                      tr("Enter &Visit Total..."), &Form1::mnuEditVisitTotalClick);
    mnuEditVisitTotal_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    updateEditMenu();
    QAction* editSep = mnuEdit->addSeparator();
    editSep->setObjectName(QStringLiteral("mnuEditSep1"));
    editSep->setProperty(HelpContext::Property, HelpContext::Board);
    addMenuEntry(mnuEdit, QStringLiteral("mnuEditPreferences"), tr("Pr&eferences..."),
                 &Form1::mnuEditPreferencesClick);

    QMenu* mnuView = addMenu(QStringLiteral("mnuView"), tr("&View"));
    addMenuEntry(mnuView, QStringLiteral("mnuViewScoresheet"), tr("&Scoresheet"),
                 &Form1::mnuViewScoresheetClick)
        ->setShortcut(QKeySequence(Qt::Key_F9));
    // For the room: a window of its own, on a second screen when there is one.
    addMenuEntry(mnuView, QStringLiteral("mnuViewBigScoreboard"), tr("&Big Scoreboard"),
                 &Form1::mnuViewBigScoreboardClick)
        ->setShortcut(QKeySequence(Qt::Key_F11));
    // A phone or a tablet by the board as its keypad, over the local network.
    addMenuEntry(mnuView, QStringLiteral("mnuViewPhoneKeypad"), tr("Phone &Keypad..."),
                 &Form1::mnuViewPhoneKeypadClick);
    // For a screen reader: names, scores, whose turn and the turn so far, on request.
    addMenuEntry(mnuView, QStringLiteral("mnuViewReadScoreboard"), tr("&Read Scoreboard"),
                 &Form1::mnuViewReadScoreboardClick)
        ->setShortcut(QKeySequence(Qt::Key_F8));
    mnuViewCheckoutHints_ = mnuView->addAction(tr("&Checkout Hints"));
    mnuViewCheckoutHints_->setObjectName(QStringLiteral("mnuViewCheckoutHints"));
    mnuViewCheckoutHints_->setProperty(HelpContext::Property, HelpContext::Board);
    mnuViewCheckoutHints_->setCheckable(true);
    mnuViewCheckoutHints_->setShortcut(QKeySequence(Qt::Key_F7));
    // Only a choice made here is remembered, not the finish rule's default.
    connect(mnuViewCheckoutHints_, &QAction::triggered, this, &Form1::mnuViewCheckoutHintsClick);
    // Off until chosen; the reason shows on the entry when no voice can speak.
    mnuViewCaller_ = mnuView->addAction(tr("Ca&ller"));
    mnuViewCaller_->setObjectName(QStringLiteral("mnuViewCaller"));
    mnuViewCaller_->setProperty(HelpContext::Property, HelpContext::Board);
    mnuViewCaller_->setCheckable(true);
    mnuView->setToolTipsVisible(true);
    connect(mnuViewCaller_, &QAction::triggered, this, &Form1::mnuViewCallerClick);

    QMenu* mnuPlayer = mnuPlayer_ = addMenu(QStringLiteral("mnuPlayer"), tr("&Player"));
    mnuPlayerChange_ << addMenuEntry(mnuPlayer, QStringLiteral("mnuPlayerChange1"),
                                     tr("Change Player &1"), &Form1::mnuPlayerChange1Click);
    mnuPlayerChange_ << addMenuEntry(mnuPlayer, QStringLiteral("mnuPlayerChange2"),
                                     tr("Change Player &2"), &Form1::mnuPlayerChange2Click);
    // The entries of players 3 to 8 go before the separator.
    mnuPlayerSep_ = mnuPlayer->addSeparator();
    mnuPlayerSep_->setObjectName(QStringLiteral("mnuPlayerSep1"));
    mnuPlayerSep_->setProperty(HelpContext::Property, HelpContext::Board);
    addMenuEntry(mnuPlayer, QStringLiteral("mnuPlayerStatistics"), tr("Player &Statistics..."),
                 &Form1::mnuPlayerStatisticsClick);
    connect(game_, &Game::journalChanged, this, &Form1::updatePlayerMenu);

    QMenu* mnuHelp = addMenu(QStringLiteral("mnuHelp"), tr("&Help"));
    addMenuEntry(mnuHelp, QStringLiteral("mnuHelpContents"), tr("&Contents"),
                 &Form1::mnuHelpContentsClick);
    addMenuEntry(mnuHelp, QStringLiteral("mnuHelpSearch"), tr("&Search"),
                 &Form1::mnuHelpSearchClick);
    addMenuEntry(mnuHelp, QStringLiteral("mnuHelpHelpOnHelp"), tr("Help &on Help"),
                 &Form1::mnuHelpHelpOnHelpClick);
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep1"));
    // The two About entries: the system's box has no help of its own.
    addMenuEntry(mnuHelp, QStringLiteral("mnuAbout"), tr("&About"), &Form1::mnuAboutClick)
        ->setProperty(HelpContext::Property, 0);
    addMenuEntry(mnuHelp, QStringLiteral("mnuHelpAbout"), tr("&About Me"),
                 &Form1::mnuHelpAboutClick);

    menuBar()->installEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            showHelpFor(menu->activeAction() ? menu->activeAction() : menu->menuAction());
            return true;
        }
        if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
            showHelpFor(bar->activeAction());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::showHelpFor(QAction* action)
{
    if (!action || action->property(HelpContext::Property).toInt() != HelpContext::Board)
        return;
    // Close the open menus first: the help shows over the window, not under a popup.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->hide();
    helpAbout_.ShowContextHelp(this, HelpContext::Board);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Once the players have declined another game the program simply ends.
    if (!game_->hasEnded() && !game_->confirmClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with this window, even while the help viewer is open.
    QCoreApplication::exit(0);
}

void Form1::endProgram()
{
    // Everything goes away at once, without the closing question.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

// Exit closes the window exactly as its close box does.
void Form1::cmdExitClick()
{
    close();
}
void Form1::mnuFileNewGameClick()
{
    game_->newGame();
}
void Form1::mnuFileNewMatchClick()
{
    if (!newMatch_)
        return;
    const VariantGame* other = game_->variantGame();
    NewMatchOffer offer;
    offer.names = game_->playerNames();
    if (options_)
        offer.names = offeredNames(offer.names, readMatchNames(*options_));
    // Each game opens on its options as last chosen, the one in play on its own.
    offer.settings = other && options_ ? readMatchSettings(*options_) : game_->settings();
    offer.variant = &game_->variant();
    for (const GameVariant* variant : gameVariants()) {
        if (variant == &x01Variant())
            continue;
        if (variant == offer.variant)
            offer.values.insert(QLatin1String(variant->id), game_->variantValues());
        else if (options_)
            offer.values.insert(QLatin1String(variant->id), readVariantValues(*options_, *variant));
    }
    const std::optional<NewMatchChoice> chosen = newMatch_->askNewMatch(this, offer);
    if (!chosen)
        return;
    const bool started = chosen->isX01()
                             ? game_->newMatch(chosen->settings, chosen->names)
                             : game_->newMatch(*chosen->variant, chosen->valuesToPlay(), chosen->names);
    // Only a match the players went on to start is remembered.
    if (!started || !options_)
        return;
    if (chosen->isX01())
        writeMatchSettings(*options_, chosen->settings);
    else
        writeVariantValues(*options_, *chosen->variant, chosen->values);
    options_->setValue(QLatin1String(kSavedVariant), QLatin1String(chosen->variant->id));
    writeMatchNames(*options_, chosen->names);
    options_->sync();
}
void Form1::mnuFileHistoryClick()
{
    if (history_)
        history_->showHistory(this);
}
void Form1::mnuPlayerStatisticsClick()
{
    if (history_)
        history_->showStatistics(this);
}
void Form1::mnuFileExitClick()
{
    close();
}
void Form1::mnuEditUndoClick()
{
    game_->undo();
}
void Form1::mnuEditRedoClick()
{
    game_->redo();
}
void Form1::mnuEditVisitTotalClick()
{
    if (!game_->canEnterVisit())
        return;
    const Match& match = game_->match();
    // A player not yet in under a double or master start is told why at
    // once: that turn's darts are entered one by one.
    if (!throwerIsIn(game_->settings(), match)) {
        dialogs_->MessageBox(game_->visitRefusal(Visit()), Style::OkOnly);
        return;
    }
    VisitDialog dialog(::playerName(match, match.CurrentPlayer), match.thrower().remaining,
                       game_->settings().finishRule, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString refused = game_->enterVisit(dialog.visit());
    if (!refused.isEmpty())
        dialogs_->MessageBox(refused, Style::OkOnly);
}

void Form1::mnuEditPreferencesClick()
{
    if (!options_)
        return;
    const Preferences before = Preferences::read(*options_);
    PreferencesDialog dialog(before, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Preferences chosen = dialog.preferences();
    chosen.write(*options_);
    options_->sync();
    if (chosen.historyServer() != before.historyServer())
        emit historyPlaceChanged(chosen.historyServer());
}
void Form1::updateEditMenu()
{
    // Each entry names the dart it acts on, and is plain and greyed with none.
    const QString undo = game_->undoText();
    mnuEditUndo_->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undo));
    mnuEditUndo_->setEnabled(game_->canUndo());
    const QString redo = game_->redoText();
    mnuEditRedo_->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));
    mnuEditRedo_->setEnabled(game_->canRedo());
    // Offered between the turns of an X01 game only.
    mnuEditVisitTotal_->setEnabled(game_->canEnterVisit());
}
void Form1::mnuViewScoresheetClick()
{
    if (scoresheet_)
        scoresheet_->showFor(this, *this);
}
void Form1::mnuViewReadScoreboardClick()
{
    announcer_->readScoreboard();
}
void Form1::mnuViewCheckoutHintsClick(bool on)
{
    hintsChosen_ = on;
    if (options_) {
        options_->setValue(QStringLiteral("view/checkoutHints"), on);
        options_->sync();
    }
    updateCheckoutHint();
    refreshBigBoard();
    // The phones show the hint line too.
    if (keypad_)
        keypad_->refresh();
}
void Form1::updateCheckoutHint()
{
    const bool on = hintsChosen_.value_or(game_->settings().finishRule != FinishRule::Straight);
    mnuViewCheckoutHints_->setChecked(on);
    // Off, no route is worked out: the usual game starts without them.
    // A game without a score to finish (Cricket) has no hint.
    const CheckoutHint hint = on && !game_->variantGame()
                                  ? checkoutHint(game_->match(), game_->settings().finishRule)
                                  : CheckoutHint();
    if (announcer_)
        announcer_->setCheckoutHint(hint.spokenText());
    checkoutHintLine_ = on ? hint.lineText() : QString();
    if (on)
        board_->setCheckoutHint(hint.lineText());
    else
        board_->hideCheckoutHint();
}
void Form1::mnuPlayerChange1Click()
{
    game_->renamePlayer(1);
}
void Form1::mnuPlayerChange2Click()
{
    game_->renamePlayer(2);
}
void Form1::updatePlayerMenu()
{
    const auto count = static_cast<qint16>(game_->playerNames().size());
    for (auto p = static_cast<qint16>(mnuPlayerChange_.size() + 1); p <= count; ++p) {
        auto* entry = new QAction(tr("Change Player &%1").arg(p), mnuPlayer_);
        mnuPlayer_->insertAction(mnuPlayerSep_, entry);
        entry->setObjectName(QStringLiteral("mnuPlayerChange%1").arg(p));
        entry->setProperty(HelpContext::Property, HelpContext::Board);
        connect(entry, &QAction::triggered, this, [this, p] { game_->renamePlayer(p); });
        mnuPlayerChange_ << entry;
    }
    for (qsizetype i = 0; i < mnuPlayerChange_.size(); ++i)
        mnuPlayerChange_.at(i)->setVisible(i < count);
}
void Form1::mnuHelpContentsClick()
{
    helpAbout_.ShowHelp(this, HELP_CONTENTS);
}
void Form1::mnuHelpSearchClick()
{
    helpAbout_.ShowHelp(this, HELP_PARTIALKEY);
}
void Form1::mnuHelpHelpOnHelpClick()
{
    helpAbout_.ShowHelp(this, HELP_HELPONHELP);
}
void Form1::mnuAboutClick()
{
    helpAbout_.ShowAboutBox(this);
}
void Form1::mnuHelpAboutClick()
{
    helpAbout_.ShowAboutForm(this);
}
