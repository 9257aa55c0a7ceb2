// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "NewMatchDialog.h"

#include "Match.h"
#include "MatchOptions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString optionText(const char* text)
{
    return QCoreApplication::translate("MatchOptions", text);
}

// Two players of the same name, as both are before anyone is renamed, are
// told apart by their places.
QStringList playerChoices(const QStringList& names)
{
    QStringList out;
    for (qsizetype p = 0; p < names.size(); ++p)
        out << (names.count(names.at(p)) > 1 || names.at(p).isEmpty()
                    ? NewMatchDialog::tr("Player %1").arg(p + 1)
                    : names.at(p));
    return out;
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

    auto* form = new QFormLayout;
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
                if (option.kind == MatchOption::Kind::Player)
                    return playerChoices(names);
                QStringList out;
                for (const char* choice : option.choices)
                    out << optionText(choice);
                return out;
            }();
            combo->addItems(choices);
            combo->setCurrentIndex(value - option.minimum);
            control = field = combo;
        }
        control->setObjectName(QLatin1String(option.key));
        control->setAccessibleName(optionText(option.name));
        auto* label = new QLabel(optionText(option.label), this);
        label->setObjectName(QLatin1String(option.key) + QStringLiteral("Label"));
        label->setBuddy(control);
        form->addRow(label, field);
        controls_ << control;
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

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(unfinishable_);
    layout->addWidget(buttons);
    checkFinishable();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    controls_.first()->setFocus();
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
            option.write(out, static_cast<qint16>(combo->currentIndex() + option.minimum));
    }
    return out;
}

void NewMatchDialog::checkFinishable()
{
    const bool finishable = canBeFinished(settings());
    unfinishable_->setVisible(!finishable);
    ok_->setEnabled(finishable);
}
