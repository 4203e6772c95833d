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
using Mode = CameraController::Mode;
using State = GorvikMoveManager::State;

constexpr float kCircleFar = 40;   ///< Degrees behind the camera beyond which the hero is pulled along.
constexpr float kCircleNear = 24;  ///< Beyond this it flies back towards the camera's angle.
constexpr float kCircleRest = 18;
constexpr float kCircleCatchUp = 57.29578f;
constexpr float kMovingInWorld = 5.729578f;
constexpr float kRailLag = 50;
constexpr float kRailFollow = 10;
constexpr float kRailCatchUp = 100;
constexpr float kMovingOnRail = 25;
constexpr float kHeadingTurn = 1.5f;
constexpr float kWorldSide = 18;
constexpr float kAccessibleZoomShare = 0.25f;
constexpr float kLeaveDistance = 25;  ///< How far past the world circle the hero flies out for a protocol.

struct Level {
    engine::Ref<GameKZ9> game = GameKZ9::instance();
    engine::Ref<World> world = game ? game->world() : nullptr;
    engine::Ref<CameraController> camera = world ? world->camera() : nullptr;
};

/// Whether a point lies on the left half of the level camera's view.
bool OnLeftOfView(const Level& level, engine::Vec3 at) {
    const engine::Ref<engine::Camera> view = level.camera ? level.camera->Component() : nullptr;
    return !view || view->WorldToViewportPoint(at).x < 0.5f;
}

void Place(engine::Transform& hero, engine::Vec3 position, engine::Quat rotation) {
    hero.SetPosition(position);
    hero.SetRotation(rotation);
}

}  // namespace

// Actions.

BuildTowerAction::BuildTowerAction(GorvikActor& gorvik, TowerPoint& point, int towerId, int energyCost)
    : GorvikAction(gorvik), towerPoint(point), towerId(towerId), energyCost(energyCost) {}

HotspotAction::HotspotAction(GorvikActor& gorvik, Hotspot& hotspot) : GorvikAction(gorvik), hotspot(hotspot) {}

TowerPoint* BuildTowerAction::PointOf() const { return towerPoint.Get(); }

Hotspot* HotspotAction::HotspotOf() const { return hotspot.Get(); }

void BuildTowerAction::Update() {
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
    built = true;
    const Level level;
    if (!level.game || !level.world || !towerPoint) return;
    Pavo::SApplication::PlaySound(SND_CONSTRUCTING, 1);
    level.game->SetEnergy(level.game->Energy() - energyCost);
    level.world->CreateTower(*towerPoint, towerId, "");
}

Destination BuildTowerAction::GetDestination(engine::Ref<TowerPoint>& point, engine::Ref<Hotspot>&) const {
    point = towerPoint;
    return Destination::POINT_ACCESIBLE;
}

bool BuildTowerAction::IsStillValid() const {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return towerPoint && game && game->Energy() >= energyCost;
}

void HotspotAction::Start() {
    GorvikAction::Start();
    scanSequence = 1;
    timer = 0;
}

void HotspotAction::Update() {
    if (!started || finished) return;
    timer += engine::Time::Delta();
    if (sheepSequence >= 1) return UpdateSheep();
    if (presheepSequence) return UpdatePreSheep();
    UpdateScan();
}

