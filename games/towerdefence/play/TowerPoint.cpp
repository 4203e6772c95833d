#include "games/towerdefence/play/TowerPoint.h"

#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

engine::Ref<CameraController> LevelCamera() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game && game->world() ? game->world()->camera() : nullptr;
}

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

void TowerBoxBehavior::OnStateExit(engine::Animator&, const engine::StateInfo& state) {
    if (state.name == "BuildEnd" && towerPoint) towerPoint->BoxDisappear();
}

}  // namespace Kz9Tower
