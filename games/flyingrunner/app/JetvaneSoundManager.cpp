/*
 * Chooses the voice line for an occasion and passes its clip name to the playing helpers. Many
 * names are a prefix with a random number behind it, so one occasion can sound different each
 * time. The boss methods compare the level type with the boss types they know and say nothing for
 * another type. No state is kept here.
 */
#include "games/flyingrunner/app/JetvaneSoundManager.h"

#include <fmt/format.h>

#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/levels/Level.h"
#include "platform/core/Strings.h"

namespace Jetvane {

using namespace engine;

using namespace LEVEL_TYPE;

namespace {
constexpr float kKrellanVolume = 0.5f;

// The clips of a set are numbered from 1, so `count` has to match the highest number in the set: a
// count of 3 with "bonus_level_" gives a name such as "bonus_level_2".
std::string OneOf(std::string_view prefix, int count) {
    return fmt::format("{}{}", prefix, QZV::Random::RandomInt(1, count));
}
}  // namespace

void JetvaneSoundManager::PlayIntroThenLoop(std::string_view intro, std::string_view loop) {
    PlayMusic(intro, kMusicVolume);
    // Queued behind the intro, so this call has to come second.
    QueueMusic(loop, kMusicVolume, 1, 0, true);
}

std::string JetvaneSoundManager::EitherOf(std::string_view prefix) {
    return fmt::format("{}{}", prefix, QZV::Random::Unit() < 0.5f ? 1 : 2);
}

void JetvaneSoundManager::PlayNewLevelVO() { SayOnce(OneOf("Level_select_intro_", 7)); }

void JetvaneSoundManager::PlayMissionVO(std::string_view missionType) {
    Say(EitherOf("mission_" + Strings::Lower(missionType) + "_"), kOpeningLineDelay);
}

void JetvaneSoundManager::PlayBossStartVO(std::string_view levelType) {
    if (levelType == BOSS_PLANE) Say("boss_intro_1", kOpeningLineDelay);
    if (levelType == BOSS_MAGICIAN) Say("boss_intro_2", kOpeningLineDelay);
    if (levelType == BOSS_SKITTERBIT) Say("boss_intro_3", kOpeningLineDelay);
    // This type has no opening line of its own and borrows a clip that PlayNewLevelVO can also
    // draw.
    if (levelType == BOSS_COMBO) Say("Level_select_intro_3", kOpeningLineDelay);
}

void JetvaneSoundManager::PlayBossIntroVO(std::string_view levelType) {
    if (levelType == BOSS_PLANE) {
        Say(OneOf("Boss_sennavantor_intro_", 4));
        // A fixed closing line follows whichever of the first four was drawn, which is why the
        // draw above stops at 4.
        Say("Boss_sennavantor_intro_5", kOpeningLineDelay);
    }
    if (levelType == BOSS_MAGICIAN) Say(OneOf("Boss_varrow_intro_", 6));
    if (levelType == BOSS_SKITTERBIT) Say(OneOf("Boss_bexa_intro_", 5));
}

void JetvaneSoundManager::PlayBossOutroVO(std::string_view levelType) {
    if (levelType == BOSS_PLANE) Say("Boss_sennavantor_outro_1");
    if (levelType == BOSS_MAGICIAN) Say(OneOf("Boss_varrow_outro_", 5));
    if (levelType == BOSS_SKITTERBIT) Say(OneOf("Boss_bexa_outro_", 3));
}

void JetvaneSoundManager::PlayHitVO() { Say(OneOf("negative_", 6)); }

void JetvaneSoundManager::PlayTutorialHitVO() { SayOnce(OneOf("tutorial_", 4)); }

void JetvaneSoundManager::PlayKrellanVO() {
    QueueVO(EitherOf("Krellan_woof_"), kKrellanVolume);
    QueueVO("Jory_thanks_krellan", kKrellanVolume);
}

void JetvaneSoundManager::PlayMissionWinVO() { Say(OneOf("mission_win_", 9)); }

void JetvaneSoundManager::PlayMissionFailVO() { Say(OneOf("mission_lose_", 3)); }

void JetvaneSoundManager::PlayBonusVO() { Say(OneOf("bonus_level_", 3)); }

}  // namespace Jetvane