void HotspotAction::UpdateScan() {
    const Level level;
    if (timer > TIME_FOR_SCAN_SEQUENCE) {
        gorvik.SetAnimatorBool("Scan", false);
        TakeItem();
    } else if (scanSequence == 1 && timer > TIME_BEFORE_SCAN_EFFECT) {
        Pavo::SApplication::PlaySound(SND_GORVIK_SCAN, 1);
        if (hotspot) hotspot->ShowScanned(true);
        scanSequence = 2;
    } else if (scanSequence == 2 && timer > TIME_FOR_SCANNED_OBJECT) {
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
    gorvik.MoveManager().EnterSheep();
    if (gorvik.sheepModel) gorvik.sheepModel->SetActive(true);
    timer = 0;
    sheepSequence = 1;
    if (level.game) level.game->SetFrozen(true);
}

void HotspotAction::UpdateSheep() {
    const Level level;
    if (timer > TIME_TO_SHOW_TOP) {
        if (level.camera) level.camera->HideSheepCamera();
        gorvik.MoveManager().ReenterZoomedCamera();
        if (level.game) level.game->SetFrozen(false);
        Finish();
        if (!level.game) return;
        level.game->PostScanObjects(true);
        if (level.game->tutorial()) level.game->tutorial()->OnSheepRescued();
    } else if (sheepSequence == 1 && timer > TIME_FOR_SHEEP) {
        gorvik.SetAnimatorBool("Sheep", false);
        if (gorvik.sheepModel) gorvik.sheepModel->SetActive(false);
        Pavo::SApplication::PlaySound(VO_SHEEP_BAH, 1);
        if (level.world && level.world->hpManager())
            level.world->hpManager()->RescueSheep(gorvik.transform().position() + gorvik.transform().forward() * 1.5f);
        sheepSequence = 2;
    } else if (sheepSequence == 2 && timer > TIME_FOR_GORVIK_EXIT) {
        Pavo::SApplication::PlaySound(SND_GORVIK_JETPACK, 1);
        gorvik.MoveManager().ExitSheep();
        sheepSequence = 3;
    }
}

void HotspotAction::TakeItem() {
    const Level level;
    int amount = 0;
    const Hotspot::HotspotItem item = hotspot ? hotspot->TakeItem(amount) : Hotspot::HotspotItem::NONE;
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
            gorvik.SetAnimatorBool("Sheep", true);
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

// Movement.

GorvikMoveManager::GorvikMoveManager(GorvikActor& gorvik) : gorvik(gorvik) {}

bool GorvikMoveManager::CanZoomOut() const {
    return currentState == State::IDLE_POINT ||
           (currentState == State::ENTERING_POINT && timer >= TIME_FOR_CURVE_INTRO);
}

bool GorvikMoveManager::AdvanceInCurve(float totalTime, Ease ease, bool backward) {
    if (!currentCurve) return true;
    const float progress = std::clamp(timer / totalTime, 0.f, 1.f);
    const float t = backward ? 1 - progress : progress;
    float p = t;
    switch (ease) {
        case Ease::SMOOTH: p = 3 * t * t - 2 * t * t * t; break;
        case Ease::POWER_2_2_REVERSED: p = 1 - std::pow(std::fabs(t - 1), 2.2f); break;
        case Ease::POWER_2_2: p = std::pow(t, 2.2f); break;
        case Ease::POWER_2: p = t * t; break;
    }
    gorvik.transform().SetPosition(currentCurve->Position(p));
    currentCurve->Rotation(gorvik.transform(), t, !backward);
    return progress >= 1;
}

void GorvikMoveManager::EnterSheep() {
    const Level level;
    currentAccessible = nullptr;
    currentCurve = level.world ? level.world->sheepCurve() : nullptr;
    SetState(State::ENTERING_SHEEP);
}

void GorvikMoveManager::ExitSheep() {
    const Level level;
    currentCurve = level.world ? level.world->sheepCurve() : nullptr;
    SetState(State::EXITING_SHEEP);
}

void GorvikMoveManager::StartLevel() { TeleportToWorld(false); }

void GorvikMoveManager::LeaveZoomOut() {
    const Level level;
    if (!level.camera) return;
    const float a = level.camera->CurrentAngle();
    const float radians = a * engine::Math::kDegToRad;
    leaveFrom = gorvik.transform().position();
    leaveTo = level.camera->GorvikWorldPosition(a - kWorldSide) +
              engine::Vec3{std::sin(radians), 0, -std::cos(radians)} * kLeaveDistance;
    gorvik.transform().SetRotation(engine::Quat::AngleAxis(90 - a, engine::Vec3::Up));
    currentCurve = nullptr;
    SetState(State::LEAVING_WORLD);
    gorvik.SetAnimatorBool("MovingFast", true);
}

void GorvikMoveManager::TeleportToWorld(bool left) {
    const Level level;
    SetState(State::TELEPORTING);
    currentAccessible = nullptr;
    nextState = State::ENTERING_WORLD;
    if (!level.camera) return;
    const float a = level.camera->CurrentAngle();
    worldAngle = a + (left ? -kWorldSide : kWorldSide);
    teleportPosition = level.camera->GorvikWorldPosition(worldAngle);
    teleportRotation = engine::Quat::AngleAxis(90 - a, engine::Vec3::Up);
}

void GorvikMoveManager::RestartZoomedCamera() {
    const Level level;
    pointFrame = level.camera ? level.camera->AnimationFrame() : 0;
    pointMotion.Stop();
}

void GorvikMoveManager::TeleportToPoint() {
    const Level level;
    SetState(State::TELEPORTING);
    currentAccessible = nullptr;
    nextState = State::ENTERING_POINT;
    if (!level.camera || !level.camera->IntroCurve()) return;
    const engine::Ref<engine::Transform> start = level.camera->IntroCurve()->point1;
    teleportPosition = start ? start->position() : gorvik.transform().position();
    teleportRotation = start ? start->rotation() : gorvik.transform().rotation();
    pointFrame = level.camera->AnimationFrame();
    pointMotion.Stop();
}

void GorvikMoveManager::Update() {
    timer += engine::Time::Delta();
    const Level level;
    switch (currentState) {
        case State::ENTERING_WORLD:
            SetState(State::IDLE_WORLD);
            currentCurve = nullptr;
            break;
        case State::TELEPORTING:
            currentState = nextState;
            timer = 0;
            currentCurve = nextState == State::ENTERING_POINT && level.camera ? level.camera->IntroCurve() : nullptr;
            Place(gorvik.transform(), teleportPosition, teleportRotation);
            worldMotion.Stop();
            pointMotion.Stop();
            gorvik.Show(true);
            if (nextState == State::ENTERING_POINT) Pavo::SApplication::PlaySound(SND_GORVIK_JETPACK, 1);
            break;
        case State::ENTERING_POINT:
            if (AdvanceInCurve(TIME_FOR_CURVE_INTRO, Ease::POWER_2)) {
                if (currentCurve && currentCurve->point2)
                    Place(gorvik.transform(), currentCurve->point2->position(), currentCurve->point2->rotation());
                pointFrame = level.camera ? level.camera->AnimationFrame() : 0;
                SetState(State::IDLE_POINT);
                currentCurve = nullptr;
            }
            break;
        case State::EXITING_POINT:
            // The hero enters the world view on the side of the screen where its flight out ended.
            if (AdvanceInCurve(TIME_FOR_CURVE_OUTRO, Ease::POWER_2_2_REVERSED))
                TeleportToWorld(OnLeftOfView(level, gorvik.transform().position()));
            break;
        case State::ENTERING_ACCESIBLE:
            if (AdvanceInCurve(TIME_FOR_ENTER_ACCESSIBLE, Ease::SMOOTH)) {
                SetState(State::IDLE_ACCESIBLE);
                currentCurve = nullptr;
                if (dynamic_cast<TowerPoint*>(currentAccessible.Get())) {
                    gorvik.SetAnimatorTrigger("Build");
                    gorvik.ShowBox();
                } else {
                    gorvik.SetAnimatorBool("Scan", true);
                }
                gorvik.SetAnimatorBool("MovingAccessible", false);
            }
            break;
        case State::LEAVING_WORLD: {
            // Out of the picture, where the protocol's cutscene takes over; the state waits for its end.
            const float t = std::clamp(timer / ZoomOutProtocolAction::TIME_TO_LEAVE, 0.f, 1.f);
            gorvik.transform().SetPosition(leaveFrom + (leaveTo - leaveFrom) * (t * t));
            break;
        }
        case State::EXITING_ACCESIBLE:
            if (AdvanceInCurve(TIME_FOR_EXIT_ACCESSIBLE, Ease::POWER_2_2)) TeleportToPoint();
            break;
        case State::ENTERING_SHEEP:
        case State::EXITING_SHEEP: {
            const bool back = currentState == State::EXITING_SHEEP;
            if (AdvanceInCurve(back ? TIME_FOR_SHEEP_EXIT : TIME_FOR_SHEEP_ENTER,
                               back ? Ease::SMOOTH : Ease::POWER_2_2_REVERSED, back)) {
                SetState(State::IDLE_SHEEP);
                currentCurve = nullptr;
            }
            break;
        }
        case State::IDLE_WORLD:
        case State::DELAYED_WORLD: FlyInCircle(); break;
        case State::IDLE_POINT:
        case State::DELAYED_POINT: FlyAtPoint(); break;
        default: break;
    }
    switch (currentState) {
        case State::ENTERING_WORLD:
        case State::IDLE_WORLD:
        case State::DELAYED_WORLD:
        case State::IDLE_POINT:
        case State::DELAYED_POINT:
        case State::IDLE_ACCESIBLE: EvaluateState(); break;
        default: break;
    }
}

bool GorvikMoveManager::IsAtDestination(Destination destination, const CameraAccessible* accessible) const {
    switch (destination) {
        case Destination::WORLD: return currentState == State::IDLE_WORLD || currentState == State::DELAYED_WORLD;
        case Destination::POINT_CENTER:
            return currentState == State::IDLE_POINT || currentState == State::DELAYED_POINT;
        case Destination::POINT_ACCESIBLE:
            return currentState == State::IDLE_ACCESIBLE && currentAccessible.Get() == accessible;
    }
    return false;
}

void GorvikMoveManager::EvaluateState() {
    const Level level;
    if (GorvikAction* action = gorvik.CurrentAction()) {
        if (action->Started()) return;
        engine::Ref<TowerPoint> point;
        engine::Ref<Hotspot> hotspot;
        const Destination destination = action->GetDestination(point, hotspot);
        CameraAccessible* accessible = point ? static_cast<CameraAccessible*>(point.Get()) : hotspot.Get();
        if (IsAtDestination(destination, accessible)) action->Start();
        FindDestination(destination, accessible);
        return;
    }
    if (!level.camera) return;
    switch (level.camera->CurrentMode()) {
        case Mode::WORLD: FindDestination(Destination::WORLD, nullptr); break;
        case Mode::POINT: FindDestination(Destination::POINT_CENTER, nullptr); break;
        case Mode::TRANSITION:
            if (level.camera->ZoomingOut() &&
                (currentState == State::IDLE_POINT || currentState == State::DELAYED_POINT))
                StartOutro();
            else if (level.camera->ZoomingInMiddle() && currentState != State::IDLE_POINT)
                TeleportToPoint();
            break;
    }
}

void GorvikMoveManager::FindDestination(Destination destination, CameraAccessible* accessible) {
    const Level level;
    switch (currentState) {
        case State::ENTERING_WORLD:
        case State::IDLE_WORLD:
        case State::DELAYED_WORLD:
            if (destination == Destination::POINT_CENTER) TeleportToPoint();
            if (destination == Destination::POINT_ACCESIBLE && accessible && level.camera) {
                if (level.camera->CurrentMode() == Mode::WORLD)
                    level.camera->ZoomIn(static_cast<float>(accessible->MinFrame()) +
                                         static_cast<float>(accessible->MaxFrame() - accessible->MinFrame()) *
                                             kAccessibleZoomShare);
                else
                    TeleportToPoint();
            }
            break;
        case State::IDLE_POINT:
        case State::DELAYED_POINT:
            if (destination == Destination::WORLD) TeleportToWorld(true);
            if (destination == Destination::POINT_ACCESIBLE && accessible) EnterAccessible(*accessible);
            break;
        case State::IDLE_ACCESIBLE:
            if (destination == Destination::WORLD)
                TeleportToWorld(true);
            else if (destination == Destination::POINT_CENTER ||
                     (destination == Destination::POINT_ACCESIBLE && accessible != currentAccessible.Get()))
                ExitAccessible();
            break;
        default: break;
    }
}

void GorvikMoveManager::EnterAccessible(CameraAccessible& accessible) {
    const Level level;
    const engine::Ref<QuadraticBezierCurve> curve = level.camera ? level.camera->AccessibleCurve() : nullptr;
    if (curve && curve->point1 && curve->point2 && accessible.RefPoint()) {
        curve->point1->SetPosition(gorvik.transform().position());
        curve->point1->SetRotation(gorvik.transform().rotation());
        curve->point2->SetPosition(accessible.RefPoint()->position());
        curve->point2->SetRotation(accessible.RefPoint()->rotation());
        if (curve->bezier)
            curve->bezier->SetPosition((gorvik.transform().position() + accessible.RefPoint()->position()) * 0.5f);
    }
    currentAccessible = accessible;
    currentCurve = curve;
    SetState(State::ENTERING_ACCESIBLE);
    gorvik.SetAnimatorBool("MovingAccessible", true);
    Pavo::SApplication::PlaySound(SND_GORVIK_JETPACK, 1);
}

void GorvikMoveManager::ExitAccessible() {
    currentCurve = currentAccessible ? currentAccessible->OutCurve() : nullptr;
    SetState(State::EXITING_ACCESIBLE);
    gorvik.SetAnimatorBool("MovingFast", true);
    Pavo::SApplication::PlaySound(SND_GORVIK_JETPACK, 1);
}

void GorvikMoveManager::StartOutro() {
    const Level level;
    currentCurve = level.camera ? level.camera->OutroCurve() : nullptr;
    if (currentCurve && currentCurve->point1) currentCurve->point1->SetPosition(gorvik.transform().position());
    SetState(State::EXITING_POINT);
    gorvik.SetAnimatorBool("MovingFast", true);
    Pavo::SApplication::PlaySound(SND_GORVIK_JETPACK, 1);
}

void GorvikMoveManager::FlyInCircle() {
    const Level level;
    if (!level.camera) return;
    const float dt = engine::Time::Delta();
    worldMotion.Update(dt);
    worldAngle += worldMotion.Speed() * dt;
    worldMotion.AccelSign(0);
    const CircularFloat& camera = level.camera->CurrentAngle();
    const CircularFloat::Side side = camera.NearestSide(worldAngle);
    const float towardsCentre = side == CircularFloat::Side::LEFT ? 1.f : -1.f;
    const float distance = camera.MinAbsDistance(camera.Modded(worldAngle));
    if (distance > kCircleFar) {
        worldAngle = camera.Value() + (side == CircularFloat::Side::LEFT ? -kCircleFar : kCircleFar);
        worldMotion.Speed(towardsCentre * kCircleCatchUp);
        worldMotion.AccelSign(worldMotion.Speed());
    } else if (distance > kCircleNear ||
               (distance > kCircleRest && SignOf(worldMotion.Speed()) == SignOf(towardsCentre))) {
        worldMotion.AccelSign(towardsCentre);
    }
    gorvik.SetAnimatorBool("Moving", std::fabs(worldMotion.Speed()) > kMovingInWorld);
    gorvik.transform().SetPosition(level.camera->GorvikWorldPosition(worldAngle));
    gorvik.transform().SetRotation(
        engine::Quat::AngleAxis(90 - camera.Value(), engine::Vec3::Up) *
        engine::Quat::AngleAxis(kHeadingTurn * (worldAngle - camera.Value()), engine::Vec3::Up));
}

void GorvikMoveManager::FlyAtPoint() {
    const Level level;
    if (!level.camera || !level.camera->PointCurve()) return;
    const float dt = engine::Time::Delta();
    const float frame = level.camera->AnimationFrame();
    pointMotion.Update(dt);
    pointFrame += pointMotion.Speed() * dt;
    pointMotion.AccelSign(0);
    const float d = std::fabs(pointFrame - frame);
    const float s = frame > pointFrame ? 1.f : -1.f;
    if (d > kRailLag) {
        pointFrame = frame - kRailLag * s;
        pointMotion.Speed(s * kRailCatchUp);
        pointMotion.AccelSign(pointMotion.Speed());
    } else if (d > kRailFollow) {
        pointMotion.AccelSign(s);
    }
    gorvik.SetAnimatorBool("Moving", std::fabs(pointMotion.Speed()) > kMovingOnRail);
    gorvik.SetAnimatorBool("Backwards", pointMotion.Speed() < 0);
    const float q = std::clamp((pointFrame - frame) * 0.5f / kRailLag + 0.5f, 0.f, 1.f);
    gorvik.transform().SetPosition(level.camera->PointCurve()->Position(q));
    if (level.camera->IntroCurve() && level.camera->IntroCurve()->point2)
        gorvik.transform().SetRotation(level.camera->IntroCurve()->point2->rotation());
}

// The actor.

void GorvikActor::Describe(engine::Type<GorvikActor>& type) {
    type.Field("sheepModel", &GorvikActor::sheepModel)
        .Field("boxModel", &GorvikActor::boxModel)
        .Field("footTrailLeft", &GorvikActor::footTrailLeft)
        .Field("footTrailRight", &GorvikActor::footTrailRight);
}

void GorvikActor::OnCreate() {
    moveManager = std::make_unique<GorvikMoveManager>(*this);
    animator = object().GetComponentInChildren<engine::Animator>();
}

void GorvikActor::OnEnable() {
    if (!animator) return;
    for (const engine::Ref<GorvikBehavior>& behaviour : animator->Behaviours<GorvikBehavior>())
        behaviour->gorvik = *this;
}

void GorvikActor::OnStart() {
    if (const engine::Ref<engine::Transform> body = transform().Find("GorvikArmored1"))
        meshRenderer = body->object().GetComponentInChildren<engine::Renderer>(engine::Inactive::Include);
    if (meshRenderer) meshRenderer->SetEnabled(false);
    SetTrailActive(false);
    if (sheepModel) sheepModel->SetActive(false);
    if (boxModel) boxModel->SetActive(false);
    boxTimer = 0;
}

void GorvikActor::OnUpdate() {
    boxTimer += engine::Time::Delta();
    if (boxTimer >= TIME_TO_HIDE_BOX && boxModel) boxModel->SetActive(false);
    if (moveManager) moveManager->Update();
    if (currentAction && !currentAction->Finished()) {
        currentAction->Update();
        return;
    }
    currentAction = nullptr;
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
        const bool valid = action->IsStillValid();
        currentAction = valid ? std::move(action) : nullptr;
        return valid;
    }
    // A full queue drops the order, and says so: a protocol's cooldown is not spent on it.
    if (static_cast<int>(queuedActions.size()) >= kMostWaiting) return false;
    queuedActions.push_back(std::move(action));
    return true;
}

bool GorvikActor::GoAttackGround(engine::Vec3 target, int) {
    return AddAction(std::make_unique<Bombard2Action>(*this, target));
}

bool GorvikActor::GoSetFirewall(engine::Vec3 target, int) {
    auto firewall = std::make_unique<FirewallAction>(*this, target);
    return firewall->Confirmed() && AddAction(std::move(firewall));
}

bool GorvikActor::GoAttackFlier(engine::Vec3, int) { return AddAction(std::make_unique<AirToAirAction>(*this)); }

bool GorvikActor::GoActivateSleepMode(engine::Vec3, int) { return AddAction(std::make_unique<SleepAction2>(*this)); }

void GorvikActor::EndProtocol() {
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
    AddAction(std::make_unique<BuildTowerAction>(*this, towerPoint, towerId, row->energyCost));
}

void GorvikActor::GoUpgradeTower(TowerPoint& towerPoint, int index) {
    const engine::Ref<BaseTower> tower = towerPoint.CurrentTower();
    const DemoData* tables = Settings::data();
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (!tower || !tables || !game || index < 0 || index >= static_cast<int>(tower->Upgrades().size())) return;
    const DataTower* next = tables->GetTowerData(tower->Upgrades()[static_cast<std::size_t>(index)]);
    if (!next) return;
    game->SetEnergy(game->Energy() - next->energyCost);
    tower->UpgradeTower(towerPoint);
}

void GorvikActor::GoModTower(TowerPoint& towerPoint, int index) {
    const engine::Ref<BaseTower> tower = towerPoint.CurrentTower();
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (!tower || !game) return;
    game->SetEnergy(game->Energy() - tower->ModCost(index));
    tower->UpgradeMod(index);
}

void GorvikActor::GoSearchHotspot(Hotspot& hotspot) { AddAction(std::make_unique<HotspotAction>(*this, hotspot)); }

bool GorvikActor::CanOpenTowerMenu(const TowerPoint& towerPoint) const {
    if (currentAction && currentAction->PointOf() == &towerPoint) return false;
    for (const auto& waiting : queuedActions)
        if (waiting->PointOf() == &towerPoint) return false;
    return true;
}

bool GorvikActor::CanOpenHotspotMenu(const Hotspot& hotspot) const {
    if (currentAction && currentAction->HotspotOf() == &hotspot) return false;
    for (const auto& waiting : queuedActions)
        if (waiting->HotspotOf() == &hotspot) return false;
    return true;
}

bool GorvikActor::HasQueuedActions() const {
    return (currentAction && !currentAction->Started()) || !queuedActions.empty();
}

void GorvikActor::Show(bool active) {
    if (meshRenderer) meshRenderer->SetEnabled(active);
    SetTrailActive(active);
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
    if (moveManager) moveManager->StartLevel();
}

void GorvikActor::ShowBox() {
    if (boxModel) boxModel->SetActive(true);
    boxTimer = 0;
}

void GorvikActor::OnBoxDisappeared() {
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
    if (state.name != "BuildTowerStart" || !gorvik) return;
    if (gorvik->boxModel) gorvik->boxModel->SetActive(false);
    gorvik->OnBoxDisappeared();
}

}  // namespace Kz9Tower
