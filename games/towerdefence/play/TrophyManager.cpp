/*
 * Awards trophies for defeated enemies, used protocols, a fully starred level and endless high
 * scores. The event methods test their condition against the saved progress, and the awards all go
 * through GetTrophy, which stores the trophy, saves, and then shows and sounds it. Without a save
 * manager nothing is counted or awarded.
 */
#include "games/towerdefence/play/TrophyManager.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiGame.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

// The first total of each pair must stay below the second, because the higher one is tested first.
constexpr int kBugs1 = 100;
constexpr int kBugs2 = 500;
constexpr int kProtocols1 = 50;
constexpr int kProtocols2 = 120;
constexpr int kStarsLevel = 12;
constexpr int kFullStars = 5;  ///< Three stars and both challenges.

/// The trophy that a new total earns, the higher one first; -1 for none.
int TrophyForCount(int total, int high, int highTrophy, int low, int lowTrophy) {
    // For enemies, a total of 99 gives -1, 100 to 499 the lower trophy, and 500 or more the
    // higher.
    if (total >= high) return highTrophy;
    if (total >= low) return lowTrophy;
    return -1;
}

}  // namespace

void TrophyManager::OnEnemyDefeat() {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    if (!save) return;
    const int trophy = TrophyForCount(save->AddBugDefeated(1), kBugs2, ID_TROPHY_BUGS2, kBugs1, ID_TROPHY_BUGS1);
    // Past a threshold this runs again at each defeat; GetTrophy ignores a trophy already held.
    if (trophy >= 0) GetTrophy(trophy, 0);
}

void TrophyManager::OnProtocolActivation() {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    if (!save) return;
    const int trophy =
        TrophyForCount(save->AddProtocolUsed(1), kProtocols2, ID_TROPHY_PROTOCOL2, kProtocols1, ID_TROPHY_PROTOCOL1);
    if (trophy >= 0) GetTrophy(trophy, 0);
}

void TrophyManager::OnLevelComplete() {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    if (!save || Global::Current().level != kStarsLevel) return;
    // The stars are read back from the save, so the level's result must be stored before this
    // call. Three stars and one challenge make 4, which earns nothing.
    const auto* level = save->GetLevelData(kStarsLevel);
    if (level && level->numStars + level->GetChallengeStars() == kFullStars) GetTrophy(ID_TROPHY_STARS, 0);
}

void TrophyManager::OnNewHighScore() { GetTrophy(ID_TROPHY_ENDLESS, 0); }

bool TrophyManager::HasTrophy(int id) const {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    return save && id >= 0 && id < NUM_TROPHIES && save->GetTrophyLevel(id) >= 0;
}

// The enemy and protocol cases add one to the saved total at each call; value matters only for the
// stars.
void TrophyManager::UpdateTrophyData(int id, int value) {
    switch (id) {
        case ID_TROPHY_BUGS1:
        case ID_TROPHY_BUGS2: return OnEnemyDefeat();
        case ID_TROPHY_PROTOCOL1: return OnProtocolActivation();
        case ID_TROPHY_STARS:
            if (value == kFullStars) GetTrophy(ID_TROPHY_STARS, 0);
            return;
        case ID_TROPHY_ENDLESS: return GetTrophy(ID_TROPHY_ENDLESS, 0);
        default: return;
    }
}

void TrophyManager::GetTrophy(int id, int level) {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    // A stored level at or above the requested one ends here, so nothing is saved, shown or played
    // twice. A negative stored level means not yet earned, as in HasTrophy.
    if (!save || id < 0 || id >= NUM_TROPHIES || save->GetTrophyLevel(id) >= level) return;
    save->SetTrophyLevel(id, level);
    save->Save();
    // Outside a level the trophy is kept, with no banner.
    if (const engine::Ref<GuiGame> screen = GuiGame::instance()) screen->ShowTrophyPopup(id);
    Pavo::SApplication::PlaySound(SND_UI_ACHIEVEMENT, 1);
}

}  // namespace Kz9Tower
