#pragma once

#include "frameworks/qzv/world/SkeletalAnimatedElement.h"
#include "games/flyingrunner/app/Names.h"
#include "platform/particles/ParticleSystem.h"

namespace Jetvane {

/// The energy bar. It drains during play, drops with each hit and rises with pickups; when it is empty the level is
/// lost. It finds its parts in the open gameplay screen.
class EnergyMeter final : public engine::Object {
public:
    EnergyMeter();

    /// It stands still until it has come in.
    void Enter();
    void Update(float dt);
    void OnHealth(int health);
    void TopUp();

private:
    void OnFillAnimationEnd(const QZV::SkeletalAnimatedElement::TrackEntry& entry);
    void React(std::string_view fillAnimation, std::string_view frameAnimation, float change);
    void Scrub(std::string_view animation) { fill->SetAnimation(0, animation, 0, false, true); }

    engine::Ref<QZV::SkeletalAnimatedElement> frame;
    engine::Ref<QZV::SkeletalAnimatedElement> fill;
    engine::Ref<engine::ParticleSystem> sparkle;
    bool hasEntered = false;
    int previousHealth = kFullHealth;
    float shown = 1;
    float target = 1;
};

}  // namespace Jetvane
