/*
 * Puts dances into one slot of the track by tap or drop. Each change ends in Store, which writes
 * the track through the view and then the slot's own fields. In a swap the slot that gets the drop
 * changes first and keeps its old dance in previousBlockAnimation, from where the drag's end takes
 * it for the source slot.
 */
#include "games/dance/track/UpdateDanceBlock.h"

#include "games/dance/audio/AudioController.h"
#include "games/dance/events/EventManager.h"
#include "games/dance/track/DanceController.h"
#include "games/dance/track/DanceTrackView.h"
#include "games/dance/track/DragAndDrop.h"
#include "platform/core/Strings.h"
#include "platform/ui/Button.h"

namespace Tressol::Nivra::DanceTracks {

using Audio::AudioController;
using Audio::SubtleConstants;

void UpdateDanceBlock::Describe(engine::Type<UpdateDanceBlock>& type) {
    type.Field("currentBlockAnimation", &UpdateDanceBlock::currentBlockAnimation)
        .Alias("CurrentBlockAnimation", "currentBlockAnimation")
        .Field("previousBlockAnimation", &UpdateDanceBlock::previousBlockAnimation)
        .Alias("PreviousBlockAnimation", "previousBlockAnimation")
        .Field("danceTrackView", &UpdateDanceBlock::danceTrackView)
        .Field("danceController", &UpdateDanceBlock::danceController)
        .Field("audioPrompts", &UpdateDanceBlock::audioPrompts)
        .Field("RemoveBlockPrompts", &UpdateDanceBlock::RemoveBlockPrompts)
        .Field("gameData", &UpdateDanceBlock::gameData)
        .Method("SetTrackAnimationID", &UpdateDanceBlock::SetTrackAnimationID)
        .Method("SetDanceBlock", &UpdateDanceBlock::SetDanceBlock)
        .Method("OnRemoveBlock", &UpdateDanceBlock::OnRemoveBlock);
}

void UpdateDanceBlock::OnStart() { RequireComponent<engine::Button>().onClick.Add(this, &UpdateDanceBlock::OnClicked); }

// Leaves previousBlockAnimation alone, since loading a stage's dance is no edit.
void UpdateDanceBlock::SetTrackAnimationID(int stage) {
    currentBlockAnimation = gameData->TrackOf(stage).dances.at(trackPoint());
}

void UpdateDanceBlock::SetDanceBlock(int dance) {
    // kNoDance must not reach a track; kEmptySlot may, as when a swap hands over an empty slot's
    // 0.
    if (dance == kNoDance) return;
    EventManager::TriggerEvent(Events::kSequenceUpdated);
    AudioController::Instance()->PlayAudioSubtle(SubtleConstants::PLACINGBLOCK);
    Store(dance);
}

void UpdateDanceBlock::OnRemoveBlock() {
    AudioController::Instance()->PlayAudioSubtle(SubtleConstants::REMOVEBLOCK);
    audioPrompts->PlayAudioPrompt(*RemoveBlockPrompts);
    Store(kEmptySlot);
}

void UpdateDanceBlock::OnClicked() {
    // A block that is dragged and put back also clicks its button.
    if (const auto drag = GetComponent<UI::DragAndDrop>(); drag && drag->IsCarrying()) return;
    // At 0, as after a deselection, a tap empties the slot; kNoDance falls through to
    // SetDanceBlock, which ignores it.
    if (danceController->currentAnimation == kEmptySlot) return OnRemoveBlock();
    SetDanceBlock(danceController->currentAnimation);
}

void UpdateDanceBlock::OnDrop(const engine::PointerEvent& event) {
    if (!event.dragged) return;
    // Deliver marks the drag so that its end completes the swap; false means that it carried
    // nothing.
    if (const auto drag = event.dragged->GetComponent<UI::DragAndDrop>(); drag && !drag->Deliver()) return;
    EventManager::TriggerEvent(Events::kBlockMoved);

    const auto source = event.dragged->GetComponent<UpdateDanceBlock>();
    // A slot dropped on itself would otherwise store its own dance again and lose
    // previousBlockAnimation.
    if (source == this) return;
    SetDanceBlock(source ? source->currentBlockAnimation : danceController->currentAnimation);
}

void UpdateDanceBlock::Store(int dance) {
    // The track goes first: if trackPoint or the index check throws, the slot's own fields stay as
    // they were. Changing 4 to 2 leaves 2 as the current dance and 4 as the previous one.
    danceTrackView->TrackSquenceUpdater(trackPoint(), dance);
    previousBlockAnimation = std::exchange(currentBlockAnimation, dance);
}

int UpdateDanceBlock::trackPoint() const {
    const std::optional<int> number = engine::Strings::ToInt(name());
    if (!number) throw std::invalid_argument("a slot must be named after its number");
    return *number;
}

}  // namespace Tressol::Nivra::DanceTracks
