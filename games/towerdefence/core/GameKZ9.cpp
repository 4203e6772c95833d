/*
 * Runs one play of a level, from building its parts to the closing cutscene. Reset makes the HUD,
 * input, tutorial and world; OnWorldReady chooses an intro, and OnStart begins play. From then on
 * OnEnemyDefeated judges whether the level is won or a boss is due, StartWinTimer records the
 * result, and OnWin plays the ending once the timer has run out. While `cutscenePlaying` is set,
 * Update stops before timers, input and world, so a cutscene has to be closed by its matching end
 * call or by OnStart.
 */
#include "games/towerdefence/core/GameKZ9.h"

#include <algorithm>

#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/actors/LandEnemy.h"
#include "games/towerdefence/actors/QMVZone.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Cutscenes.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "games/towerdefence/gui/GuiHudDialogue.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/HpManager.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/InputManager.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/play/TrophyManager.h"
#include "games/towerdefence/sandbox/SandboxManager.h"
#include "games/towerdefence/tutorials/EighthTutorial.h"
#include "games/towerdefence/tutorials/FifthTutorial.h"
#include "games/towerdefence/tutorials/FirstTutorial.h"
#include "games/towerdefence/tutorials/InfoPopupManager.h"
#include "games/towerdefence/tutorials/SecondTutorial.h"
#include "games/towerdefence/tutorials/SeventhTutorial.h"
#include "games/towerdefence/tutorials/ThirdTutorial.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "games/towerdefence/waves/WaveManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

// The constructor puts the newest game here, and Free clears it only if it still names the game
// being freed.
engine::PerLaunch<engine::Ref<GameKZ9>> running;

constexpr int kBossLevel = 11;
constexpr int kEnragedBossLevel = 12;
constexpr int kBossMinion = 14;  ///< The enemy id whose card the boss of level 11 brings; 15 on the other levels.
constexpr int kEnragedBossMinion = 15;
constexpr float kAreaMusicFadeMs = 2000;   ///< The last area's music fades out as the boss's defeat begins...
constexpr float kFinalMusicFadeMs = 5000;  ///< ...and the final cutscene's fades in after it.

const DataLevel* LevelRecord(int level) {
    const DemoData* tables = Settings::data();
    return tables ? tables->GetDataLevel(level) : nullptr;
}

// The challenge number doubles as the index into a level's lists per mode, with 0 for normal play;
// the lists are read with `at`, which throws for a number beyond them.
std::size_t Mode() { return static_cast<std::size_t>(Global::Current().challenge); }

template <class Listener>
engine::Ref<Listener> ListenerOn(std::string_view objectName) {
    // Gives null both when no object has the name and when the object lacks the component.
    const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Find(objectName);
    return holder ? holder->GetComponent<Listener>() : nullptr;
}

}  // namespace

GameKZ9::GameKZ9(int levelId, engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud)
    : SGame(canvas, canvasHud), levelId(levelId) {
    *running = *this;
    // While this is false, SetEnergy sets the starting amount without queueing the effect for a
    // gain.
    m_started = false;
    Reset();
}

GameKZ9::~GameKZ9() = default;

engine::Ref<GameKZ9> GameKZ9::instance() { return running.Exists() ? *running : nullptr; }

engine::Ref<World> GameKZ9::world() const { return m_world.ref(); }
engine::Ref<InputManager> GameKZ9::inputManager() const { return m_inputMan.ref(); }
engine::Ref<Tutorial> GameKZ9::tutorial() const { return m_tutorial.ref(); }

