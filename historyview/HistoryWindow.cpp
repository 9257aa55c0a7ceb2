// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryWindow.h"

#include "HelpContext.h"
#include "HistoryQueries.h"
#include "MatchCsvModel.h"
#include "MatchListModel.h"
#include "MatchSheet.h"
#include "QueryThread.h"
#include "ScoresheetWindow.h"
#include "SheetText.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>

HistoryWindow::HistoryWindow(HistoryQueries& queries, ContextHelp help, QWidget* parent)
    : QMainWindow(parent), queries_(queries), help_(std::move(help))
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("Match History - Tolvar"));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(tr("Matches of &player:"), central);
    filter_ = new QLineEdit(central);
    filter_->setObjectName(QStringLiteral("historyFilter"));
    filter_->setAccessibleName(tr("Show the matches of the player named"));
    filter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filter_);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 1);
    layout->addLayout(filterRow);

    queries_.answerQuickly();
    counter_ = std::make_unique<QueryThread>(queries_.location());
    matches_ = new MatchListModel(queries_, counter_.get(), this);
    connect(matches_, &MatchListModel::totalChanged, this, &HistoryWindow::showCount);
    connect(matches_, &MatchListModel::listed, this, [this] {
        if (!view_->currentIndex().isValid() && matches_->rowCount() > 0)
            view_->setCurrentIndex(matches_->index(0, 0));
    });
    // Said once the scrolling that read the page is over.
    connect(matches_, &MatchListModel::failed, this, &HistoryWindow::warn, Qt::QueuedConnection);

    view_ = new QTableView(central);
    view_->setObjectName(QStringLiteral("historyView"));
    view_->setAccessibleName(tr("Matches"));
    view_->setModel(matches_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);
    view_->setTextElideMode(Qt::ElideRight);
    view_->setAlternatingRowColors(true);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    QHeaderView* header = view_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Each column as wide as what it holds, the last too: a long name's
    // averages scroll rather than being cut.
    header->setStretchLastSection(false);
    // Measured on the rows in view, not on ten thousand matches.
    header->setResizeContentsPrecision(0);
    view_->setSortingEnabled(true);
    view_->sortByColumn(MatchListModel::DateColumn, Qt::DescendingOrder);
    layout->addWidget(view_, 1);

    count_ = new QLabel(central);
    count_->setObjectName(QStringLiteral("historyCount"));
    layout->addWidget(count_);
    setCentralWidget(central);
    createMenus();

    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!matches_->setFilter(text))
            warn(matches_->error());
        if (!view_->currentIndex().isValid() && matches_->rowCount() > 0)
            view_->setCurrentIndex(matches_->index(0, 0));
    });
    connect(view_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { openMatch(index.row()); });

    setProperty(HelpContext::Property, HelpContext::History);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &HistoryWindow::showHelp);
    resize(760, 480);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuHistoryFile"));
    // Without a current row this passes -1, which openMatch() turns away.
    QAction* open = file->addAction(tr("&Open Scoresheet"), this,
                                    [this] { openMatch(view_->currentIndex().row()); });
    open->setObjectName(QStringLiteral("mnuHistoryOpen"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* saveAs = file->addAction(tr("Save &As..."), this, &HistoryWindow::saveAs);
    saveAs->setObjectName(QStringLiteral("mnuHistorySaveAs"));
    saveAs->setShortcut(QKeySequence::SaveAs);
    QAction* remove = file->addAction(tr("&Delete Match..."), this, &HistoryWindow::deleteChosen);
    remove->setObjectName(QStringLiteral("mnuHistoryDelete"));
    remove->setShortcut(QKeySequence::Delete);
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("mnuHistoryClose"));
    close->setShortcut(QKeySequence::Close);
    // An open menu takes the keyboard, so the window's F1 shortcut does not fire then;
    // eventFilter() catches the key instead.
    file->installEventFilter(this);
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event's type is checked before the cast, as only a key press is a QKeyEvent. Returning
    // true keeps the menu from handling the key as well.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        qobject_cast<QMenu*>(watched)) {
        showHelp();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HistoryWindow::showHelp()
{
    // An open menu would keep the keyboard and lie over the help.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->hide();
    // The callback may be empty, and calling an empty std::function throws.
    if (help_)
        help_(this, property(HelpContext::Property).toInt());
}

void HistoryWindow::warn(const QString& text)
{
    // The reasons come from the database and the names from the players:
    // text, never markup.
    QMessageBox box(QMessageBox::Warning, tr("Tolvar"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("HistoryProblem"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool HistoryWindow::reload()
{
    if (!matches_->reload()) {
        warn(matches_->error());
        return false;
    }
    // Each column as wide as its heading and the first page of rows; the
    // players and the result no wider than a long name's share, so one
    // long name is cut short (the whole in its tooltip) rather than
    // pushing the result and the averages out of sight. The averages
    // come last and may scroll.
    view_->resizeColumnsToContents();
    const int widest = view_->fontMetrics().averageCharWidth() * 32;
    for (const int column : {MatchListModel::PlayersColumn, MatchListModel::ResultColumn}) {
        if (view_->columnWidth(column) > widest)
            view_->setColumnWidth(column, widest);
    }
    if (!view_->currentIndex().isValid() && matches_->rowCount() > 0)
        view_->setCurrentIndex(matches_->index(0, 0));
    return true;
}

void HistoryWindow::showCount()
{
    const std::optional<qint64> total = matches_->total();
    if (!total)
        count_->setText(matches_->counting() ? tr("Counting the matches...") : QString());
    else
        count_->setText(*total == 1 ? tr("1 match shown")
                                    : tr("%1 matches shown").arg(QLocale().toString(*total)));
}

int HistoryWindow::chosenRow() const
{
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QWidget* HistoryWindow::sheetOf(const QString& matchId) const
{
    const auto found = sheets_.constFind(matchId);
    // The window still belongs to its MatchSheet, which stays in sheets_ until the match is
    // deleted or this window goes.
    return found == sheets_.cend() ? nullptr : (*found)->window();
}

void HistoryWindow::openMatch(int viewRow)
{
    if (viewRow < 0 || viewRow >= matches_->rowCount())
        return;
    const MatchSummary match = matches_->match(viewRow);
    auto found = sheets_.find(match.id);
    if (found == sheets_.end()) {
        const std::optional<GameRecord> game = queries_.game(match.id);
        if (!game) {
            warn(queries_.error());
            return;
        }
        const QString title =
            QLocale().toString(match.startedAt.toLocalTime(), QLocale::ShortFormat);
        found = sheets_.insert(match.id, std::make_shared<MatchSheet>(*game, title, help_));
    }
    (*found)->showBeside(this);
}

void HistoryWindow::deleteChosen()
{
    const int row = chosenRow();
    if (row < 0)
        return;
    const MatchSummary match = matches_->match(row);
    // Its darts are still being written: deleting it would lose the next ones.
    if (match.state == MatchState::Playing) {
        warn(tr("This match is still being played, so it cannot be deleted. Once it is over, "
                "or left with New Game, it can be."));
        return;
    }
    QMessageBox box(
        QMessageBox::Question, tr("Delete Match"),
        tr("Delete the match of %1 begun %2, with all its darts? It cannot be "
           "brought back.")
            .arg(match.names.join(QStringLiteral(", ")),
                 QLocale().toString(match.startedAt.toLocalTime(), QLocale::ShortFormat)),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("HistoryDeleteQuestion"));
    box.setTextFormat(Qt::PlainText);
    // Keeping it is what a slip of Enter does.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    if (!queries_.deleteMatch(match.id)) {
        warn(queries_.error());
        return;
    }
    sheets_.remove(match.id);
    const int viewRow = view_->currentIndex().row();
    reload();
    if (matches_->rowCount() > 0)
        view_->setCurrentIndex(matches_->index(qMin(viewRow, matches_->rowCount() - 1), 0));
}

void HistoryWindow::saveAs()
{
    QFileDialog dialog(this, tr("Save Match History As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(tr("Matches.csv"));
    centreOn(&dialog, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The list as shown, filtered and in its order, every row of it.
    MatchListModel all(queries_, nullptr);
    all.setListing(matches_->listing());
    if (!all.loadAll()) {
        warn(all.error());
        return;
    }
    const MatchCsvModel file(all.rows());
    const QString error = SheetText::saveCsv(file, dialog.selectedFiles().constFirst());
    if (!error.isEmpty())
        warn(error);
}
