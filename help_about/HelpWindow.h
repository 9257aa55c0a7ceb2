// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QMainWindow>
#include <QUrl>

#include <memory>

class HelpBrowser;
class QAction;
class QHelpContentWidget;
class QHelpEngine;
class QHelpIndexWidget;
class QLineEdit;
class QSplitter;
class QTabWidget;

// The help viewer's window: contents and index on the left, the topic with
// Back and Forward on the right. It shows one help collection, opened
// read-only.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Opens a collection for reading. Gives null, and the reason in problem,
    // when the file is missing, unreadable or not a help collection.
    static std::unique_ptr<HelpWindow> open(const QString& collectionFile, QString* problem);

    ~HelpWindow() override;

    QString collectionFile() const { return collectionFile_; }

    // Each shows the window in front with the contents or index tab chosen.
    void showContents();
    void showContext(int context);
    void showIndex(const QString& key);
    void showHelpOnHelp();

    // Places the window next to owner, on the side with room for it, and
    // makes it fit the screen; without an owner it is only made to fit.
    void placeBeside(const QWidget* owner);

    QTabWidget* navigation() const { return navigation_; }
    QHelpContentWidget* contentsTree() const { return contents_; }
    QHelpIndexWidget* indexList() const { return index_; }
    QLineEdit* indexField() const { return lookFor_; }
    HelpBrowser* topic() const { return topic_; }
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }

private:
    HelpWindow(std::unique_ptr<QHelpEngine> engine, const QString& collectionFile);

    QUrl topicWithId(const QString& id) const;
    void showTopic(const QUrl& url);
    void markTopicInContents(const QUrl& url);
    void widenContentsToFit();
    void narrowIndex(const QString& text);
    void bringToFront();

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<QHelpEngine> engine_;
    QString collectionFile_;
    QSplitter* split_ = nullptr;
    QTabWidget* navigation_ = nullptr;
    QHelpContentWidget* contents_ = nullptr;
    QHelpIndexWidget* index_ = nullptr;
    QLineEdit* lookFor_ = nullptr;
    HelpBrowser* topic_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
};
