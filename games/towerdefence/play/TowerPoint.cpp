#include "games/towerdefence/play/TowerPoint.h"

#include <algorithm>
#include <cmath>

#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Motion.h"
#include "games/towerdefence/core/World.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

engine::Ref<CameraController> LevelCamera() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game && game->world() ? game->world()->camera() : nullptr;
}

constexpr float kHalfTurn = 180;

engine::Ref<QuadraticBezierCurve> CurveOf(const engine::Transform& owner, std::string_view child) {
    const engine::Ref<engine::Transform> found = owner.Find(child);
    return found ? found->object().GetComponent<QuadraticBezierCurve>() : nullptr;
}

}  // namespace

void CameraAccessible::Describe(engine::Type<CameraAccessible>& type) {
    type.Field("minFrame", &CameraAccessible::minFrame).Field("maxFrame", &CameraAccessible::maxFrame);
}

bool CameraAccessible::Clickable(float frame) const {
    return static_cast<float>(minFrame) <= frame && frame <= static_cast<float>(maxFrame + 1);
}

void CameraAccessible::OnStart() { outCurve = CurveOf(transform(), "OutCurve"); }

void TowerPoint::Describe(engine::Type<TowerPoint>& type) {
    type.Base<CameraAccessible>()
        .Field("activeEffectEmpty", &TowerPoint::activeEffectEmpty)
        .Field("activeEffectTuto", &TowerPoint::activeEffectTuto)
        .Field("activeEffectTower", &TowerPoint::activeEffectTower)
        .Field("box", &TowerPoint::box);
}

engine::Ref<BaseTower> TowerPoint::CurrentTower() const {
    if (!towerSlot || towerSlot->ChildCount() == 0) return nullptr;
    return towerSlot->Child(0).object().GetComponent<BaseTower>();
}

void TowerPoint::Initialize() {
    towerSlot = transform().Find("Tower");
    refPoint = transform().Find("Tower Ref");
    if (!outCurve) outCurve = CurveOf(transform(), "OutCurve");
    if (box && box->transform().ChildCount() > 0)
        boxRenderer = box->transform().Child(0).object().GetComponentInChildren<engine::SkinnedMeshRenderer>(
            engine::Inactive::Include);
    if (boxRenderer) boxRenderer->SetEnabled(false);
    SetActive(activeEffectEmpty, true);
}

void TowerPoint::OnEnable() {
    if (!box) return;
    for (const engine::Ref<TowerBoxBehavior>& behaviour : box->Behaviours<TowerBoxBehavior>())
        behaviour->towerPoint = *this;
}

void TowerPoint::SetActive(const engine::Ref<engine::Animator>& highlight, bool active) {
    if (highlight) highlight->SetBool("Active", active);
}

void TowerPoint::UpdateVisibility() {
    const engine::Ref<CameraController> camera = LevelCamera();
    const bool reachable = !camera || camera->ZoomedOrZoomingOut() || Clickable(camera->AnimationFrame());
    const bool hasTower = static_cast<bool>(CurrentTower());
    SetActive(activeEffectTower, reachable && hasTower);
    SetActive(activeEffectEmpty, reachable && !hasTower && !markedForTutorial);
    SetActive(activeEffectTuto, reachable && !hasTower && markedForTutorial);
}

void TowerPoint::BoxAppear() {
    if (box) box->SetTrigger("Build");
    if (boxRenderer) boxRenderer->SetEnabled(true);
}

void TowerPoint::BoxDisappear() {
    if (boxRenderer) boxRenderer->SetEnabled(false);
}

void RotatingTowerPoint::Describe(engine::Type<RotatingTowerPoint>& type) {
    type.Base<TowerPoint>()
        .Field("activeEffectEmpty2", &RotatingTowerPoint::activeEffectEmpty2)
        .Field("activeEffectTower2", &RotatingTowerPoint::activeEffectTower2);
}

void RotatingTowerPoint::Initialize() {
    TowerPoint::Initialize();
    state = State::TOP;
    platform = transform().Find("Platform");
    towerSlot = platform ? platform->Find("Top/Tower") : nullptr;
    towerSlot2 = platform ? platform->Find("Bottom/Tower") : nullptr;
    yRotation = std::fmod(transform().eulerAngles().y + 360, 360.f);
}

engine::Ref<BaseTower> RotatingTowerPoint::TowerIn(const engine::Ref<engine::Transform>& slot) {
    if (!slot || slot->ChildCount() == 0) return nullptr;
    return slot->Child(0).object().GetComponent<BaseTower>();
}

engine::Ref<engine::Transform> RotatingTowerPoint::TowerSlot() const {
    switch (state) {
        case State::TOP: return towerSlot;
        case State::BOTTOM: return towerSlot2;
        default: return nullptr;
    }
}

engine::Ref<BaseTower> RotatingTowerPoint::CurrentTower() const { return TowerIn(TowerSlot()); }

engine::Ref<BaseTower> RotatingTowerPoint::GetTower(bool sideUp) const {
    return TowerIn(sideUp ? towerSlot : towerSlot2);
}

void RotatingTowerPoint::RotatePlatform() {
    if (const engine::Ref<BaseTower> up = CurrentTower()) up->CeaseFire(true);
    if (!Turning()) {
        state = state == State::BOTTOM ? State::TO_TOP : State::TO_BOTTOM;
        timer = 0;
    }
    UpdateVisibility();
}

void RotatingTowerPoint::OnUpdate() {
    if (!Turning() || !platform) return;
    timer += engine::Time::Delta();
    // The heading alone, then the turn about the platform's own horizontal axis.
    platform->SetRotation(engine::Quat::AngleAxis(yRotation, engine::Vec3::Up));
    const bool toBottom = state == State::TO_BOTTOM;
    if (timer < TIME_TO_ROTATE) {
        const float s = std::clamp(Easings::SmootherStep(timer), 0.f, 1.f);
        platform->Rotate({toBottom ? kHalfTurn * s : kHalfTurn + kHalfTurn * s, 0, 0});
        return;
    }
    if (toBottom) platform->Rotate({kHalfTurn, 0, 0});
    state = toBottom ? State::BOTTOM : State::TOP;
    if (const engine::Ref<BaseTower> up = CurrentTower()) up->CeaseFire(false);
    UpdateVisibility();
}

void RotatingTowerPoint::UpdateVisibility() {
    const engine::Ref<CameraController> camera = LevelCamera();
    const bool reachable =
        camera && camera->CurrentMode() == CameraController::Mode::POINT && Clickable(camera->AnimationFrame());
    const bool hasTower = static_cast<bool>(CurrentTower());
    SetActive(activeEffectTower, reachable && hasTower && state == State::TOP);
    SetActive(activeEffectEmpty, reachable && !hasTower && state == State::TOP);
    SetActive(activeEffectTower2, reachable && hasTower && state == State::BOTTOM);
    SetActive(activeEffectEmpty2, reachable && !hasTower && state == State::BOTTOM);
}

void TowerBoxBehavior::OnStateExit(engine::Animator&, const engine::StateInfo& state) {
    if (state.name == "BuildEnd" && towerPoint) towerPoint->BoxDisappear();
}

}  // namespace Kz9Tower
