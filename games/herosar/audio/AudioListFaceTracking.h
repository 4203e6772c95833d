#pragma once

#include <vector>

#include "games/herosar/session/Picks.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

struct SkeelVO {
    static void Describe(engine::Type<SkeelVO>& type);

    SkeelPick skeel = SkeelPick::NONE;
    engine::Ref<engine::AudioClip> name;
    std::vector<engine::Ref<engine::AudioClip>> sayings;
    engine::Ref<engine::AudioClip> roboResponse;  ///< The robot's greeting for this hero.
};

struct VillainVO {
    static void Describe(engine::Type<VillainVO>& type);

    /// Every line is heard once before any repeats.
    engine::Ref<engine::AudioClip> NextHitVO() const;

    VillainPick villain = VillainPick::NONE;
    std::vector<engine::Ref<engine::AudioClip>> hitVO;

private:
    mutable std::vector<int> hitVOTracking;
};

/// The clips of the selfie scene. Any may be absent.
class AudioListFaceTracking final : public engine::Component {
public:
    using Clip = engine::Ref<engine::AudioClip>;

    static void Describe(engine::Type<AudioListFaceTracking>& type);

    // The first entry for that pick, or null.
    const SkeelVO* GetSkeelVO(SkeelPick pick) const;
    const VillainVO* GetVillainVO(VillainPick pick) const;
    void PlayButtonTap();

    std::vector<SkeelVO> skeelVO;
    std::vector<VillainVO> villainVO;
    Clip introVO, introPromptVO, promptRoboSkeel, promptVillain1, promptVillain2, promptPhoto1, promptPhoto2;
    Clip confirmPhoto1, confirmPhoto2, continueToNext;
    Clip buttonTapSFX, faceScanSFX, senseSFX, takePhotoSFX, villainSFX, backgroundMusic;
    Clip robotAnim1SFX, robotAnim2SFX, robotTurnSFX, robotToWallSFX, robotJump1SFX, robotJump2SFX, robotWalkSFX;
    Clip robotAnim1VOFX, robotAnim2VOFX, robotTurnVOFX;
    std::vector<Clip> robotHitSFX, stickerSFX;
    Clip scanVO, randomPick1, randomPick2, carouselSFX, blinkSFX,
        robotToWallVOFX;  ///< Scenes may set these; nothing plays them.
};

}  // namespace com::lantermoss::kestroar
