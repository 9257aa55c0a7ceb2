// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "NewMatchDialog.h"

#include "Match.h"
#include "MatchOptions.h"
#include "VariantRegistry.h"
#include "WindowPlacement.h"
#include "X01Variant.h"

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

// Texts from the option table are looked up in the "MatchOptions" translation context, not the
// dialog's own, so a new entry must be marked for translation there. A text with no translation
// comes back unchanged.
QString optionText(const char* text)
{
    return QCoreApplication::translate("MatchOptions", text);
}

// Two players of the same name, as both are before anyone is renamed, are
// told apart by their places.
// The players, then the option's other ways of choosing.
QStringList playerChoices(const QStringList& others, const QStringList& names)
{
    QStringList out;
    for (qsizetype p = 0; p < names.size(); ++p)
        out << (names.count(names.at(p)) > 1 || names.at(p).isEmpty()
                    ? NewMatchDialog::tr("Player %1").arg(p + 1)
                    : names.at(p));
    return out + others;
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

// The players' names as the first thrower's list offers them.
QStringList offeredPlayers(const QStringList& names, int players)
{
    QStringList out;
    for (int p = 0; p < players; ++p)
        out << names.value(p, newPlayerName());
    return out;
}

} // namespace

NewMatchDialog::NewMatchDialog(const MatchSettings& current, const QStringList& names,
                               QWidget* parent)
    : NewMatchDialog(NewMatchOffer{current, names, &x01Variant(), {}}, parent)
{
}

