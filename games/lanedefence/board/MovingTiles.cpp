/*
 * Moves tiles that do not keep still and drives what goes with them. The floating effect shifts
 * its tile off the lane's line once, then answers the reserve, enter and leave events passed to it
 * with its vacuum, chute, red light and the enemy's invulnerability. The falling effect hears no
 * tile events: it is switched on and off from outside, and its update turns a timer into a
 * progress value, from which a curve gives the height of its parent.
 */
#include "games/lanedefence/board/MovingTiles.h"

#include "games/lanedefence/enemies/EnemyActor.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

namespace Wobbletons {
namespace {

/// Which way a floating tile stands off its lane's line.
engine::Vec3 SidewaysOf(Direction direction) {
    // The step is at right angles to the lane: up and down lanes shift along x, left and right
    // ones along y. An up tile at (0, 3, 0) with an offset distance of 0.5 ends at (-0.5, 3, 0).
    switch (direction) {
        case Direction::Up: return {-1, 0, 0};
        case Direction::Down: return {1, 0, 0};
        case Direction::Left: return {0, -1, 0};
        case Direction::Right: return {0, 1, 0};
    }
    return {};
}

}  // namespace

void FloatingTileEffect::Describe(engine::Type<FloatingTileEffect>& type) {
    type.Field("_chuteEffect", &FloatingTileEffect::_chuteEffect)
        .Field("_vacuumEffect", &FloatingTileEffect::_vacuumEffect)
        .Field("_redLightEffect", &FloatingTileEffect::_redLightEffect)
        .Field("_offsetDistance", &FloatingTileEffect::_offsetDistance)
        .Field("_isTileShown", &FloatingTileEffect::_isTileShown);
}

void FloatingTileEffect::Initialize(TileActor& tile) {
    // Inactive children are included, so that a part switched on later already has its place in
    // the drawing order.
    for (const engine::Ref<engine::Renderer>& renderer :
         object().GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include))
        if (renderer) renderer->sortingOrder += tile.sortingOrder();
    if (const engine::Ref<engine::Renderer> own = tile.GetComponent<engine::Renderer>()) own->SetEnabled(_isTileShown);
    if (_redLightEffect) _redLightEffect->SetActive(false);
    // `TileEffectHandler` calls this when the effect is laid and again whenever the tile is
    // initialized. Without the flag each call would push the tile further from its lane.
    if (std::exchange(_isOffset, true)) return;
    tile.transform().SetPosition(tile.transform().position() + SidewaysOf(tile.direction()) * _offsetDistance);
}

// Starts the approach: the light set here stays on until an enter or a leave closes the chute.
void FloatingTileEffect::ApplyEffectOnReserve(engine::SceneObject& occupant) {
    if (!occupant.GetComponent<EnemyActor>()) return;
    if (const engine::Ref<engine::ParticleSystem> vacuum =
            _vacuumEffect ? _vacuumEffect->GetComponent<engine::ParticleSystem>() : nullptr)
        vacuum->Play();
    SetChute("Open", true);
}

void FloatingTileEffect::ApplyEffectOnEnter(engine::SceneObject& occupant) {
    if (const engine::Ref<EnemyActor> enemy = occupant.GetComponent<EnemyActor>()) {
        enemy->EndMoveBurst();
        enemy->SetInvulnerable(true);
    }
    SetChute("Close", false);
}

// Takes back the invulnerability given on landing, which would otherwise go with the enemy to its
// next tile.
void FloatingTileEffect::ApplyEffectOnLeave(engine::SceneObject& occupant) {
    if (const engine::Ref<EnemyActor> enemy = occupant.GetComponent<EnemyActor>()) enemy->SetInvulnerable(false);
    SetChute("Close", false);
}

void FloatingTileEffect::SetChute(std::string_view trigger, bool light) {
    // Chute and light are independent; if one is absent, the other still works.
    if (const engine::Ref<engine::Animator> chute =
            _chuteEffect ? _chuteEffect->GetComponent<engine::Animator>() : nullptr)
        chute->SetTrigger(trigger);
    if (_redLightEffect) _redLightEffect->SetActive(light);
}

void FallingTileEffect::Describe(engine::Type<FallingTileEffect>& type) {
    type.Field("_fallHeight", &FallingTileEffect::_fallHeight)
        .Field("_animationCurve", &FallingTileEffect::_animationCurve)
        .Field("_effectDuration", &FallingTileEffect::_effectDuration)
        .Field("_templateVFX", &FallingTileEffect::_templateVFX)
        .Method("ActivateEffect", &FallingTileEffect::ActivateEffect)
        .Method("DeactivateEffect", &FallingTileEffect::DeactivateEffect);
}

void FallingTileEffect::ActivateEffect(float delay) {
    _isFalling = _isActive = true;
    _progress = 0;
    _effectTimer = _delay = delay;
    const engine::Ref<engine::Transform> parent = transform().parent();
    // The rest position is taken once, and each later height is measured from it. Without a parent
    // it only places the visual effect, as `PlaceParent` then moves nothing.
    _originalPosition = parent ? parent->position() : transform().position();
    if (_templateVFX) engine::Clone(*_templateVFX, {.position = _originalPosition, .rotation = engine::Quat::Identity});
}

// The rise counts the time back down, the delay included, so the tile is up again as long after as it took to sink.
void FallingTileEffect::DeactivateEffect() {
    // The countdown in `OnUpdate` returns at a progress of zero or less, so 1 lets it run even if
    // the sinking had not begun.
    _progress = 1;
    _isActive = false;
    _effectTimer += _delay;
}

void FallingTileEffect::OnUpdate() {
    if (!_isFalling) return;
    if (_isActive && _progress < 1) {
        _effectTimer += engine::Time::Delta();
        // With a delay of -2 and a duration of 1, nothing moves for two seconds; at a timer of 0.5
        // the progress is 0.5, and a linear curve with a fall height of 1 puts the parent 0.5
        // lower.
        if (_effectTimer <= 0) return;
        _progress = _effectTimer / _effectDuration;
        PlaceParent();
        return;
    }
    // A tile that has sunk rests here until it is deactivated.
    if (_isActive || _progress <= 0) return;
    _effectTimer -= engine::Time::Delta();
    _progress = _effectTimer / _effectDuration;
    PlaceParent();
    // Destroys the effect's own object, not the parent it moved, and only after the last
    // placement.
    if (_progress <= 0) engine::Destroy(object());
}

void FallingTileEffect::PlaceParent() {
    const engine::Ref<engine::Transform> parent = transform().parent();
    if (!parent) return;
    parent->SetPosition(_originalPosition - engine::Vec3{0, _animationCurve.Evaluate(_progress) * _fallHeight, 0});
}

}  // namespace Wobbletons
