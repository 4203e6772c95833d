/*
 * Carries out the scripted attack steps by acting directly on the level: camera, input, robot,
 * enemies and towers. A step does its setup in its constructor, then waits for an event override,
 * a closed card or its own timer to finish it. The helpers look the level up afresh on each call
 * and give null or an empty list when a part is absent, so callers test what they get. State set
 * by one step outlives it: SetTheStage turns input off and hides the robot, and later steps turn
 * them back on, so the order of steps matters.
 */
#include "games/towerdefence/tutorials/AttackTutorialSteps.h"

#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/actors/FlyingEnemy.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/InputManager.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/waves/WaveManager.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

constexpr const char* kUploadingCard = "mcGuiMessageUploading";
constexpr const char* kCard = "mcGuiMessageUpgrade";
constexpr float kBombardHintDelay = 200;
// CheckTowers compares these with the scene object names of the tower points. If an object is
// renamed, its tower no longer holds the step back.
constexpr std::array<const char*, 2> kBoomerTargets = {"Tower_A_80_310", "Tower_B_165_330"};

engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->world() : nullptr;
}

// The list is the caller's own copy, so defeating or destroying enemies while walking it cannot
// disturb the loop, even if the manager's list changes.
std::vector<engine::Ref<BaseEnemy>> LivingEnemies() {
    const engine::Ref<World> world = LevelWorld();
    const engine::Ref<EnemyManager> enemies = world ? world->enemyManager() : nullptr;
    std::vector<engine::Ref<BaseEnemy>> living;
    if (!enemies) return living;
    for (const engine::Ref<BaseEnemy>& enemy : enemies->Enemies())
        if (enemy) living.push_back(enemy);
    return living;
}

void ShowHero(bool show) {
    const engine::Ref<World> world = LevelWorld();
    if (const engine::Ref<GorvikActor> hero = world ? world->gorvik() : nullptr) hero->Show(show);
}

engine::Ref<InputManager> LevelInput() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->inputManager() : nullptr;
}

/// The opening of a scripted attack: input off, the camera over the field, the robot out of sight, no menu open.
void SetTheStage() {
    // Nothing in here undoes this. BombardConfirmTutorialStep turns input on again, and
    // WaitBoomerTutorialStep brings the robot back.
    const engine::Ref<InputManager> input = LevelInput();
    if (input) input->disabled = true;
    const engine::Ref<World> world = LevelWorld();
    const engine::Ref<CameraController> camera = world ? world->camera() : nullptr;
    // Without the pose object or the camera the view stays where it is, and the rest of the
    // staging still happens.
    if (const engine::Ref<engine::SceneObject> pose = engine::SceneObject::Find("TutorialCamera1"); pose && camera) {
        camera->transform().SetPosition(pose->transform().position());
        camera->transform().SetRotation(pose->transform().rotation());
    }
    ShowHero(false);
    if (input) input->CloseActiveMenus(true);
}

/// The enemies set out, inactive, under "TutorialEnemies".
std::vector<engine::Ref<engine::SceneObject>> ScriptedEnemies() {
    std::vector<engine::Ref<engine::SceneObject>> found;
    const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Find("TutorialEnemies");
    if (!holder) return found;
    for (const engine::Ref<engine::Transform>& child : holder->transform().Children()) found.push_back(child->object());
    return found;
}

void ShowProtocols(bool show) {
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->ShowProtocolsMenu(show);
}

}  // namespace

BombardSelectTutorialStep::BombardSelectTutorialStep(std::vector<SequenceData>& next,
                                                     engine::Ref<Pavo::DisplayObject> canvas, int id)
    : TutorialStep(next, std::move(canvas), id) {
    SetTooltipText("STR_HINT_7_2", true);
    ShowProtocols(true);
}

