/*
 * Chooses music and spoken lines for a level's start, win and loss from its type and passes them
 * to the sound manager, keeping no state between calls.
 */
#include "games/flyingrunner/world/LevelSounds.h"

#include <fmt/format.h>

#include "games/flyingrunner/app/JetvaneSoundManager.h"

namespace Jetvane {

using namespace LEVEL_TYPE;
using Sound = JetvaneSoundManager;

void LevelSounds::StartMusic(const Level& level) {
    if (!level.IsBoss()) return Sound::PlayLoop(fmt::format("Gameplay_{}_loop", level.musicTrack));
    // A boss that is neither the plane nor the magician takes track 3, giving
    // "Gameplay_boss_3_intro" and then "Gameplay_boss_3_loop".
    const int track = level.type == BOSS_PLANE ? 1 : level.type == BOSS_MAGICIAN ? 2 : 3;
    Sound::PlayIntroThenLoop(fmt::format("Gameplay_boss_{}_intro", track), fmt::format("Gameplay_boss_{}_loop", track));
}

void LevelSounds::Intro(const Level& level) {
    if (level.type == STANDARD) return Sound::Say(level.introVO, Sound::kOpeningLineDelay);
    if (level.type == OBJECTIVE) return Sound::PlayMissionVO(level.objectiveType);
    if (level.type == BOSS_COMBO) return;
    Sound::PlayBossStartVO(level.type);
    Sound::PlayBossIntroVO(level.type);
}

void LevelSounds::Win(const Level& level) {
    Sound::PlayMissionWinVO();
    Sound::PlayBossOutroVO(level.type);
    Sound::PlayIntroThenLoop("Gameplay_win_sting", "Gameplay_win_loop");
}

void LevelSounds::Lose(const Level& level) {
    // Returning here skips the losing music as well as the line, so nothing in this function
    // replaces the loop already playing.
    if (level.type == BOSS_COMBO) return;
    if (level.IsBoss()) {
        Sound::Say("Morvo_boss_lose");
    } else {
        Sound::PlayMissionFailVO();
    }
    Sound::PlayIntroThenLoop("Gameplay_lose_sting", "Gameplay_lose_loop");
}

}  // namespace Jetvane
