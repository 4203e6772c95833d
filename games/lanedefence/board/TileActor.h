#pragma once

#include <vector>

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/board/TileEffects.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

class TileSet;

class TileActor;

/// Something laid on a tile that hears enemies reserve it, land on it and leave it.
class ITileEffect {
public:
    virtual ~ITileEffect() = default;
    virtual bool isOneTimeEffect() const = 0;
    /// Whether a one-time effect goes after this event: by default, after any.
    virtual bool IsSpentBy(TileEvent) const { return true; }
    virtual void Initialize(TileActor& tile) = 0;
    virtual void ApplyEffectOnReserve(engine::SceneObject&) {}
    virtual void ApplyEffectOnEnter(engine::SceneObject&) {}
    virtual void ApplyEffectOnLeave(engine::SceneObject&) {}
};

/// A tile of a lane as the scene shows it. Its number is also its range from the centre: tile 0 lies next to it.
/// Who stands on it is the lane system's board; the tile tells its effects as enemies reserve, enter and leave.
class TileActor final : public engine::Component {
public:
    static void Describe(engine::Type<TileActor>& type);

    void Initialize(Direction direction, int index, engine::Ref<engine::Sprite> sprite);

    Direction direction() const { return _direction; }
    int range() const { return _index; }
    int sortingOrder() const { return _sortingOrder; }

    void Reserved(engine::SceneObject& occupant) { EventOccupantReserve.Raise(occupant); }
    void Entered(engine::SceneObject& occupant) { EventOccupantEnter.Raise(occupant); }
    void Left(engine::SceneObject& occupant) { EventOccupantLeave.Raise(occupant); }

    engine::Event<> EventTileInitialized;
    engine::Event<engine::SceneObject&> EventOccupantReserve;
    engine::Event<engine::SceneObject&> EventOccupantEnter;
    engine::Event<engine::SceneObject&> EventOccupantLeave;

private:
    Direction _direction = Direction::Left;
    int _index = 0;
    int _sortingOrder = 0;
};

/// Puts effects on its tile and passes them the tile's events: the permanent ones first, then the one-time ones,
/// which the first event that spends them removes (for most, the first event of any kind).
class TileEffectHandler final : public engine::Component {
public:
    static void Describe(engine::Type<TileEffectHandler>& type);

    /// Ignored unless the template carries an `ITileEffect`.
    void AddEffect(const engine::SceneObject& effectTemplate);
    int effectCount() const { return static_cast<int>(_effectList.size() + _oneTimeEffectList.size()); }

private:
    void OnCreate() override;
    void OnInitialized();
    void OnReserve(engine::SceneObject& occupant);
    void OnEnter(engine::SceneObject& occupant);
    void OnLeave(engine::SceneObject& occupant);
    template <class Apply>
    void Tell(TileEvent event, Apply apply);

    engine::Ref<TileActor> tile;
    std::vector<engine::Ref<engine::Component>> _effectList;
    std::vector<engine::Ref<engine::Component>> _oneTimeEffectList;
};

/// Sends the enemy that lands on it on at twice the speed for its next hop.
class SlideTileEffect final : public engine::Component, public ITileEffect {
public:
    static void Describe(engine::Type<SlideTileEffect>& type);

    bool isOneTimeEffect() const override { return false; }
    void Initialize(TileActor& tile) override;
    void ApplyEffectOnEnter(engine::SceneObject& occupant) override;
    int GetTileLocationIndex() const { return 0; }

    engine::Ref<engine::SceneObject> _activationEffect;  ///< May be absent: shown a while after each landing.
    engine::Ref<engine::SceneObject> _rotationObject;    ///< May be absent: turned to point along the lane.
    float _duration = 0.5f;

private:
    void OnUpdate() override;

    float _currentDuration = 0;
    bool _isActive = false;
};

/// Shakes its tile for a moment, as a boss lands.
class TileShake final : public engine::Component {
public:
    static void Describe(engine::Type<TileShake>& type);

    void Shake(float duration, float intensity);

private:
    void OnStart() override { _initialPosition = transform().localPosition(); }
    void OnUpdate() override;

    engine::Vec3 _initialPosition;
    float _duration = 0;
    float _intensity = 0;
};

/// Shows the level's tile of its set on a tile's sprite: the horizontal one on a left or right lane, else the vertical.
class TileSetController final : public engine::Component {
public:
    static void Describe(engine::Type<TileSetController>& type);

    engine::Ref<TileSet> _tileSet;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  ///< The object's own renderer when unset.

private:
    void OnStart() override;
};

}  // namespace Wobbletons
