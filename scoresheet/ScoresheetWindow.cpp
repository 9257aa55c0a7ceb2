// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoresheetWindow.h"

#include "FiguresView.h"
#include "HelpContext.h"
#include "RaceChart.h"
#include "ScoresheetModel.h"
#include "ScoresheetSource.h"
#include "SheetGame.h"
#include "SheetText.h"
#include "StatisticsModel.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>

namespace {

constexpr int kGap = 8; // between the main window and the scoresheet
// The size the window asks for at first, and the turns it shows at the least.
constexpr QSize kAskedSize(540, 600);
constexpr int kLeastTurnRows = 6;

// View lets the figures tables be a FiguresView with the same setup. The parent owns the table
// returned.
template <typename View = QTableView>
View* newTable(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* view = new View(parent);
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    // Tab leaves the table for the next control; the arrows move inside it.
    view->setTabKeyNavigation(false);
    // A line of text a row, not the style's roomier default.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A font 15 pixels high gives rows of 21. The figures tables multiply this size by their row
    // count to find their own height.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    return view;
}

// Asks for all its contents' height, not the few lines a scroll area asks
// for, so that where the window has the room nothing scrolls.
class WholeScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

} // namespace

ScoresheetWindow::ScoresheetWindow(const ScoresheetSource& source, QWidget* parent)
    : QMainWindow(parent), source_(source)
{
    setObjectName(QStringLiteral("ScoresheetWindow"));
    setWindowTitle(tr("Scoresheet - Tolvar"));
    // Closing it is never the end of the program, whatever else is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    turns_ = new ScoresheetModel(this);
    turnsView_ = newTable(QStringLiteral("turnsView"), tr("Turns"), central);
    turnsView_->setModel(turns_);
    turnsView_->setAlternatingRowColors(true);
    turnsView_->verticalHeader()->hide();
    QHeaderView* header = turnsView_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ScoresheetModel::PlayerColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(ScoresheetModel::DartsColumn, QHeaderView::Stretch);
    // The widths fit the rows in view, the newest as a rule, rather than a
    // thousand rows measured again after every dart of a long run.
    header->setResizeContentsPrecision(0);
    // However many players the figures hold, some turns stay in view.
    turnsView_->setMinimumHeight(header->sizeHint().height() +
                                 kLeastTurnRows *
                                     turnsView_->verticalHeader()->defaultSectionSize() +
                                 2 * turnsView_->frameWidth());
    layout->addWidget(turnsView_, 1);

    // The chooser, the figures and the chart scroll together, sideways and
    // down, where the screen is too small for all of them: a match of many
    // players then still leaves the turns their room and the window on the
    // screen.
    figuresArea_ = new WholeScrollArea(central);
    figuresArea_->setObjectName(QStringLiteral("figuresArea"));
    figuresArea_->setFrameShape(QFrame::NoFrame);
    figuresArea_->setWidgetResizable(true);
    auto* figures = new QWidget(figuresArea_);
    figures->setObjectName(QStringLiteral("figures"));
    auto* lower = new QVBoxLayout(figures);
    lower->setContentsMargins(0, 0, 0, 0);

    auto* chooserRow = new QHBoxLayout;
    auto* chooserLabel = new QLabel(tr("Figures and chart for &game:"), figures);
    gameChooser_ = new QComboBox(figures);
    gameChooser_->setObjectName(QStringLiteral("gameChooser"));
    chooserLabel->setBuddy(gameChooser_);
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(gameChooser_);
    // Only a match of more than one leg has legs to choose.
    legLabel_ = new QLabel(tr("&Leg:"), figures);
    legChooser_ = new QComboBox(figures);
    legChooser_->setObjectName(QStringLiteral("legChooser"));
    legLabel_->setBuddy(legChooser_);
    legLabel_->hide();
    legChooser_->hide();
    chooserRow->addWidget(legLabel_);
    chooserRow->addWidget(legChooser_);
    chooserRow->addStretch();
    lower->addLayout(chooserRow);

    const auto newFigures = [this, figures](StatisticsModel* model, const QString& name,
                                            const QString& accessibleName) {
        QTableView* view = newTable<FiguresView>(name, accessibleName, figures);
        view->setModel(model);
        // Every figure's heading stays whole; a long name is cut in the
        // row's heading rather than squeezing the figures.
        view->verticalHeader()->setMaximumWidth(view->fontMetrics().averageCharWidth() * 16);
        view->verticalHeader()->setTextElideMode(Qt::ElideRight);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Exactly its header and a row a player, as many as the game shown has.
        const auto fit = [view, model] {
            view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                                 model->rowCount() * view->verticalHeader()->defaultSectionSize() +
                                 2 * view->frameWidth());
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, fit);
        connect(model, &QAbstractItemModel::rowsRemoved, this, fit);
        connect(model, &QAbstractItemModel::modelReset, this, fit);
        fit();
        return view;
    };
    statistics_ = new StatisticsModel(this);
    statisticsView_ = newFigures(statistics_, QStringLiteral("statisticsView"), tr("Statistics"));
    lower->addWidget(statisticsView_);

    matchStatistics_ = new StatisticsModel(this);
    matchLabel_ = new QLabel(tr("Whole match:"), figures);
    matchStatisticsView_ =
        newFigures(matchStatistics_, QStringLiteral("matchStatisticsView"), tr("Match statistics"));
    matchLabel_->setBuddy(matchStatisticsView_);
    matchLabel_->hide();
    matchStatisticsView_->hide();
    lower->addWidget(matchLabel_);
    lower->addWidget(matchStatisticsView_);

    chart_ = new RaceChart(figures);
    lower->addWidget(chart_, 1);
    // Where a game has no chart, the room left over stays below the figures
    // rather than between them.
    lower->addStretch(0);
    figuresArea_->setWidget(figures);
    layout->addWidget(figuresArea_);

    setCentralWidget(central);
    createMenus();

    // F1 anywhere in the window opens the scoresheet's help topic.
    setProperty(HelpContext::Property, HelpContext::Scoresheet);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &ScoresheetWindow::showHelp);

    connect(gameChooser_, &QComboBox::currentIndexChanged, this, &ScoresheetWindow::showChosenGame);
    connect(legChooser_, &QComboBox::currentIndexChanged, this, &ScoresheetWindow::showChosenGame);
    resize(kAskedSize);
    refresh();
}

void ScoresheetWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuSheetFile"));
    QAction* saveAs = file->addAction(tr("Save &As..."), this, &ScoresheetWindow::saveAs);
    saveAs->setObjectName(QStringLiteral("mnuSheetFileSaveAs"));
    saveAs->setShortcut(QKeySequence::SaveAs);
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("mnuSheetFileClose"));
    close->setShortcut(QKeySequence::Close);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuSheetEdit"));
    QAction* copy = edit->addAction(tr("&Copy"), this, &ScoresheetWindow::copySheet);
    copy->setObjectName(QStringLiteral("mnuSheetEditCopy"));
    copy->setShortcut(QKeySequence::Copy);

    // An open menu takes the keys, F1 too.
    file->installEventFilter(this);
    edit->installEventFilter(this);
}

// Returning true keeps F1 from the menu once the help has been asked for. The type is tested
// before the cast, since only a key event may be read as one.
bool ScoresheetWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        qobject_cast<QMenu*>(watched)) {
        showHelp();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ScoresheetWindow::showHelp()
{
    // The help shows over the window, not under an open menu.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->hide();
    source_.showContextHelp(this, property(HelpContext::Property).toInt());
}

void ScoresheetWindow::refresh()
{
    const DartJournal& journal = source_.journal();
    QStringList names;
    if (!journal.isEmpty() && !isX01(journal.constLast())) {
        // Another variant's game keeps its names in its record as they are
        // shown, renames included.
        names = journal.constLast().names;
        names.resize(sheetGame(journal.constLast()).players, QStringLiteral("Player"));
    } else {
        for (qint16 player = 1; player <= source_.playerCount(); ++player)
            names.append(source_.playerName(player));
    }
    turns_->setJournal(journal, names);

    // The chooser keeps to the newest game unless an older one was picked.
    const bool following = gameChooser_->currentIndex() == gameChooser_->count() - 1;
    {
        const QSignalBlocker quiet(gameChooser_);
        while (gameChooser_->count() > journal.size())
            gameChooser_->removeItem(gameChooser_->count() - 1);
        while (gameChooser_->count() < journal.size())
            gameChooser_->addItem(tr("Game %1").arg(gameChooser_->count() + 1));
        if (following || gameChooser_->currentIndex() < 0)
            gameChooser_->setCurrentIndex(gameChooser_->count() - 1);
    }
    showChosenGame();
    turnsView_->scrollToBottom();
}

void ScoresheetWindow::showChosenGame()
{
    // The turns as the sheet worked them out, under the names it shows.
    const int chosen = qMax(0, gameChooser_->currentIndex());
    const QStringList names = turns_->namesOfGame(chosen);
    const QList<SheetTurn> turns = turns_->turnsOfGame(chosen);
    const DartJournal& journal = source_.journal();
    const SheetGame game = chosen < journal.size() ? sheetGame(journal.at(chosen)) : SheetGame();
    const bool manyLegs = game.manyLegs();

    // The legs thrown so far, a leg not yet begun's as the first.
    QList<QPair<qint16, qint16>> legs;
    for (const SheetTurn& turn : turns) {
        if (legs.isEmpty() || legs.last() != qMakePair(turn.set, turn.leg))
            legs.append({turn.set, turn.leg});
    }
    if (legs.isEmpty())
        legs.append({1, 1});
    {
        // The chooser keeps to the newest leg unless an older one was picked
        // in the game shown.
        const QSignalBlocker quiet(legChooser_);
        const bool following =
            legsOfGame_ != chosen || legChooser_->currentIndex() == legChooser_->count() - 1;
        while (legChooser_->count() > legs.size())
            legChooser_->removeItem(legChooser_->count() - 1);
        for (qsizetype i = 0; i < legs.size(); ++i) {
            const QString text = game.withSets()
                                     ? tr("Set %1, Leg %2").arg(legs[i].first).arg(legs[i].second)
                                     : tr("Leg %1").arg(legs[i].second);
            if (i < legChooser_->count())
                legChooser_->setItemText(static_cast<int>(i), text);
            else
                legChooser_->addItem(text);
        }
        if (following || legChooser_->currentIndex() < 0)
            legChooser_->setCurrentIndex(legChooser_->count() - 1);
        legsOfGame_ = chosen;
    }
    legLabel_->setVisible(manyLegs);
    legChooser_->setVisible(manyLegs);
    matchLabel_->setVisible(manyLegs);
    matchStatisticsView_->setVisible(manyLegs);

    const int legIndex = qMax(0, legChooser_->currentIndex());
    if (game.cricket) {
        // Cricket's own figures; its race is not to zero, so no chart.
        const QList<QList<CricketFigures>> legFigures = cricketFiguresOf(journal.at(chosen));
        statistics_->setCricket(
            manyLegs ? legFigures.value(legIndex) : cricketMatchFigures(legFigures), names);
        if (manyLegs)
            matchStatistics_->setCricket(cricketMatchFigures(legFigures), names);
        chart_->hide();
        return;
    }
    const QPair<qint16, qint16> leg = legs.value(legIndex);
    const QList<SheetTurn> shown = manyLegs ? legTurns(turns, leg.first, leg.second) : turns;
    statistics_->setGame(shown, names, manyLegs);
    if (manyLegs)
        matchStatistics_->setGame(turns, names, true);
    // The race is to zero in X01 alone.
    chart_->setGame(shown, names, chosen + 1, game.startScore);
    chart_->setVisible(game.x01);
}

// The leading :: is needed: without it the name would find this member, which takes no gap.
QPoint ScoresheetWindow::besidePosition(const QRect& ownerFrame, const QSize& size,
                                        const QRect& available)
{
    return ::besidePosition(ownerFrame, size, available, kGap);
}

void ScoresheetWindow::placeBeside(QWidget* owner)
{
    ::placeBeside(this, owner, kGap);
}

void ScoresheetWindow::showBeside(QWidget* owner)
{
    if (!placed_) {
        // Taller and wider than asked when the figures of the match need it,
        // as far as the screen has room (placeBeside keeps it on the screen).
        const QMargins inside = centralWidget()->layout()->contentsMargins();
        const QSize figures = figuresArea_->widget()->minimumSizeHint();
        const int needed = turnsView_->sizeHint().height() + centralWidget()->layout()->spacing() +
                           figuresArea_->widget()->sizeHint().height();
        resize(kAskedSize.expandedTo(
            QSize(figures.width(), needed + menuBar()->sizeHint().height()).grownBy(inside)));
        placeBeside(owner);
        placed_ = true;
    }
    show();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void ScoresheetWindow::copySheet() const
{
    QGuiApplication::clipboard()->setText(SheetText::tabSeparated(*turns_));
}

void ScoresheetWindow::saveAs()
{
    QFileDialog dialog(this, tr("Save Scoresheet As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("CSV files (*.csv)"));
    // A name typed without an ending gets this one: "Friday" is saved as "Friday.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(tr("Scoresheet.csv"));
    centreOn(&dialog, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // An empty text means the file was written; otherwise it is the message to show, already
    // translated.
    const QString error = SheetText::saveCsv(*turns_, dialog.selectedFiles().constFirst());
    if (!error.isEmpty())
        QMessageBox::warning(this, tr("Tolvar"), error);
}
