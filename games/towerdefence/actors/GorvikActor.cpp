/*
 * Carries out the hero's orders one after another. AddAction starts an order or puts it in the
 * queue, and OnUpdate steps the current action until it finishes, then takes the next one that is
 * still valid. Builds and hotspot searches are timed sequences that wait until they are started,
 * and they call back into the actor for models, animation and movement. Upgrades and mods bypass
 * the queue. Energy for a build is paid when the tower is created, not when it is ordered.
 */
#include "games/towerdefence/actors/GorvikActor.h"

#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/actors/GorvikProtocols.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/HpManager.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

// A snapshot of the level's handles, taken when it is constructed. The members are initialised in
// the order they are declared and each uses the one before it, so the order must stay. A missing
// game leaves all three null.
struct Level {
    engine::Ref<GameKZ9> game = GameKZ9::instance();
    engine::Ref<World> world = game ? game->world() : nullptr;
    engine::Ref<CameraController> camera = world ? world->camera() : nullptr;
};

}  // namespace

// Actions.

BuildTowerAction::BuildTowerAction(GorvikActor& gorvik, TowerPoint& point, int towerId, int energyCost)
    : GorvikAction(gorvik), towerPoint(point), towerId(towerId), energyCost(energyCost) {}

HotspotAction::HotspotAction(GorvikActor& gorvik, Hotspot& hotspot) : GorvikAction(gorvik), hotspot(hotspot) {}

// The actor compares this address to tell whether a point already has a build pending.
TowerPoint* BuildTowerAction::PointOf() const { return towerPoint.Get(); }

Hotspot* HotspotAction::HotspotOf() const { return hotspot.Get(); }

void BuildTowerAction::Update() {
    // The build waits for the hero to be inside the point.
    if (!started || finished) return;
    timer += engine::Time::Delta();
    if (timer > TIME_TO_BUILD + TIME_AFTER_BUILD) {
        // A long frame can pass both marks at once: the tower is built before the action ends.
        if (!built) Build();
        Finish();
        return;
    }
    if (timer > TIME_TO_BUILD && !built) Build();
}

void BuildTowerAction::Build() {
    // Set before the tests, so a build that cannot go ahead is not tried again on the next frame.
    built = true;
    const Level level;
    if (!level.game || !level.world || !towerPoint) return;
    Pavo::SApplication::PlaySound(SND_CONSTRUCTING, 1);
    // Paid here, so an order dropped from the queue has cost nothing.
    level.game->SetEnergy(level.game->Energy() - energyCost);
    level.world->CreateTower(*towerPoint, towerId, "");
}

Destination BuildTowerAction::GetDestination(engine::Ref<TowerPoint>& point, engine::Ref<Hotspot>&) const {
    point = towerPoint;
    return Destination::POINT_ACCESIBLE;
}

bool BuildTowerAction::IsStillValid() const {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    // Asked when the order would become current, not when it is queued. With 100 energy and two
    // builds at 60, the first leaves 40 and the second is then dropped.
    return towerPoint && game && game->Energy() >= energyCost;
}

void HotspotAction::Start() {
    GorvikAction::Start();
    // Scanning begins at step 1 with the clock at zero; until then Update returns at once, so the
    // walk to the hotspot does not count.
    scanSequence = 1;
    timer = 0;
}

void HotspotAction::Update() {
    if (!started || finished) return;
    timer += engine::Time::Delta();
    // The latest stage is tested first, because presheepSequence stays true while the sheep is
    // carried home. The stages share one timer, which restarts at each change of stage.
    if (sheepSequence >= 1) return UpdateSheep();
    if (presheepSequence) return UpdatePreSheep();
    UpdateScan();
}

