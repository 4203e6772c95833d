/*
 * Carries a dance under the finger from a button or a slot to a slot. OnBeginDrag fixes the dance
 * and stays Idle if there is none, which makes the later calls do nothing. On a hit, the target
 * slot's OnDrop calls Deliver and stores the dance before OnEndDrag runs here. OnEndDrag then
 * finishes a swap, empties the source slot or plays a miss, and puts the shared picture and
 * selection back.
 */
#include "games/dance/track/DragAndDrop.h"

#include "games/dance/audio/AudioController.h"
#include "games/dance/events/EventManager.h"
#include "games/dance/track/DanceController.h"
#include "games/dance/track/DanceTrackView.h"
#include "games/dance/track/UpdateDanceBlock.h"
#include "platform/scene/Layers.h"
#include "platform/ui/CanvasGroup.h"

namespace Tressol::Nivra::UI {
namespace {

using Audio::AudioController;
using Audio::SubtleConstants;
using DanceTracks::UpdateDanceBlock;

constexpr char kTourLayer[] = "OnBoarding";

void PlayMiss() { AudioController::Instance()->PlayAudioSubtle(SubtleConstants::ERRORMISS); }

}  // namespace

void DragDropController::Describe(engine::Type<DragDropController>& type) {
    type.Field("gameData", &DragDropController::gameData).Method("StartDrag", &DragDropController::StartDrag);
}

void DragDropController::StartDrag(int dance) { RequireComponent<engine::Image>().sprite = gameData->PictureOf(dance); }

void DragAndDrop::Describe(engine::Type<DragAndDrop>& type) {
    type.Field("dragging", &DragAndDrop::dragging)
        .Field("currentAnimation", &DragAndDrop::currentAnimation)
        .Alias("CurrentAnimation", "currentAnimation")
        .Field("canvas", &DragAndDrop::canvas)
        .Field("danceBlock", &DragAndDrop::danceBlock)
        .Field("danceController", &DragAndDrop::danceController)
        .Field("danceTrackView", &DragAndDrop::danceTrackView);
}

void DragAndDrop::OnBeginDrag(const engine::PointerEvent& event) {
    touchedInput->Raise();
    currentAnimation =
        IsSlot() ? RequireComponent<UpdateDanceBlock>().currentBlockAnimation : danceController->currentAnimation;
    // A button gives kNoDance until the controller's currentAnimation is first set; nothing is
    // dragged then, though touchedInput was raised.
    if (currentAnimation == DanceTracks::kNoDance) return;

    state = State::Carrying;
    lastPosition = event.position;
    AudioController::Instance()->PlayAudioSubtle(SubtleConstants::DRAGSELECT);
    if (!IsSlot() || currentAnimation != DanceTracks::kEmptySlot) danceTrackView->SetHighlightBlocks(true);

    danceBlock->transform().SetPosition(event.position.WithZ());
    danceBlock->RequireComponent<DragDropController>().StartDrag(currentAnimation);
    danceBlock->SetActive(true);
    // Otherwise the picture under the finger would itself be hit, and not the slot below it.
    danceBlock->RequireComponent<engine::CanvasGroup>().blocksRaycasts = false;
}

void DragAndDrop::OnDrag(const engine::PointerEvent& event) {
    if (!IsCarrying()) return;
    const engine::Vec2 step = event.position - std::exchange(lastPosition, event.position);
    engine::RectTransform& picture = danceBlock->rect();
    // The finger moves in screen pixels, the anchored position in canvas units: at a scale factor
    // of 2, 30 pixels make 15 units.
    picture.SetAnchoredPosition(picture.anchoredPosition() + step / canvas->scaleFactor());
}

// Delivered still counts as carrying, so the answer is true after the state changes.
bool DragAndDrop::Deliver() {
    if (IsCarrying()) state = State::Delivered;
    return IsCarrying();
}

void DragAndDrop::OnEndDrag(const engine::PointerEvent& event) {
    if (!IsCarrying()) return;
    EventManager::TriggerEvent(Events::kBlockMoved);

    const engine::Ref<engine::SceneObject> target = event.hit.object;
    if (IsSlot()) {
        EndFromSlot(target);
    } else if (!target || target->layer() == engine::Layers::Named(kTourLayer)) {
        PlayMiss();
    }
    // Only now, since EndFromSlot still had to tell Delivered from Carrying.
    state = State::Idle;
    danceBlock->SetActive(false);
    // Also turns the slots' highlight off. A drop from a button reads the controller's
    // currentAnimation, so this has to wait until the drop is done.
    danceController->ClearActiveToggle();
}

// Say slot 1 holds 4 and is dragged to slot 3, which holds 6. The drop stores 4 in slot 3, whose
// previousBlockAnimation becomes 6; this then stores 6 in slot 1. An empty slot 3 hands back 0, so
// the dance simply moves. Landing on no slot removes the dance, and landing on its own slot
// changes nothing.
void DragAndDrop::EndFromSlot(engine::Ref<engine::SceneObject> target) {
    UpdateDanceBlock& own = RequireComponent<UpdateDanceBlock>();
    const engine::Ref<UpdateDanceBlock> other = target ? target->GetComponent<UpdateDanceBlock>() : nullptr;
    if (!other) {
        danceBlock->RequireComponent<engine::CanvasGroup>().blocksRaycasts = true;
        own.OnRemoveBlock();
        PlayMiss();
    } else if (other != &own && state == State::Delivered) {
        // The second half of a swap. A touch that the system cancels ends without the first half, the drop.
        own.SetDanceBlock(other->previousBlockAnimation);
    }
}

}  // namespace Tressol::Nivra::UI
