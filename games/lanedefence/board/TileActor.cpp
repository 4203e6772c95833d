/*
 * Connects a lane's tile to the effects laid on it. The tile raises events as it is set up,
 * reserved, entered and left; the handler beside it subscribes on creation, clones effects from
 * templates and passes each event on to them. The slide effect is one such listener, with a timer
 * of its own for its visuals. Shaking and the choice of sprite work apart from these events,
 * through the tile's transform and renderer.
 */
#include "games/lanedefence/board/TileActor.h"

#include "games/lanedefence/board/LaneLayout.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/levels/LevelType.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/render/SpriteRenderer.h"

namespace Wobbletons {

void TileActor::Describe(engine::Type<TileActor>& type) {
    type.Field("_direction", &TileActor::_direction)
        .Field("_index", &TileActor::_index)
        .Field("EventTileInitialized", &TileActor::EventTileInitialized)
        .Field("EventOccupantReserve", &TileActor::EventOccupantReserve)
        .Field("EventOccupantEnter", &TileActor::EventOccupantEnter)
        .Field("EventOccupantLeave", &TileActor::EventOccupantLeave);
}

// The tile must stand in its final place before this call, because the sign of its y decides the
// sorting order: index 3 gives -3 above the centre and 3 at y = 0 or below. The event comes last,
// so that listeners read the new direction, index and order.
void TileActor::Initialize(Direction direction, int index, engine::Ref<engine::Sprite> sprite) {
    _direction = direction;
    _index = index;
    // Tiles above the centre draw further back the further out they are, all others further in front.
    _sortingOrder = transform().position().y > 0 ? -index : index;
    if (const engine::Ref<engine::SpriteRenderer> renderer = GetComponent<engine::SpriteRenderer>()) {
        // A null sprite keeps the one the renderer already has.
        if (sprite) renderer->sprite = sprite;
        renderer->sortingOrder = LayeredOrder(CustomSortingLayers::Background3, _sortingOrder);
    }
    EventTileInitialized.Raise();
}

void TileEffectHandler::Describe(engine::Type<TileEffectHandler>&) {}

void TileEffectHandler::OnCreate() {
    tile = GetComponent<TileActor>();
    // Without a `TileActor` on the same object there is nothing to subscribe to, and `AddEffect`
    // ignores its calls as well.
    if (!tile) return;
    tile->EventTileInitialized.Add(this, &TileEffectHandler::OnInitialized);
    tile->EventOccupantReserve.Add(this, &TileEffectHandler::OnReserve);
    tile->EventOccupantEnter.Add(this, &TileEffectHandler::OnEnter);
    tile->EventOccupantLeave.Add(this, &TileEffectHandler::OnLeave);
}

void TileEffectHandler::AddEffect(const engine::SceneObject& effectTemplate) {
    if (!tile) return;
    // The template is searched before it is cloned, so that one without an effect leaves no stray
    // object on the tile.
    bool carries = false;
    for (const engine::Ref<engine::Component>& found : effectTemplate.GetComponents<engine::Component>())
        carries = carries || dynamic_cast<ITileEffect*>(found.Get());
    if (!carries) return;
    engine::SceneObject& made =
        engine::Clone(effectTemplate, {.parent = transform(), .position = transform().position()});
    // The search is repeated on the clone, since the effect to keep is the copy and not the
    // template's. Only the first `ITileEffect` found is initialized and listed.
    for (const engine::Ref<engine::Component>& found : made.GetComponents<engine::Component>()) {
        auto* effect = dynamic_cast<ITileEffect*>(found.Get());
        if (!effect) continue;
        // Set up directly, as the tile may have raised its initialized event long before this
        // effect was laid.
        effect->Initialize(*tile);
        (effect->isOneTimeEffect() ? _oneTimeEffectList : _effectList).push_back(found);
        return;
    }
}

// Only permanent effects are set up again; one-time effects keep the setup they got in
// `AddEffect`.
void TileEffectHandler::OnInitialized() {
    for (const engine::Ref<engine::Component>& kept : _effectList)
        if (auto* effect = kept ? dynamic_cast<ITileEffect*>(kept.Get()) : nullptr; effect && tile)
            effect->Initialize(*tile);
}

template <class Apply>
void TileEffectHandler::Tell(TileEvent event, Apply apply) {
    // Iterates over a copy, because an effect may call `AddEffect` while it is told, and growing
    // the list would invalidate the loop.
    const std::vector<engine::Ref<engine::Component>> permanent = _effectList;
    for (const engine::Ref<engine::Component>& kept : permanent)
        if (auto* effect = kept ? dynamic_cast<ITileEffect*>(kept.Get()) : nullptr) apply(*effect);
    // The list is emptied before the effects are told. One-time effects added meanwhile land in
    // the new list and do not hear this event, and an event raised from inside cannot reach an
    // effect that this one has spent.
    const std::vector<engine::Ref<engine::Component>> once = std::exchange(_oneTimeEffectList, {});
    std::vector<engine::Ref<engine::Component>> spent;
    for (const engine::Ref<engine::Component>& kept : once) {
        auto* effect = kept ? dynamic_cast<ITileEffect*>(kept.Get()) : nullptr;
        if (!effect) continue;
        apply(*effect);
        (effect->IsSpentBy(event) ? spent : _oneTimeEffectList).push_back(kept);
    }
    // Destruction waits until all have been told. If A, B and C are listed and the event spends A
    // and C, B returns to the list, then C goes, then A. An effect already gone by then is
    // skipped.
    for (auto gone = spent.rbegin(); gone != spent.rend(); ++gone)
        if (*gone) engine::Destroy((*gone)->object());
}

void TileEffectHandler::OnReserve(engine::SceneObject& occupant) {
    Tell(TileEvent::Reserve, [&occupant](ITileEffect& effect) { effect.ApplyEffectOnReserve(occupant); });
}

void TileEffectHandler::OnEnter(engine::SceneObject& occupant) {
    Tell(TileEvent::Enter, [&occupant](ITileEffect& effect) { effect.ApplyEffectOnEnter(occupant); });
}

void TileEffectHandler::OnLeave(engine::SceneObject& occupant) {
    Tell(TileEvent::Leave, [&occupant](ITileEffect& effect) { effect.ApplyEffectOnLeave(occupant); });
}

void SlideTileEffect::Describe(engine::Type<SlideTileEffect>& type) {
    type.Field("_activationEffect", &SlideTileEffect::_activationEffect)
        .Field("_rotationObject", &SlideTileEffect::_rotationObject)
        .Field("_duration", &SlideTileEffect::_duration);
}

void SlideTileEffect::Initialize(TileActor& tile) {
    if (_activationEffect) _activationEffect->SetActive(false);
    if (!_rotationObject) return;
    // Indexed by the value of `Direction`, so the entries must keep that enum's order. Right has
    // no turn, which means the unrotated object has to face right.
    static constexpr float kTurns[] = {90, -90, 180, 0};  // Up, down, left, right.
    _rotationObject->transform().SetLocalRotation(
        engine::Quat::Euler(0, 0, kTurns[static_cast<int>(tile.direction())]));
}

void SlideTileEffect::ApplyEffectOnEnter(engine::SceneObject& occupant) {
    const engine::Ref<EnemyActor> enemy = occupant.GetComponent<EnemyActor>();
    if (!enemy) return;
    _isActive = true;
    enemy->Slide();
    if (_activationEffect) _activationEffect->SetActive(true);
    // Each landing restarts the full time: with 0.5 seconds set, a second enemy landing after 0.3
    // keeps the effect shown until 0.8.
    _currentDuration = _duration;
}

void SlideTileEffect::OnUpdate() {
    if (!_isActive) return;
    _currentDuration -= engine::Time::Delta();
    if (_currentDuration > 0) return;
    _isActive = false;
    if (_activationEffect) _activationEffect->SetActive(false);
}

void TileShake::Describe(engine::Type<TileShake>&) {}

void TileShake::Shake(float duration, float intensity) {
    _initialPosition = transform().localPosition();
    _duration = duration;
    _intensity = intensity;
}

void TileShake::OnUpdate() {
    if (_duration > 0) {
        // Each offset starts from the stored position and not from the current one, so the jitter
        // does not add up to a drift.
        transform().SetLocalPosition(_initialPosition + engine::Random::InsideSphere() * _intensity);
        _duration -= engine::Time::Delta();
        return;
    }
    // A remaining intensity marks a shake that has just run out. The position is restored once and
    // the intensity cleared, so that an idle tile is not forced back every frame.
    if (_intensity > 0) transform().SetLocalPosition(_initialPosition);
    _duration = 0;
    _intensity = 0;
}

void TileSetController::Describe(engine::Type<TileSetController>& type) {
    type.Field("_tileSet", &TileSetController::_tileSet).Field("_spriteRenderer", &TileSetController::_spriteRenderer);
}

// The direction is read only here, so `TileActor::Initialize` has to have run by now; a tile not
// set up yet reports its stored direction, Left by default, and gets the horizontal sprite. If the
// set has no sprite for the lane, the renderer is left as it is.
void TileSetController::OnStart() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    const engine::Ref<TileActor> tile = object().GetComponentInParent<TileActor>();
    if (!_tileSet || !_spriteRenderer || !tile) return;
    const bool horizontal = tile->direction() == Direction::Left || tile->direction() == Direction::Right;
    const engine::Ref<engine::Sprite> sprite = horizontal ? _tileSet->_tileHorizontal : _tileSet->_tileVertical;
    if (sprite) _spriteRenderer->sprite = sprite;
}

}  // namespace Wobbletons
