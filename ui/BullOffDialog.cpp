// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "BullOffDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BullOffDialog::BullOffDialog(const QStringList& names, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BullOffDialog"));
    setWindowTitle(tr("Bull-off"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* question = new QLabel(tr("Who won the bull-off? They throw first."), this);
    question->setObjectName(QStringLiteral("question"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    for (qsizetype p = 0; p < names.size(); ++p) {
        // The place is the access key, as names may share their letters;
        // an "&" of a name is shown as written.
        QString name = names.at(p);
        auto* button = new QPushButton(
            tr("&%1  %2").arg(p + 1).arg(name.replace(u'&', QStringLiteral("&&"))), this);
        button->setObjectName(QStringLiteral("bullOffWinner_%1").arg(p + 1));
        button->setAccessibleName(tr("%1 won the bull-off").arg(names.at(p)));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, p] {
            winner_ = static_cast<qint16>(p + 1);
            accept();
        });
        layout->addWidget(button);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
