// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "VisitDialog.h"

#include "Visit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

VisitDialog::VisitDialog(const QString& player, qint16 left, FinishRule rule, QWidget* parent)
    : QDialog(parent), left_(left), rule_(rule)
{
    setObjectName(QStringLiteral("VisitDialog"));
    setWindowTitle(tr("Visit Total"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("%1 has %2 left.").arg(player).arg(left), this);
    heading->setObjectName(QStringLiteral("lblVisitPlayer"));
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    total_ = new QSpinBox(this);
    total_->setObjectName(QStringLiteral("spnVisitTotal"));
    total_->setRange(0, MostVisitTotal);
    total_->setAccessibleName(tr("Visit total"));
    auto* totalLabel = new QLabel(tr("&Total (0 to 180):"), this);
    totalLabel->setBuddy(total_);
    form->addRow(totalLabel, total_);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("lblVisitProblem"));
    problem_->setWordWrap(true);
    form->addRow(problem_);

    darts_ = new QComboBox(this);
    darts_->setObjectName(QStringLiteral("cboVisitDarts"));
    darts_->setAccessibleName(tr("Darts used to finish"));
    dartsLabel_ = new QLabel(tr("&Darts used to finish?"), this);
    dartsLabel_->setBuddy(darts_);
    form->addRow(dartsLabel_, darts_);

    doubles_ = new QComboBox(this);
    doubles_->setObjectName(QStringLiteral("cboVisitDoubles"));
    doubles_->setAccessibleName(tr("Darts at a double"));
    doublesLabel_ = new QLabel(tr("Darts at a do&uble?"), this);
    doublesLabel_->setBuddy(doubles_);
    form->addRow(doublesLabel_, doubles_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(total_, &QSpinBox::valueChanged, this, &VisitDialog::totalChanged);
    connect(darts_, &QComboBox::currentIndexChanged, this, &VisitDialog::dartsChanged);
    totalChanged();
    total_->selectAll();
    total_->setFocus();
}

void VisitDialog::totalChanged()
{
    const int total = total_->value();
    const bool possible = visitTotalPossible(total);
    problem_->setText(possible ? QString() : tr("No three darts make %1.").arg(total));
    problem_->setVisible(!possible);
    // Read with the total, so a screen reader says why OK is greyed.
    total_->setAccessibleDescription(problem_->text());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(possible);

    const QSignalBlocker blocker(darts_);
    darts_->clear();
    const bool finishes = possible && visitResult(rule_, left_, total) == VisitResult::Finishes;
    const QList<qint16> counts =
        finishes ? finishingDartCounts(rule_, left_) : QList<qint16>{MatchSettings::DartsPerTurn};
    for (qint16 count : counts)
        darts_->addItem(QString::number(count), count);
    // The most darts first: a finish is usually the turn's last dart.
    darts_->setCurrentIndex(int(darts_->count()) - 1);
    darts_->setVisible(finishes && counts.size() > 1);
    dartsLabel_->setVisible(darts_->isVisible());
    dartsChanged();
}

void VisitDialog::dartsChanged()
{
    doubles_->clear();
    const int total = total_->value();
    const QList<qint16> choices =
        visitTotalPossible(total)
            ? dartsAtDoubleChoices(rule_, left_, total, darts_->currentData().toInt())
            : QList<qint16>{0};
    for (qint16 count : choices)
        doubles_->addItem(QString::number(count), count);
    doubles_->setCurrentIndex(0);
    doubles_->setVisible(choices.size() > 1);
    doublesLabel_->setVisible(doubles_->isVisible());
}

Visit VisitDialog::visit() const
{
    Visit visit;
    visit.total = static_cast<qint16>(total_->value());
    visit.darts = static_cast<qint16>(darts_->currentData().toInt());
    visit.atDouble = static_cast<qint16>(doubles_->currentData().toInt());
    return visit;
}
