/*
 * Runs the close-up viewing of a shelf item, from the pick to the return. InitItemToViewController
 * comes first, as it finds the slot and subscribes to the items' events. A pick then makes a
 * clone, OnUpdate flies it to the slot, and tween callbacks lead from SpinItem through
 * ReturnToShelf to ShowGlow. EndViewing closes a viewing, whether it ran its course or was cut
 * short, and isViewing tells whether there is one to close.
 */
#include "games/portals/viewing/ItemToView.h"

#include "games/portals/aiming/Reticle.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/utilities/FullTurns.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kCoolDownSeconds = 5;
// Units per second: a frame of 0.02 seconds covers up to 10 units, so a nearer slot is reached in
// one step.
constexpr float kFlightSpeed = 500;
constexpr float kArrived = 0.1f;
constexpr Vec3 kSwingFrom{0, -200, 0};
constexpr Vec3 kSwingTo{0, -160, 0};
constexpr float kSwingSeconds = 2;
// With Yoyo one loop goes out and the next comes back, so the swing takes 2 x 2 = 4 seconds and
// ends where it began.
constexpr int kSwingLoops = 2;
constexpr int kTurns = 2;  ///< Where items turn full circles, `rotationStep` seconds each.
constexpr float kBackSeconds = 0.25f;
}  // namespace

void ItemToView::Describe(Type<ItemToView>& type) {
    type.Field("OnActivateComplete", &ItemToView::OnActivateComplete)
        .Field("itemOnShelf", &ItemToView::itemOnShelf)
        .Field("itemTemplateGO", &ItemToView::itemTemplateGO)
        .Method("Activate", &ItemToView::Activate);
}

void ItemToView::Activate() {
    if (wasActivated) return;
    // wasActivated is still false when the event is raised; the routine started below sets it.
    OnActivateComplete.Raise(*this);
    StartRoutine(ActivatedCoolDown(), "ActivatedCoolDown");
}

Routine ItemToView::ActivatedCoolDown() {
    wasActivated = true;
    co_await Seconds(kCoolDownSeconds);
    wasActivated = false;
}

void ItemToViewController::Describe(Type<ItemToViewController>& type) {
    type.Field("rotationStep", &ItemToViewController::rotationStep)
        .Field("reticle", &ItemToViewController::reticle)
        .Field("reticleFill", &ItemToViewController::reticleFill)
        .Field("parentText", &ItemToViewController::parentText)
        .Field("scaleText", &ItemToViewController::scaleText);
}

void ItemToViewController::InitItemToViewController(const std::vector<Ref<ItemToView>>& items) {
    anchor = SceneObject::Find("Collectible_Slot");
    for (const Ref<ItemToView>& item : items) {
        if (item) item->OnActivateComplete.Add(this, &ItemToViewController::OnActivateComplete);
    }
}

void ItemToViewController::OnActivateComplete(ItemToView& itemToView) {
    const Ref<GameManager> manager = GameManager::Instance();
    // Tested before anything changes, so a pick that can't be shown leaves the reticle and the
    // shelf as they were.
    if (!manager || !itemToView.itemTemplateGO || !manager->worldSceneObjectReference) return;
    if (reticle) {
        reticle->SetUse(false);
        reticle->DisableReticleUse();
    }
    if (reticleFill) reticleFill->ResetReticleFill();
    currentViewing = itemToView;
    isViewing = true;
    item = Clone(*itemToView.itemTemplateGO, manager->worldSceneObjectReference->transform());
    Transform& copy = item->transform();
    startScale = copy.localScale();
    SetActive(itemToView.itemOnShelf, false);
    itemStartingParent = itemToView.transform();
    copy.SetLocalScale(Vec3::One * manager->edition().viewingScale.For(manager->isAR));
    // itemStartPos stays put as the goal of the way back, while itemSpawnPos advances with the
    // flight.
    itemStartPos = itemSpawnPos = itemToView.transform().position();
    // Read before the rotation is reset below, because ReturnToShelf restores these angles.
    itemSpawnEulers = copy.eulerAngles();
    copy.SetRotation(Quat::Identity);
    if (const Ref<Camera> camera = Camera::Main()) copy.SetParent(camera->transform());
    moveItemToPlayer = true;
}

void ItemToViewController::OnUpdate() {
    // The room went with its trophy in the middle of a viewing: the copy has nowhere to go back to.
    if (isViewing && !currentViewing) {
        EndViewing();
        return;
    }
    if (!moveItemToPlayer || !item || !anchor) return;
    // Read anew each frame, so the flight follows a slot that moves.
    const Vec3 slot = anchor->transform().position();
    itemSpawnPos = MoveTowards(itemSpawnPos, slot, Time::Delta() * kFlightSpeed);
    item->transform().SetPosition(itemSpawnPos);
    if (Distance(item->transform().position(), slot) >= kArrived) return;
    // Cleared first, or the next frame would set the position again and start a second spin.
    moveItemToPlayer = false;
    SpinItem();
}

void ItemToViewController::SpinItem() {
    Transform& copy = item->transform();
    const Tween turn = CurrentEdition().itemsTurnFullCircles ? TurnRound(copy, rotationStep, kTurns) : [&] {
        copy.SetLocalEulerAngles(kSwingFrom);
        return Tween::LocalRotate(copy, kSwingTo, kSwingSeconds).SetLoops(kSwingLoops, LoopType::Yoyo);
    }();
    turn.SetEase(Ease::Linear).OnComplete({this, &ItemToViewController::ReturnToShelf});
}

void ItemToViewController::ReturnToShelf() {
    // The viewing may have ended during the spin; EndViewing empties item, and there is nothing
    // left to send back.
    if (!item || !currentViewing) return;
    Transform& copy = item->transform();
    copy.SetParent(itemStartingParent);
    Tween::Move(copy, itemStartPos, kBackSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &ItemToViewController::ShowGlow});
    // Takes effect as the move starts, not when it ends: the clone snaps to its old angles and
    // then travels for a quarter of a second.
    copy.SetEulerAngles(itemSpawnEulers);
}

void ItemToViewController::ShowGlow() { EndViewing(); }

// Also when the room goes in the middle of a viewing: the copy lives under the camera, the room's trophy may be gone.
void ItemToViewController::EndViewing() {
    // OnDisable also comes here with no viewing under way, and the reticle must not be switched on
    // then.
    if (!isViewing) return;
    moveItemToPlayer = false;
    if (reticle) {
        reticle->SetUse(true);
        reticle->EnableReticleUse();
    }
    if (item) Destroy(*item);
    item = nullptr;
    if (currentViewing) SetActive(currentViewing->itemOnShelf, true);
    isViewing = false;
}

}  // namespace Portals
