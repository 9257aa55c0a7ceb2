// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "PlayerStatisticsWindow.h"

#include "CricketVariant.h"
#include "EveningChart.h"
#include "GameStatistics.h"
#include "HelpContext.h"
#include "HistoryQueries.h"
#include "PlayerFiguresModel.h"
#include "QueryThread.h"
#include "VariantRegistry.h"
#include "X01Variant.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTableView>
#include <algorithm>

PlayerStatisticsWindow::PlayerStatisticsWindow(HistoryQueries& queries, ContextHelp help,
                                               QWidget* parent)
    : QMainWindow(parent), queries_(queries), help_(std::move(help)),
      reader_(std::make_unique<QueryThread>(queries.location()))
{
    setObjectName(QStringLiteral("PlayerStatisticsWindow"));
    setWindowTitle(tr("Player Statistics - Tolvar"));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* choices = new QHBoxLayout;

    // The games whose figures the history keeps, in the registry's order.
    auto* gameLabel = new QLabel(tr("&Game:"), central);
    game_ = new QComboBox(central);
    game_->setObjectName(QStringLiteral("statisticsGame"));
    game_->setAccessibleName(tr("Game"));
    for (const GameVariant* variant : gameVariants()) {
        const QLatin1String id(variant->id);
        if (id == QLatin1String(x01Variant().id) || id == QLatin1String(cricketVariant().id) ||
            !GameStatistics::rows(QString(id)).isEmpty())
            game_->addItem(variant->displayName(), QString(id));
    }
    gameLabel->setBuddy(game_);
    choices->addWidget(gameLabel);
    choices->addWidget(game_);

    auto* playerLabel = new QLabel(tr("&Player:"), central);
    player_ = new QComboBox(central);
    player_->setObjectName(QStringLiteral("statisticsPlayer"));
    player_->setAccessibleName(tr("Player"));
    player_->setEditable(true);
    player_->setInsertPolicy(QComboBox::NoInsert);
    player_->setMinimumContentsLength(16);
    player_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    playerLabel->setBuddy(player_);
    choices->addWidget(playerLabel);
    choices->addWidget(player_, 1);

    const auto newDate = [central](const QString& name, const QString& accessibleName) {
        auto* edit = new QDateEdit(central);
        edit->setObjectName(name);
        edit->setAccessibleName(accessibleName);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
        return edit;
    };
    auto* fromLabel = new QLabel(tr("&From:"), central);
    from_ = newDate(QStringLiteral("statisticsFrom"), tr("From the day"));
    fromLabel->setBuddy(from_);
    auto* toLabel = new QLabel(tr("&To:"), central);
    to_ = newDate(QStringLiteral("statisticsTo"), tr("To the day"));
    toLabel->setBuddy(to_);
    // The dates on a line of their own, under the game and the player, so
    // the longest game's name leaves the window room on a small screen.
    auto* dates = new QHBoxLayout;
    dates->addWidget(fromLabel);
    dates->addWidget(from_);
    dates->addWidget(toLabel);
    dates->addWidget(to_);
    dates->addStretch(1);
    layout->addLayout(choices);
    layout->addLayout(dates);

    figures_ = new PlayerFiguresModel(this);
    figuresView_ = new QTableView(central);
    figuresView_->setObjectName(QStringLiteral("statisticsFigures"));
    figuresView_->setAccessibleName(tr("Figures"));
    figuresView_->setModel(figures_);
    figuresView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figuresView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    figuresView_->setTabKeyNavigation(false);
    // As wide as the figures' names and the widest value there can be, so
    // no figure is cut and the table keeps its width whoever is chosen; the
    // chart takes the rest.
    figuresView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics = figuresView_->fontMetrics();
    const int column = qMax(metrics.horizontalAdvance(QStringLiteral("100000.00")) +
                                2 * metrics.averageCharWidth(),
                            figuresView_->horizontalHeader()->sizeHint().width());
    figuresView_->horizontalHeader()->setMinimumSectionSize(0);
    figuresView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    figuresView_->horizontalHeader()->resizeSection(0, column);
    // The names of either game's figures whole: the header is measured
    // over each game's rows in turn.
    int names = figuresView_->verticalHeader()->sizeHint().width();
    figures_->setCricketTotals({});
    names = qMax(names, figuresView_->verticalHeader()->sizeHint().width());
    for (const QString& other : GameStatistics::games()) {
        figures_->setGameTotals(other, {});
        names = qMax(names, figuresView_->verticalHeader()->sizeHint().width());
    }
    figures_->setTotals({});
    figuresView_->setFixedWidth(names + column + 2 * figuresView_->frameWidth());
    figuresView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    figuresView_->verticalHeader()->setDefaultSectionSize(figuresView_->fontMetrics().height() + 6);
    figuresView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As high as the game with the most figures.
    figuresView_->setFixedHeight(
        figuresView_->horizontalHeader()->sizeHint().height() +
        std::max({int(PlayerFiguresModel::RowCount), int(PlayerFiguresModel::CricketRowCount),
                  GameStatistics::mostRows()}) *
            figuresView_->verticalHeader()->defaultSectionSize() +
        2 * figuresView_->frameWidth());
    chart_ = new EveningChart(central);
    auto* results = new QHBoxLayout;
    results->addWidget(figuresView_, 0, Qt::AlignTop);
    results->addWidget(chart_, 1);
    layout->addLayout(results, 1);
    setCentralWidget(central);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuStatisticsFile"));
    QAction* close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("mnuStatisticsClose"));
    close->setShortcut(QKeySequence::Close);
    file->installEventFilter(this);

    const auto changed = [this] {
        if (!loading_)
            showFigures();
    };
    connect(player_, &QComboBox::currentTextChanged, this, changed);
    connect(game_, &QComboBox::currentIndexChanged, this, changed);
    connect(from_, &QDateEdit::dateChanged, this, changed);
    connect(to_, &QDateEdit::dateChanged, this, changed);

    setProperty(HelpContext::Property, HelpContext::Statistics);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &PlayerStatisticsWindow::showHelp);
    resize(820, 440);
}

