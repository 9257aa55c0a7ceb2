// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchSettings.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

// The options of the next match, one control for each of matchOptions(),
// in its order, each named for a screen reader and labelled with an access
// key. The players are offered by the names they have now, and the
// number of players has a name field for each place, under it.
class NewMatchDialog : public QDialog
{
    Q_OBJECT

public:
    NewMatchDialog(const MatchSettings& current, const QStringList& names,
                   QWidget* parent = nullptr);

    // What the controls say, over the settings the dialog was opened with.
    MatchSettings settings() const;
    // The names in the fields of the places in play; an empty one is "Player".
    QStringList names() const;
    // The name field of a place, numbered from 1; hidden beyond the players.
    QLineEdit* nameField(qint16 player) const;
    // Each name field offers these as its first letters are typed.
    void setKnownNames(const QStringList& names);

    // The control of an option, by its key ("startScore"); a spin box or a combo box.
    QWidget* control(const char* key) const;

    // The common start scores offered beside the spin box.
    static QList<qint16> commonStartScores() { return {101, 301, 501, 701, 1001}; }

protected:
    // Grown by more players' names, it moves back onto the screen.
    void resizeEvent(QResizeEvent* event) override;

private:
    int playerCount() const;
    void checkFinishable();
    void addNameFields(QFormLayout* form, const QStringList& names);
    // The name fields and the first thrower's choices follow the players.
    void showPlayers();

    MatchSettings current_;
    QLabel* unfinishable_ = nullptr;
    QPushButton* ok_ = nullptr;
    QList<QWidget*> controls_; // one an option, in the table's order
    QFormLayout* form_ = nullptr;
    QSpinBox* players_ = nullptr;
    QComboBox* firstThrower_ = nullptr;
    QList<QLineEdit*> nameFields_; // one a place a match can have
    QList<QWidget*> nameRows_;     // two places each
    QList<QLabel*> nameLabels_;    // of the even places, beside the odd ones
};