void GameKZ9::Reset() {
    // The old HUD and world are freed and dropped before their successors are made, so two sets do
    // not exist side by side.
    if (m_hud) {
        m_hud->Free();
        m_hud = nullptr;
    }
    if (m_world) {
        m_world->Free();
        m_world = nullptr;
    }
    Global::Current().endlessWave = 0;
    // A paused game has a time scale of 0, and the new round would stand still with it.
    if (paused) SetPaused(false);
    const DataLevel* record = LevelRecord(Global::Current().level);
    SetEnergy(record ? record->startingEnergy.at(Mode()) : 0);
    const DemoData* tables = Settings::data();
    // The table holds seconds and the timers count milliseconds, so 20 becomes 20000.
    const float cooldown = tables ? tables->GameData().cooldownScan * 1000 : 0;
    // Clears the timers of the round before, so that the scan timer is not added on top of an old
    // one.
    timerComp.Free();
    timerComp.AddTimer(TM_SCAN_COOLDOWN, cooldown, {this, &GameKZ9::OnScanCoolDownEnd});
    m_hud = Pavo::MakeScreen<HudGame>();
    m_hudGame = m_hud.ref().As<HudGame>();
    if (m_hudGame) m_hudGame->SetEnergyDisplay(energy);  // Set before the HUD existed.
    m_inputMan = engine::MakeOwned<InputManager>();
    // Holds on to the input manager just made, so the two have to be replaced together and in this
    // order.
    m_inputCon = std::make_unique<Pavo::InputControl>(*m_inputMan);
    PlaceHud();
    mScanState = 0;
    m_infoPopupMan = engine::MakeOwned<InfoPopupManager>(levelId);
    m_tutorial = MakeTutorial();
    // Remembers that a lesson was open, so that Update can notice the moment it finishes.
    m_lessonRunning = !m_tutorial->IsFinished();
    sleepTimer = 0;
    m_world = engine::MakeOwned<World>();
    // Runs after `m_world` is set, so that code which asks the running game for its world during
    // the setup finds it.
    m_world->Initialize();
    m_started = true;
    Update(0);
}

engine::Owned<Tutorial> GameKZ9::MakeTutorial() const {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    const int level = Global::Current().level;
    const engine::Ref<SandboxManager> sandbox = SandboxManager::instance();
    // Lessons show only with a save in which the level is not yet cleared. Level 1 also asks for
    // its own tutorial flag, and the sandbox can switch lessons off altogether.
    const bool show = save && !save->IsLevelClear(level) && !(level == 1 && save->GetTutorialLevel1()) &&
                      !(sandbox && sandbox->SkipTutorials());
    switch (level) {
        case 1: return engine::MakeOwned<FirstTutorial>(show, m_canvasHud);
        case 2: return engine::MakeOwned<SecondTutorial>(show, m_canvasHud);
        case 3: return engine::MakeOwned<ThirdTutorial>(show, m_canvasHud);
        case 5: return engine::MakeOwned<FifthTutorial>(show, m_canvasHud);
        case 7: return engine::MakeOwned<SeventhTutorial>(show, m_canvasHud);
        case 8: return engine::MakeOwned<EighthTutorial>(show, m_canvasHud);
        // Levels without a lesson get a plain Tutorial, so there is an object to ask IsFinished
        // after a reset.
        default: return engine::MakeOwned<Tutorial>(false);
    }
}

void GameKZ9::Update(float dt) {
    if (const engine::Ref<GuiGame> screen = GuiGame::instance(); finished && screen) {
        // The screen is told to delete this game, so nothing may touch its members after the call.
        screen->DeleteGame(won);
        return;
    }
    // Stands before the cutscene check because scripts must go on under a cutscene: the music fade
    // of the last level runs here.
    actionMan.Update(dt);
    if (m_dialogueHud) m_dialogueHud->Update(dt);
    if (cutscenePlaying) return;
    if (winTimer > 0) {
        // Counts by the engine's frame time and not by `dt`, which is in milliseconds.
        winTimer -= engine::Time::Delta();
        if (winTimer <= 0) {
            OnWin();
            return;
        }
    }
    SGame::Update(dt);
    timerComp.Update(dt);
    if (timerComp.IsTimerActive(TM_SCAN_COOLDOWN) && m_hudGame)
        m_hudGame->SetScanCoolDownProgress(timerComp.GetTimerProgress(TM_SCAN_COOLDOWN));
    // The input control takes seconds, so a frame of 16 ms is passed as 0.016.
    if (m_inputCon) m_inputCon->Update(dt / 1000);
    if (m_inputMan) m_inputMan->Update();
    if (m_infoPopupMan) m_infoPopupMan->Update(dt);
    if (m_tutorial) m_tutorial->Update(dt);
    // The level's last walker may fall while the lesson's last card still stands, uncounted.
    if (m_lessonRunning && m_tutorial && m_tutorial->IsFinished()) {
        // Cleared before the call, so the end of the lesson counts once. OnEnemyDefeated looks at
        // who is left, so it can be called without a new defeat.
        m_lessonRunning = false;
        OnEnemyDefeated();
    }
    if (sleepTimer > 0) sleepTimer -= engine::Time::Delta();
    if (m_world) m_world->Update(dt);
}

