/*
 * Runs the popup of a location's tasks, from the list of open ones to the purchase. Opening clears
 * what an earlier opening left and fills two lists, items and ids, from the glossary; closing
 * marks the ids seen, destroys the items and drops both lists. A click on an item either swaps the
 * list for the no-currency popup, or starts the dialogue or the hotspot's own response, takes the
 * cost and closes the list.
 */
#include "games/match3/tasks/TaskListController.h"

#include "frameworks/common/TextLabels.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/dialogues/DialoguePopupController.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/hotspots/Hotspots.h"
#include "games/match3/hud/Hud.h"
#include "games/match3/hud/SceneUi.h"
#include "games/match3/location/Slide.h"
#include "platform/scene/RectTransform.h"

namespace Match3 {
namespace {

// The sign decides: a cost of 3 comes in as -3, a gift of 3 as 3. Without a HUD nothing is
// changed.
void SpendSpells(int amount) {
    if (const engine::Ref<Hud> hud = SceneUi::Hud()) hud->UpdatePrimaryCurrency(amount);
}

}  // namespace

void TaskListController::Describe(engine::Type<TaskListController>& type) {
    type.Field("m_taskPrefab", &TaskListController::m_taskPrefab)
        .Field("m_taskParent", &TaskListController::m_taskParent)
        .Field("m_noCurrencyPopup", &TaskListController::m_noCurrencyPopup)
        .Field("m_popupGroup", &TaskListController::m_popupGroup)
        .Field("m_taskListPopup", &TaskListController::m_taskListPopup)
        .Field("m_glossary", &TaskListController::m_glossary)
        .Field("m_animation", &TaskListController::m_animation)
        .Field("m_tweenDuration", &TaskListController::m_tweenDuration)
        .Method("Open", &TaskListController::Open)
        .Method("Close", &TaskListController::Close)
        .Method("ShowTaskList", &TaskListController::ShowTaskList)
        .Method("HideTaskList", &TaskListController::HideTaskList)
        .Method("ShowCurrencyPopup", &TaskListController::ShowCurrencyPopup)
        .Method("SubtractCurrency", &TaskListController::SubtractCurrency)
        .Method("AddSpells", &TaskListController::AddSpells);
}

void TaskListController::Open() {
    if (const engine::Ref<SceneUi> ui = SceneUi::Instance()) {
        if (!SceneUi::IsComplete(SceneUi::TUTORIAL_TASK_BTN_PROMPT))
            ui->ShowTutorial(SceneUi::TUTORIAL_TASK_BTN_PROMPT);
        else if (!SceneUi::IsComplete(SceneUi::TUTORIAL_SPELLS_COUNTER))
            ui->ShowTutorial(SceneUi::TUTORIAL_SPELLS_COUNTER);
    }
    // A tap on the button while the list is open opens it anew: the items of the earlier opening go first, or they
    // would stay in the list for good, a bought task among them.
    RemoveTasks();
    // Fresh lists must exist before MakeTasks, which returns at once without them and skips an id
    // already listed; with the old ids kept, the tasks just removed would not come back.
    m_items.emplace();
    m_tasks.emplace();
    MakeTasks();
    SetShown(m_popupGroup, true);
    ShowTaskList(true);
    SetShown(m_noCurrencyPopup, false);
}

// Walks the glossary in its order, so that is the order of the list. Does nothing until Open has
// made the lists, or without a glossary or a prefab.
void TaskListController::MakeTasks() {
    if (!m_glossary || !m_taskPrefab || !m_items || !m_tasks) return;
    for (const engine::Ref<HotspotController>& hotspot : m_glossary->Hotspots) {
        if (!hotspot) continue;
        const std::string& id = hotspot->id;
        if (id.empty() || VarnelSave().IsHotspotComplete(id) || !Content().tasks.IsUnlockable(id)) continue;
        if (std::ranges::find(*m_tasks, id) != m_tasks->end()) continue;
        m_items->emplace_back(&CreateTask(id));
        m_tasks->push_back(id);
    }
}

engine::SceneObject& TaskListController::CreateTask(const std::string& hotspotId) {
    const std::string description = Content().tasks.GetTaskDescription(hotspotId);
    const int cost = Content().tasks.GetTaskCost(hotspotId);
    engine::SceneObject& item =
        m_taskParent ? engine::Clone(*m_taskPrefab, m_taskParent->transform()) : engine::Clone(*m_taskPrefab);
    // The clone may still be inactive here, as it is switched on only once it is filled, so the
    // search has to include inactive objects.
    if (const auto task = item.GetComponentInChildren<TaskListItemController>(engine::Inactive::Include)) {
        task->SetTaskData(hotspotId, nullptr, description, cost);
        task->Glossary = m_glossary;
        task->m_popupController = this;
    }
    item.SetActive(true);
    return item;
}

// The tasks are saved as seen before the HUD's notification is refreshed, and the items are
// destroyed before the list naming them is dropped. IsOpen turns false at once, while the panel is
// still sliding out.
void TaskListController::Close() {
    for (const std::string& id : m_tasks.value_or(std::vector<std::string>{})) VarnelSave().SetHotspotSeen(id);
    if (const engine::Ref<Hud> hud = SceneUi::Hud()) hud->UpdateTaskNotification();
    RemoveTasks();
    m_items.reset();
    m_tasks.reset();
    HideTaskList(true);
    SetShown(m_noCurrencyPopup, false);
}

// Destroys the objects but leaves the references in `m_items`, so a caller has to replace or reset
// the list next.
void TaskListController::RemoveTasks() {
    if (!m_items) return;
    for (const engine::Ref<engine::SceneObject>& item : *m_items) engine::Destroy(item);
}

void TaskListController::RemoveTask(engine::SceneObject& item) { engine::Destroy(&item); }

// The group is shown first because this can come with the list closed. An open list goes at once,
// without a slide, but its tasks stay until Close.
void TaskListController::ShowCurrencyPopup() {
    SetShown(m_popupGroup, true);
    SetShown(m_taskListPopup, false);
    SetShown(m_noCurrencyPopup, true);
}

void TaskListController::ShowTaskList(bool animate) {
    if (!m_taskListPopup) return;
    m_taskListPopup->SetActive(true);
    if (!animate) return;
    engine::RectTransform& panel = m_taskListPopup->rect();
    const float width = panel.size().x;
    // A panel stopped part of the way starts over from the edge: 400 wide and standing at -150, it
    // is put at -400 and slides to 0.
    if (panel.anchoredPosition().x < 0) panel.SetAnchoredPosition({-width, panel.anchoredPosition().y});
    TweenUiToPosX(*m_taskListPopup, -width, 0, m_tweenDuration, false);
}

void TaskListController::HideTaskList(bool animate) {
    if (!m_taskListPopup) return;
    if (!animate || !m_taskListPopup->activeSelf()) {
        m_taskListPopup->SetActive(false);
        return;
    }
    engine::RectTransform& panel = m_taskListPopup->rect();
    // Starts from where the panel stands, so closing during the opening slide turns it back
    // without a jump: from -150 to -400 at a width of 400.
    TweenUiToPosX(*m_taskListPopup, panel.anchoredPosition().x, -panel.size().x, m_tweenDuration, true);
}

void TaskListController::TweenUiToPosX(engine::SceneObject& rectangle, float startX, float endX, float duration,
                                       bool hide) {
    // An earlier closing slide left running would also switch the panel off under the one that
    // opens it.
    slide.Stop();
    slide = StartRoutine(Slide(&rectangle, SlideAxis::AnchoredX, startX, endX, duration, m_animation, hide));
}

bool TaskListController::IsOnScreen() const {
    return (m_taskListPopup && m_taskListPopup->IsActive()) || (m_noCurrencyPopup && m_noCurrencyPopup->IsActive());
}

void TaskListController::SubtractCurrency(int cost) { SpendSpells(-cost); }

void TaskListController::AddSpells(int amount) { SpendSpells(amount); }

void TaskListItemController::Describe(engine::Type<TaskListItemController>& type) {
    type.Field("m_taskDescriptionText", &TaskListItemController::m_taskDescriptionText)
        .Field("m_taskCostText", &TaskListItemController::m_taskCostText)
        .Field("m_newIcon", &TaskListItemController::m_newIcon)
        .Field("m_popupController", &TaskListItemController::m_popupController)
        .Field("Glossary", &TaskListItemController::Glossary)
        .Method("OnButtonClicked", &TaskListItemController::OnButtonClicked);
}

void TaskListItemController::SetTaskData(const std::string& hotspotId, engine::Ref<engine::Sprite>,
                                         const std::string& description, int cost) {
    Common::SetText(m_taskDescriptionText, description);
    Common::SetText(m_taskCostText, std::to_string(cost));
    // Close marks each listed task seen, so the mark lasts until the first closing after the task
    // was listed.
    SetShown(m_newIcon, !VarnelSave().IsHotspotSeen(hotspotId));
    TaskCost = cost;
    TaskId = hotspotId;
    HotspotId = hotspotId;
}

// A balance equal to the cost is enough: 3 spells buy a task of 3, while 2 lead to the no-currency
// popup and nothing is spent.
void TaskListItemController::OnButtonClicked() {
    if (VarnelSave().Spells() < TaskCost) {
        if (m_popupController) m_popupController->ShowCurrencyPopup();
        return;
    }
    const engine::Ref<HotspotController> hotspot = Glossary ? Glossary->GetHotspotById(HotspotId) : nullptr;
    const engine::Ref<DialoguePopupController> popup = DialoguePopupController::Instance();
    if (popup) popup->TriggerDialogue(TaskId, HotspotInteractionType::ACTIVATED, 0);
    // The hotspot is tapped from here only when there is no dialogue to show for it, or no
    // dialogue popup at all.
    if (hotspot && !(popup && popup->HasDialogueToShow(HotspotId, HotspotInteractionType::ACTIVATED)))
        hotspot->OnHotspotTapped();
    SpendSpells(-TaskCost);
    // Comes last, because Close destroys the items, this one among them.
    if (m_popupController) m_popupController->Close();
}

void TaskListItemController::TriggerDialogue(const std::string& taskId, int interactionType) {
    if (const engine::Ref<DialoguePopupController> popup = DialoguePopupController::Instance())
        popup->TriggerDialogue(taskId, static_cast<HotspotInteractionType>(interactionType), 0);
}

}  // namespace Match3
