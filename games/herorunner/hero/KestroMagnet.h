#pragma once

#include <array>
#include <vector>

#include "games/herorunner/hero/Kestro.h"
#include "platform/particles/ParticleSystem.h"

namespace Kestro::Player {

/// For a while after a zaptor orber, every pick-up that comes near the hero flies to it and is taken as usual. Coins
/// that spring out of breakables make the same flight, and are counted when they arrive.
class KestroMagnet final : public engine::Component {
public:
    static void Describe(engine::Type<KestroMagnet>& type);

    static constexpr int kFound = 5;  ///< Pick-ups found a frame; the others wait for later frames.

    engine::Vec3 PlayerPosition() const;
    engine::Ref<KestroData> PlayerData() const;
    bool IsEnable() const;
    void ForceGrab(engine::SceneObject& target, bool autoCollect);
    void EnableMagnetVFX(bool enable);
    void OnCollect(Collectible& collectible);

    engine::Ref<engine::SceneObject> VFXMagnet;
    float enableUntilTime = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine Pickup(engine::Ref<engine::SceneObject> target, bool autoCollect);

    engine::Ref<Player::Kestro> kestro;
    std::vector<engine::Ref<engine::ParticleSystem>> magnetParticleSystems;
};

/// Silences the hero's jump lines while it is inside.
class IgnoreJumpVoCollider final : public engine::Component {
public:
    static void Describe(engine::Type<IgnoreJumpVoCollider>&) {}

private:
    void OnTriggerEnter(engine::Collider& other) override { Set(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Set(other, false); }
    static void Set(engine::Collider& other, bool ignore);
};

}  // namespace Kestro::Player