void GameKZ9::SetEnergy(int value) {
    // Compares with the old amount, so it has to come before the line that stores the new one.
    if (value > energy && m_started && m_hudGame) m_hudGame->QueueEnergyObtainFx(value - energy);
    // Spending more than there is ends at 0, and a gain stops at the maximum.
    energy = std::clamp(value, 0, MAX_ENERGY);
    if (m_hudGame) {
        m_hudGame->SetEnergyDisplay(energy);
        m_hudGame->UpdateActionsMenu();
    }
}

void GameKZ9::AddSkipEnergyBonus(float timerProgress) {
    const DemoData* tables = Settings::data();
    // Goes through SetEnergy, so the bonus is held to the maximum and shown as a gain like other
    // income.
    if (tables) SetEnergy(energy + tables->GameData().WaveSkipBonus(timerProgress));
}

bool GameKZ9::IsTowerAvailable(int idTower) const {
    const DataLevel* record = LevelRecord(levelId);
    if (!record) return false;
    // The list depends on the mode, so a tower offered in normal play may be missing in a
    // challenge.
    const std::vector<int>& towers = record->towersAvailable.at(Mode());
    return std::find(towers.begin(), towers.end(), idTower) != towers.end();
}

bool GameKZ9::IsModAvailable(int idMod) const {
    const DataLevel* record = LevelRecord(levelId);
    if (!record) return false;
    const std::vector<int>& mods = record->modsAvailable.at(Mode());
    return std::find(mods.begin(), mods.end(), idMod) != mods.end();
}

// The scan state is 0 when ready, 1 during a scan and 2 while cooling down. This call moves 0 to 1
// and returns true; in the other two states it refuses and has the HUD say whether the cooldown is
// the reason.
bool GameKZ9::PreScanObjects(engine::Vec2 screenPos) {
    if (mScanState != 0) {
        if (m_hudGame) m_hudGame->ShowScanAlert(mScanState == 2, screenPos);
        return false;
    }
    mScanState = 1;
    if (m_hudGame) m_hudGame->SetScanCoolDownProgress(0);
    return true;
}

void GameKZ9::PostScanObjects(bool cooldown) {
    // Goes from 1 to 2, so this call must follow a PreScanObjects that returned true.
    ++mScanState;
    if (cooldown) {
        timerComp.ActivateTimer(TM_SCAN_COOLDOWN, true, true);
        return;
    }
    // Without a cooldown the state goes straight back to 0, by the same path that the timer takes.
    OnScanCoolDownEnd();
}

void GameKZ9::OnScanCoolDownEnd() {
    mScanState = 0;
    if (m_hudGame) m_hudGame->SetScanCoolDownProgress(1);
}

// The sandbox can make other levels endless too, so ask here instead of comparing the level
// number.
bool GameKZ9::IsEndless() const {
    const engine::Ref<SandboxManager> sandbox = SandboxManager::instance();
    return Global::Current().level == ENDLESS_LEVEL || (sandbox && sandbox->EndlessMode());
}

bool GameKZ9::WaveStarted() const { return m_world && m_world->waveManager() && m_world->waveManager()->IsActive(); }

