/*
 * Fits the specials' visuals to the situation they appear in: an aimed direction, an attack's
 * reach or a team of heroes. The two components that depend on reach read it once, as they are
 * created, and a later change of the attribute does not touch them. The others act when called,
 * through the methods that Describe registers by name. Missing references are skipped, so a visual
 * without them keeps what it had.
 */
#include "games/lanedefence/skills/SpecialVisuals.h"

#include <cmath>

#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Wobbletons {
namespace {

/// Degrees about the view axis, by `Direction`: up, down, left, right.
constexpr float kBlastDegrees[] = {0, 180, 90, -90};
constexpr float kRangedReaches[] = {1, 2, 3};
constexpr float kReachTolerance = 1e-6f;

// The tolerance scales with the larger of the two values, which absorbs rounding in a computed
// attribute. Against 2 it allows about 0.000002, so 2.000001 matches and 2.00001 does not.
bool IsAbout(float value, float expected) {
    return std::abs(value - expected) <= kReachTolerance * std::max(std::abs(value), std::abs(expected));
}

}  // namespace

// Both overloads share one name: a binding that passes a direction reaches the first, one without
// arguments the second.
void SkillEffectSonicBlast::Describe(engine::Type<SkillEffectSonicBlast>& type) {
    type.Method("Initialize", [](SkillEffectSonicBlast& self, Direction direction) { self.Initialize(direction); })
        .Method("Initialize", [](SkillEffectSonicBlast& self) { self.Initialize(); });
}

void SkillEffectSonicBlast::Initialize(Direction direction) {
    // The table has an entry for the four lane directions only, so any other value must stop here
    // before it becomes an index.
    if (!IsLaneDirection(direction)) return;
    // The angle is absolute, not added to the present one, so calling this again never turns the
    // wave further. Left, for example, gives 90 degrees whatever the wave showed before.
    transform().SetRotation(engine::Quat::AngleAxis(kBlastDegrees[static_cast<int>(direction)], {0, 0, 1}));
}

void SkillEffectSonicBlast::Initialize() {
    // Inactive objects are searched too, so the aim is found even while the objects above are
    // switched off.
    if (const engine::Ref<IDirection> aim = object().GetComponentInParent<IDirection>(engine::Inactive::Include))
        Initialize(aim->direction());
}

void SkillEffectMegaStomp::Describe(engine::Type<SkillEffectMegaStomp>& type) {
    type.Field("_stompParticle", &SkillEffectMegaStomp::_stompParticle)
        .Method("Activate", &SkillEffectMegaStomp::Activate);
}

void SkillEffectMegaStomp::Activate() {
    if (_stompParticle) _stompParticle->transform().SetParent({});
}

void SkillAnimationDuration::Describe(engine::Type<SkillAnimationDuration>& type) {
    type.Field("_attackRange", &SkillAnimationDuration::_attackRange);
}

void SkillAnimationDuration::OnCreate() {
    const engine::Ref<engine::TimelinePlayer> player = GetComponent<engine::TimelinePlayer>();
    const engine::Ref<engine::Timeline> timeline = player ? player->timeline() : engine::Ref<engine::Timeline>();
    if (!timeline || !_attackRange) return;
    const float reach = _attackRange->GetValue();
    // A reach of 2.5 matches no entry and leaves the timeline untouched.
    for (const float ranged : kRangedReaches)
        if (IsAbout(reach, ranged)) timeline->fixedDuration = kRangedSeconds;
}

void SkillParticleRange::Describe(engine::Type<SkillParticleRange>& type) {
    type.Field("_attackRange", &SkillParticleRange::_attackRange);
}

void SkillParticleRange::OnCreate() {
    const engine::Ref<engine::ParticleSystem> particles = GetComponent<engine::ParticleSystem>();
    // A reach of 3 tiles gives a lifetime of 0.9 seconds.
    if (particles && _attackRange) particles->lifetime = _attackRange->GetValue() * kSecondsPerTile;
}

void PowerUpEffectTeamUp::Describe(engine::Type<PowerUpEffectTeamUp>& type) {
    type.Field("_character1", &PowerUpEffectTeamUp::_character1)
        .Field("_character2", &PowerUpEffectTeamUp::_character2)
        .Field("_character3", &PowerUpEffectTeamUp::_character3)
        .Method("Initialize", &PowerUpEffectTeamUp::Initialize)
        .Method("Scale", &PowerUpEffectTeamUp::Scale);
}

void PowerUpEffectTeamUp::Initialize(const std::vector<engine::Ref<CharacterData>>& team) {
    const engine::Ref<engine::SpriteRenderer> places[] = {_character1, _character2, _character3};
    // The loop ends with the shorter of the two lists. With a team of two the third renderer keeps
    // its sprite, and an empty place in the team likewise leaves its renderer alone.
    for (std::size_t place = 0; place < std::size(places) && place < team.size(); ++place)
        if (places[place] && team[place]) places[place]->sprite = team[place]->portrait;
}

void PowerUpEffectTeamUp::Scale(float scale) {
    for (const engine::Ref<engine::SpriteRenderer>& renderer : {_character1, _character2, _character3})
        if (renderer) renderer->transform().SetLocalScale(engine::Vec3::One * scale);
    // Local scales multiply down the hierarchy, so a portrait placed under this object shrinks
    // twice: at 0.5 it shows at a quarter of its size.
    transform().SetLocalScale(engine::Vec3::One * scale);
}

}  // namespace Wobbletons
