#pragma once

#include "games/lanedefence/effects/CurveAnimators.h"
#include "platform/scene/Component.h"

namespace engine {
class ParticleSystem;
class TextMesh;
}  // namespace engine

namespace Wobbletons {

class ParticleAttractor;

/// The points of a kill, popping out where the enemy fell: they rise, swell a little and fade away.
class ScorePopOut final : public engine::Component, public IFadeable, public IScalable {
public:
    static void Describe(engine::Type<ScorePopOut>& type);

    /// Shows the points; with an attractor, the pop-out's sparkles leave it and fly there.
    void Initialize(engine::Ref<ParticleAttractor> attractor, int score);
    void Fade(float alpha) override;
    void Scale(float scale) override;

    engine::Ref<engine::TextMesh> _textMesh;              ///< The one on the same object or below when unset.
    float _lifetime = 0.8f;                               ///< Seconds of game time.
    float _rise = 0.8f;                                   ///< World units over its life.
    engine::Ref<engine::ParticleSystem> _particleEffect;  ///< May be absent.

private:
    void OnUpdate() override;

    float age = 0;
    float startY = 0;
};

}  // namespace Wobbletons