void GameKZ9::OnEnemyDefeated() {
    // Once the win is under way, further defeats must not count. On a boss level `currentBoss` is
    // empty again by then, and a late defeat could bring the boss a second time.
    if (!m_world || winTimer > 0) return;
    // Only children with a LandEnemy component hold the level open, so one without it, such as a
    // plain flier, does not delay the win.
    bool landEnemyLeft = false;
    if (const engine::Ref<engine::Transform> enemies = m_world->enemyContainer())
        for (const engine::Ref<engine::Transform>& child : enemies->Children())
            if (child->object().GetComponent<LandEnemy>()) landEnemyLeft = true;
    WaveManager* waves = m_world->waveManager();
    // The endless waves decide on their boss themselves, and have no end.
    if (IsEndless()) {
        if (waves) waves->OnEnemyDefeated(!landEnemyLeft, static_cast<bool>(currentBoss));
        return;
    }
    // The last wave may still have enemies to bring in: the level is won only once every spawner has finished, and
    // the waves ask again then.
    if (landEnemyLeft || currentBoss || !waves || waves->IsThereWaveData() || waves->IsSpawning()) return;
    // An ordinary level is won here; on a boss level the win comes later, through OnBossDefeated.
    if (!IsBossLevel(Global::Current().level)) return StartWinTimer();
    StartLevelBoss();
}

void GameKZ9::StartLevelBoss() {
    const int level = Global::Current().level;
    const DemoData* tables = Settings::data();
    if (!tables || !IsBossLevel(level)) return;
    // The attack type passed on also selects the boss model in BossIntroFinished, so DISABLE
    // brings the enraged one.
    const bool enraged = level == kEnragedBossLevel;
    StartBoss(enraged ? QMVBoss::AttackType::DISABLE : QMVBoss::AttackType::NONE,
              enraged ? tables->GameData().QMVLvl12Hp : tables->GameData().QMVLvl11Hp, 1, true);
}

bool GameKZ9::IsBossLevel(int level) { return level == kBossLevel || level == kEnragedBossLevel; }

void GameKZ9::StartBoss(QMVBoss::AttackType attackType, int hp, int numTargets, bool introCutscene) {
    // Kept in fields because the boss is made only in BossIntroFinished, which with an intro comes
    // after the cutscene.
    bossAttackType = attackType;
    bossHp = hp;
    bossTargets = numTargets;
    if (!introCutscene) return BossIntroFinished();
    const int level = Global::Current().level;
    if (level == kBossLevel) PlayGameplayCustcene("BossAppearCutscene");
    if (level == kEnragedBossLevel) PlayGameplayCustcene("BossEnragedAppearCutscene");
}

void GameKZ9::BossIntroFinished() {
    const char* name = bossAttackType != QMVBoss::AttackType::NONE ? "EQMV" : "QMV";
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, name);
    if (!original) return;
    engine::SceneObject& boss = engine::Clone(*original);
    // The boss component has to be on the model already; nothing is added here, and without it
    // `currentBoss` stays empty.
    currentBoss = boss.GetComponent<QMVBoss>();
    if (currentBoss) {
        currentBoss->towerAttackType = bossAttackType;
        currentBoss->SetMaxHp(bossHp);
        currentBoss->numTargets = bossTargets;
    }
    const int level = Global::Current().level;
    if (const engine::Ref<SaveManager> save = SaveManager::instance())
        save->UnlockEnemy(level == kBossLevel ? kBossMinion : kEnragedBossMinion);
    if (m_world) m_world->EnableAllSpawnPoints(false);
    if (level == kEnragedBossLevel) {
        // Other background sounds stop first, so the boss music plays alone; it is the same track
        // that FadeToTheFinalMusic later fades out.
        Pavo::SApplication::StopSoundsBgs();
        Pavo::SApplication::PlaySound(MUS_GAMEPLAY.back(), 1);
    }
}

void GameKZ9::OnBossDefeated() {
    // Emptied before anything else, since OnEnemyDefeated takes a set boss for one that is still
    // fighting.
    currentBoss = nullptr;
    // The endless level's waves go on past a boss.
    if (!IsEndless()) return StartWinTimer();
    if (WaveManager* waves = m_world ? m_world->waveManager() : nullptr) waves->OnBossDefeated();
}