BombardConfirmTutorialStep::BombardConfirmTutorialStep(std::vector<SequenceData>& next,
                                                       engine::Ref<Pavo::DisplayObject> canvas, int id,
                                                       engine::Vec3 tapPosition)
    : TutorialStep(next, std::move(canvas), id), tapPosition(tapPosition) {
    SetDelay(kBombardHintDelay);
    // This step ends on a ground tap, so the input that SetTheStage turned off has to be back on
    // by now.
    if (const engine::Ref<InputManager> input = LevelInput()) input->disabled = false;
}

void BombardConfirmTutorialStep::ShowTooltip() {
    SetTooltipText("STR_HINT_7_1", true);
    // The canvas position is worked out when the hint appears, not in the constructor, so it
    // follows from the view at that moment.
    const engine::Vec3 at = CanvasPositionOf(tapPosition);
    SetTutorialClip("mcTutorialTap", at.x, at.y);
}

bool BombardConfirmTutorialStep::ProcessGroundTap(engine::Vec3) {
    if (overriden) return true;
    // The flag must be set before the HUD is called. The HUD's nested question then gets true and
    // the shot goes to the scripted point; with the flag still false, the two calls would go on
    // calling each other without end.
    overriden = true;
    // The HUD asks again from inside this call, and fires at the scripted point.
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->OnGroundTap(tapPosition);
    SetFinished();
    // False refuses the child's own tap, because the scripted one has already been handled in its
    // place.
    return false;
}

// The hit clears the field but does not complete the step; that waits for OnBombardFinished.
void WaitBombardFinishedTutorialStep::OnBombardHit() {
    for (const engine::Ref<BaseEnemy>& enemy : LivingEnemies())
        if (enemy) enemy->OnDefeat(false);
    const engine::Ref<World> world = LevelWorld();
    if (!world) return;
    for (const engine::Ref<TowerPoint>& point : world->towerPoints())
        if (const engine::Ref<BaseTower> tower = point ? point->CurrentTower() : nullptr) tower->SetDisabled(false);
}

FakeWaveTutorialStep::FakeWaveTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas,
                                           int id)
    : TutorialStep(next, std::move(canvas), id) {
    const engine::Ref<World> world = LevelWorld();
    // The dummy wave runs until OnEndDialogue stops it, so the bugs keep coming while the card is
    // open.
    if (WaveManager* waves = world ? world->waveManager() : nullptr) waves->AddDummyWave(kEnemy, kAmount, kGap);
    SetTheStage();
}

void FakeWaveTutorialStep::ShowTooltip() { SetDialogue(kCard, "STR_HINT_10_1"); }

void FakeWaveTutorialStep::OnEndDialogue() {
    for (const engine::Ref<BaseEnemy>& enemy : LivingEnemies())
        if (enemy) engine::Destroy(enemy->object());
    const engine::Ref<World> world = LevelWorld();
    // Destroying covers only the bugs already out; stopping the wave deals with those still to
    // come.
    if (WaveManager* waves = world ? world->waveManager() : nullptr) waves->StopDummyWave();
    SetFinished();
}

WaitBoomerTutorialStep::WaitBoomerTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas,
                                               int id)
    : TutorialStep(next, std::move(canvas), id) {
    const engine::Ref<World> world = LevelWorld();
    if (const engine::Ref<CameraController> camera = world ? world->camera() : nullptr)
        camera->SetImmediateFrame(kRailFrame);
    const DemoData* tables = Settings::data();
    const DataEnemy* record = tables ? tables->GetDataEnemy(kEnemy) : nullptr;
    const engine::Ref<EnemyManager> enemies = world ? world->enemyManager() : nullptr;
    // All the scripted bugs share this one point, the first of the land path.
    const engine::Ref<EnemyPoint> spawn =
        enemies ? enemies->GetEnemySpawnPoint(DataEnemy::EnemyPath::LAND, 0) : nullptr;
    for (const engine::Ref<engine::SceneObject>& object : ScriptedEnemies()) {
        // The objects are set out inactive, so they are woken before anything else is done with
        // them.
        object->SetActive(true);
        const engine::Ref<BaseEnemy> enemy = object->GetComponent<BaseEnemy>();
        if (!enemy) continue;
        if (record) enemy->SetData(*record);
        if (spawn) enemy->SetSpawnPoint(*spawn);
        // Added last, so that the manager receives an enemy which already has its record and spawn
        // point.
        if (enemies) enemies->AddEnemy(*enemy);
    }
    ShowHero(true);
    // Both towers may be out of action already. Without this check the step would then wait for a
    // death that might not come.
    CheckTowers();
}

