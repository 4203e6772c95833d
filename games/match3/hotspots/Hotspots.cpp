/*
 * Takes a hotspot from the player's tap to a saved decoration and the dialogue that follows. The
 * touch area passes taps to the controller, which shows sparkles or opens the HUD menu; the menu
 * then calls back to preview and to confirm. The controller writes the choice to the save and
 * reads the save and the content tables to pick what comes next. The glossary finds the scene's
 * hotspots by ids that exist only once the controllers have started.
 */
#include "games/match3/hotspots/Hotspots.h"

#include <algorithm>

#include "games/match3/content/ContentTables.h"
#include "games/match3/dialogues/DialoguePopupController.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/hotspots/HotspotHud.h"
#include "games/match3/hotspots/HotspotIdGenerator.h"
#include "games/match3/hud/Hud.h"
#include "games/match3/hud/SceneUi.h"
#include "games/match3/location/SceneInstance.h"
#include "platform/core/Timer.h"

namespace Match3 {
namespace {

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->object().SetActive(shown);
}

// Runs the call only when there is a HUD, so a scene without one skips these steps.
template <class Call>
void WithHud(Call call) {
    if (const engine::Ref<Hud> hud = SceneUi::Hud()) call(*hud);
}

}  // namespace

void HotspotTask::Describe(engine::Type<HotspotTask>& type) {
    type.Field("Init", &HotspotTask::Init)
        .Field("ChoiceA", &HotspotTask::ChoiceA)
        .Field("ChoiceB", &HotspotTask::ChoiceB)
        .Field("ChoiceC", &HotspotTask::ChoiceC)
        .Field("ChoicePreviews", &HotspotTask::ChoicePreviews)
        .Method("SelectChoice", &HotspotTask::SelectChoice)
        .Method("ToggleInitSprite", &HotspotTask::ToggleInitSprite)
        .Method("HideAllChoices", &HotspotTask::HideAllChoices);
}

// Everything is hidden before one picture is shown, so two never overlap. SelectChoice(2) shows
// ChoiceB, and SelectChoice(7) falls back to index 0, which is Init.
void HotspotTask::SelectChoice(int choice) {
    ShowImage(Init, false);
    HideAllChoices();
    const engine::Ref<engine::Image> pictures[] = {Init, ChoiceA, ChoiceB, ChoiceC};
    ShowImage(pictures[choice >= 1 && choice <= 3 ? choice : 0], true);
}

void HotspotTask::ToggleInitSprite(bool visible) { ShowImage(Init, visible); }

void HotspotTask::HideAllChoices() {
    for (const engine::Ref<engine::Image>& choice : GetChoices()) ShowImage(choice, false);
}

void HotspotController::Describe(engine::Type<HotspotController>& type) {
    type.Field("m_hotspotId", &HotspotController::m_hotspotId)
        .Field("HideInitSprite", &HotspotController::HideInitSprite)
        .Field("HasChoices", &HotspotController::HasChoices)
        .Field("Task", &HotspotController::Task)
        .Field("m_sparkles", &HotspotController::m_sparkles)
        .Field("m_sparkleDuration", &HotspotController::m_sparkleDuration)
        .Field("m_audiosource", &HotspotController::m_audiosource)
        .Field("m_transformationSFX", &HotspotController::m_transformationSFX)
        .Method("OnHotspotTapped", &HotspotController::OnHotspotTapped)
        .Method("ConfirmChoice", &HotspotController::ConfirmChoice)
        .Method("DisplayChoice", &HotspotController::DisplayChoice)
        .Method("HideSparkles", &HotspotController::HideSparkles)
        .Method("ShowSparkles", &HotspotController::ShowSparkles);
}

// The id comes first because the save, the task table and the dialogue below are all looked up by
// it.
void HotspotController::OnStart() {
    id = HotspotIdGenerator::CreateHotspotId(CurrentLocation(), m_hotspotId);
    if (VarnelSave().IsHotspotComplete(id) && Task) {
        Task->SelectChoice(VarnelSave().GetHotspotChoice(id));
        // This has to follow SelectChoice, which turns Init on again for a saved choice outside 1
        // to 3.
        if (HideInitSprite) Task->ToggleInitSprite(false);
    }
    if (!Content().tasks.IsUnlockable(id)) return;
    if (const engine::Ref<DialoguePopupController> popup = DialoguePopupController::Instance())
        popup->TriggerDialogue(id, HotspotInteractionType::UNLOCKED, 0);
}

// An empty list makes the HUD apply choice 1 at once instead of opening the menu.
std::vector<engine::Ref<engine::Image>> HotspotController::GetChoices() const {
    if (!HasChoices || !Task) return {};
    return Task->GetChoices();
}

// When this is empty, the HUD takes the sprites of the choice images instead.
std::vector<engine::Ref<engine::Sprite>> HotspotController::GetChoicePreviews() const {
    return Task ? Task->ChoicePreviews : std::vector<engine::Ref<engine::Sprite>>{};
}

// A finished hotspot with nothing else to choose from ignores the tap before the HUD is touched. A
// finished one with several choices skips the sparkle step and opens the menu on its first tap.
void HotspotController::OnHotspotTapped() {
    const bool chosen = VarnelSave().IsHotspotComplete(id);
    if (chosen && !HasSeveralChoices()) return;
    // The buttons stay disabled through both taps and the menu; ConfirmChoice enables them again.
    WithHud([](Hud& hud) { hud.ToggleButtonsEnabled(false); });
    if (!chosen && !SparklesShown()) {
        ShowSparkles();
        WithHud([](Hud& hud) { hud.ShowHotspotTutorial(); });
        return;
    }
    // The sparkles end a fixed time after this tap, whether or not a choice has been confirmed by
    // then: 3 seconds with the default duration.
    engine::Timer::After(m_sparkleDuration, {this, &HotspotController::HideSparkles}, "HideSparkles");
    WithHud([](Hud& hud) { hud.HideHotspotTutorial(); });
    if (const engine::Ref<HotspotHud> menu = SceneUi::HotspotHud()) menu->ShowChoicesForHotspot(*this);
}

