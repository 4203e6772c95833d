#pragma once

#include "games/herosar/shots/ProjectileMover.h"
#include "games/herosar/shots/StringWeb.h"
#include "games/herosar/targets/TargetRangeTarget.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

class TargetRangeControl;

enum class ShotType { normalKestro, normalWynde, normalRuvik, specialKestro, specialWynde, specialRuvik };

/// The hero's hand, which comes into view for each shot. The scene puts it where it shoots from.
class TargetRangeHandManager final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeHandManager>& type);

    /// The shot leaves once the hand is up, unless the target has gone by then.
    void Fire(ShotType shotType, TargetRangeTarget& target);
    void Reparent(engine::Transform& t) { transform().SetParent(t, engine::Keep::Local); }

    engine::Ref<ProjectileMover> particlePrefabNormalKestro, particlePrefabNormalWynde, particlePrefabNormalRuvik;
    engine::Ref<ProjectileMover> particlePrefabSpecialKestro, particlePrefabSpecialWynde;
    engine::Ref<StringWeb> SpecialRuvikPrefab;
    engine::Ref<engine::SpriteRenderer> handRenderer;
    engine::Ref<engine::Sprite> kestroHand, wyndeHand, ruvikHand;
    bool overrideShotType = false;  ///< For trying a shot out: every one is `overrideShot`.
    ShotType overrideShot = ShotType::normalKestro;

    engine::Ref<TargetRangeControl> control;
    engine::Ref<engine::AudioClip> webClip;  ///< The sound of the next shot.

private:
    void OnStart() override;

    void Launch(ShotType shotType, engine::Ref<TargetRangeTarget> target);
    void ParticleSpawnComplete(const ProjectileMover& prefab, TargetRangeTarget& target, bool sureShot);
    void Lower(float delay);

    engine::Vec3 shootingPosition, hidingPosition;
};

}  // namespace com::lantermoss::kestroar
