#pragma once

#include <optional>
#include <vector>

#include "games/herosar/session/Picks.h"
#include "games/herosar/targets/TargetRangeTarget.h"
#include "platform/physics/Collider.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// One look of a target. A pick of `NONE` suits anybody.
struct TargetSetting {
    static void Describe(engine::Type<TargetSetting>& type);

    SkeelPick requiredSkeel = SkeelPick::NONE;
    VillainPick requiredVillain = VillainPick::NONE;
    engine::Ref<engine::Sprite> useSprite, useSpriteFlip;
    engine::Ref<engine::BoxCollider> useBox;                   ///< Only its size and centre are used.
    std::vector<engine::Ref<engine::Transform>> hitPositions;  ///< Local poses for the hit marks.
};

/// Dresses a target for the chosen hero and villain, and for the way that it faces.
class TargetRangeTargetSpecific final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeTargetSpecific>& type);

    /// Applies the first setting that suits, if any does.
    void EnableTargetFor(SkeelPick skeel, VillainPick villain);
    void SetTargetFlip(bool state);

    engine::Ref<TargetRangeTarget> targetBase;
    engine::Ref<engine::SpriteRenderer> targetSprite;
    engine::Ref<engine::BoxCollider> targetBox;
    std::vector<TargetSetting> targetSettings;

private:
    void Apply(const TargetSetting& setting);

    int curSetting = -1;
};

/// On the special target, which shows the child's photo.
class TargetRangePhoto final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangePhoto>& type);

    /// Fits the photo to the display's size from before the first photo, so that each photo gets the same frame.
    void SetPhoto(engine::Ref<engine::Sprite> newPhoto);

    engine::Ref<engine::SpriteRenderer> photoDisplay;

private:
    std::optional<engine::Vec2> frameSize;
};

}  // namespace com::lantermoss::kestroar