void HotspotAction::UpdateScan() {
    const Level level;
    // The end is tested before the steps, whatever step has been reached. Below it, scanSequence
    // lets a step run once and in order, with at most one step a frame.
    if (timer > TIME_FOR_SCAN_SEQUENCE) {
        gorvik.SetAnimatorBool("Scan", false);
        TakeItem();
    } else if (scanSequence == 1 && timer > TIME_BEFORE_SCAN_EFFECT) {
        Pavo::SApplication::PlaySound(SND_GORVIK_SCAN, 1);
        gorvik.TriggerScan();
        if (hotspot) hotspot->ShowScanned(true);
        scanSequence = 2;
    } else if (scanSequence == 2 && timer > TIME_FOR_SCANNED_OBJECT) {
        // Just a hint that something is there: the energy itself is taken and credited when the
        // scan ends.
        if (hotspot && hotspot->HasEnergy()) {
            Pavo::SApplication::PlaySound(SND_MONEY_FOUND, 1);
            if (level.world)
                level.world->CreateEffect("aniFxEnergyAppear", hotspot->transform().position(), nullptr, false, 1, -1);
        }
        scanSequence = 3;
    } else if (scanSequence == 3 && timer > TIME_TO_STOP_SCAN) {
        Pavo::SApplication::StopSound(SND_GORVIK_SCAN);
        if (hotspot) hotspot->ShowScanned(false);
        scanSequence = 4;
    }
}

void HotspotAction::UpdatePreSheep() {
    if (timer <= TIME_FOR_RESCUE) return;
    const Level level;
    // The camera shows the flock, and the level stands still while the sheep is carried there.
    if (level.camera) level.camera->ShowSheepCamera();
    Pavo::SApplication::PlaySound(SND_GORVIK_JETPACK, 1);
    gorvik.EnterSheep();
    // The times in UpdateSheep count from the moment the hero sets off with the sheep, so the
    // clock starts anew.
    timer = 0;
    sheepSequence = 1;
    // The sequence still advances, because this action counts time by itself and the actor's
    // update does not ask whether the level is frozen.
    if (level.game) level.game->SetFrozen(true);
}

void HotspotAction::UpdateSheep() {
    const Level level;
    // This last mark undoes what UpdatePreSheep set up: the sheep camera goes, the hero's camera
    // returns and the level moves again.
    if (timer > TIME_TO_SHOW_TOP) {
        if (level.camera) level.camera->HideSheepCamera();
        gorvik.MoveManager().ReenterZoomedCamera();
        if (level.game) level.game->SetFrozen(false);
        Finish();
        if (!level.game) return;
        // For a sheep the result of the scan is announced here, after it is home, and not in
        // TakeItem as for the other outcomes.
        level.game->PostScanObjects(true);
        if (level.game->tutorial()) level.game->tutorial()->OnSheepRescued();
    } else if (sheepSequence == 1 && timer > TIME_FOR_SHEEP) {
        gorvik.DropOffSheep();
        Pavo::SApplication::PlaySound(VO_SHEEP_BAH, 1);
        // The rescued sheep is placed 1.5 units in front of the hero, as the carried model is
        // hidden.
        if (level.world && level.world->hpManager())
            level.world->hpManager()->RescueSheep(gorvik.transform().position() + gorvik.transform().forward() * 1.5f);
        sheepSequence = 2;
    } else if (sheepSequence == 2 && timer > TIME_FOR_GORVIK_EXIT) {
        Pavo::SApplication::PlaySound(SND_GORVIK_JETPACK, 1);
        gorvik.ExitSheep();
        sheepSequence = 3;
    }
}

void HotspotAction::TakeItem() {
    const Level level;
    int amount = 0;
    const Hotspot::HotspotItem item = hotspot ? hotspot->TakeItem(amount) : Hotspot::HotspotItem::NONE;
    // Energy or an empty spot ends the action here. A sheep keeps it running, because the actor
    // would otherwise move on to the next order before the sheep is home. A hotspot that has gone
    // counts as empty.
    if (item != Hotspot::HotspotItem::SHEEP) Finish();
    if (!level.game) return;
    switch (item) {
        case Hotspot::HotspotItem::ENERGY:
            level.game->SetEnergy(level.game->Energy() + amount);
            if (const auto hud = HudGame::Instance(); hud && hotspot)
                hud->CreateHotspotEnergyEffect(hotspot->transform().position(), amount);
            level.game->PostScanObjects(true);
            break;
        case Hotspot::HotspotItem::SHEEP:
            // The sheep comes out of the bush; the hero carries it home.
            gorvik.RescueSheep();
            // From the next update on, UpdatePreSheep takes over from the scan, with its clock at
            // zero.
            presheepSequence = true;
            timer = 0;
            return;
        case Hotspot::HotspotItem::NONE: level.game->PostScanObjects(false); break;
    }
}