void GameKZ9::StartWinTimer() {
    // Keeps a second call from saving the result and reporting to the trophies again.
    if (winTimer > 0) return;
    // Set before the enemies are destroyed at the end, because a running timer is what makes
    // OnEnemyDefeated ignore their defeats.
    winTimer = WIN_DELAY;
    Global::Values& global = Global::Current();
    const int sheep = m_world && m_world->hpManager() ? m_world->hpManager()->Hp() : 0;
    global.sheep = sheep;
    const engine::Ref<SaveManager> save = SaveManager::instance();
    // Must be read before the clear is registered below, or a first win would look like a repeat.
    global.levelUnbeaten = save && !save->IsLevelClear(global.level);
    const DataLevel* record = LevelRecord(global.level);
    global.stars = record ? record->StarsFor(sheep) : 1;
    if (save) {
        // Challenges count from 1 in the globals and from 0 in the save, so challenge 2 is
        // registered as 1. A challenge win records no stars.
        if (global.challenge != 0)
            save->RegisterChallengeClear(levelId, global.challenge - 1);
        else
            save->RegisterLevelClear(levelId, global.stars);
    }
    if (const engine::Ref<TrophyManager> trophies = TrophyManager::instance()) trophies->OnLevelComplete();
    if (m_world && m_world->enemyManager()) m_world->enemyManager()->DestroyAllEnemies();
}

void GameKZ9::OnWin() {
    if (!m_world) return;
    CloseTheHudsMenus();
    m_world->EnableAllSpawnPoints(false);
    if (const engine::Ref<GorvikActor> hero = m_world->gorvik()) {
        hero->Show(false);
        if (hero->sheepModel) hero->sheepModel->SetActive(false);
        if (hero->boxModel) hero->boxModel->SetActive(false);
        // Besides being hidden, the hero is moved 1000 units along x, away from where the cutscene
        // plays.
        hero->transform().SetPosition(hero->transform().position() + engine::Vec3{1000, 0, 0});
    }
    const int level = Global::Current().level;
    PlayGameplayCustcene(level == kBossLevel          ? "BossDefeatCutscene"
                         : level == kEnragedBossLevel ? "BossEnragedDefeatCutscene"
                                                      : "WinCutscene");
    if (level == kEnragedBossLevel) FadeToTheFinalMusic();
}

void GameKZ9::FadeToTheFinalMusic() {
    const char* areaMusic = MUS_GAMEPLAY.back();
    // Two seconds down, then five seconds up, one after the other: half a second in, progress is
    // 0.25 and the area music stands at 0.75. The new track starts at volume 0 so that its entry
    // is not heard.
    Pavo::Script(*this)
        .Tween(kAreaMusicFadeMs,
               [areaMusic](float progress) { Pavo::SApplication::SetSoundVolume(areaMusic, 1 - progress); })
        .Then([] { Pavo::SApplication::PlaySound(MUS_FINAL_CUTSCENE, 0); })
        .Tween(kFinalMusicFadeMs,
               [](float progress) { Pavo::SApplication::SetSoundVolume(MUS_FINAL_CUTSCENE, progress); })
        .RunOn(actionMan);
}

void GameKZ9::OnLose() {
    CloseTheHudsMenus();
    // Endless is asked first, so an endless run plays its own ending even with challenge 1 set.
    const char* cutscene = IsEndless()                        ? "EndlessLoseCutscene"
                           : Global::Current().challenge == 1 ? "LoseCutsceneShort"
                                                              : "LoseCutscene";
    // The bug that took the last sheep shows in the cutscene.
    CutsceneEnemies enemies;
    // The enemy may be gone or none recorded, and then the cutscene gets an empty list.
    if (const engine::Ref<HpManager> sheep = m_world ? m_world->hpManager() : nullptr; sheep && sheep->LastEnemy())
        enemies.push_back(sheep->LastEnemy());
    PlayAttackCutscene(cutscene, enemies);
}

