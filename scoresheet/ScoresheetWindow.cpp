// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "ScoresheetWindow.h"

#include "FiguresView.h"
#include "HelpContext.h"
#include "RaceChart.h"
#include "ScoresheetModel.h"
#include "ScoresheetSource.h"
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
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>

namespace {

constexpr int kGap = 8; // between the main window and the scoresheet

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
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    return view;
}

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
    layout->addWidget(turnsView_, 3);

    auto* chooserRow = new QHBoxLayout;
    auto* chooserLabel = new QLabel(tr("Figures and chart for &game:"), central);
    gameChooser_ = new QComboBox(central);
    gameChooser_->setObjectName(QStringLiteral("gameChooser"));
    chooserLabel->setBuddy(gameChooser_);
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(gameChooser_);
    chooserRow->addStretch();
    layout->addLayout(chooserRow);

    statistics_ = new StatisticsModel(this);
    statisticsView_ =
        newTable<FiguresView>(QStringLiteral("statisticsView"), tr("Statistics"), central);
    statisticsView_->setModel(statistics_);
    // Every figure's heading stays whole; a long name is cut in the row's
    // heading rather than squeezing the figures.
    statisticsView_->verticalHeader()->setMaximumWidth(
        statisticsView_->fontMetrics().averageCharWidth() * 16);
    statisticsView_->verticalHeader()->setTextElideMode(Qt::ElideRight);
    statisticsView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly its header and a row a player, as many as the game shown has.
    const auto fitFigures = [this] {
        statisticsView_->setFixedHeight(
            statisticsView_->horizontalHeader()->sizeHint().height() +
            statistics_->rowCount() * statisticsView_->verticalHeader()->defaultSectionSize() +
            2 * statisticsView_->frameWidth());
    };
    connect(statistics_, &QAbstractItemModel::rowsInserted, this, fitFigures);
    connect(statistics_, &QAbstractItemModel::rowsRemoved, this, fitFigures);
    fitFigures();
    layout->addWidget(statisticsView_);

    chart_ = new RaceChart(central);
    layout->addWidget(chart_, 2);

    setCentralWidget(central);
    createMenus();

    // F1 anywhere in the window opens the scoresheet's help topic.
    setProperty(HelpContext::Property, HelpContext::Scoresheet);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &ScoresheetWindow::showHelp);

    connect(gameChooser_, &QComboBox::currentIndexChanged, this, &ScoresheetWindow::showChosenGame);
    resize(540, 600);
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
    for (qint16 player = 1; player <= source_.playerCount(); ++player)
        names.append(source_.playerName(player));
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
    statistics_->setGame(turns, names);
    const DartJournal& journal = source_.journal();
    const qint16 start = chosen < journal.size() ? journal.at(chosen).settings.startScore
                                                 : MatchSettings().startScore;
    chart_->setGame(turns, names, chosen + 1, start);
}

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
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(tr("Scoresheet.csv"));
    centreOn(&dialog, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString error = SheetText::saveCsv(*turns_, dialog.selectedFiles().constFirst());
    if (!error.isEmpty())
        QMessageBox::warning(this, tr("Tolvar"), error);
}
