/*
 * Decides whether a story beat may play and leads the player through it. A trigger checks the
 * beat, blocks the scene and starts a routine that waits, draws the first line and opens the
 * popup. Each continue click moves one line on; after the last, the beat's task and type decide
 * what follows, and hiding the popup gives the scene back. The prologue differs: its beats are not
 * marked as seen, and its end runs the scene transition.
 */
#include "games/match3/dialogues/DialoguePopupController.h"

#include "games/match3/dialogues/DialogueController.h"
#include "games/match3/entry/EntryButtons.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/hotspots/Hotspots.h"
#include "games/match3/hud/Hud.h"
#include "games/match3/hud/SceneUi.h"
#include "games/match3/location/Draggable.h"
#include "games/match3/location/SceneInstance.h"

namespace Match3 {
namespace {

bool InPrologue() { return CurrentLocation() == LocationId::QUENDRY_PLAZA; }

}  // namespace

std::string IntroId() { return NameOf(CurrentLocation()) + "_INTRO"; }
std::string OutroId() { return NameOf(CurrentLocation()) + "_OUTRO"; }

void DialoguePopupController::Describe(engine::Type<DialoguePopupController>& type) {
    type.Field("m_dialogueUi", &DialoguePopupController::m_dialogueUi)
        .Field("m_characters", &DialoguePopupController::m_characters)
        .Field("m_dialogueController", &DialoguePopupController::m_dialogueController)
        .Field("m_sceneTransition", &DialoguePopupController::m_sceneTransition)
        .Method("OnContinueClick", &DialoguePopupController::OnContinueClick)
        .Method("HidePopup", &DialoguePopupController::HidePopup)
        .Method("TriggerIntro", &DialoguePopupController::TriggerIntro)
        .Method("TriggerOutro", &DialoguePopupController::TriggerOutro);
}

engine::Ref<DialoguePopupController> DialoguePopupController::Instance() {
    return SceneInstance<DialoguePopupController>();
}

void DialoguePopupController::OnCreate() {
    SetShown(m_dialogueUi, false);
    SetShown(m_characters, false);
    SceneInstance<DialoguePopupController>() = this;
}

// Two locations open their intro without delay. An intro already seen is refused by the trigger,
// so coming back to a location starts no dialogue here.
void DialoguePopupController::OnStart() {
    const LocationId location = CurrentLocation();
    const bool atOnce = location == LocationId::OVERLOOK || location == LocationId::QUENDRY_PLAZA;
    TriggerIntro(atOnce ? 0.f : static_cast<float>(INTRO_DELAY));
}

// In MOSS_LAKE this asks for the beat "MOSS_LAKE_INTRO_UNLOCKED"; the type must match the
// content's, since it is part of the key.
void DialoguePopupController::TriggerIntro(float delay) {
    TriggerDialogue(IntroId(), HotspotInteractionType::UNLOCKED, delay);
}

void DialoguePopupController::TriggerOutro(float delay) {
    TriggerDialogue(OutroId(), HotspotInteractionType::COMPLETED, delay);
}

bool DialoguePopupController::HasDialogueToShow(const std::string& taskId, HotspotInteractionType type) const {
    if (taskId.empty()) return false;
    // Once the location is complete, its outro is the only dialogue still allowed. The prologue is
    // exempt.
    if (!InPrologue() && VarnelSave().IsLocationComplete(VarnelSave().Location) && taskId != OutroId()) return false;
    const StoryBeat beat = Content().storyBeats.GetStoryBeat(taskId, type);
    return !beat.Lines.empty() && !VarnelSave().HasSeenStory(beat.InteractionId);
}

void DialoguePopupController::TriggerDialogue(const std::string& taskId, HotspotInteractionType type, float delay) {
    if (!HasDialogueToShow(taskId, type) || m_isOpen) return;
    // The scene is blocked before the delay, so the player can't drag the picture while the
    // dialogue is pending.
    ToggleSceneInteraction(false);
    StartRoutine(ShowPopup(Content().storyBeats.GetStoryBeat(taskId, type), delay));
}

// The beat is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the wait.
engine::Routine DialoguePopupController::ShowPopup(StoryBeat beat, float delay) {
    // Set ahead of the wait, so that a second trigger during the delay is refused.
    m_isOpen = true;
    co_await engine::Seconds(delay);
    InitDialogue(beat);
    // Seen counts from the opening, not from the last line, so a dialogue left halfway does not
    // play again.
    if (!InPrologue()) VarnelSave().SetStorySeen(beat.InteractionId, true);
    if (const engine::Ref<Draggable> picture = Draggable::Instance()) picture->ToggleCharactersVisible(false);
    SetShown(m_dialogueUi, true);
    SetShown(m_characters, true);
    if (m_dialogueController) {
        m_dialogueController->ShowUi(true);
        m_dialogueController->ShowCharacters(true);
    }
}

void DialoguePopupController::InitDialogue(const StoryBeat& beat) {
    m_selectedStory = beat;
    m_lineIdx = 0;
    ShowLine();
}

void DialoguePopupController::ShowLine() {
    if (m_dialogueController) m_dialogueController->UpdateDialogue(m_selectedStory.Lines, m_lineIdx);
}

void DialoguePopupController::OnContinueClick() {
    // With three lines, two clicks show indexes 1 and 2, and the third reaches 3 and ends the
    // beat.
    if (++m_lineIdx < static_cast<int>(m_selectedStory.Lines.size())) {
        ShowLine();
        return;
    }
    if (InPrologue()) {
        if (m_sceneTransition) m_sceneTransition->PerformTransition();
        return;
    }
    FinishBeat();
}

void DialoguePopupController::FinishBeat() {
    // This refers into the selected story, which InitDialogue overwrites, so don't use it after a
    // follow-up beat has begun.
    const std::string& taskId = m_selectedStory.TaskId;
    const HotspotInteractionType type = m_selectedStory.InteractionType;
    const engine::Ref<Hud> hud = SceneUi::Hud();
    // Intro and outro are told apart by id before the type is looked at. An outro is also of type
    // COMPLETED and would otherwise go on to look for unlocked hotspots.
    if (taskId == IntroId()) {
        if (const engine::Ref<SceneUi> ui = SceneUi::Instance())
            ui->ShowTutorial(SceneUi::TUTORIAL_TASK_LIST_BTN_PROMPT);
    } else if (taskId == OutroId()) {
        if (hud) hud->ToggleItemVisible(HudUi::QUEST_COMPLETE, true);
    } else if (type == HotspotInteractionType::COMPLETED) {
        const engine::Ref<HotspotGlossary> glossary = HotspotGlossary::Instance();
        const std::vector<std::string> unlocked =
            glossary ? glossary->GetNewUnlockedHotspots() : std::vector<std::string>{};
        if (!unlocked.empty()) {
            // Only the first new hotspot continues the conversation, whether or not its beat was
            // seen before. Without lines for it, the popup closes as usual.
            const StoryBeat next =
                Content().storyBeats.GetStoryBeat(unlocked.front(), HotspotInteractionType::UNLOCKED);
            if (!next.Lines.empty()) {
                // Part of the same conversation, and seen with it: it does not play again when the scene opens.
                InitDialogue(next);
                VarnelSave().SetStorySeen(next.InteractionId, true);
                return;
            }
        }
    } else if (type == HotspotInteractionType::ACTIVATED) {
        const engine::Ref<HotspotGlossary> glossary = HotspotGlossary::Instance();
        if (const engine::Ref<HotspotController> hotspot = glossary ? glossary->GetHotspotById(taskId) : nullptr) {
            // Hiding comes before the tap: while the popup counts as open, a dialogue triggered by
            // the tap would be refused, and hiding afterwards would undo what the tap had set up.
            HidePopup();
            hotspot->OnHotspotTapped();
            return;
        }
    }
    HidePopup();
}

// Leaves the selected story and the line index alone; the next opening resets them.
void DialoguePopupController::HidePopup() {
    m_isOpen = false;
    if (const engine::Ref<Draggable> picture = Draggable::Instance()) picture->ToggleCharactersVisible(true);
    ToggleSceneInteraction(true);
    SetShown(m_dialogueUi, false);
    SetShown(m_characters, false);
}

void DialoguePopupController::ToggleSceneInteraction(bool interactive) {
    // Dragging is switched even when there is no HUD to update.
    if (const engine::Ref<Draggable> picture = Draggable::Instance()) picture->m_canDrag = interactive;
    const engine::Ref<Hud> hud = SceneUi::Hud();
    if (!hud) return;
    hud->ToggleHudVisible(interactive);
    hud->ToggleButtonsEnabled(interactive);
    // Hidden in both directions, so giving the scene back does not bring this item back.
    hud->ToggleItemVisible(HudUi::TUTORIAL_HOTSPOT, false);
}

}  // namespace Match3