// The save is written before the notification, the completion check and the glossary query, so
// that they see this choice. At most one dialogue is then triggered, in the order of the branches.
void HotspotController::ConfirmChoice(int choice) {
    WithHud([](Hud& hud) { hud.ToggleButtonsEnabled(true); });
    VarnelSave().SetHotspotChoice(id, choice);
    WithHud([](Hud& hud) { hud.UpdateTaskNotification(); });
    // With the default 3 seconds, the final picture is set after 1.5 seconds.
    StartRoutine(ChangeHotspot(choice, m_sparkleDuration * 0.5f));

    const bool locationComplete = VarnelSave().IsLocationComplete(VarnelSave().Location);
    const StoryBeat completed = Content().storyBeats.GetStoryBeat(id, HotspotInteractionType::COMPLETED);
    if (const engine::Ref<DialoguePopupController> popup = DialoguePopupController::Instance()) {
        if (locationComplete) {
            popup->TriggerOutro(3);
        } else if (!completed.Lines.empty()) {
            popup->TriggerDialogue(id, HotspotInteractionType::COMPLETED, m_sparkleDuration);
        } else if (const engine::Ref<HotspotGlossary> glossary = HotspotGlossary::Instance()) {
            // Several hotspots may have been unlocked, but only the first in the glossary's order
            // is announced.
            const std::vector<std::string> unlocked = glossary->GetNewUnlockedHotspots();
            if (!unlocked.empty())
                popup->TriggerDialogue(unlocked.front(), HotspotInteractionType::UNLOCKED, m_sparkleDuration);
        }
    }
    if (m_audiosource) {
        // The clip has to be set before Play, which plays the source's current clip.
        m_audiosource->SetClip(m_transformationSFX);
        m_audiosource->Play();
    }
}

void HotspotController::DisplayChoice(int choice) {
    if (Task) Task->SelectChoice(choice);
}

engine::Routine HotspotController::ChangeHotspot(int choice, float delay) {
    co_await engine::Seconds(delay);
    // Without choices, the picture that the HUD previewed through DisplayChoice just stays.
    if (HasChoices && Task) Task->SelectChoice(choice);
    if (HideInitSprite && Task) Task->ToggleInitSprite(false);
}

// The drag hint is tied to the sparkles: HideSparkles stops the timer, so the hint appears only if
// they last the whole delay.
void HotspotController::ShowSparkles() {
    SetShown(m_sparkles, true);
    StartPanningTimer();
}

void HotspotController::HideSparkles() {
    SetShown(m_sparkles, false);
    StopPanningTimer();
}

void HotspotController::ShowSparkleTutorial() {
    WithHud([](Hud& hud) { hud.ShowHotspotTutorial(); });
}

void HotspotController::HideSparkleTutorial() {
    WithHud([](Hud& hud) { hud.HideHotspotTutorial(); });
}

void HotspotController::StartPanningTimer() { m_panningTimer = StartRoutine(ShowPanningTutorial()); }

void HotspotController::StopPanningTimer() { m_panningTimer.Stop(); }

engine::Routine HotspotController::ShowPanningTutorial() {
    co_await engine::Seconds(PANNING_TUTORIAL_DELAY);
    WithHud([](Hud& hud) { hud.ShowPanningTutorial(); });
}

void HotspotGlossary::Describe(engine::Type<HotspotGlossary>& type) {
    type.Field("Hotspots", &HotspotGlossary::Hotspots);
}

engine::Ref<HotspotGlossary> HotspotGlossary::Instance() { return SceneInstance<HotspotGlossary>(); }

// GetHotspotById and the unlocked list are reached through this one slot, which holds the glossary
// created last.
void HotspotGlossary::OnCreate() { SceneInstance<HotspotGlossary>() = this; }

// Empty entries are skipped, the first match wins, and the result is null when no hotspot has the
// id.
engine::Ref<HotspotController> HotspotGlossary::GetHotspotById(const std::string& hotspotId) const {
    const auto found = std::ranges::find_if(
        Hotspots, [&](const engine::Ref<HotspotController>& hotspot) { return hotspot && hotspot->id == hotspotId; });
    return found != Hotspots.end() ? *found : nullptr;
}

std::vector<std::string> HotspotGlossary::GetNewUnlockedHotspots() const {
    std::vector<std::string> ids;
    for (const engine::Ref<HotspotController>& hotspot : Hotspots) {
        if (hotspot && Content().tasks.IsUnlockable(hotspot->id) && !VarnelSave().IsHotspotSeen(hotspot->id))
            ids.push_back(hotspot->id);
    }
    return ids;
}

void OnHotspotOptionTouch::Describe(engine::Type<OnHotspotOptionTouch>& type) {
    type.Field("hotspot", &OnHotspotOptionTouch::hotspot);
}

void OnHotspotOptionTouch::OnPointerClick(const engine::PointerEvent&) {
    const engine::Ref<DialoguePopupController> popup = DialoguePopupController::Instance();
    // A scene without a dialogue popup counts as having none open, so the tap goes through.
    if (hotspot && !(popup && popup->IsOpen())) hotspot->OnHotspotTapped();
}

}  // namespace Match3
