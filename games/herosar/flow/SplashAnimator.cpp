/*
 * Builds the splash overlay's animation as one Sequence and hands it back to the caller.
 * SplashAnimation flies the pieces between their marks, then pops the glow while the parts fade
 * and shrink. Two callbacks add the sounds: PlayEffect at the start, and PopGlow when the pieces
 * land.
 */
#include "games/herosar/flow/SplashAnimator.h"

#include "games/herosar/audio/AudioPlayer.h"
#include "platform/core/Type.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kSplashTime = 1;
constexpr float kFadeTime = 0.5f;
constexpr float kGlowEndScale = 2;
constexpr float kPartsEndScale = 0.5f;
}  // namespace

void PieceTween::Describe(Type<PieceTween>& type) {
    type.Field("piece", &PieceTween::piece).Field("from", &PieceTween::from).Field("to", &PieceTween::to);
}

void SplashAnimator::Describe(Type<SplashAnimator>& type) {
    type.Field("splashGlow", &SplashAnimator::splashGlow)
        .Field("splashParts", &SplashAnimator::splashParts)
        .Field("splashPartTweens", &SplashAnimator::splashPartTweens)
        .Field("splashVO", &SplashAnimator::splashVO)
        .Field("splashSFX", &SplashAnimator::splashSFX);
}

void SplashAnimator::HideParts() {
    splashGlow->object().SetActive(false);
    splashParts->object().SetActive(false);
}

// The flight takes 0 to 1 s and the pop 1 to 1.5 s. The moves and scalings are all inserted at 0,
// so the pieces travel together however many there are.
Sequence SplashAnimator::SplashAnimation() {
    splashGlow->object().SetActive(false);
    splashParts->object().SetActive(true);
    const Sequence splash = Sequence::Make(*this).InsertCallback(0, {this, &SplashAnimator::PlayEffect});
    for (const auto& [piece, from, to] : splashPartTweens) {
        // The piece is put on its start mark while the sequence is being built, so it does not
        // wait at its old place.
        piece->SetAnchoredPosition(from->anchoredPosition());
        piece->transform().SetLocalScale(from->transform().localScale());
        splash.Insert(0, Tween::AnchoredMove(*piece, to->anchoredPosition(), kSplashTime))
            .Insert(0, Tween::Scale(piece->transform(), to->transform().localScale(), kSplashTime));
    }
    // PopGlow has to come as the closing tweens begin: the glow object is inactive until then, and
    // its growth would not be seen.
    return splash.InsertCallback(kSplashTime, {this, &SplashAnimator::PopGlow})
        .Append(Tween::Scale(splashGlow->transform(), kGlowEndScale, kFadeTime))
        .Join(Tween::Fade(*splashParts, 0, kFadeTime))
        .Join(Tween::Scale(splashParts->transform(), kPartsEndScale, kFadeTime));
}

void SplashAnimator::PlayEffect() {
    if (const auto audioPlayer = AudioPlayer::GetSceneAudioPlayer()) audioPlayer->PlaySFXOneShot(splashSFX);
}

void SplashAnimator::PopGlow() {
    splashGlow->object().SetActive(true);
    if (const auto audioPlayer = AudioPlayer::GetSceneAudioPlayer()) audioPlayer->PlayVOOneShot(splashVO);
}

}  // namespace com::lantermoss::kestroar