void WaitBoomerTutorialStep::OnEnemyDied(int enemyId) {
    // Towers are looked at only when an enemy of this kind dies, so one disabled in some other way
    // is noticed at the next such death.
    if (enemyId == kEnemy) CheckTowers();
}

void WaitBoomerTutorialStep::CheckTowers() {
    const engine::Ref<World> world = LevelWorld();
    if (!world) return;
    for (const engine::Ref<TowerPoint>& point : world->towerPoints()) {
        if (!point) continue;
        const std::string& name = point->object().name();
        if (name != kBoomerTargets[0] && name != kBoomerTargets[1]) continue;
        const engine::Ref<BaseTower> tower = point->CurrentTower();
        // One working target tower is enough to keep waiting. A target point with no tower counts
        // as out of action, so an empty point does not hold the step.
        if (tower && !tower->Disabled()) return;
    }
    Finish();
}

FreezeDialogueTutorialStep::FreezeDialogueTutorialStep(std::vector<SequenceData>& next,
                                                       engine::Ref<Pavo::DisplayObject> canvas, int id)
    : TutorialStep(next, std::move(canvas), id) {
    SetDialogue(kUploadingCard, "STR_HINT_7");
    // Only the enemies alive at this moment are frozen; one that spawns later is not affected.
    for (const engine::Ref<BaseEnemy>& enemy : LivingEnemies())
        if (enemy) enemy->TutorialFreeze();
}

ShowProtocolMenuStep::ShowProtocolMenuStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas,
                                           int id, float duration)
    : TutorialStep(next, std::move(canvas), id), m_duration(duration) {
    ShowProtocols(true);
}

void ShowProtocolMenuStep::Update(float dt) {
    // This guard lets the step finish only once. With 1000 ms and frames of 400, the time left
    // goes 600, 200, -200; the third frame closes the buttons and finishes, and later calls return
    // here. A duration of zero or less never counts down, so the buttons stay open.
    if (m_duration <= 0) return;
    m_duration -= dt;
    if (m_duration > 0) return;
    ShowProtocols(false);
    Finish();
}

A2ASelectTutorialStep::A2ASelectTutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas,
                                             int id)
    : TutorialStep(next, std::move(canvas), id) {
    SetTooltipText("STR_HINT_13_3", true);
    ShowProtocols(true);
}

FakeFlierWaveTutorialStep::FakeFlierWaveTutorialStep(std::vector<SequenceData>& next,
                                                     engine::Ref<Pavo::DisplayObject> canvas, int id)
    : TutorialStep(next, std::move(canvas), id) {
    SetTheStage();
    const engine::Ref<World> world = LevelWorld();
    const DemoData* tables = Settings::data();
    const DataEnemy* record = tables ? tables->GetDataEnemy(kEnemy) : nullptr;
    const engine::Ref<EnemyManager> enemies = world ? world->enemyManager() : nullptr;
    for (const engine::Ref<engine::SceneObject>& object : ScriptedEnemies()) {
        object->SetActive(true);
        const engine::Ref<FlyingEnemy> flier = object->GetComponent<FlyingEnemy>();
        // A child without this component has still been activated, but gets no record and is not
        // added to the manager.
        if (!flier) continue;
        if (record) flier->SetData(*record);
        // Each flier starts from the point set on itself, unlike the boomers, which share one.
        if (flier->spawnPoint) flier->SetSpawnPoint(*flier->spawnPoint);
        if (enemies) enemies->AddEnemy(*flier);
    }
}

}  // namespace Kz9Tower
