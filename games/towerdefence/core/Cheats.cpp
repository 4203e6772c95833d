/*
 * Turns single key presses into calls on the game's shared objects. Update is the entry point: it
 * applies the debug and typing tests, then hands the frame to InGameCheats while a GameKZ9 exists
 * and to MenuCheats otherwise. Both walk an else-if chain, fetch their targets afresh on each call
 * and keep no state between frames. Targets other than the level itself are tested before use, so
 * a key whose target is missing does nothing.
 */
#include "games/towerdefence/core/Cheats.h"

#include <algorithm>
#include <array>
#include <string>

#include "container/Platform.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiMetamap.h"
#include "games/towerdefence/gui/GuiProtocolManager.h"
#include "games/towerdefence/play/HpManager.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/TrophyManager.h"
#include "games/towerdefence/sandbox/SandboxManager.h"
#include "games/towerdefence/waves/WaveManager.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Pointers.h"

namespace Kz9Tower {
namespace {

using engine::Input;
using engine::Key;

constexpr int kEnergyGift = 500;
// Ids run from 0 to 15, as many as Constants::GUID_ENEMY_MAP has entries; the two have to grow
// together.
constexpr int kEnemyKinds = 16;
constexpr std::array kUnmetEnemies{12, 13};  ///< The lessons' bursting bug and flier stand in for others.
// Equals Constants::ID_TROPHY_ENDLESS, so the ids below it are 0 to 4; a trophy added after the
// endless one would not be covered.
constexpr int kGrantedTrophies = 5;          ///< The endless record's trophy is not granted.
constexpr int kCheatLevel = 2;
constexpr int kCheatStars = 3;
constexpr int kDummyEnemy = 0;
constexpr int kDummyCount = 10;
constexpr int kDummyDelayMs = 1000;
constexpr float kTimeScaleStep = 0.75f;

bool TypingInAField() {
    const engine::Ref<engine::SceneObject> selected = engine::Pointers::Selected();
    return selected && selected->GetComponent<engine::InputField>();
}

// Works on the current scale, so presses add up: from 1, two steps down give 0.5625, and a step up
// multiplies by 1 / 0.75, which undoes one step down but for rounding. A scale of 0 stays 0 under
// either factor.
void ScaleTime(float factor) {
    engine::Time::SetScale(engine::Time::Scale() * factor);
    Pavo::AppLog::Info("Time Scale at:" + engine::Strings::Of(engine::Time::Scale()));
}

void MeetEverything(SaveManager& save) {
    // Of the 16 ids, 14 are unlocked: 0 to 11, 14 and 15.
    for (int id = 0; id < kEnemyKinds; ++id)
        if (std::ranges::find(kUnmetEnemies, id) == kUnmetEnemies.end()) save.UnlockEnemy(id);
    for (int id = 0; id < SaveObject::TOWER_HELP_IDS; ++id) save.UnlockTower(id);
}

}  // namespace

void Cheats::Update() {
    if (!OrvantContainer::AppPlatform::Platform::IsDebug()) return;
    // AnyKeyDown comes first so that the selected object is looked up only in frames where a key
    // went down. Without this test, a letter typed into a field would also set off its cheat.
    if (Input::AnyKeyDown() && TypingInAField()) return;
    if (GameKZ9::instance())
        InGameCheats();
    else
        MenuCheats();
}

// The order of the tests is the priority: if 2 and A go down in the same frame, the branch of 2 is
// taken and A is ignored, even when there is no save to act on.
void Cheats::MenuCheats() {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    if (Input::KeyDown(Key::Digit2)) {
        if (save) save->RegisterLevelClear(kCheatLevel, kCheatStars);
    } else if (Input::KeyDown(Key::A)) {
        Pavo::AssetBundleManager::LogLoadedBundles();
    } else if (Input::KeyDown(Key::I)) {
        if (save) MeetEverything(*save);
    } else if (Input::KeyDown(Key::H)) {
        if (const engine::Ref<SandboxManager> sandbox = SandboxManager::instance()) sandbox->OnSpecialHide();
    } else if (Input::KeyDown(Key::N)) {
        if (const engine::Ref<GuiMetamap> map = GuiMetamap::instance()) map->ForceGorvikMovement();
    } else if (Input::KeyDown(Key::U)) {
        if (save) save->ClearLevels(SaveManager::NUM_LEVELS, false);
    } else if (Input::KeyDown(Key::Y)) {
        if (save) save->ClearLevels(SaveManager::NUM_LEVELS, true);
    }
}

// Needs a live GameKZ9, because the instance is dereferenced at once; Update has checked it. A
// direct call does not pass through the debug and typing tests there.
void Cheats::InGameCheats() {
    GameKZ9& game = *GameKZ9::instance();
    const engine::Ref<World> world = game.world();
    const engine::Ref<HudGame> hud = HudGame::Instance();
    // Looked up once for D, F and G; without a HUD it is empty and those keys do nothing.
    const engine::Ref<BaseTower> tower = hud ? hud->SelectedTower() : nullptr;
    if (Input::KeyDown(Key::Digit1)) {
        game.debugDraw = !game.debugDraw;
    } else if (Input::KeyDown(Key::Digit3)) {
        game.SetEnergy(game.Energy() + kEnergyGift);
    } else if (Input::KeyDown(Key::Digit4)) {
        if (world && world->hpManager()) world->hpManager()->RescueSheep();
    } else if (Input::KeyDown(Key::Digit5)) {
        if (hud) hud->ShowEnemyInfo(0);
    } else if (Input::KeyDown(Key::Digit6)) {
        if (const engine::Ref<TrophyManager> trophies = TrophyManager::instance())
            trophies->ForceTrophyGet(Pavo::Common::GetRandomArrayIndex(kGrantedTrophies), 0);
    } else if (Input::KeyDown(Key::Digit8)) {
        if (hud) hud->ToggleMargin();
    } else if (Input::KeyDown(Key::D)) {
        if (tower) tower->SetDisabled(true);
    } else if (Input::KeyDown(Key::F)) {
        if (tower) tower->BossDisable();
    } else if (Input::KeyDown(Key::G)) {
        if (tower) tower->SetDisabled(false);
    } else if (Input::KeyDown(Key::L)) {
        game.OnLose();
    } else if (Input::KeyDown(Key::M)) {
        if (WaveManager* waves = world ? world->waveManager() : nullptr)
            waves->AddDummyWave(kDummyEnemy, kDummyCount, kDummyDelayMs);
    } else if (Input::KeyDown(Key::W)) {
        game.StartWinTimer();
        game.OnWin();
    } else if (Input::KeyDown(Key::KeypadPlus)) {
        ScaleTime(1 / kTimeScaleStep);
    } else if (Input::KeyDown(Key::KeypadMinus)) {
        ScaleTime(kTimeScaleStep);
    } else if (Input::KeyDown(Key::Keypad0)) {
        engine::Time::SetScale(0);
    } else if (Input::KeyDown(Key::P)) {
        game.SetFrozen(!game.Frozen());
    } else if (Input::KeyDown(Key::C)) {
        if (GuiProtocolManager* protocols = hud ? hud->ProtocolManager() : nullptr) protocols->ResetAllCooldown();
    } else if (Input::KeyDown(Key::B)) {
        game.StartLevelBoss();
    }
}

}  // namespace Kz9Tower
