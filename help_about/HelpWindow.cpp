// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpWindow.h"

#include "HelpBrowser.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Qt Help has no context numbers: a topic's keyword carries the id
// "context-N" for context number N, "contents" on the contents topic and
// "help-on-help" on the topic about the help window itself.
QString contextId(int context)
{
    return QStringLiteral("context-%1").arg(context);
}
const QString ContentsId = QStringLiteral("contents");
const QString HelpOnHelpId = QStringLiteral("help-on-help");

// A file name from outside shown in a message is text, never markup.
QString quoted(const QString& path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

QString damaged(const QString& path)
{
    return QCoreApplication::translate("HelpWindow",
                                       "The file %1 is not a help file, or it is damaged.")
        .arg(quoted(path));
}

// Why a help file that should be readable is not.
QString unreadable(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QCoreApplication::translate("HelpWindow", "Cannot find the help file %1.")
            .arg(quoted(path));
    if (!file.isFile() || !file.isReadable())
        return QCoreApplication::translate("HelpWindow", "Cannot read the help file %1.")
            .arg(quoted(path));
    return damaged(path);
}

} // namespace

std::unique_ptr<HelpWindow> HelpWindow::open(const QString& collectionFile, QString* problem)
{
    const QFileInfo file(collectionFile);
    if (!file.exists() || !file.isFile() || !file.isReadable()) {
        *problem = unreadable(collectionFile);
        return nullptr;
    }

    auto engine = std::make_unique<QHelpEngine>(collectionFile);
    // The collection sits beside the program and is not ours to write.
    engine->setReadOnly(true);
    if (!engine->setupData() || engine->registeredDocumentations().isEmpty()) {
        *problem = damaged(collectionFile);
        return nullptr;
    }
    std::unique_ptr<HelpWindow> window(new HelpWindow(std::move(engine), collectionFile));
    // The collection only lists the topics; they live in the documentation
    // file it registers. When they cannot be read, that file is the one
    // missing or damaged, and an empty window would help nobody.
    const QUrl contents = window->topicWithId(ContentsId);
    if (window->engine_->fileData(contents).isEmpty()) {
        QString documentation = window->engine_->documentationFileName(contents.host());
        if (documentation.isEmpty())
            documentation = window->engine_->documentationFileName(
                window->engine_->registeredDocumentations().constFirst());
        *problem = unreadable(documentation);
        return nullptr;
    }
    return window;
}

HelpWindow::HelpWindow(std::unique_ptr<QHelpEngine> engine, const QString& collectionFile)
    : engine_(std::move(engine)), collectionFile_(collectionFile)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(engine_->customValue(QStringLiteral("WindowTitle"), tr("Help")).toString());
    // The help window never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    topic_ = new HelpBrowser(*engine_, this);

    contents_ = engine_->contentWidget();
    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setAccessibleName(tr("Contents"));
    contents_->setHeaderHidden(true);
    // A title is never cut short: the column is as wide as the longest
    // title, and a pane narrower than that scrolls sideways.
    contents_->header()->setStretchLastSection(false);
    contents_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    index_ = engine_->indexWidget();
    index_->setObjectName(QStringLiteral("index"));
    index_->setAccessibleName(tr("Index"));

    lookFor_ = new QLineEdit;
    lookFor_->setObjectName(QStringLiteral("lookFor"));
    lookFor_->setAccessibleName(tr("Look for"));
    lookFor_->setClearButtonEnabled(true);
    lookFor_->installEventFilter(this);
    auto* lookForLabel = new QLabel(tr("&Look for:"));
    lookForLabel->setBuddy(lookFor_);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(lookForLabel);
    indexLayout->addWidget(lookFor_);
    indexLayout->addWidget(index_);

    navigation_ = new QTabWidget;
    navigation_->setObjectName(QStringLiteral("navigation"));
    navigation_->addTab(contents_, tr("&Contents"));
    navigation_->addTab(indexPage, tr("&Index"));

    split_ = new QSplitter;
    split_->addWidget(navigation_);
    split_->addWidget(topic_);
    split_->setStretchFactor(1, 1);
    split_->setChildrenCollapsible(false);
    setCentralWidget(split_);

    back_ = new QAction(tr("&Back"), this);
    back_->setObjectName(QStringLiteral("back"));
    back_->setShortcut(QKeySequence::Back);
    back_->setEnabled(false);
    forward_ = new QAction(tr("&Forward"), this);
    forward_->setObjectName(QStringLiteral("forward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    auto* tools = addToolBar(tr("Navigation"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addAction(back_);
    tools->addAction(forward_);

    auto* close = new QAction(tr("Close"), this);
    close->setShortcut(Qt::Key_Escape);
    addAction(close);

    connect(back_, &QAction::triggered, topic_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, topic_, &QTextBrowser::forward);
    connect(topic_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(topic_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    // Given the new topic: while this is sent, source() still gives the old.
    connect(topic_, &QTextBrowser::sourceChanged, this, &HelpWindow::markTopicInContents);
    connect(close, &QAction::triggered, this, &QWidget::close);

    connect(contents_, &QHelpContentWidget::linkActivated, this, &HelpWindow::showTopic);
    // A single click on a title reads it, as does Enter or a double click.
    connect(contents_, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) {
        if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(at))
            showTopic(item->url());
    });
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        contents_->expandAll();
        widenContentsToFit();
        markTopicInContents(topic_->source());
    });

    connect(lookFor_, &QLineEdit::textChanged, this, &HelpWindow::narrowIndex);
    connect(lookFor_, &QLineEdit::returnPressed, index_, &QHelpIndexWidget::activateCurrentItem);
    connect(index_, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document) { showTopic(document.url); });
    connect(index_, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& documents) {
                if (!documents.isEmpty())
                    showTopic(documents.first().url);
            });
    // The keywords arrive after the window opens; narrow them to what was
    // typed meanwhile.
    connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this,
            [this] { narrowIndex(lookFor_->text()); });

    resize(720, 540);
}

