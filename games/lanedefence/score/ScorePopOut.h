#pragma once

#include "games/lanedefence/effects/CurveAnimators.h"
#include "platform/scene/Component.h"

namespace engine {
class ParticleSystem;
class TextMesh;
}  // namespace engine

namespace Wobbletons {

class ParticleAttractor;

/// The points of a kill, popping out where the enemy fell. The fade and scale controllers beside it drive its look, and
/// the template decides when it goes.
class ScorePopOut final : public engine::Component, public IFadeable, public IScalable {
public:
    static void Describe(engine::Type<ScorePopOut>& type);

    /// Shows the points; with an attractor, the pop-out's sparkles leave it and fly there.
    void Initialize(engine::Ref<ParticleAttractor> attractor, int score);
    void Fade(float alpha) override;
    void Scale(float scale) override;

    engine::Ref<engine::TextMesh> _textMesh;              ///< The one on the same object or below when unset.
    engine::Ref<engine::ParticleSystem> _particleEffect;  ///< May be absent.
};

}  // namespace Wobbletons
