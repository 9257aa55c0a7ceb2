// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "QtDialogs.h"

#include "ApplicationInfo.h"
#include "MatchSummaryDialog.h"

#include <QAbstractButton>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <limits>

namespace {

// A question has no Cancel: Escape and every request to close the box (its
// close button, Alt+F4, the window manager) are refused, so only Yes or No
// can end it.
class AnswerRequired : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Some styles put an icon on every dialog button; the boxes show plain
// words, and the question icon beside the text is the only picture.
void plainButtons(QDialogButtonBox* buttons)
{
    for (QAbstractButton* button : buttons->buttons())
        button->setIcon(QIcon());
}

// The window manager writes the caption in the title bar beside the
// window's icon and its buttons. Qt sizes a box for its text alone, which
// would cut a caption longer than the text. The caption is measured in
// bold, as title bars draw it, with room for an icon and four buttons (some
// window managers add one), each about as wide as the bar is high.
int captionWidth(const QWidget* box, const QString& caption)
{
    QFont font = box->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int barHeight = metrics.height() + metrics.height() / 2;
    return metrics.horizontalAdvance(caption) + 5 * barHeight + 2 * metrics.averageCharWidth();
}

} // namespace

QtDialogs::QtDialogs(const ApplicationInfo& info) : info_(info) {}

qint16 QtDialogs::MessageBox(const QString& text, qint16 style, const QString& caption)
{
    const bool question = style == Style::YesNoQuestion;

    QMessageBox box(owner_);
    box.setWindowModality(Qt::ApplicationModal);
    // A caption and no minimize or maximize; an OK box keeps its close box,
    // a question has none.
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!question)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    box.setWindowFlags(flags);
    box.setWindowTitle(caption.isEmpty() ? info_.Title : caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    AnswerRequired answerRequired;
    if (question) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.installEventFilter(&answerRequired);
    } else {
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }

    if (auto* buttons = box.findChild<QDialogButtonBox*>()) {
        plainButtons(buttons);
        // The button row spans the box, so its least width is the box's.
        const QMargins margins = box.layout()->contentsMargins();
        buttons->setMinimumWidth(captionWidth(&box, box.windowTitle()) - margins.left() -
                                 margins.right());
    }

    switch (box.exec()) {
    case QMessageBox::Yes:
        return Reply::Yes;
    case QMessageBox::No:
        return Reply::No;
    default:
        return Reply::Ok;
    }
}

QString QtDialogs::TextPrompt(const QString& prompt)
{
    QInputDialog dialog(owner_);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(info_.Title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    dialog.setTextEchoMode(QLineEdit::Normal);
    // A name has no length limit: the field's own default would cut it at
    // 32,767 characters, possibly between the two halves of a character.
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        field->setMaxLength(std::numeric_limits<int>::max());
        // A name played under before is offered as its first letters are typed.
        if (names_) {
            auto* completer = new QCompleter(names_(), field);
            completer->setObjectName(QStringLiteral("knownNames"));
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            field->setCompleter(completer);
        }
    }
    // Naming the buttons also makes the dialog build its button row now.
    dialog.setOkButtonText(QCoreApplication::translate("QtDialogs", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("QtDialogs", "Cancel"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        plainButtons(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

SummaryChoice QtDialogs::showMatchSummary(const MatchReport& summary)
{
    MatchSummaryDialog dialog(summary, owner_);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
    return dialog.result() == QDialog::Accepted ? dialog.choice() : SummaryChoice::Close;
}
