/*
 * Brings out one of two animals, chosen by a coin flip, when a snack is picked. In the stage,
 * `ViewSnacks` takes a click when rested, plays until the end of its animation is announced, and
 * then counts off a rest in its update. On the overlay, `SnacksCamera` draws and shows its animal
 * on the first call and ignores later ones.
 */
#include "games/detective/stage/Snacks.h"

#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/core/Time.h"

namespace NivraOstrell {
namespace {

constexpr float kCooldownSeconds = 10;

void Greet(bool isZibbo) { isZibbo ? NivraSoundManager::PlayZibboVO() : NivraSoundManager::PlayQuarroVO(); }

}  // namespace

void ViewSnacks::Describe(engine::Type<ViewSnacks>& type) {
    type.Field("zibboAnimator", &ViewSnacks::zibboAnimator).Field("quarroAnimator", &ViewSnacks::quarroAnimator);
}

void ViewSnacks::OnStart() {
    isZibbo = CoinFlip();
    Events().eventAnimEnd.Add(this, &ViewSnacks::OnAnimEnd);
}

void ViewSnacks::OnUpdate() {
    if (isCooledDown) return;
    restedSeconds += engine::Time::Delta();
    if (restedSeconds <= kCooldownSeconds) return;
    restedSeconds = 0;
    isCooledDown = true;
    // The next animal is drawn after the rest, not at the click, so `Companion()` means the same
    // object from its showing to its hiding.
    isZibbo = CoinFlip();
}

void ViewSnacks::ClickedSnack() {
    // The rest is tested first: a click during it must not set `isPlaying`, or the click after the
    // rest would be refused too.
    if (!isCooledDown || std::exchange(isPlaying, true)) return;
    Companion().SetActive(true);
    Greet(isZibbo);
}

void ViewSnacks::OnAnimEnd(const std::string& message) {
    if (message != "Snacks_World_Finished") return;
    isCooledDown = isPlaying = false;
    Companion().SetActive(false);
}

void SnacksCamera::Describe(engine::Type<SnacksCamera>& type) {
    type.Field("zibboUI", &SnacksCamera::zibboUI).Field("quarroUI", &SnacksCamera::quarroUI);
}

void SnacksCamera::ShowMongoose() {
    if (std::exchange(hasPlayed, true)) return;
    isZibbo = CoinFlip();
    Companion().SetActive(true);
    Greet(isZibbo);
}

void SnacksCamera::PlayChewing() { Companion().RequireComponent<ParticleHolder>().eatingParticle->Play(); }

void ParticleHolder::Describe(engine::Type<ParticleHolder>& type) {
    type.Field("eatingParticle", &ParticleHolder::eatingParticle);
}

}  // namespace NivraOstrell
