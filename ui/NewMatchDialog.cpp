// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "NewMatchDialog.h"

#include "Match.h"
#include "MatchOptions.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString optionText(const char* text)
{
    return QCoreApplication::translate("MatchOptions", text);
}

// Two players of the same name, as both are before anyone is renamed, are
// told apart by their places.
// The players, then the option's other ways of choosing.
QStringList playerChoices(const MatchOption& option, const QStringList& names)
{
    QStringList out;
    for (qsizetype p = 0; p < names.size(); ++p)
        out << (names.count(names.at(p)) > 1 || names.at(p).isEmpty()
                    ? NewMatchDialog::tr("Player %1").arg(p + 1)
                    : names.at(p));
    for (const char* choice : option.choices)
        out << optionText(choice);
    return out;
}

// A Player option's value at an index of its list over this many players,
// and back: the other choices follow the players in the list, and the last
// place a match can have in the values.
qint16 playerValueAt(int index, int players)
{
    return static_cast<qint16>(index < players ? index + 1
                                               : MatchSettings::MostPlayers + 1 + index - players);
}
int playerIndexOf(qint16 value, int players)
{
    if (value > MatchSettings::MostPlayers)
        return players + value - MatchSettings::MostPlayers - 1;
    return value >= 1 && value <= players ? value - 1 : 0;
}

const MatchOption& optionOf(const char* key)
{
    const QList<MatchOption>& options = matchOptions();
    for (const MatchOption& option : options)
        if (qstrcmp(option.key, key) == 0)
            return option;
    return options.first();
}

} // namespace

