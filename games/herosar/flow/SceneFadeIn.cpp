/*
 * Lays an opaque white panel over the view and fades it out evenly, by itself at the start if so
 * set.
 */
#include "games/herosar/flow/SceneFadeIn.h"

#include "platform/core/Type.h"
#include "platform/core/math/Color.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kDefaultFadeTime = 0.25f;
}

void SceneFadeIn::Describe(Type<SceneFadeIn>& type) {
    type.Field("fadePanel", &SceneFadeIn::fadePanel)
        .Field("fadeInImmediately", &SceneFadeIn::fadeInImmediately)
        .Method("DoFadeIn", [](SceneFadeIn& self) { self.DoFadeIn(); });
}

void SceneFadeIn::OnStart() {
    if (fadeInImmediately) DoFadeIn();
}

void SceneFadeIn::DoFadeIn() {
    DoFadeIn(kDefaultFadeTime).OnComplete({this, [this] { object().SetActive(false); }});
}

Tween SceneFadeIn::DoFadeIn(float fadeTime) {
    // A panel left inactive or transparent by an earlier fade is reset first, so that the fade can
    // be run again.
    fadePanel->object().SetActive(true);
    fadePanel->color = Color::White;
    return Tween::Fade(*fadePanel, 0, fadeTime).SetEase(Ease::Linear);
}

}  // namespace com::lantermoss::kestroar
