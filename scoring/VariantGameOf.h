// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include "VariantGame.h"

#include <QStringList>
#include <memory>
#include <optional>

// A variant's game made of its own plain parts. Rules names its types
// (Settings, State, Outcome) and its plain functions:
//   variant(), settingsFrom(values), start(settings, names),
//   step(settings, state, dart) -> Outcome, stateAfter(outcome),
//   facts(outcome) -> VariantStep, progress(settings, state),
//   scoreText(settings, state, player), turnText(settings, state),
//   optionally standingText(settings, state, player),
//   dartPhrase(settings, outcome), turnCall(settings, outcome),
//   boardReading(settings, state).
// An Outcome with a legEnd (the state as a leg-winning dart left it) has
// that kept as the step's legEnd. A State names its players as
// player(number).name.
// The rules stay free functions a test calls directly; this only carries
// them behind the common interface.
template <typename Rules> class VariantGameOf final : public VariantGame
{
public:
    using Settings = typename Rules::Settings;
    using State = typename Rules::State;
    using Outcome = typename Rules::Outcome;

    VariantGameOf(Settings settings, State state, std::optional<Outcome> last = std::nullopt)
        : m_settings(std::move(settings)), m_state(std::move(state)), m_last(std::move(last))
    {
    }

    static std::shared_ptr<const VariantGame> start(const VariantValues& values,
                                                    const QStringList& names)
    {
        const Settings settings = Rules::settingsFrom(values);
        return std::make_shared<const VariantGameOf>(settings, Rules::start(settings, names));
    }

    const GameVariant& variant() const override { return Rules::variant(); }

    VariantStep throwDart(const Dart& dart) const override
    {
        Outcome outcome = Rules::step(m_settings, m_state, dart);
        VariantStep step = Rules::facts(outcome);
        State after = Rules::stateAfter(outcome);
        if constexpr (requires { outcome.legEnd.has_value(); }) {
            if (outcome.legEnd)
                step.legEnd =
                    std::make_shared<const VariantGameOf>(m_settings, *outcome.legEnd, outcome);
        }
        step.after =
            std::make_shared<const VariantGameOf>(m_settings, std::move(after), std::move(outcome));
        return step;
    }

    VariantProgress progress() const override { return Rules::progress(m_settings, m_state); }

    std::shared_ptr<const VariantGame> renamed(qint16 player, const QString& name) const override
    {
        State state = m_state;
        state.player(player).name = name;
        return std::make_shared<const VariantGameOf>(m_settings, std::move(state), m_last);
    }

    QString scoreText(qint16 player) const override
    {
        return Rules::scoreText(m_settings, m_state, player);
    }
    QString turnText() const override { return Rules::turnText(m_settings, m_state); }
    QString standingText(qint16 player) const override
    {
        if constexpr (requires { Rules::standingText(m_settings, m_state, player); })
            return Rules::standingText(m_settings, m_state, player);
        else
            return scoreText(player);
    }

    QString dartPhrase() const override
    {
        return m_last ? Rules::dartPhrase(m_settings, *m_last) : QString();
    }
    QString turnCall() const override
    {
        return m_last ? Rules::turnCall(m_settings, *m_last) : QString();
    }
    QString boardReading() const override { return Rules::boardReading(m_settings, m_state); }

    const Settings& settings() const { return m_settings; }
    const State& state() const { return m_state; }
    // What the dart that made this game did; none for a game's start.
    const std::optional<Outcome>& lastOutcome() const { return m_last; }

private:
    Settings m_settings;
    State m_state;
    std::optional<Outcome> m_last;
};