NewMatchDialog::NewMatchDialog(const MatchSettings& current, const QStringList& names,
                               QWidget* parent)
    : QDialog(parent), current_(current)
{
    setObjectName(QStringLiteral("NewMatchDialog"));
    setWindowTitle(tr("New Match"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* form = form_ = new QFormLayout;
    for (const MatchOption& option : matchOptions()) {
        QWidget* control = nullptr;
        QWidget* field = nullptr;
        const qint16 value = option.read(current);
        if (option.kind == MatchOption::Kind::Number) {
            auto* spin = new QSpinBox(this);
            spin->setRange(option.minimum, option.maximum);
            spin->setValue(value);
            control = field = spin;
            if (qstrcmp(option.key, "startScore") == 0) {
                // The usual games are one key press away.
                field = new QWidget(this);
                auto* row = new QHBoxLayout(field);
                row->setContentsMargins(0, 0, 0, 0);
                row->addWidget(spin);
                for (qint16 score : commonStartScores()) {
                    auto* quick = new QPushButton(QString::number(score), field);
                    quick->setObjectName(QStringLiteral("startScore_%1").arg(score));
                    quick->setAccessibleName(tr("Start score %1").arg(score));
                    // Enter still means OK while one of these has the focus.
                    quick->setAutoDefault(false);
                    connect(quick, &QPushButton::clicked, spin,
                            [spin, score] { spin->setValue(score); });
                    row->addWidget(quick);
                }
            }
        } else {
            auto* combo = new QComboBox(this);
            const QStringList choices = [&] {
                if (option.kind == MatchOption::Kind::Player) {
                    QStringList players;
                    for (int p = 0; p < current.players; ++p)
                        players << names.value(p, newPlayerName());
                    return playerChoices(option, players);
                }
                QStringList out;
                for (const char* choice : option.choices)
                    out << optionText(choice);
                return out;
            }();
            combo->addItems(choices);
            combo->setCurrentIndex(option.kind == MatchOption::Kind::Player
                                       ? playerIndexOf(value, current.players)
                                       : value - option.minimum);
            control = field = combo;
        }
        control->setObjectName(QLatin1String(option.key));
        control->setAccessibleName(optionText(option.name));
        auto* label = new QLabel(optionText(option.label), this);
        label->setObjectName(QLatin1String(option.key) + QStringLiteral("Label"));
        label->setBuddy(control);
        form->addRow(label, field);
        controls_ << control;
        if (option.kind == MatchOption::Kind::Player)
            firstThrower_ = qobject_cast<QComboBox*>(control);
        if (qstrcmp(option.key, "players") == 0) {
            players_ = qobject_cast<QSpinBox*>(control);
            // Each place's name right under the number, in Tab's order too.
            addNameFields(form, names);
        }
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A start score no darts can finish under the rules chosen is said so,
    // and OK waits for a match that can be won.
    unfinishable_ = new QLabel(tr("No darts can finish this start score under these rules."), this);
    unfinishable_->setObjectName(QStringLiteral("unfinishable"));
    unfinishable_->setWordWrap(true);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    for (QWidget* control : std::as_const(controls_)) {
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            connect(spin, &QSpinBox::valueChanged, this, &NewMatchDialog::checkFinishable);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            connect(combo, &QComboBox::currentIndexChanged, this, &NewMatchDialog::checkFinishable);
    }

    if (players_) {
        connect(players_, &QSpinBox::valueChanged, this, &NewMatchDialog::showPlayers);
        showPlayers();
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(unfinishable_);
    layout->addWidget(buttons);
    checkFinishable();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    controls_.first()->setFocus();
}

void NewMatchDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        fitOnScreen(this);
}

QWidget* NewMatchDialog::control(const char* key) const
{
    const QList<MatchOption>& options = matchOptions();
    for (qsizetype i = 0; i < options.size(); ++i)
        if (qstrcmp(options.at(i).key, key) == 0)
            return controls_.at(i);
    return nullptr;
}

MatchSettings NewMatchDialog::settings() const
{
    MatchSettings out = current_;
    const QList<MatchOption>& options = matchOptions();
    for (qsizetype i = 0; i < options.size(); ++i) {
        const MatchOption& option = options.at(i);
        if (const auto* spin = qobject_cast<const QSpinBox*>(controls_.at(i)))
            option.write(out, static_cast<qint16>(spin->value()));
        else if (const auto* combo = qobject_cast<const QComboBox*>(controls_.at(i)))
            option.write(out, option.kind == MatchOption::Kind::Player
                                  ? playerValueAt(combo->currentIndex(), playerCount())
                                  : static_cast<qint16>(combo->currentIndex() + option.minimum));
    }
    return out;
}

void NewMatchDialog::addNameFields(QFormLayout* form, const QStringList& names)
{
    // Two places a row, so that eight players' names still leave the dialog
    // small enough for a small screen: the odd place's label in the form's
    // column of labels, the even place beside it.
    QHBoxLayout* row = nullptr;
    for (qint16 p = 1; p <= MatchSettings::MostPlayers; ++p) {
        auto* field = new QLineEdit(names.value(p - 1, newPlayerName()), this);
        field->setObjectName(QStringLiteral("playerName_%1").arg(p));
        field->setAccessibleName(tr("Name of player %1").arg(p));
        auto* label = new QLabel(tr("Player &%1:").arg(p), this);
        label->setObjectName(QStringLiteral("playerName_%1Label").arg(p));
        label->setBuddy(field);
        if (p % 2 == 1) {
            auto* pair = new QWidget(this);
            pair->setObjectName(QStringLiteral("playerNames_%1").arg(p));
            row = new QHBoxLayout(pair);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(field, 1);
            form->addRow(label, pair);
            nameRows_ << pair;
        } else {
            // A place not in play keeps its room, so the names stay in columns.
            for (QWidget* part : {static_cast<QWidget*>(label), static_cast<QWidget*>(field)}) {
                QSizePolicy policy = part->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                part->setSizePolicy(policy);
            }
            row->addWidget(label);
            row->addWidget(field, 1);
            nameLabels_ << label;
        }
        nameFields_ << field;
        connect(field, &QLineEdit::textChanged, this, &NewMatchDialog::showPlayers);
    }
}

void NewMatchDialog::setKnownNames(const QStringList& names)
{
    auto* known = new QStringListModel(names, this);
    for (QLineEdit* field : std::as_const(nameFields_)) {
        // A completer serves one field; the names are shared.
        auto* completer = new QCompleter(known, field);
        completer->setObjectName(QStringLiteral("knownNames"));
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        field->setCompleter(completer);
    }
}

QLineEdit* NewMatchDialog::nameField(qint16 player) const
{
    return nameFields_.value(player - 1);
}

int NewMatchDialog::playerCount() const
{
    return players_ ? players_->value() : current_.players;
}

QStringList NewMatchDialog::names() const
{
    QStringList out;
    const int count = playerCount();
    for (int p = 0; p < count && p < nameFields_.size(); ++p) {
        const QString name = nameFields_.at(p)->text();
        out << (name.isEmpty() ? newPlayerName() : name);
    }
    return out;
}

void NewMatchDialog::showPlayers()
{
    const int count = players_->value();
    for (int r = 0; r < nameRows_.size(); ++r)
        form_->setRowVisible(nameRows_.at(r), 2 * r < count);
    // The even places beside them, each of its own.
    for (int r = 0; r < nameLabels_.size(); ++r) {
        nameLabels_.at(r)->setVisible(2 * r + 1 < count);
        nameFields_.at(2 * r + 1)->setVisible(2 * r + 1 < count);
    }
    if (!firstThrower_)
        return;
    // The same place, or the same other way, stays chosen while it can be.
    const MatchOption& option = optionOf("firstThrower");
    const int before = firstThrower_->count() - int(option.choices.size());
    const qint16 chosen = playerValueAt(std::max(firstThrower_->currentIndex(), 0), before);
    const QStringList offered = playerChoices(option, names());
    QStringList shown;
    for (int i = 0; i < firstThrower_->count(); ++i)
        shown << firstThrower_->itemText(i);
    if (shown == offered)
        return;
    const QSignalBlocker quiet(firstThrower_);
    firstThrower_->clear();
    firstThrower_->addItems(offered);
    firstThrower_->setCurrentIndex(playerIndexOf(chosen, count));
    checkFinishable();
}

void NewMatchDialog::checkFinishable()
{
    const bool finishable = canBeFinished(settings());
    unfinishable_->setVisible(!finishable);
    ok_->setEnabled(finishable);
}
