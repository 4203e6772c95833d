#pragma once

#include "games/lanedefence/effects/CurveAnimators.h"
#include "platform/scene/Component.h"

namespace engine {
class TextMesh;
}

namespace Wobbletons {

/// The points of a kill, popping out where the enemy fell: they rise, swell a little and fade away.
class ScorePopOut final : public engine::Component, public IFadeable, public IScalable {
public:
    static void Describe(engine::Type<ScorePopOut>& type);

    void Initialize(int score);
    void Fade(float alpha) override;
    void Scale(float scale) override;

    engine::Ref<engine::TextMesh> _text;  ///< The one on the same object or below when unset.
    float _lifetime = 0.8f;               ///< Seconds of game time.
    float _rise = 0.8f;                   ///< World units over its life.

private:
    void OnUpdate() override;

    float age = 0;
    float startY = 0;
};

}  // namespace Wobbletons
