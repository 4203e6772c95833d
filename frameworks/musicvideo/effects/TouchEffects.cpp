/*
 * Turns pointer positions into bursts for taps and drags alike. Both go through `PlayAt`, which in
 * time-based mode first asks `EffectForNow` for an asset and puts its template into the particle
 * button, replacing any earlier choice.
 */
#include "frameworks/musicvideo/effects/TouchEffects.h"

#include "frameworks/musicvideo/Lists.h"
#include "platform/ui/EventTrigger.h"

namespace MusicVideo {

using namespace engine;

void TouchEffect::Describe(Type<TouchEffect>& type) {
    type.Field("timecode", &TouchEffect::timecode).Field("effect", &TouchEffect::effect);
}

Ref<TouchEffect> TouchEffect::Nearest(const std::vector<Ref<TouchEffect>>& effects, float songTime) {
    if (effects.empty()) return nullptr;
    // The range must not be empty, hence the check above. At song time 15, timecodes 10 and 20 are
    // both 5 away, and the one listed first wins.
    return std::ranges::min(effects, {}, [=](const auto& each) { return std::abs(songTime - each->timecode); });
}

void PointerEffects::Describe(Type<PointerEffects>& type) {
    type.Field("buttonParticle", &PointerEffects::buttonParticle)
        .Field("vpc", &PointerEffects::vpc)
        .Field("isTimeBased", &PointerEffects::isTimeBased)
        .Field("touchEffects", &PointerEffects::touchEffects)
        .Method("ChangeParticle", &PointerEffects::ChangeParticle);
}

void PointerEffects::PlayAt(Vec2 screen) {
    if (isTimeBased) {
        const Ref<TouchEffect> chosen = EffectForNow();
        if (!chosen) return;
        ChangeParticle(chosen->effect);
    }
    buttonParticle->ParticleEffectAt(screen);
}

Ref<TouchEffect> PointerEffects::EffectForNow() const {
    if (!vpc->GetActiveVideoPlayer()) return nullptr;
    // With fewer than two lists the angle is ignored and place 0 is used; with three, angle 1
    // reads the second list.
    const int list = touchEffects.size() < 2 ? 0 : vpc->ShownAngle();
    return HasIndex(touchEffects, list) ? TouchEffect::Nearest(touchEffects[list].tEffects, vpc->SongTime()) : nullptr;
}

void TrailEffectManager::Describe(Type<TrailEffectManager>& type) {
    type.Base<PointerEffects>().Method("OnDragDelegate", &TrailEffectManager::OnDragDelegate);
}

void TrailEffectManager::OnStart() {
    RequireComponent<EventTrigger>().onDrag.Add(this, &TrailEffectManager::OnDragDelegate);
}

}  // namespace MusicVideo
