#pragma once

#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

/// The wall that the firewall raises: it stands for the game's `firewallDuration` seconds, then goes with its effect
/// and a closing sound that outlives it. Walkers that enter it are slowed and hurt by their own contact rule.
class GorvikFirewall final : public engine::Component {
public:
    static void Describe(engine::Type<GorvikFirewall>& type);

    float TimeLeft() const { return timer; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float timer = 0;
    engine::Ref<engine::SceneObject> audioHandler;
    engine::Ref<Pavo::MultiAudioSource> m_audioSource;
};

}  // namespace Kz9Tower
