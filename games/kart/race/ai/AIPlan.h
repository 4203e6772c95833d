#pragma once

#include "games/kart/world/track/Interactable.h"
#include "platform/core/math/Color.h"

namespace Zipwick {

class AIBehavior;

/// One weighted target of one refresh of a computer driver's plan: the band of its own `horizontal` in which
/// the kart reaches `Interactable`.
struct AIInterest {
    const AIBehavior* Behavior = nullptr;  ///< The brain that owns the behaviours outlives its interests.
    engine::Ref<Interactable> Interactable;
    float MinHorizontal = 0, MaxHorizontal = 0;
    float Weight = 0;  ///< Only interests above 0 are planned.
    bool OnlyOnce = false;
    int Id = 0;  ///< Two interests of one id never follow each other in a plan.
    engine::Color DebugColor;
    float DebugHeight = 0;
};

/// One step of a plan: where to be sideways when the kart reaches its target, and how the bends push on the way.
struct AIPathNode {
    void Reset(const AIInterest& interest, float minHorizontal, float maxHorizontal, float minDistance,
               float maxDistance, float curvePushSpeed);
    /// A copy of `other` with another band.
    void AdjustHorizontal(const AIPathNode& other, float minHorizontal, float maxHorizontal);

    bool Ignore = false;  ///< Consumed: the steering passes over it.
    const AIBehavior* Behavior = nullptr;
    engine::Ref<Zipwick::Interactable> Interactable;
    float MinHorizontal = 0, MaxHorizontal = 0;
    float MinDistance = 0, MaxDistance = 0;  ///< The target's back and front when the node was made.
    float CurvePushSpeed = 0;                ///< Sideways push per unit of forward distance.
    bool OnlyOnce = false;
    int Id = 0;
    engine::Color DebugColor;
    float DebugHeight = 0;
};

}  // namespace Zipwick