void GameKZ9::CloseTheHudsMenus() {
    const engine::Ref<HudGame> hud = HudGame::Instance();
    if (!hud) return;
    if (hud->IsAwaitingSelection()) hud->ResetState();
    if (hud->ActionsMenuEnabled()) {
        hud->SelectTowerPoint(nullptr);
        hud->HideActionsMenu();
    }
    // The HUD stands still under the cutscene that follows, so a tower's card would never play out.
    hud->DropTowerPreview();
}

// Takes the world's camera away and holds the game until EndGameplayCutscene or OnStart clears the
// flag.
void GameKZ9::PlayGameplayCustcene(const std::string& name, const CutsceneEnemies& enemies) {
    if (m_world) m_world->EnableCamera(false);
    if (const auto listener = ListenerOn<GameplayListener>("TimelineListener")) listener->SetCutscene(name, enemies, 1);
    cutscenePlaying = true;
}

void GameKZ9::EndGameplayCutscene() {
    if (m_world) m_world->EnableCamera(true);
    cutscenePlaying = false;
}

// Unlike a gameplay cutscene, this one plays in a scene of its own, so the world is hidden as
// well. EndAttackCutscene has to follow, as it brings back both the level's scene and the world.
void GameKZ9::PlayAttackCutscene(const std::string& name, const CutsceneEnemies& enemies) {
    if (const engine::Ref<engine::Scene> attack = engine::Scenes::Find("GorvikAttack"))
        engine::Scenes::SetActive(*attack);
    if (m_world) {
        m_world->EnableCamera(false);
        m_world->SetWorldContainerActive(false);
    }
    if (const auto listener = ListenerOn<CutsceneListener>("CutsceneListener")) listener->SetCutscene(name, enemies, 1);
    cutscenePlaying = true;
}

void GameKZ9::EndAttackCutscene() {
    // The scene is found by name, so level 3 needs one called "Level3"; without a match the active
    // scene stays as it is.
    if (const engine::Ref<engine::Scene> level = engine::Scenes::Find("Level" + std::to_string(levelId)))
        engine::Scenes::SetActive(*level);
    if (m_world) {
        m_world->EnableCamera(true);
        m_world->SetWorldContainerActive(true);
    }
    cutscenePlaying = false;
}

void GameKZ9::OnWorldReady() {
    if (m_hudGame) m_hudGame->Init();
    // Three ways in: the sandbox goes straight to play, a challenge gets its short intro without
    // dialogue, and normal play gets the full intro with the dialogue HUD.
    if (const engine::Ref<SandboxManager> sandbox = SandboxManager::instance(); sandbox && sandbox->SkipIntro())
        return OnStart();
    if (Global::Current().challenge != 0) {
        PlayGameplayCustcene("ChallengeIntroCutscene");
        return;
    }
    // Hidden for the intro alone; OnStart shows the sheep again.
    if (m_world && m_world->hpManager()) m_world->hpManager()->ShowSheep(false);
    PlayGameplayCustcene("EnterLevelCutscene_1");
    m_dialogueHud = Pavo::MakeScreen<GuiHudDialogue>();
    if (const engine::Ref<engine::SceneObject> canvas = Pavo::SApplication::canvas()) m_dialogueHud->SetParent(canvas);
}

void GameKZ9::OnStart() {
    if (m_world) m_world->EnableCamera(true);
    // Cleared here too, so an intro needs no call to EndGameplayCutscene.
    cutscenePlaying = false;
    // Exists only after the full intro, so the other two ways in pass over this.
    if (m_dialogueHud) {
        m_dialogueHud->Free();
        m_dialogueHud = nullptr;
    }
    if (m_world && m_world->hpManager()) m_world->hpManager()->ShowSheep(true);
    if (m_world && m_world->gorvik()) m_world->gorvik()->StartLevel();
    if (m_infoPopupMan) m_infoPopupMan->Start();
    if (m_tutorial) m_tutorial->Start();
}

void GameKZ9::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    // Resuming sets the scale to 1 and not to an earlier value, so another time scale would be
    // lost over a pause.
    engine::Time::SetScale(value ? 0.f : 1.f);
}

