#pragma once

#include <vector>

#include "games/herosar/session/Picks.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace com::lantermoss::kestroar {

/// A hero's lines while the range is being placed.
struct SetupVO {
    static void Describe(engine::Type<SetupVO>& type);

    SkeelPick skeel = SkeelPick::NONE;
    engine::Ref<engine::AudioClip> holdDevice, pointGrid, placedGrid;
};

struct RoundVO {
    static void Describe(engine::Type<RoundVO>& type);

    VillainPick villain = VillainPick::NONE;
    std::vector<engine::Ref<engine::AudioClip>> rounds;  ///< An announcement for each round.
};

/// A hero's lines during the game.
struct GameVO {
    static void Describe(engine::Type<GameVO>& type);

    /// The first entry for that villain, or null.
    const RoundVO* GetRoundVO(VillainPick villain) const;

    SkeelPick skeel = SkeelPick::NONE;
    std::vector<RoundVO> villainRounds;
    engine::Ref<engine::AudioClip> introVO, explainGoal, explainBonus, explainSuperBonus, explainTimerBonus;
    engine::Ref<engine::AudioClip> friendlyFire, highScore, endAgain, endDifferent, timeUp, roundEnd;
    std::vector<engine::Ref<engine::AudioClip>> countdown;  ///< For 3, 2 and 1, and last for the start.
    std::vector<engine::Ref<engine::AudioClip>> encouragement, noHighScore;
};

/// The clips of the target range, any of which may be absent, and the sound actions of its buttons.
class AudioListTargetRange final : public engine::Component {
public:
    using Clip = engine::Ref<engine::AudioClip>;

    static void Describe(engine::Type<AudioListTargetRange>& type);

    // The first entry for that hero, or null.
    const SetupVO* GetSetupVO(SkeelPick skeel) const;
    const GameVO* GetGameVO(SkeelPick skeel) const;

    void PlayButtonTap();
    /// Ends all that would sound on into the next scene.
    void StopConstantAudio();
    void ToggleMute();

    std::vector<SetupVO> setupVO;
    std::vector<GameVO> gameVO;
    Clip welcomeVO, introWyndeSpecialVO;
    Clip buttonTapSFX, countdownTickSFX, countdownEndSFX, showWindowSFX, showWindowFinalSFX, placeRangeSFX, timeLowSFX;
    Clip targetHitSFX, targetHitBonusSFX, targetHitTimeBonusSFX, targetMissSFX, targetHangSFX;
    Clip lockOnSFX, lockOnSpecialSFX, scoreCounterSFX, scoreCountFinishSFX;
    std::vector<Clip> targetHitFriendlyAdditionalSFX, webShootSFX, gameplayMusic;
    engine::Ref<engine::Image> muteButtonImage;
    engine::Ref<engine::Sprite> muteButtonOn, muteButtonOff;
};

}  // namespace com::lantermoss::kestroar
