#pragma once

#include <memory>
#include <tuple>

#include "games/party/ai/BaseAI.h"

namespace QEL {

/// A bot that one behaviour drives: made from its game, its slot and, where the game tunes its bots, their tuning,
/// and it tells the behaviour when the game starts.
///
///     using MoonstruckAI = OneBehaviorAI<MoonstruckMinigame, MoonstruckAIBehavior>;
///     std::make_unique<MoonstruckAI>(*this, playerIndex);
template <class Game, class Behavior, class... Tuning>
class OneBehaviorAI final : public AI::BaseAI {
public:
    OneBehaviorAI(Game& game, int slot, const Tuning&... tuning)
        : BaseAI(game, slot), m_game(game), m_tuning(tuning...) {}

    void CreateBehaviors() override {
        auto behavior = std::apply(
            [&](const Tuning&... tuning) { return std::make_unique<Behavior>(m_game, *this, tuning...); }, m_tuning);
        m_behavior = behavior.get();
        behaviors.push_back(std::move(behavior));
    }

protected:
    void OnStartGame() override {
        if (m_behavior) m_behavior->OnGameStart();
    }

private:
    Game& m_game;
    std::tuple<const Tuning&...> m_tuning;  ///< Owned by the game, which outlives its bots.
    Behavior* m_behavior = nullptr;         ///< One of `behaviors`, which own it.
};

}  // namespace QEL