PlayerStatisticsWindow::~PlayerStatisticsWindow() = default;

bool PlayerStatisticsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        qobject_cast<QMenu*>(watched)) {
        showHelp();
        // The key ends here, so the menu does not handle it too.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void PlayerStatisticsWindow::showHelp()
{
    // An open menu holds the keyboard and mouse, so it is closed before help comes up.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->hide();
    if (help_)
        help_(this, property(HelpContext::Property).toInt());
}

bool PlayerStatisticsWindow::reload()
{
    const std::optional<QStringList> names = queries_.knownNames();
    const std::optional<QDate> first = names ? queries_.firstDay() : std::nullopt;
    if (!names || !first) {
        QMessageBox box(QMessageBox::Warning, tr("Tolvar"), queries_.error(), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("HistoryProblem"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    loading_ = true;
    const QString typed = player_->currentText();
    player_->clear();
    player_->addItems(*names);
    player_->setCurrentText(typed.isEmpty() ? names->value(0) : typed);
    // From the first match saved to today, unless the player chose dates.
    const QDate today = QDate::currentDate();
    if (!datesSet_) {
        from_->setDate(first->isValid() ? *first : today);
        to_->setDate(today);
        datesSet_ = true;
    }
    loading_ = false;
    showFigures();
    return true;
}

void PlayerStatisticsWindow::showFigures()
{
    const Choice choice{player_->currentText(), from_->date(), to_->date(),
                        game_->currentData().toString()};
    if (inFlight_) {
        // Read once the one in hand is done: only the last choice matters.
        next_ = choice;
        return;
    }
    read(choice);
}

void PlayerStatisticsWindow::read(const Choice& choice)
{
    inFlight_ = true;
    reader_->run<Figures>(
        this,
        [choice](HistoryQueries* queries, const QString& problem) {
            Figures figures;
            if (!queries) {
                figures.error = problem;
                return figures;
            }
            const std::optional<PlayerFigures> read =
                queries->figures(choice.name, choice.from, choice.to, choice.game);
            if (read) {
                figures.totals = read->totals;
                figures.cricket = read->cricket;
                figures.game = read->game;
                figures.gameEvenings = read->gameEvenings;
                figures.evenings = read->evenings;
            } else {
                figures.error = queries->error();
            }
            return figures;
        },
        [this, choice](const Figures& figures) { shown(choice, figures); });
}

void PlayerStatisticsWindow::shown(const Choice& choice, const Figures& figures)
{
    inFlight_ = false;
    if (next_) {
        const Choice next = *next_;
        next_.reset();
        if (!(next == choice)) {
            read(next);
            return;
        }
    }
    if (!figures.totals || !figures.evenings) {
        if (choice.game == QLatin1String(x01Variant().id)) {
            figures_->setTotals({});
            chart_->setEvenings({});
        } else if (GameStatistics::measure(choice.game)) {
            figures_->setGameTotals(choice.game, {});
            chart_->setGameEvenings(choice.game, {});
        } else {
            figures_->setCricketTotals({});
            chart_->setEvenings({}, EveningChart::Measure::MarksPerRound);
        }
        QMessageBox box(QMessageBox::Warning, tr("Tolvar"), figures.error, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("HistoryProblem"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } else if (choice.game == QLatin1String(x01Variant().id)) {
        figures_->setTotals(*figures.totals);
        chart_->setEvenings(*figures.evenings);
    } else if (GameStatistics::measure(choice.game)) {
        figures_->setGameTotals(choice.game, *figures.game);
        chart_->setGameEvenings(choice.game, figures.gameEvenings);
    } else {
        figures_->setCricketTotals(*figures.cricket);
        chart_->setEvenings(*figures.evenings, EveningChart::Measure::MarksPerRound);
    }
    emit figuresShown();
}
