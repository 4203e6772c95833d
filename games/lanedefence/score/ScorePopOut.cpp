#include "games/lanedefence/score/ScorePopOut.h"

#include "frameworks/common/TextLabels.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

void ScorePopOut::Describe(engine::Type<ScorePopOut>& type) {
    type.Field("_textMesh", &ScorePopOut::_textMesh)
        .Field("_lifetime", &ScorePopOut::_lifetime)
        .Field("_rise", &ScorePopOut::_rise)
        .Field("_particleEffect", &ScorePopOut::_particleEffect)
        .Method("Fade", &ScorePopOut::Fade)
        .Method("Scale", &ScorePopOut::Scale);
}

void ScorePopOut::Initialize(engine::Ref<ParticleAttractor> attractor, int score) {
    if (!_textMesh) _textMesh = object().GetComponentInChildren<engine::TextMesh>();
    Common::SetText(_textMesh, engine::Strings::Of(score));
    startY = transform().position().y;
    age = 0;
    if (!_particleEffect || !attractor) return;
    _particleEffect->transform().SetParent({});
    _particleEffect->Play();
    attractor->AddParticleSystem(*_particleEffect);
}

void ScorePopOut::Fade(float alpha) {
    if (_textMesh) _textMesh->color = engine::Color{1, 1, 1, alpha};
}

void ScorePopOut::Scale(float scale) { transform().SetLocalScale(engine::Vec3::One * scale); }

void ScorePopOut::OnUpdate() {
    age += engine::Time::Delta();
    const float along = _lifetime > 0 ? std::min(age / _lifetime, 1.f) : 1;
    engine::Vec3 at = transform().position();
    at.y = startY + _rise * along;
    transform().SetPosition(at);
    if (along >= 1) engine::Destroy(object());
}

}  // namespace Wobbletons
