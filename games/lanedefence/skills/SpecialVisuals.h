#pragma once

#include <vector>

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/effects/CurveAnimators.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Wobbletons {

namespace Attribute {
class AttributeBase;
}

class CharacterData;

/// The sonic blast's wave, drawn pointing up, turned along the lane it blasts. In a special's sequence, a binding of
/// the sequence's `EventSequencePlay` to `Initialize` turns it as the move plays.
class SkillEffectSonicBlast final : public engine::Component {
public:
    static void Describe(engine::Type<SkillEffectSonicBlast>& type);

    void Initialize(Direction direction);
    /// Turns along the lane that the nearest `IDirection` on its object or above it names (the special's sequence,
    /// or the sonic blast itself); with none, it stays as it is.
    void Initialize();
};

/// The mega stomp's visual. Its timeline lets the dust loose, so that it outlives the special.
class SkillEffectMegaStomp final : public engine::Component {
public:
    static void Describe(engine::Type<SkillEffectMegaStomp>& type);

    void Activate();

    engine::Ref<engine::ParticleSystem> _stompParticle;  ///< May be absent.
};

/// Gives the timeline on its object a fixed length of `kRangedSeconds` when the attack reaches 1, 2 or 3 tiles, as
/// it is made, whether its clips end sooner or later; any other reach keeps the timeline's own length. The timeline is
/// the shared asset, so every special made from it afterwards plays as long.
class SkillAnimationDuration final : public engine::Component {
public:
    static constexpr float kRangedSeconds = 2.5f;

    static void Describe(engine::Type<SkillAnimationDuration>& type);

    engine::Ref<Attribute::AttributeBase> _attackRange;

private:
    void OnCreate() override;
};

/// Lets the particles on its object live 0.3 s for every tile of the attack's reach, as it is made.
class SkillParticleRange final : public engine::Component {
public:
    static constexpr float kSecondsPerTile = 0.3f;

    static void Describe(engine::Type<SkillParticleRange>& type);

    engine::Ref<Attribute::AttributeBase> _attackRange;

private:
    void OnCreate() override;
};

/// The team-up's picture of three heroes' portraits, which grows and shrinks as a whole.
class PowerUpEffectTeamUp final : public engine::Component, public IScalable {
public:
    static void Describe(engine::Type<PowerUpEffectTeamUp>& type);

    /// The first three heroes' portraits, each where its renderer is set. A scene binds it to an event that tells
    /// of a team, such as the heroes' system's as the level starts.
    void Initialize(const std::vector<engine::Ref<CharacterData>>& team);
    void Scale(float scale) override;

    engine::Ref<engine::SpriteRenderer> _character1;
    engine::Ref<engine::SpriteRenderer> _character2;
    engine::Ref<engine::SpriteRenderer> _character3;
};

}  // namespace Wobbletons
