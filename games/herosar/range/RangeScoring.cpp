/*
 * Turns hits into points or time during a round, and answers them with popups, sounds and voices.
 * BeginGame clears the score, BeginRound sets how often praise is spoken, and EndGame hands a
 * raised high score to the session. control.highScore moves up during play, while oldHighScore
 * keeps the mark from before the game, so that a penalty can take a raise back. Start needs the
 * extra aims to exist already, since their number sets the size of the second popup pool.
 */
#include "games/herosar/range/RangeScoring.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/hud/TargetRangeReticle.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/targets/TargetRangeTarget.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"
#include "platform/particles/ParticleSystem.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {

constexpr int kTotalScorePopupCount = 3;
constexpr int kTargetsToPlayVOMin = 4;
constexpr int kTargetsToPlayVOMax = 8;
constexpr int kFirstQuietRound = 4;
constexpr float kScoldDelay = 1.5f;
constexpr Vec2 kPopupOffset{0, 50};

Vec2 Above(const TargetRangeReticle& reticle) { return reticle.rect().anchoredPosition() + kPopupOffset; }

/// Its index, or the pool's size.
std::size_t FirstFree(const std::vector<Ref<TargetRangeHitPopup>>& pool) {
    // A popup counts as free while its object is inactive, so the pools rely on popups being
    // switched off when they are done.
    return std::ranges::find_if(pool, [](const auto& popup) { return !popup->object().activeSelf(); }) - pool.begin();
}

}  // namespace

void RangeScoring::Start() {
    oldHighScore = control.highScore;
    control.scorePopup->object().SetActive(false);
    // The scene's own popup is the first of the pool and the model for the rest. The loop
    // therefore starts at 1 and adds two clones.
    totalScorePopups = {control.scorePopup};
    for (int i = 1; i < kTotalScorePopupCount; ++i)
        AddPopup(totalScorePopups, control.scorePopup->name() + Strings::Of(i));
    // One popup for each extra aim, in the same order, because ShowPoints uses a single index for
    // both lists.
    for (const int i : Indices(control.aim.extraAims().size()))
        AddPopup(extraScorePopups, "ExtraPopup" + Strings::Of(i));
    control.scoreDisplay->SetHighScore(control.highScore);
    BeginGame();
}

void RangeScoring::AddPopup(Popups& pool, std::string name) {
    // The clone shares the parent of the original, so that an anchored position means the same
    // place for both.
    pool.emplace_back(Clone(*control.scorePopup, *control.scorePopup->transform().parent()))
        ->object()
        .SetName(std::move(name));
}

void RangeScoring::BeginGame() {
    curScore = 0;
    highScoreSurpassed = false;
    control.scoreDisplay->SetScore(curScore);
}

void RangeScoring::BeginRound(int roundNum) {
    // Rounds count from 0 here: rounds 0 to 3 ask for 4 hits between two words of praise, later
    // ones for 8.
    targetsToPlayVO = roundNum < kFirstQuietRound ? kTargetsToPlayVOMin : kTargetsToPlayVOMax;
}

bool RangeScoring::EndGame() {
    // The exchange also clears the flag, so a second call for the same game returns false.
    if (!std::exchange(highScoreSurpassed, false)) return false;
    oldHighScore = control.highScore;
    if (const auto session = control.session()) session->highScore = control.highScore;
    return true;
}

void RangeScoring::GrantPoints(int amount) {
    if (!control.rounds.IsActive()) return;
    // Two ints cannot overflow when added as doubles; Math::ToInt then brings the sum back to int.
    curScore = Math::ToInt(static_cast<double>(curScore) + amount);
    ShowPoints(amount);
    control.scoreDisplay->SetScore(curScore);
    if (curScore > control.highScore) {
        control.highScore = curScore;
        control.scoreDisplay->SetHighScore(curScore);
        highScoreSurpassed = true;
    }
    // Comes after the score has changed, as Scold works with the lowered curScore. An amount of 0
    // goes to Praise.
    amount < 0 ? Scold() : Praise(amount);
}

void RangeScoring::ShowPoints(int amount) {
    // The extra popups serve hits that land while the main popup is still up. If no popup in the
    // chosen pool is free, the points count but are not shown.
    const bool usesExtras = !extraScorePopups.empty() && control.scorePopup->object().activeSelf();
    const Popups& pool = usesExtras ? extraScorePopups : totalScorePopups;
    const std::size_t free = FirstFree(pool);
    if (free < pool.size())
        pool[free]->PopScore(amount, Above(usesExtras ? *control.aim.extraAims()[free].reticle : *control.reticleAim));
}

void RangeScoring::Scold() {
    control.audio().DelayPlayVO(control.voGame().friendlyFire, kScoldDelay);
    control.audio().PlaySFX(AnyOf(control.audioList->targetHitFriendlyAdditionalSFX));
    // Takes back what the penalty cost, but not below the mark from before the game. With 100
    // before, a fall from 150 to 130 gives 130.
    if (highScoreSurpassed) control.highScore = std::max(curScore, oldHighScore);
}

void RangeScoring::Praise(int amount) {
    AudioPlayer& audio = control.audio();
    // Hits during another voice still count, so once the number is reached, the first hit after
    // the voice ends is praised.
    if (++targetsSinceLastVO >= targetsToPlayVO && !audio.IsVOPlaying()) {
        audio.PlayVO(AnyOf(control.voGame().encouragement));
        targetsSinceLastVO = 0;
    }
    audio.PlaySFX(amount < TargetRangeTarget::kSpecialTargetScoreThreshold ? control.audioList->targetHitSFX
                                                                           : control.audioList->targetHitBonusSFX);
}

void RangeScoring::GrantTime(float seconds) {
    if (!control.rounds.IsActive()) return;
    control.clock.Grant(seconds);
    if (const std::size_t free = FirstFree(totalScorePopups); free < totalScorePopups.size()) {
        // Only the text is rounded. A grant of 4.6 shows \"+5 s\", while the clock gets 4.6.
        totalScorePopups[free]->PopScore(fmt::format("+{} s", Math::RoundToInt(seconds)), false,
                                         Above(*control.reticleAim));
    }
    control.audio().PlaySFX(control.audioList->targetHitTimeBonusSFX);
}

void RangeScoring::DoHitSparks(const Transform& t) {
    const Ref<ParticleSystem> sparks = control.hitSparks;
    if (!sparks) return;
    sparks->transform().SetPosition(t.position());
    sparks->transform().SetRotation(t.rotation());
    // Stopped first, so that a burst still running starts over at the new place.
    sparks->Stop(WithChildren::No);
    sparks->Play();
}

void RangeScoring::PlaySpecialTargetVO() { Explain(playedVoSpecialTarget, control.voGame().explainSuperBonus); }

void RangeScoring::PlayTimerTargetVO() { Explain(playedVoTimerTarget, control.voGame().explainTimerBonus); }

void RangeScoring::Explain(bool& wasPlayed, Ref<AudioClip> line) {
    // The flag is set only when no voice is playing, so a line that finds another one running gets
    // its chance at a later call.
    if (!control.audio().IsVOPlaying() && !std::exchange(wasPlayed, true)) control.audio().PlayVO(line);
}

}  // namespace com::lantermoss::kestroar