Destination HotspotAction::GetDestination(engine::Ref<TowerPoint>&, engine::Ref<Hotspot>& spot) const {
    spot = hotspot;
    return Destination::POINT_ACCESIBLE;
}

// The actor.

void GorvikActor::Describe(engine::Type<GorvikActor>& type) {
    type.Field("sheepModel", &GorvikActor::sheepModel)
        .Field("boxModel", &GorvikActor::boxModel)
        .Field("footTrailLeft", &GorvikActor::footTrailLeft)
        .Field("footTrailRight", &GorvikActor::footTrailRight)
        .Field("scanEffect", &GorvikActor::scanEffect)
        .Field("bushSheepModel", &GorvikActor::bushSheepModel);
}

void GorvikActor::OnCreate() {
    // The manager is given this actor and is owned by it. Calls made from outside test the
    // pointer, as they could come before creation.
    moveManager = std::make_unique<GorvikMoveManager>(*this);
    animator = object().GetComponentInChildren<engine::Animator>();
    if (scanEffect) scanAnimator = scanEffect->GetComponent<engine::Animator>();
}

void GorvikActor::OnEnable() {
    if (!animator) return;
    // The animator's state behaviours need a way back to the actor, since
    // GorvikBehavior::OnStateExit does nothing without one.
    for (const engine::Ref<GorvikBehavior>& behaviour : animator->Behaviours<GorvikBehavior>())
        behaviour->gorvik = *this;
}

void GorvikActor::OnStart() {
    if (const engine::Ref<engine::Transform> body = transform().Find("GorvikArmored1"))
        meshRenderer = body->object().GetComponentInChildren<engine::Renderer>(engine::Inactive::Include);
    // The hero starts out invisible, with no trail, box or sheep showing; StartLevel makes him
    // appear. Only the renderer is switched off, so the actor itself keeps updating.
    if (meshRenderer) meshRenderer->SetEnabled(false);
    SetTrailActive(false);
    if (sheepModel) sheepModel->SetActive(false);
    if (boxModel) boxModel->SetActive(false);
    ShowBushSheep(false);
    boxTimer = 0;
}

void GorvikActor::OnUpdate() {
    boxTimer += engine::Time::Delta();
    // A fallback for the box: it is hidden after this time even if the animation has not reported
    // its end.
    if (boxTimer >= TIME_TO_HIDE_BOX && boxModel) boxModel->SetActive(false);
    if (moveManager) moveManager->Update();
    if (currentAction && !currentAction->Finished()) {
        currentAction->Update();
        // An action that finishes in this update is replaced on the next frame, and the new one
        // gets its first update on the frame after that.
        return;
    }
    currentAction = nullptr;
    // Orders that have become impossible are thrown away in one go, so they do not hold up a valid
    // one behind them.
    while (!queuedActions.empty()) {
        std::unique_ptr<GorvikAction> next = std::move(queuedActions.front());
        queuedActions.pop_front();
        if (next->IsStillValid()) {
            currentAction = std::move(next);
            break;
        }
    }
}

bool GorvikActor::AddAction(std::unique_ptr<GorvikAction> action) {
    // An order given while a finished action still waits to be replaced goes behind the waiting ones.
    if ((!currentAction || currentAction->Finished()) && queuedActions.empty()) {
        // Asked before the move, because the pointer is empty afterwards. An invalid order is
        // destroyed on return and reported as false.
        const bool valid = action->IsStillValid();
        currentAction = valid ? std::move(action) : nullptr;
        return valid;
    }
    // A full queue drops the order, and says so: a protocol's cooldown is not spent on it.
    if (static_cast<int>(queuedActions.size()) >= kMostWaiting) return false;
    // Accepted without a validity test, which comes when its turn does. True therefore means that
    // the order is waiting, not that it will be carried out.
    queuedActions.push_back(std::move(action));
    return true;
}

