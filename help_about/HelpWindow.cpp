// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpWindow.h"

#include "HelpBrowser.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Qt Help has no context numbers: a topic's keyword carries the id
// "context-N" for context number N, and "contents" on the contents topic.
QString contextId(int context)
{
    return QStringLiteral("context-%1").arg(context);
}
const QString ContentsId = QStringLiteral("contents");

// A file name from outside shown in a message is text, never markup.
QString quoted(const QString& path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

} // namespace

std::unique_ptr<HelpWindow> HelpWindow::open(const QString& collectionFile, QString* problem)
{
    const QFileInfo file(collectionFile);
    if (!file.exists()) {
        *problem = QStringLiteral("Cannot find the help file %1.").arg(quoted(collectionFile));
        return nullptr;
    }
    if (!file.isFile() || !file.isReadable()) {
        *problem = QStringLiteral("Cannot read the help file %1.").arg(quoted(collectionFile));
        return nullptr;
    }

    auto engine = std::make_unique<QHelpEngine>(collectionFile);
    // The collection sits beside the program and is not ours to write.
    engine->setReadOnly(true);
    std::unique_ptr<HelpWindow> window;
    if (engine->setupData() && !engine->registeredDocumentations().isEmpty())
        window.reset(new HelpWindow(std::move(engine), collectionFile));
    // A collection whose topics cannot be read would open an empty window.
    if (!window || window->engine_->fileData(window->topicWithId(ContentsId)).isEmpty()) {
        *problem = QStringLiteral("The file %1 is not a help file, or it is damaged.")
                       .arg(quoted(collectionFile));
        return nullptr;
    }
    return window;
}

HelpWindow::HelpWindow(std::unique_ptr<QHelpEngine> engine, const QString& collectionFile)
    : engine_(std::move(engine)), collectionFile_(collectionFile)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(
        engine_->customValue(QStringLiteral("WindowTitle"), QStringLiteral("Help")).toString());
    // The help window never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    topic_ = new HelpBrowser(*engine_, this);

    contents_ = engine_->contentWidget();
    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setAccessibleName(QStringLiteral("Contents"));
    contents_->setHeaderHidden(true);

    index_ = engine_->indexWidget();
    index_->setObjectName(QStringLiteral("index"));
    index_->setAccessibleName(QStringLiteral("Index"));

    lookFor_ = new QLineEdit;
    lookFor_->setObjectName(QStringLiteral("lookFor"));
    lookFor_->setAccessibleName(QStringLiteral("Look for"));
    lookFor_->setClearButtonEnabled(true);
    lookFor_->installEventFilter(this);
    auto* lookForLabel = new QLabel(QStringLiteral("&Look for:"));
    lookForLabel->setBuddy(lookFor_);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(lookForLabel);
    indexLayout->addWidget(lookFor_);
    indexLayout->addWidget(index_);

    navigation_ = new QTabWidget;
    navigation_->setObjectName(QStringLiteral("navigation"));
    navigation_->addTab(contents_, QStringLiteral("&Contents"));
    navigation_->addTab(indexPage, QStringLiteral("&Index"));

    auto* split = new QSplitter;
    split->addWidget(navigation_);
    split->addWidget(topic_);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    setCentralWidget(split);

    back_ = new QAction(QStringLiteral("&Back"), this);
    back_->setObjectName(QStringLiteral("back"));
    back_->setShortcut(QKeySequence::Back);
    back_->setEnabled(false);
    forward_ = new QAction(QStringLiteral("&Forward"), this);
    forward_->setObjectName(QStringLiteral("forward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    auto* tools = addToolBar(QStringLiteral("Navigation"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addAction(back_);
    tools->addAction(forward_);

    auto* close = new QAction(QStringLiteral("Close"), this);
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
    showTopic(HelpBrowser::helpOnHelpUrl());
    bringToFront();
    topic_->setFocus();
}

void HelpWindow::placeBeside(const QWidget* owner)
{
    if (!owner)
        return;
    const QRect beside = owner->window()->frameGeometry();
    const QRect screen = owner->screen()->availableGeometry();
    const QSize size = frameGeometry().size();
    int x = beside.right() + 1;
    if (x + size.width() > screen.right() + 1)
        x = beside.left() - size.width() >= screen.left() ? beside.left() - size.width()
                                                          : screen.right() + 1 - size.width();
    const int y =
        qBound(screen.top(), beside.top(), qMax(screen.top(), screen.bottom() + 1 - size.height()));
    move(qMax(screen.left(), x), y);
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
    const QModelIndex at = contents_->indexOf(url);
    if (at.isValid())
        contents_->setCurrentIndex(at);
    else
        contents_->clearSelection();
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