// Differs from a pause in that engine time runs on: input and each kind of object are stopped one
// by one, so a new kind of moving object has to be added here.
void GameKZ9::SetFrozen(bool value) {
    m_frozen = value;
    // Comes before the world check, so input is blocked even while there is no world.
    if (m_inputMan) m_inputMan->disabled = value;
    if (!m_world) return;
    if (m_world->enemyManager()) m_world->enemyManager()->FreezeEnemies(value);
    if (m_world->hotspotManager()) m_world->hotspotManager()->FreezeHotspots(value);
    for (const engine::Ref<TowerPoint>& point : m_world->towerPoints())
        if (point)
            if (const engine::Ref<BaseTower> tower = point->CurrentTower()) tower->Freeze(value);
    for (const engine::Ref<QMVZone>& zone : m_world->QMVZones())
        if (zone) zone->Freeze(value);
    if (currentBoss) currentBoss->objectFrozen = value;
}

void GameKZ9::PlaceHud() {
    // Needs both the HUD and a canvas with a scene object. Reset calls it for a new HUD and
    // OnResolutionChanged for the existing one.
    if (m_hud && m_canvasHud && m_canvasHud->gameObject()) GuiGame::HangScreen(*m_hud, *m_canvasHud->gameObject());
}

void GameKZ9::OnResolutionChanged(int width, int height) {
    // The level's canvas has a new shape, and its middle with it.
    PlaceHud();
    if (m_hudGame) m_hudGame->OnChangeResolution(width, height);
    if (m_dialogueHud) m_dialogueHud->OnChangeResolution(width, height);
}

// The owned parts are set to null after their Free, so a second call skips them.
void GameKZ9::Free() {
    SGame::Free();
    m_hudGame = nullptr;
    timerComp.Free();
    if (m_tutorial) m_tutorial->Free();
    m_tutorial = nullptr;
    if (m_infoPopupMan) m_infoPopupMan->Free();
    m_infoPopupMan = nullptr;
    if (m_dialogueHud) m_dialogueHud->Free();
    m_dialogueHud = nullptr;
    if (m_world) m_world->Free();
    m_world = nullptr;
    // The time scale belongs to the whole engine, so leaving during a pause would otherwise stop
    // whatever comes next.
    if (paused) SetPaused(false);
    if (running.Exists() && running->Get() == this) *running = nullptr;
}

void GameKZ9::AddDefilerBuilding(ShortcutMakerEnemy& defiler, const EnemyPoint& shortcutBlocker) {
    const int frame = shortcutBlocker.defilerFrame;
    // Keeps one entry per frame and one per defiler, so a repeated report changes nothing.
    const bool known = std::ranges::any_of(
        defilerBuildings, [&](const auto& entry) { return entry.first == frame || entry.second.Get() == &defiler; });
    if (known) return;
    const engine::Ref<HudGame> hud = HudGame::Instance();
    // Looks at the list before the new entry goes in, so the alert appears with the first defiler
    // and is not shown again for a second.
    if (defilerBuildings.empty() && hud) hud->ShowDefilerAlert();
    defilerBuildings.emplace_back(frame, defiler);
}

void GameKZ9::RemoveDefilerBuilding(const ShortcutMakerEnemy& defiler) {
    const auto entry =
        std::ranges::find_if(defilerBuildings, [&](const auto& pair) { return pair.second.Get() == &defiler; });
    // A defiler that was not listed is no error; the list then stays as it is.
    if (entry != defilerBuildings.end()) defilerBuildings.erase(entry);
    if (const engine::Ref<HudGame> hud = HudGame::Instance(); hud && defilerBuildings.empty()) hud->HideDefilerAlert();
}

int GameKZ9::CurrentDefilerFrame() const {
    int frame = 0;
    // The highest frame among those at work wins: entries at 2 and 5 give 5, and an empty list
    // gives 0.
    for (const auto& [at, defiler] : defilerBuildings) frame = std::max(frame, at);
    return frame;
}

}  // namespace Kz9Tower
