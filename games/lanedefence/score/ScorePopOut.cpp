/*
 * Shows a kill's points as text and sends its sparkles off to an attractor. Initialize sets both
 * up once, after which Fade and Scale change only the look.
 */
#include "games/lanedefence/score/ScorePopOut.h"

#include "frameworks/common/TextLabels.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

void ScorePopOut::Describe(engine::Type<ScorePopOut>& type) {
    type.Field("_textMesh", &ScorePopOut::_textMesh)
        .Field("_particleEffect", &ScorePopOut::_particleEffect)
        .Method("Fade", &ScorePopOut::Fade)
        .Method("Scale", &ScorePopOut::Scale);
}

void ScorePopOut::Initialize(engine::Ref<ParticleAttractor> attractor, int score) {
    if (!_textMesh) _textMesh = object().GetComponentInChildren<engine::TextMesh>();
    Common::SetText(_textMesh, engine::Strings::Of(score));
    if (!_particleEffect || !attractor) return;
    // Detached first, so that neither the pop-out's scaling nor its removal carries over to
    // sparkles still in flight.
    _particleEffect->transform().SetParent({});
    _particleEffect->Play();
    attractor->AddParticleSystem(*_particleEffect);
}

void ScorePopOut::Fade(float alpha) {
    // The whole colour is replaced, so the text turns white whatever colour it had.
    if (_textMesh) _textMesh->color = engine::Color{1, 1, 1, alpha};
}

void ScorePopOut::Scale(float scale) { transform().SetLocalScale(engine::Vec3::One * scale); }

}  // namespace Wobbletons
