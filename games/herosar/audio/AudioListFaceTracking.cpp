/*
 * Ties the selfie scene's clips to text names and picks among them. Each entry type describes its
 * own fields and the list describes the rest; a caller asks the list for the entry of a hero or
 * villain and takes clips from it. A villain entry also remembers which hit lines are still
 * unused. The button tap alone is played from here, through the scene's audio player.
 */
#include "games/herosar/audio/AudioListFaceTracking.h"

#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/session/Lists.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void SkeelVO::Describe(Type<SkeelVO>& type) {
    // The text names stand apart from the members: renaming a member leaves its text as it was,
    // and the two can then differ.
    type.Field("skeel", &SkeelVO::skeel)
        .Field("name", &SkeelVO::name)
        .Field("sayings", &SkeelVO::sayings)
        .Field("roboResponse", &SkeelVO::roboResponse);
}

void VillainVO::Describe(Type<VillainVO>& type) {
    // The private hitVOTracking is not registered; it is bookkeeping that NextHitVO fills by
    // itself.
    type.Field("villain", &VillainVO::villain).Field("hitVO", &VillainVO::hitVO);
}

Ref<AudioClip> VillainVO::NextHitVO() const {
    // With no lines the answer is null, and TakeAny below never meets an empty list.
    if (hitVO.empty()) return nullptr;
    // A round starts with one index per line. With three lines, the first three calls use them up
    // and the fourth refills; nothing here keeps the last line of one round from coming first in
    // the next.
    if (hitVOTracking.empty()) hitVOTracking = Indices(hitVO.size());
    // The indices belong to hitVO as it was at the refill, so its size should not change while
    // some are left.
    return At(hitVO, TakeAny(hitVOTracking));
}

void AudioListFaceTracking::Describe(Type<AudioListFaceTracking>& type) {
    type.Field("skeelVO", &AudioListFaceTracking::skeelVO)
        .Field("villainVO", &AudioListFaceTracking::villainVO)
        .Field("introVO", &AudioListFaceTracking::introVO)
        .Field("introPromptVO", &AudioListFaceTracking::introPromptVO)
        .Field("promptRoboSkeel", &AudioListFaceTracking::promptRoboSkeel)
        .Field("promptVillain1", &AudioListFaceTracking::promptVillain1)
        .Field("promptVillain2", &AudioListFaceTracking::promptVillain2)
        .Field("promptPhoto1", &AudioListFaceTracking::promptPhoto1)
        .Field("promptPhoto2", &AudioListFaceTracking::promptPhoto2)
        .Field("confirmPhoto1", &AudioListFaceTracking::confirmPhoto1)
        .Field("confirmPhoto2", &AudioListFaceTracking::confirmPhoto2)
        .Field("continueToNext", &AudioListFaceTracking::continueToNext)
        .Field("buttonTapSFX", &AudioListFaceTracking::buttonTapSFX)
        .Field("faceScanSFX", &AudioListFaceTracking::faceScanSFX)
        .Field("senseSFX", &AudioListFaceTracking::senseSFX)
        .Field("takePhotoSFX", &AudioListFaceTracking::takePhotoSFX)
        .Field("villainSFX", &AudioListFaceTracking::villainSFX)
        .Field("backgroundMusic", &AudioListFaceTracking::backgroundMusic)
        .Field("robotAnim1SFX", &AudioListFaceTracking::robotAnim1SFX)
        .Field("robotAnim2SFX", &AudioListFaceTracking::robotAnim2SFX)
        .Field("robotTurnSFX", &AudioListFaceTracking::robotTurnSFX)
        .Field("robotToWallSFX", &AudioListFaceTracking::robotToWallSFX)
        .Field("robotJump1SFX", &AudioListFaceTracking::robotJump1SFX)
        .Field("robotJump2SFX", &AudioListFaceTracking::robotJump2SFX)
        .Field("robotWalkSFX", &AudioListFaceTracking::robotWalkSFX)
        .Field("robotAnim1VOFX", &AudioListFaceTracking::robotAnim1VOFX)
        .Field("robotAnim2VOFX", &AudioListFaceTracking::robotAnim2VOFX)
        .Field("robotTurnVOFX", &AudioListFaceTracking::robotTurnVOFX)
        .Field("robotHitSFX", &AudioListFaceTracking::robotHitSFX)
        .Field("stickerSFX", &AudioListFaceTracking::stickerSFX)
        .Field("scanVO", &AudioListFaceTracking::scanVO)
        .Field("randomPick1", &AudioListFaceTracking::randomPick1)
        .Field("randomPick2", &AudioListFaceTracking::randomPick2)
        .Field("carouselSFX", &AudioListFaceTracking::carouselSFX)
        .Field("blinkSFX", &AudioListFaceTracking::blinkSFX)
        .Field("robotToWallVOFX", &AudioListFaceTracking::robotToWallVOFX)
        .Method("PlayButtonTap", &AudioListFaceTracking::PlayButtonTap);
}

const SkeelVO* AudioListFaceTracking::GetSkeelVO(SkeelPick pick) const {
    // The result points into skeelVO, so it should not be kept across a change to that vector.
    return FindBy(skeelVO, &SkeelVO::skeel, pick);
}

const VillainVO* AudioListFaceTracking::GetVillainVO(VillainPick pick) const {
    return FindBy(villainVO, &VillainVO::villain, pick);
}

void AudioListFaceTracking::PlayButtonTap() { AudioPlayer::PlaySFXFromSceneAudioPlayer(buttonTapSFX, false, true); }

}  // namespace com::lantermoss::kestroar
