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
        const std::size_t listed = players.size();
        UpdateAll(false, listed, listed);
        UpdateAll(true, listed, players.size());
        std::erase_if(players, [](Ref<AnimationPlayer> player) {
            if (player) player->isListed = player->IsActiveAndEnabled();
            return !player || !player->isListed;
        });
    }

private:
    /// Moves the first `listed` players that play in this pass. A player that is enabled on the way is posed before
    /// it is drawn, but its time begins next frame; those from `posed` on have not been posed yet.
    void UpdateAll(bool last, std::size_t listed, std::size_t posed) {
        for (std::size_t i = 0; i < players.size(); ++i) {
            const Ref<AnimationPlayer> player = players[i];
            if (!player || !player->IsActiveAndEnabled()) continue;
            if (i < listed) {
                if (player->PlaysLast() == last)
                    player->Update(player->unscaled ? Time::UnscaledDelta() : Time::Delta());
            } else if (i >= posed) {
                player->Update(0);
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