NewMatchDialog::NewMatchDialog(const NewMatchOffer& offer, QWidget* parent)
    : QDialog(parent), current_(offer.settings)
{
    setObjectName(QStringLiteral("NewMatchDialog"));
    setWindowTitle(tr("New Match"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    form_ = new QFormLayout;
    // The game first: the options under it are the chosen game's.
    game_ = new QComboBox(this);
    game_->setObjectName(QStringLiteral("game"));
    game_->setAccessibleName(tr("Game"));
    for (const GameVariant* variant : gameVariants())
        game_->addItem(variant->displayName());
    auto* gameLabel = new QLabel(tr("&Game:"), this);
    gameLabel->setObjectName(QStringLiteral("gameLabel"));
    gameLabel->setBuddy(game_);
    form_->addRow(gameLabel, game_);

    for (const GameVariant* variant : gameVariants()) {
        if (variant == &x01Variant())
            addX01(offer.settings, offer.names);
        else
            addVariant(*variant, offer.values.value(QLatin1String(variant->id)), offer.names);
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
    for (QWidget* control : std::as_const(sections_.first().controls)) {
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            connect(spin, &QSpinBox::valueChanged, this, &NewMatchDialog::checkFinishable);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            connect(combo, &QComboBox::currentIndexChanged, this, &NewMatchDialog::checkFinishable);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    layout->addWidget(unfinishable_);
    layout->addWidget(buttons);

    const int chosen = std::max<int>(0, int(gameVariants().indexOf(offer.variant)));
    for (int s = 0; s < sections_.size(); ++s)
        showPlayers(sections_[s]);
    game_->setCurrentIndex(chosen);
    showGame(chosen);
    connect(game_, &QComboBox::currentIndexChanged, this, &NewMatchDialog::showGame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The chosen game's first option has the focus, as it always had.
    shown().controls.first()->setFocus();
}

void NewMatchDialog::addX01(const MatchSettings& current, const QStringList& names)
{
    sections_.append(Section());
    const int index = int(sections_.size()) - 1;
    Section& section = sections_.last();
    section.variant = &x01Variant();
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
            QStringList choices;
            for (const char* choice : option.choices)
                choices << optionText(choice);
            if (option.kind == MatchOption::Kind::Player) {
                section.otherWays = choices;
                choices = playerChoices(choices, offeredPlayers(names, current.players));
            }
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
        form_->addRow(label, field);
        section.keys << option.key;
        section.controls << control;
        section.rows << field;
        if (option.kind == MatchOption::Kind::Player)
            section.firstThrower = qobject_cast<QComboBox*>(control);
        if (qstrcmp(option.key, "players") == 0) {
            section.players = qobject_cast<QSpinBox*>(control);
            // Each place's name right under the number, in Tab's order too.
            addNameFields(section, names);
        }
    }
    if (section.players)
        connect(section.players, &QSpinBox::valueChanged, this,
                [this, index] { showPlayers(sections_[index]); });
}

void NewMatchDialog::addVariant(const GameVariant& variant, const VariantValues& given,
                                const QStringList& names)
{
    sections_.append(Section());
    const int index = int(sections_.size()) - 1;
    Section& section = sections_.last();
    section.variant = &variant;
    // Told apart from X01's controls of the same options by the game's id.
    const QString prefix = QLatin1String(variant.id) + u'_';
    const QList<VariantOption> options = variant.options();
    const VariantValues values = checkedValues(options, given);
    const int players = values.value(QStringLiteral("players"), qint16(names.size()));
    for (const VariantOption& option : options) {
        const auto text = [&option](const char* source) {
            return QCoreApplication::translate(option.context, source);
        };
        const qint16 value = values.value(QLatin1String(option.key), option.defaultValue);
        QWidget* control = nullptr;
        if (option.kind == VariantOption::Kind::Number) {
            auto* spin = new QSpinBox(this);
            if (option.noneText) {
                // None sits just below the range, so a step down from its
                // lowest value reaches it.
                spin->setRange(option.minimum - 1, option.maximum);
                spin->setSpecialValueText(text(option.noneText));
                spin->setValue(value == 0 ? spin->minimum() : value);
            } else {
                spin->setRange(option.minimum, option.maximum);
                spin->setValue(value);
            }
            control = spin;
        } else {
            auto* combo = new QComboBox(this);
            QStringList choices;
            for (const char* choice : option.choices)
                choices << text(choice);
            if (option.kind == VariantOption::Kind::Player) {
                section.otherWays = choices;
                choices = playerChoices(choices, offeredPlayers(names, players));
            }
            combo->addItems(choices);
            combo->setCurrentIndex(option.kind == VariantOption::Kind::Player
                                       ? playerIndexOf(value, players)
                                       : value - option.minimum);
            control = combo;
        }
        control->setObjectName(prefix + QLatin1String(option.key));
        control->setAccessibleName(text(option.name));
        auto* label = new QLabel(text(option.label), this);
        label->setObjectName(prefix + QLatin1String(option.key) + QStringLiteral("Label"));
        label->setBuddy(control);
        form_->addRow(label, control);
        section.keys << option.key;
        section.controls << control;
        section.rows << control;
        if (option.kind == VariantOption::Kind::Player)
            section.firstThrower = qobject_cast<QComboBox*>(control);
        if (qstrcmp(option.key, "players") == 0) {
            section.players = qobject_cast<QSpinBox*>(control);
            addNameFields(section, names);
        }
    }
    if (section.players)
        connect(section.players, &QSpinBox::valueChanged, this,
                [this, index] { showPlayers(sections_[index]); });
}

void NewMatchDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        fitOnScreen(this);
}

const GameVariant& NewMatchDialog::variant() const
{
    return *shown().variant;
}

QWidget* NewMatchDialog::control(const char* key) const
{
    return control(x01Variant(), key);
}

QWidget* NewMatchDialog::control(const GameVariant& variant, const char* key) const
{
    for (const Section& section : sections_) {
        if (section.variant != &variant)
            continue;
        for (qsizetype i = 0; i < section.keys.size(); ++i)
            if (qstrcmp(section.keys.at(i), key) == 0)
                return section.controls.at(i);
    }
    return nullptr;
}

MatchSettings NewMatchDialog::settings() const
{
    MatchSettings out = current_;
    const Section& x01 = sections_.first();
    const QList<MatchOption>& options = matchOptions();
    for (qsizetype i = 0; i < options.size(); ++i) {
        const MatchOption& option = options.at(i);
        if (const auto* spin = qobject_cast<const QSpinBox*>(x01.controls.at(i)))
            option.write(out, static_cast<qint16>(spin->value()));
        else if (const auto* combo = qobject_cast<const QComboBox*>(x01.controls.at(i)))
            option.write(out, option.kind == MatchOption::Kind::Player
                                  ? playerValueAt(combo->currentIndex(), playerCount(x01))
                                  : static_cast<qint16>(combo->currentIndex() + option.minimum));
    }
    return out;
}

VariantValues NewMatchDialog::values() const
{
    const Section& section = shown();
    if (section.variant == &x01Variant())
        return x01Values(settings());
    const QList<VariantOption> options = section.variant->options();
    VariantValues out;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const VariantOption& option = options.at(i);
        qint16 value = 0;
        if (const auto* spin = qobject_cast<const QSpinBox*>(section.controls.at(i)))
            value = option.noneText && spin->value() == spin->minimum()
                        ? 0
                        : static_cast<qint16>(spin->value());
        else if (const auto* combo = qobject_cast<const QComboBox*>(section.controls.at(i)))
            value = option.kind == VariantOption::Kind::Player
                        ? playerValueAt(combo->currentIndex(), playerCount(section))
                        : static_cast<qint16>(combo->currentIndex() + option.minimum);
        out.insert(QLatin1String(option.key), value);
    }
    return checkedValues(options, out);
}

void NewMatchDialog::addNameFields(Section& section, const QStringList& names)
{
    const QString prefix =
        section.variant == &x01Variant() ? QString() : QLatin1String(section.variant->id) + u'_';
    const int index = int(sections_.size()) - 1;
    // Two places a row, so that eight players' names still leave the dialog
    // small enough for a small screen: the odd place's label in the form's
    // column of labels, the even place beside it.
    QHBoxLayout* row = nullptr;
    for (qint16 p = 1; p <= MatchSettings::MostPlayers; ++p) {
        auto* field = new QLineEdit(names.value(p - 1, newPlayerName()), this);
        field->setObjectName(prefix + QStringLiteral("playerName_%1").arg(p));
        field->setAccessibleName(tr("Name of player %1").arg(p));
        auto* label = new QLabel(tr("Player &%1:").arg(p), this);
        label->setObjectName(prefix + QStringLiteral("playerName_%1Label").arg(p));
        label->setBuddy(field);
        if (p % 2 == 1) {
            auto* pair = new QWidget(this);
            pair->setObjectName(prefix + QStringLiteral("playerNames_%1").arg(p));
            row = new QHBoxLayout(pair);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(field, 1);
            form_->addRow(label, pair);
            section.nameRows << pair;
        } else {
            // A place not in play keeps its room, so the names stay in columns.
            for (QWidget* part : {static_cast<QWidget*>(label), static_cast<QWidget*>(field)}) {
                QSizePolicy policy = part->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                part->setSizePolicy(policy);
            }
            row->addWidget(label);
            row->addWidget(field, 1);
            section.nameLabels << label;
        }
        section.nameFields << field;
        connect(field, &QLineEdit::textChanged, this,
                [this, index] { showPlayers(sections_[index]); });
    }
}

void NewMatchDialog::setKnownNames(const QStringList& names)
{
    auto* known = new QStringListModel(names, this);
    for (const Section& section : std::as_const(sections_)) {
        for (QLineEdit* field : section.nameFields) {
            // A completer serves one field; the names are shared.
            auto* completer = new QCompleter(known, field);
            completer->setObjectName(QStringLiteral("knownNames"));
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            field->setCompleter(completer);
        }
    }
}

QLineEdit* NewMatchDialog::nameField(qint16 player) const
{
    return shown().nameFields.value(player - 1);
}

int NewMatchDialog::playerCount(const Section& section) const
{
    if (section.players)
        return section.players->value();
    return section.variant == &x01Variant() ? current_.players : int(section.nameFields.size());
}

QStringList NewMatchDialog::names() const
{
    const Section& section = shown();
    QStringList out;
    const int count = playerCount(section);
    for (int p = 0; p < count && p < section.nameFields.size(); ++p) {
        const QString name = section.nameFields.at(p)->text();
        out << (name.isEmpty() ? newPlayerName() : name);
    }
    return out;
}

void NewMatchDialog::showGame(int index)
{
    if (index < 0 || index >= sections_.size())
        return;
    const int before = shown_;
    shown_ = index;
    // The names typed go with the players to the other game.
    if (before != index) {
        const Section& from = sections_.at(before);
        Section& to = sections_[index];
        for (int p = 0; p < from.nameFields.size() && p < to.nameFields.size(); ++p)
            to.nameFields.at(p)->setText(from.nameFields.at(p)->text());
    }
    for (int s = 0; s < sections_.size(); ++s) {
        for (QWidget* row : std::as_const(sections_.at(s).rows))
            form_->setRowVisible(row, s == index);
        showPlayers(sections_[s]);
    }
    checkFinishable();
}

void NewMatchDialog::showPlayers(Section& section)
{
    if (!section.players)
        return;
    const bool chosen = &section == &shown();
    const int count = section.players->value();
    for (int r = 0; r < section.nameRows.size(); ++r)
        form_->setRowVisible(section.nameRows.at(r), chosen && 2 * r < count);
    // The even places beside them, each of its own.
    for (int r = 0; r < section.nameLabels.size(); ++r) {
        section.nameLabels.at(r)->setVisible(2 * r + 1 < count);
        section.nameFields.at(2 * r + 1)->setVisible(2 * r + 1 < count);
    }
    QComboBox* first = section.firstThrower;
    if (!first)
        return;
    // The same place, or the same other way, stays chosen while it can be.
    const int before = first->count() - int(section.otherWays.size());
    const qint16 value = playerValueAt(std::max(first->currentIndex(), 0), before);
    QStringList named;
    for (int p = 0; p < count && p < section.nameFields.size(); ++p) {
        const QString name = section.nameFields.at(p)->text();
        named << (name.isEmpty() ? newPlayerName() : name);
    }
    const QStringList offered = playerChoices(section.otherWays, named);
    QStringList shownItems;
    for (int i = 0; i < first->count(); ++i)
        shownItems << first->itemText(i);
    if (shownItems == offered)
        return;
    const QSignalBlocker quiet(first);
    first->clear();
    first->addItems(offered);
    first->setCurrentIndex(playerIndexOf(value, count));
    checkFinishable();
}

void NewMatchDialog::checkFinishable()
{
    // Only X01's start score can be one no darts finish.
    if (!ok_)
        return;
    const bool finishable = shown().variant != &x01Variant() || canBeFinished(settings());
    unfinishable_->setVisible(!finishable);
    ok_->setEnabled(finishable);
}
