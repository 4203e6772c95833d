/*
 * Clones particle templates as bursts and reports once when they are over. Clicks and direct
 * requests both end in `ParticleEffect`, which remembers the newest clone. The end is then found
 * either by a timed routine or by polling for that clone's destruction, and `hasFinished` is
 * shared by both ways.
 */
#include "frameworks/musicvideo/effects/ButtonParticle.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace MusicVideo {

using namespace engine;

namespace {

/// False for a reference that never named anything.
bool IsDestroyed(const RefBase& object) { return object.handle().IsSet() && !object; }

}  // namespace

void ButtonParticle::Describe(Type<ButtonParticle>& type) {
    type.Base<CopyComponent>()
        .Field("buttonPressParticle", &ButtonParticle::buttonPressParticle)
        .Field("WaitForSeconds", &ButtonParticle::WaitForSeconds)
        .Alias("WaitForDelay", "WaitForSeconds")
        .Field("secondsToWait", &ButtonParticle::secondsToWait)
        .Field("allowParticleSpam", &ButtonParticle::allowParticleSpam)
        .Field("OnParticleFinished", &ButtonParticle::OnParticleFinished)
        .Method("ParticleEffect", &ButtonParticle::ParticleEffect)
        .Method("ChangeParticle", &ButtonParticle::ChangeParticle)
        .Method("GetParticle", &ButtonParticle::GetParticle);
}

void ButtonParticle::OnCreate() {
    if (buttonPressParticle) {
        // Only the object named in the scene is looked through for a holder. Whatever
        // `ChangeParticle` receives later is cloned as it is.
        if (const auto holder = buttonPressParticle->GetComponent<ParticleReference>())
            ChangeParticle(holder->particle);
    }
    RequireComponent<Button>().onClick.Add(this, &ButtonParticle::ParticleEffect);
    canvas = SceneObject::Find("ParticleFXCanvas");
}

void ButtonParticle::ParticleEffect() {
    // A destroyed burst counts as absent, so requests pass again once it is gone. Without the
    // canvas nothing happens, and the finish timer does not start either.
    if (!canvas || (newestBurst && !allowParticleSpam)) return;
    if (buttonPressParticle) {
        newestBurst = Clone(*buttonPressParticle, {canvas->transform(), transform().position(), Quat::Identity});
    } else if (!copy().timesEmptyBursts) {
        return;
    }
    // The flag is set when the wait begins, not when it ends, so further bursts during the wait
    // start no second routine.
    if (WaitForSeconds && !std::exchange(hasFinished, true)) StartRoutine(FinishLater());
}

void ButtonParticle::ParticleEffectAt(Vec2 screen) {
    // The clone takes its position from this transform, so the move must come first. The object
    // stays there even if the burst is refused.
    transform().SetPosition(screen.WithZ());
    ParticleEffect();
}

Routine ButtonParticle::FinishLater() {
    co_await Seconds(secondsToWait);
    OnParticleFinished.Raise();
}

void ButtonParticle::OnUpdate() {
    // Before the first burst the reference was never set, so this does not fire early.
    if (!WaitForSeconds && IsDestroyed(newestBurst) && !std::exchange(hasFinished, true)) OnParticleFinished.Raise();
}

void ParticleReference::Describe(Type<ParticleReference>& type) {
    type.Field("particle", &ParticleReference::particle).Method("GetParticle", &ParticleReference::GetParticle);
}

void ParticleStopper::OnCreate() { Destroy(object(), RequireComponent<ParticleSystem>().duration); }

void CornerEffect::Describe(Type<CornerEffect>& type) {
    type.Field("buttonParticles", &CornerEffect::buttonParticles)
        .Field("isAllowed", &CornerEffect::isAllowed)
        .Method("PlayCornerEffect", &CornerEffect::PlayCornerEffect);
}

void CornerEffect::PlayCornerEffect() {
    if (!isAllowed) return;
    for (const Ref<ButtonParticle>& corner : buttonParticles) corner->ParticleEffect();
}

}  // namespace MusicVideo
