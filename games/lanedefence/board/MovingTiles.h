#pragma once

#include "games/lanedefence/board/TileActor.h"
#include "platform/core/math/Curve.h"

namespace Wobbletons {

/// A platform that floats beside the lane's line. An enemy hopping on opens its chute; one that lands there ends its
/// move and cannot be hurt until it hops on.
class FloatingTileEffect final : public engine::Component, public ITileEffect {
public:
    static void Describe(engine::Type<FloatingTileEffect>& type);

    bool isOneTimeEffect() const override { return false; }
    void Initialize(TileActor& tile) override;
    void ApplyEffectOnReserve(engine::SceneObject& occupant) override;
    void ApplyEffectOnEnter(engine::SceneObject& occupant) override;
    void ApplyEffectOnLeave(engine::SceneObject& occupant) override;

    engine::Ref<engine::SceneObject> _chuteEffect;   ///< With an animator of the triggers "Open" and "Close".
    engine::Ref<engine::SceneObject> _vacuumEffect;  ///< With a particle system.
    engine::Ref<engine::SceneObject> _redLightEffect;
    float _offsetDistance = 0;
    bool _isTileShown = true;

private:
    void SetChute(std::string_view trigger, bool light);

    bool _isOffset = false;  ///< A tile set up again keeps its one offset.
};

/// Sinks its parent, normally a tile, after a delay, and raises it again once deactivated, then goes.
class FallingTileEffect final : public engine::Component {
public:
    static void Describe(engine::Type<FallingTileEffect>& type);

    /// A negative delay waits that long before the fall.
    void ActivateEffect(float delay);
    void DeactivateEffect();
    float progress() const { return _progress; }

    float _fallHeight = 1;
    engine::Curve _animationCurve = engine::Curve::Linear(0, 0, 1, 1);
    float _effectDuration = 1;
    engine::Ref<engine::SceneObject> _templateVFX;  ///< May be absent; made where the fall begins.

private:
    void OnUpdate() override;
    void PlaceParent();

    bool _isFalling = false;
    bool _isActive = false;
    float _effectTimer = 0;
    float _delay = 0;
    engine::Vec3 _originalPosition;
    float _progress = 0;
};

}  // namespace Wobbletons
