/*
 * Fixes the volume for each kind of sound in one place, so that most callers need only name a
 * clip. The short helpers forward straight to the facade, and the methods for single occasions
 * build on them.
 */
#pragma once

#include "frameworks/stagekit/sound/SoundFacade.h"

namespace Jetvane {

/// The runner's sounds at their usual volumes, and the choice of a voice line for each occasion.
struct JetvaneSoundManager : StageKit::SoundFacade {
    static constexpr float kMusicVolume = 0.3f;
    static constexpr float kEffectVolume = 0.3f;
    static constexpr float kMenuVolume = 0.5f;
    static constexpr float kVoiceVolume = 0.6f;
    // Given to Say for the lines that open a mission or boss level, and for the plane boss's
    // closing intro line. Other lines keep Say's default of 0.
    static constexpr float kOpeningLineDelay = 0.5f;

    // Ends with the same arguments as the queued half of PlayIntroThenLoop, so a change to one
    // belongs in both.
    static void PlayLoop(std::string_view loop) { PlayMusic(loop, kMusicVolume, 1, 0, true); }
    static void PlayIntroThenLoop(std::string_view intro, std::string_view loop);
    static void PlayEffect(std::string_view name) { PlaySFX(name, kEffectVolume); }
    static void PlayButtonPress() { PlaySFX("button_press", kMenuVolume); }
    static void Say(std::string_view line, float delay = 0) { QueueVO(line, kVoiceVolume, 1, delay); }
    static void SayOnce(std::string_view line) { QueueUniqueVO(line, kVoiceVolume); }
    /// `prefix` with "1" or "2" after it, at even odds.
    static std::string EitherOf(std::string_view prefix);

    static void PlayNewLevelVO();
    static void PlayMissionVO(std::string_view missionType);
    static void PlayBossStartVO(std::string_view levelType);
    static void PlayBossIntroVO(std::string_view levelType);
    static void PlayBossOutroVO(std::string_view levelType);
    static void PlayHitVO();
    static void PlayTutorialHitVO();
    static void PlayKrellanVO();
    static void PlayMissionWinVO();
    static void PlayMissionFailVO();
    static void PlayBonusVO();
};

}  // namespace Jetvane