HelpWindow::~HelpWindow()
{
    // The contents and index widgets are ours; the engine that feeds them
    // goes first so that no model outlives its data.
    engine_.reset();
}

void HelpWindow::showContents()
{
    navigation_->setCurrentIndex(0);
    showTopic(topicWithId(ContentsId));
    bringToFront();
    contents_->setFocus();
}

void HelpWindow::showContext(int context)
{
    QUrl url = topicWithId(contextId(context));
    if (url.isEmpty())
        url = topicWithId(ContentsId);
    navigation_->setCurrentIndex(0);
    showTopic(url);
    bringToFront();
    topic_->setFocus();
}

void HelpWindow::showIndex(const QString& key)
{
    navigation_->setCurrentIndex(1);
    lookFor_->setText(key);
    if (topic_->source().isEmpty())
        showTopic(topicWithId(ContentsId));
    bringToFront();
    lookFor_->selectAll();
    lookFor_->setFocus();
}

void HelpWindow::showHelpOnHelp()
{
    QUrl url = topicWithId(HelpOnHelpId);
    if (url.isEmpty())
        url = topicWithId(ContentsId);
    navigation_->setCurrentIndex(0);
    showTopic(url);
    bringToFront();
    topic_->setFocus();
}

void HelpWindow::placeBeside(const QWidget* owner)
{
    ::placeBeside(this, owner, 0);
}

QUrl HelpWindow::topicWithId(const QString& id) const
{
    const QList<QHelpLink> links = engine_->documentsForIdentifier(id);
    if (!links.isEmpty())
        return links.first().url;
    if (id != ContentsId)
        return QUrl();
    // A collection without the contents mark opens on its first page.
    for (const QString& ns : engine_->registeredDocumentations()) {
        const QList<QUrl> pages = engine_->files(ns, QString(), QStringLiteral("html"));
        if (!pages.isEmpty())
            return pages.first();
    }
    return QUrl();
}

void HelpWindow::showTopic(const QUrl& url)
{
    // Showing the topic already shown adds nothing to Back and Forward.
    if (!url.isEmpty() && url != topic_->source())
        topic_->setSource(url);
}

void HelpWindow::markTopicInContents(const QUrl& url)
{
    // A keyword may lead to a part of a topic; the contents list whole topics.
    const QModelIndex at = contents_->indexOf(url.adjusted(QUrl::RemoveFragment));
    if (!at.isValid()) {
        contents_->clearSelection();
        return;
    }
    if (contents_->hasFocus()) {
        contents_->setCurrentIndex(at);
        return;
    }
    // The tree view tells a screen reader that the focus went to its new
    // current title even when the keyboard is elsewhere (in the topic, after
    // F1), and the reader would then follow the tree while the keys go to
    // the topic. Marked quietly, the title is still the one read on Tab.
    QItemSelectionModel* selection = contents_->selectionModel();
    {
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    }
    contents_->scrollTo(at);
    contents_->viewport()->update();
}

void HelpWindow::widenContentsToFit()
{
    // Only a laid-out window knows how much of the pane the tree's frame,
    // the tabs and a scroll bar take.
    if (!isVisible())
        return;
    contents_->resizeColumnToContents(0);
    const int around = navigation_->width() - contents_->viewport()->width();
    const int wanted = contents_->header()->sectionSize(0) + around;
    const QList<int> sizes = split_->sizes();
    const int room = sizes.value(0) + sizes.value(1);
    // The topic keeps at least half the window.
    const int pane = qMin(wanted, room / 2);
    if (sizes.size() != 2 || pane <= sizes[0])
        return;
    split_->setSizes({pane, room - pane});
}

void HelpWindow::narrowIndex(const QString& text)
{
    // A * or ? in the field matches as a wildcard; otherwise keywords that
    // contain the text match, best first.
    const bool wild = text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
    index_->filterIndices(text, wild ? text : QString());
}

void HelpWindow::bringToFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow and page keys in the field move through the keyword list.
    if (watched == lookFor_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(index_, event);
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
