// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "DartJournal.h"
#include "MatchSettings.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

// Asks a visit's total for the thrower's turn, as many players score: the
// total (0 to 180), and where it finishes, the darts used to finish it,
// offering only the counts that can, and the darts at a double where the
// total does not tell them. A total no three darts make is said in a
// sentence under it, and OK waits for one they do.
class VisitDialog : public QDialog
{
    Q_OBJECT

public:
    // left is what the thrower has left, to the finish rule.
    VisitDialog(const QString& player, qint16 left, FinishRule rule, QWidget* parent = nullptr);

    // The visit as answered; valid once the dialog is accepted.
    Visit visit() const;

private:
    void totalChanged();
    void dartsChanged();

    qint16 left_;
    FinishRule rule_;
    QSpinBox* total_;
    QLabel* problem_;
    QLabel* dartsLabel_;
    QComboBox* darts_;
    QLabel* doublesLabel_;
    QComboBox* doubles_;
    QDialogButtonBox* buttons_;
};
