// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "QtDialogs.h"

#include "ApplicationInfo.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

QtDialogs::QtDialogs(const ApplicationInfo& info) : info_(info) {}

qint16 QtDialogs::MessageBox(const QString& text, qint16 style, const QString& caption)
{
    QMessageBox box(owner_);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(caption.isEmpty() ? info_.Title : caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (style == Style::YesNoQuestion) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or the close box answer No, the safe reply.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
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
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}
