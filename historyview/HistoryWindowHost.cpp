// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HistoryWindowHost.h"

#include "HistoryDatabase.h"
#include "HistoryQueries.h"
#include "HistoryWindow.h"
#include "PlayerStatisticsWindow.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

constexpr int kGap = 8; // between the main window and these

void bringUp(QWidget* window, QWidget* owner, bool& placed)
{
    if (!placed) {
        // Without an owner it is only made to fit the screen.
        placeBeside(window, owner, kGap);
        placed = true;
    }
    window->show();
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void tell(QWidget* owner, QMessageBox::Icon icon, const QString& text)
{
    // The reasons come from the database, the paths from the system: text,
    // never markup.
    QMessageBox box(icon, QCoreApplication::translate("HistoryWindowHost", "Tolvar"), text,
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("HistoryProblem"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

HistoryWindowHost::HistoryWindowHost(HistoryHostFactory::ContextHelp help, Place place)
    : help_(std::move(help)), place_(std::move(place))
{
}

HistoryWindowHost::HistoryWindowHost(HistoryHostFactory::ContextHelp help,
                                     const HistoryLocation& location)
    : HistoryWindowHost(std::move(help), [location] { return location; })
{
}

HistoryWindowHost::~HistoryWindowHost()
{
    closeAll();
}

void HistoryWindowHost::closeAll()
{
    // The windows read through the queries, and they through the database.
    history_.reset();
    statistics_.reset();
    queries_.reset();
    database_.reset();
    historyPlaced_ = statisticsPlaced_ = false;
}

HistoryQueries* HistoryWindowHost::queries(QWidget* owner, bool quiet)
{
    const HistoryLocation place = place_();
    if (queries_ && place == location_)
        return queries_.get();
    // Another place chosen: its matches, in windows of their own.
    closeAll();
    location_ = place;
    // Reading makes no file where there is none: the first match played does.
    if (!location_.isServer() && !QFileInfo(location_.file).isFile()) {
        if (!quiet) {
            tell(owner, QMessageBox::Warning,
                 QCoreApplication::translate("HistoryWindowHost",
                                             "The match history could not be read from %1:\n\n"
                                             "There is no such file. Matches are saved there "
                                             "once played.")
                     .arg(location_.describe()));
        }
        return nullptr;
    }
    auto database = std::make_unique<HistoryDatabase>(QStringLiteral("tolvar-historyview"));
    // The program's writer checked every page of the file at the start;
    // the windows open without doing it again.
    database->setPageCheck(false);
    if (!database->open(location_)) {
        if (!quiet)
            tell(owner, QMessageBox::Warning, database->problem());
        return nullptr;
    }
    // A damaged file was moved aside and a new one begun: the player hears of it.
    if (!database->notice().isEmpty() && !quiet)
        tell(owner, QMessageBox::Information, database->notice());
    database_ = std::move(database);
    queries_ = std::make_unique<HistoryQueries>(*database_);
    return queries_.get();
}

void HistoryWindowHost::showHistory(QWidget* owner)
{
    HistoryQueries* read = queries(owner);
    if (!read)
        return;
    if (!history_)
        history_ = std::make_unique<HistoryWindow>(*read, help_);
    if (history_->reload())
        bringUp(history_.get(), owner, historyPlaced_);
}

void HistoryWindowHost::showStatistics(QWidget* owner)
{
    HistoryQueries* read = queries(owner);
    if (!read)
        return;
    if (!statistics_)
        statistics_ = std::make_unique<PlayerStatisticsWindow>(*read, help_);
    if (statistics_->reload())
        bringUp(statistics_.get(), owner, statisticsPlaced_);
}

QStringList HistoryWindowHost::knownNames()
{
    // A server that did not answer is not asked again for names alone until
    // another place is chosen: each try could hold the prompt for seconds.
    if (!queries_ && serverUnanswered_ && place_() == location_)
        return {};
    HistoryQueries* read = queries(nullptr, true);
    serverUnanswered_ = !read && location_.isServer();
    if (!read)
        return {};
    return read->knownNames().value_or(QStringList());
}
