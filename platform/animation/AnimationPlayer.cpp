#include "platform/animation/AnimationPlayer.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"

namespace engine {

/// Updates the enabled players, in the order in which they were enabled.
class AnimationClock final : public Service {
public:
    void Add(AnimationPlayer& player) {
        if (!std::exchange(player.isListed, true)) players.emplace_back(player);
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Animation) return;
        UpdateAll(false);
        UpdateAll(true);
        std::erase_if(players, [](Ref<AnimationPlayer> player) {
            if (player) player->isListed = player->IsActiveAndEnabled();
            return !player || !player->isListed;
        });
    }

private:
    void UpdateAll(bool last) {
        // A player that is enabled on the way is posed before it is drawn, but its time begins next frame.
        const std::size_t count = players.size();
        for (std::size_t i = 0; i < players.size(); ++i) {
            const Ref<AnimationPlayer> player = players[i];
            if (!player || !player->IsActiveAndEnabled()) continue;
            if (i >= count) {
                player->Update(0);
            } else if (player->PlaysLast() == last) {
                player->Update(player->unscaled ? Time::UnscaledDelta() : Time::Delta());
            }
        }
    }

    std::vector<Ref<AnimationPlayer>> players;
};

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
    type.Field("speed", &AnimationPlayer::speed).Field("unscaled", &AnimationPlayer::unscaled);
}

void AnimationPlayer::Update(float seconds) {
    if (std::exchange(isUpdating, true)) return;
    const float step = seconds * speed;
    Guard(this, [&] { Advance(step > 0 && std::isfinite(step) ? step : 0); });
    isUpdating = false;
}

void AnimationPlayer::OnEnable() { Use<AnimationClock>().Add(*this); }

}  // namespace engine
