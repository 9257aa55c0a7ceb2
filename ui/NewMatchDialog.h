// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "MatchSettings.h"
#include "NewMatchPrompt.h"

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

// The options of the next match: first the game, then one control for
// each of that game's options, in its order, each named for a screen
// reader and labelled with an access key. X01's are matchOptions(), any
// other game's its variant's options(); only the chosen game's show. The
// players are offered by the names they have now, and the number of
// players has a name field for each place, under it.
class NewMatchDialog : public QDialog
{
    Q_OBJECT

public:
    NewMatchDialog(const MatchSettings& current, const QStringList& names,
                   QWidget* parent = nullptr);
    explicit NewMatchDialog(const NewMatchOffer& offer, QWidget* parent = nullptr);

    // The choice of game, one a variant of the registry in its order.
    QComboBox* gameChoice() const { return game_; }
    const GameVariant& variant() const;

    // What X01's controls say, over the settings the dialog was opened with.
    MatchSettings settings() const;
    // What the chosen game's controls say, as its values.
    VariantValues values() const;
    // The names in the chosen game's fields of the places in play; an
    // empty one is "Player".
    QStringList names() const;
    // The chosen game's name field of a place, numbered from 1; hidden
    // beyond the players.
    QLineEdit* nameField(qint16 player) const;
    // Each name field offers these as its first letters are typed.
    void setKnownNames(const QStringList& names);

    // X01's control of an option, by its key ("startScore"); a spin box or
    // a combo box.
    QWidget* control(const char* key) const;
    // Any game's, by its variant and key.
    QWidget* control(const GameVariant& variant, const char* key) const;

    // The common start scores offered beside the spin box.
    static QList<qint16> commonStartScores() { return {101, 301, 501, 701, 1001}; }

protected:
    // Grown by more players' names, it moves back onto the screen.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The controls of one game's options.
    struct Section
    {
        const GameVariant* variant = nullptr;
        QList<const char*> keys;  // one an option, in its order
        QList<QWidget*> controls; // one an option
        QList<QWidget*> rows;     // the form's fields of the options' rows
        QSpinBox* players = nullptr;
        QComboBox* firstThrower = nullptr;
        QStringList otherWays;        // the first thrower's choices after the players
        QList<QLineEdit*> nameFields; // one a place a match can have
        QList<QWidget*> nameRows;     // two places each
        QList<QLabel*> nameLabels;    // of the even places, beside the odd ones
    };

    void addX01(const MatchSettings& current, const QStringList& names);
    void addVariant(const GameVariant& variant, const VariantValues& given,
                    const QStringList& names);
    int playerCount(const Section& section) const;
    void checkFinishable();
    void addNameFields(Section& section, const QStringList& names);
    // The name fields and the first thrower's choices follow the players.
    void showPlayers(Section& section);
    // The chosen game's rows show, each other game's are hidden.
    void showGame(int index);
    const Section& shown() const { return sections_.at(shown_); }

    MatchSettings current_;
    QComboBox* game_ = nullptr;
    QLabel* unfinishable_ = nullptr;
    QPushButton* ok_ = nullptr;
    QFormLayout* form_ = nullptr;
    QList<Section> sections_; // one a variant, in the registry's order
    int shown_ = 0;
};
