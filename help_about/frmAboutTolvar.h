// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QDialog>

class QCloseEvent;
class QLabel;
class QPushButton;

// Tolvar's own About form. OK is its only way out.
class frmAboutTolvar : public QDialog
{
    Q_OBJECT

public:
    explicit frmAboutTolvar(QWidget* owner);

    QLabel* Image1() const { return image1_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QPushButton* Command1() const { return command1_; }

public slots:
    // Escape and every other request to dismiss the form are refused.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* addLabel(const QString& name, const QString& text, const QRect& place,
                     Qt::Alignment alignment);

    QLabel* image1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* command1_ = nullptr;
};
