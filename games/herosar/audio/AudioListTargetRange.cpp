/*
 * Ties the target range's clips and mute button pictures to text names, finds the voice lines for
 * a hero, and passes a few sound commands to the scene's audio player. Voice lines are kept in two
 * lists by hero, one for setting up and one for the game, and a game entry holds a further list by
 * villain. The playing, pausing and mute state belong to the audio player; the list itself only
 * changes the picture on the mute button.
 */
#include "games/herosar/audio/AudioListTargetRange.h"

#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/session/Lists.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void SetupVO::Describe(Type<SetupVO>& type) {
    type.Field("skeel", &SetupVO::skeel)
        .Field("holdDevice", &SetupVO::holdDevice)
        .Field("pointGrid", &SetupVO::pointGrid)
        .Field("placedGrid", &SetupVO::placedGrid);
}

void RoundVO::Describe(Type<RoundVO>& type) {
    type.Field("villain", &RoundVO::villain).Field("rounds", &RoundVO::rounds);
}

void GameVO::Describe(Type<GameVO>& type) {
    type.Field("skeel", &GameVO::skeel)
        .Field("villainRounds", &GameVO::villainRounds)
        .Field("introVO", &GameVO::introVO)
        .Field("explainGoal", &GameVO::explainGoal)
        .Field("explainBonus", &GameVO::explainBonus)
        .Field("explainSuperBonus", &GameVO::explainSuperBonus)
        .Field("explainTimerBonus", &GameVO::explainTimerBonus)
        .Field("friendlyFire", &GameVO::friendlyFire)
        .Field("highScore", &GameVO::highScore)
        .Field("endAgain", &GameVO::endAgain)
        .Field("endDifferent", &GameVO::endDifferent)
        .Field("timeUp", &GameVO::timeUp)
        .Field("roundEnd", &GameVO::roundEnd)
        .Field("countdown", &GameVO::countdown)
        .Field("encouragement", &GameVO::encouragement)
        .Field("noHighScore", &GameVO::noHighScore);
}

// The second step of a lookup: GetGameVO finds the hero's entry, which can be null and has to be
// tested, and this finds the villain within it. If a villain is entered twice, the first entry
// wins.
const RoundVO* GameVO::GetRoundVO(VillainPick villain) const {
    return FindBy(villainRounds, &RoundVO::villain, villain);
}

void AudioListTargetRange::Describe(Type<AudioListTargetRange>& type) {
    type.Field("setupVO", &AudioListTargetRange::setupVO)
        .Field("gameVO", &AudioListTargetRange::gameVO)
        .Field("welcomeVO", &AudioListTargetRange::welcomeVO)
        .Field("introWyndeSpecialVO", &AudioListTargetRange::introWyndeSpecialVO)
        .Field("buttonTapSFX", &AudioListTargetRange::buttonTapSFX)
        .Field("countdownTickSFX", &AudioListTargetRange::countdownTickSFX)
        .Field("countdownEndSFX", &AudioListTargetRange::countdownEndSFX)
        .Field("showWindowSFX", &AudioListTargetRange::showWindowSFX)
        .Field("showWindowFinalSFX", &AudioListTargetRange::showWindowFinalSFX)
        .Field("placeRangeSFX", &AudioListTargetRange::placeRangeSFX)
        .Field("timeLowSFX", &AudioListTargetRange::timeLowSFX)
        .Field("targetHitSFX", &AudioListTargetRange::targetHitSFX)
        .Field("targetHitBonusSFX", &AudioListTargetRange::targetHitBonusSFX)
        .Field("targetHitTimeBonusSFX", &AudioListTargetRange::targetHitTimeBonusSFX)
        .Field("targetMissSFX", &AudioListTargetRange::targetMissSFX)
        .Field("targetHangSFX", &AudioListTargetRange::targetHangSFX)
        .Field("lockOnSFX", &AudioListTargetRange::lockOnSFX)
        .Field("lockOnSpecialSFX", &AudioListTargetRange::lockOnSpecialSFX)
        .Field("scoreCounterSFX", &AudioListTargetRange::scoreCounterSFX)
        .Field("scoreCountFinishSFX", &AudioListTargetRange::scoreCountFinishSFX)
        .Field("targetHitFriendlyAdditionalSFX", &AudioListTargetRange::targetHitFriendlyAdditionalSFX)
        .Field("webShootSFX", &AudioListTargetRange::webShootSFX)
        .Field("gameplayMusic", &AudioListTargetRange::gameplayMusic)
        .Field("muteButtonImage", &AudioListTargetRange::muteButtonImage)
        .Field("muteButtonOn", &AudioListTargetRange::muteButtonOn)
        .Field("muteButtonOff", &AudioListTargetRange::muteButtonOff)
        .Method("PlayButtonTap", &AudioListTargetRange::PlayButtonTap)
        .Method("StopConstantAudio", &AudioListTargetRange::StopConstantAudio)
        .Method("ToggleMute", &AudioListTargetRange::ToggleMute);
}

// Setup and game lines are separate lists, so a hero found here may still be missing from
// GetGameVO.
const SetupVO* AudioListTargetRange::GetSetupVO(SkeelPick skeel) const {
    return FindBy(setupVO, &SetupVO::skeel, skeel);
}

const GameVO* AudioListTargetRange::GetGameVO(SkeelPick skeel) const { return FindBy(gameVO, &GameVO::skeel, skeel); }

void AudioListTargetRange::PlayButtonTap() { AudioPlayer::PlaySFXFromSceneAudioPlayer(buttonTapSFX, false, true); }

void AudioListTargetRange::StopConstantAudio() {
    const Ref<AudioPlayer> player = AudioPlayer::GetSceneAudioPlayer();
    if (!player) return;
    player->StopVO();
    // Names its clip, so the low-time warning is ended directly, apart from the looping effect
    // stopped next.
    player->StopSFX(timeLowSFX);
    player->StopSFXLoop();
    player->StopMusic();
    // Pauses are lifted after the stops, so that no held line or effect can sound again on the way
    // out, and later sounds do not meet a channel that is still paused.
    player->UnpauseVO();
    player->UnpauseSFXChannel();
}

void AudioListTargetRange::ToggleMute() {
    // Toggles first and reads the state back below, so the picture follows the audio player and
    // not a copy kept here. With a player that is not muted, the toggle makes the mute state true
    // and the button shows muteButtonOff; the next press brings back muteButtonOn.
    AudioPlayer::ToggleMuteFromSceneAudioPlayer();
    // The image is optional; without it the mute still switches.
    if (muteButtonImage)
        muteButtonImage->sprite = AudioPlayer::GetMuteFromSceneAudioPlayer() ? muteButtonOff : muteButtonOn;
}

}  // namespace com::lantermoss::kestroar