bool GorvikActor::GoAttackGround(engine::Vec3 target, int) {
    return AddAction(std::make_unique<Bombard2Action>(*this, target));
}

bool GorvikActor::GoSetFirewall(engine::Vec3 target, int) {
    auto firewall = std::make_unique<FirewallAction>(*this, target);
    // Confirmation is checked first, so an unconfirmed firewall is discarded without taking a
    // place in the queue.
    return firewall->Confirmed() && AddAction(std::move(firewall));
}

bool GorvikActor::GoAttackFlier(engine::Vec3, int) { return AddAction(std::make_unique<AirToAirAction>(*this)); }

bool GorvikActor::GoActivateSleepMode(engine::Vec3, int) { return AddAction(std::make_unique<SleepAction2>(*this)); }

void GorvikActor::EndProtocol() {
    // The cast yields null for no action or for a build or search, which are left to run.
    // Protocols still waiting in the queue are not touched.
    if (auto* protocol = dynamic_cast<ProtocolAction*>(currentAction.get())) protocol->SetToEnd();
}

void GorvikActor::LeaveZoomOut() {
    if (moveManager) moveManager->LeaveZoomOut();
}

void GorvikActor::RestartZoomedCamera() {
    if (moveManager) moveManager->RestartZoomedCamera();
}

void GorvikActor::TeleportToWorld(bool left) {
    if (moveManager) moveManager->TeleportToWorld(left);
}

void GorvikActor::GoBuildTower(TowerPoint& towerPoint, int towerId) {
    const DemoData* tables = Settings::data();
    const DataTower* row = tables ? tables->GetTowerData(towerId) : nullptr;
    if (!row) return;
    // The cost is read from the table now and travels with the action, which uses the same figure
    // for its validity test and for the payment.
    AddAction(std::make_unique<BuildTowerAction>(*this, towerPoint, towerId, row->energyCost));
}

void GorvikActor::GoUpgradeTower(TowerPoint& towerPoint, int index) {
    const engine::Ref<BaseTower> tower = towerPoint.CurrentTower();
    const DemoData* tables = Settings::data();
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    // The index picks one of the tower's possible upgrades and is checked first, so a stale menu
    // choice is ignored.
    if (!tower || !tables || !game || index < 0 || index >= static_cast<int>(tower->Upgrades().size())) return;
    const DataTower* next = tables->GetTowerData(tower->Upgrades()[static_cast<std::size_t>(index)]);
    if (!next) return;
    // Applied at once rather than queued, so an upgrade does not wait for what the hero is doing.
    game->SetEnergy(game->Energy() - next->energyCost);
    tower->UpgradeTower(towerPoint);
}

void GorvikActor::GoModTower(TowerPoint& towerPoint, int index) {
    const engine::Ref<BaseTower> tower = towerPoint.CurrentTower();
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (!tower || !game) return;
    // Also immediate. The cost is asked for before the mod is upgraded, as it may differ
    // afterwards.
    game->SetEnergy(game->Energy() - tower->ModCost(index));
    tower->UpgradeMod(index);
}

void GorvikActor::GoSearchHotspot(Hotspot& hotspot) { AddAction(std::make_unique<HotspotAction>(*this, hotspot)); }

bool GorvikActor::CanOpenTowerMenu(const TowerPoint& towerPoint) const {
    // A point stays closed while an order for it is current or waiting, which prevents a second
    // build on the same spot. The current action counts until OnUpdate replaces it, even if it has
    // finished.
    if (currentAction && currentAction->PointOf() == &towerPoint) return false;
    for (const auto& waiting : queuedActions)
        if (waiting->PointOf() == &towerPoint) return false;
    return true;
}

bool GorvikActor::CanOpenHotspotMenu(const Hotspot& hotspot) const {
    // The same rule for hotspots: one that is being searched or is due to be searched cannot be
    // ordered again.
    if (currentAction && currentAction->HotspotOf() == &hotspot) return false;
    for (const auto& waiting : queuedActions)
        if (waiting->HotspotOf() == &hotspot) return false;
    return true;
}

bool GorvikActor::HasQueuedActions() const {
    // A current action that has not started still counts as waiting. While the hero walks to his
    // first build this is true; once that build starts with nothing behind it, it is false.
    return (currentAction && !currentAction->Started()) || !queuedActions.empty();
}

void GorvikActor::Show(bool active) {
    ShowModel(active);
    SetTrailActive(active);
}

void GorvikActor::ShowModel(bool active) {
    if (meshRenderer) meshRenderer->SetEnabled(active);
}

void GorvikActor::TriggerScan() {
    if (scanEffect) scanEffect->Play();
    if (scanAnimator) scanAnimator->SetTrigger("ScanAnim");
}

void GorvikActor::RescueSheep() {
    SetAnimatorBool("Sheep", true);
    // Makes the sheep in the bush visible before its animation is triggered, as OnStart had hidden
    // it.
    ShowBushSheep(true);
    if (bushSheepModel) bushSheepModel->SetTrigger("Appear");
}

void GorvikActor::EnterSheep() {
    if (moveManager) moveManager->EnterSheep();
    // The sheep changes hands: the carried model appears as the one in the bush is hidden, so the
    // player sees a single sheep.
    if (sheepModel) sheepModel->SetActive(true);
    ShowBushSheep(false);
}

void GorvikActor::DropOffSheep() {
    SetAnimatorBool("Sheep", false);
    if (sheepModel) sheepModel->SetActive(false);
}

void GorvikActor::ExitSheep() {
    if (moveManager) moveManager->ExitSheep();
}

void GorvikActor::ShowBushSheep(bool visible) const {
    // The visible part is looked for under the first child, so a model without children is left
    // alone.
    if (!bushSheepModel || bushSheepModel->transform().ChildCount() == 0) return;
    const engine::Transform& sheep = bushSheepModel->transform().Child(0);
    // Hiding the renderer instead of the object leaves the bush's animator active and able to take
    // triggers. Inactive parts are searched too.
    if (const auto mesh = sheep.object().GetComponentInChildren<engine::Renderer>(engine::Inactive::Include))
        mesh->SetEnabled(visible);
}

void GorvikActor::SetTrailActive(bool active) {
    for (const engine::Ref<engine::ParticleSystem>& trail : {footTrailLeft, footTrailRight}) {
        if (!trail) continue;
        if (active)
            trail->Play();
        else
            trail->Stop();
    }
}

void GorvikActor::StartLevel() {
    Show(true);
    // The hero is made visible before the manager begins his movement, so the start of the level
    // is seen.
    if (moveManager) moveManager->StartLevel();
}

void GorvikActor::ShowBox() {
    if (boxModel) boxModel->SetActive(true);
    // Restarting the clock gives the box its full time, since OnUpdate has been counting since the
    // last reset.
    boxTimer = 0;
}

void GorvikActor::OnBoxDisappeared() {
    // The animation may end after the build has been replaced; then the cast fails or the point is
    // gone, and nothing is passed on.
    if (auto* build = dynamic_cast<BuildTowerAction*>(currentAction.get()))
        if (TowerPoint* point = build->PointOf()) point->BoxAppear();
}

void GorvikActor::SetAnimatorTrigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void GorvikActor::SetAnimatorBool(std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void GorvikBehavior::OnStateExit(engine::Animator&, const engine::StateInfo& state) {
    // Other animation states end here without effect. When the start of the build ends, the box in
    // the hero's hands is hidden and the one at the tower point appears, so the box seems to be
    // put down.
    if (state.name != "BuildTowerStart" || !gorvik) return;
    if (gorvik->boxModel) gorvik->boxModel->SetActive(false);
    gorvik->OnBoxDisappeared();
}

}  // namespace Kz9Tower
