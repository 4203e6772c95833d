/*
 * Gives a location scene's code one place to find its screen parts, and runs the tutorial prompts
 * and the paged match-3 tutorial. SceneUi::OnCreate fills the shared SceneInstance slots that the
 * static getters read, so they give this scene's parts only once it has run. A prompt's object
 * name doubles as its text key and its save flag. SceneUi sets that flag when a prompt is tapped
 * away, whereas ShowHUDTutorial and TutorialPopupController set theirs as soon as they open.
 */
#include "games/match3/hud/SceneUi.h"

#include <algorithm>

#include "frameworks/appshell/util/Utils.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/hotspots/HotspotHud.h"
#include "games/match3/hud/Hud.h"
#include "games/match3/location/SceneInstance.h"
#include "games/match3/tasks/TaskListController.h"
#include "platform/ui/Text.h"

namespace Match3 {
namespace {

/// Scenes that never show the location prompts: the board, the hub and the prologue.
constexpr const char* kScenesWithoutPrompts[] = {"GameScene", "LocationHub", "QUENDRY_PLAZA"};

void ShowPrompt(engine::SceneObject& prompt, const std::string& id) {
    if (const auto label = prompt.GetComponentInChildren<engine::Text>(engine::Inactive::Include))
        label->text = Content().uiStrings.getUiString(id);
    prompt.SetActive(true);
}

}  // namespace

void SceneUi::Describe(engine::Type<SceneUi>& type) {
    type.Field("m_hud", &SceneUi::m_hud)
        .Field("m_hotspotHud", &SceneUi::m_hotspotHud)
        .Field("m_taskList", &SceneUi::m_taskList)
        .Field("m_tutorialPrompts", &SceneUi::m_tutorialPrompts)
        .Method("ShowTutorial", &SceneUi::ShowTutorial);
}

engine::Ref<SceneUi> SceneUi::Instance() { return SceneInstance<SceneUi>(); }
// Inside SceneUi the names Hud and HotspotHud mean these getters, so the types need the Match3::
// prefix.
engine::Ref<Match3::Hud> SceneUi::Hud() { return SceneInstance<Match3::Hud>(); }
engine::Ref<Match3::HotspotHud> SceneUi::HotspotHud() { return SceneInstance<Match3::HotspotHud>(); }
engine::Ref<TaskListController> SceneUi::TaskList() { return SceneInstance<TaskListController>(); }

void SceneUi::OnCreate() {
    SceneInstance<SceneUi>() = this;
    SceneInstance<Match3::HotspotHud>() = m_hotspotHud;
    SceneInstance<TaskListController>() = m_taskList;
    SceneInstance<Match3::Hud>() = m_hud;
}

bool SceneUi::IsComplete(const std::string& id) { return VarnelSave().IsTutorialComplete(id); }

// The selection is kept after a prompt is dismissed, so the active check is what tells a standing
// prompt from a past one.
bool SceneUi::ShowsPrompt() const { return m_selectedTutorial && m_selectedTutorial->IsActive(); }

void SceneUi::OnUpdate() {
    if (m_selectedTutorial && Quillstep::Utils::ScreenClicked()) {
        m_selectedTutorial->SetActive(false);
        VarnelSave().SetTutorialComplete(m_selectedTutorial->name());
    }
    // This comes after the tap is handled: the tap that dismisses the spells prompt sets its flag,
    // and the puzzle prompt can follow in the same frame. It is then asked for again on each
    // update until its own tap sets the second flag.
    if (IsComplete(TUTORIAL_SPELLS_COUNTER) && !IsComplete(TUTORIAL_PUZZLE_BTN_PROMPT))
        ShowTutorial(TUTORIAL_PUZZLE_BTN_PROMPT);
}

void SceneUi::ShowTutorial(const std::string& id) {
    if (std::ranges::any_of(kScenesWithoutPrompts, [](const char* scene) { return ActiveSceneIs(scene); })) return;
    if (IsComplete(id)) return;
    for (const engine::Ref<engine::SceneObject>& prompt : m_tutorialPrompts) {
        if (!prompt || prompt->name() != id) continue;
        m_selectedTutorial = prompt;
        ShowPrompt(*prompt, id);
    }
}

void ShowHUDTutorial::Describe(engine::Type<ShowHUDTutorial>& type) {
    type.Field("m_tutorialPrompts", &ShowHUDTutorial::m_tutorialPrompts)
        .Method("ShowTutorial", &ShowHUDTutorial::ShowTutorial)
        .Method("OnTaskListButtonPressed", &ShowHUDTutorial::OnTaskListButtonPressed);
}

void ShowHUDTutorial::OnEnable() {
    if (IsComplete(TUTORIAL_TASK_LIST_BTN_PROMPT)) return;
    ShowTutorial(TUTORIAL_TASK_LIST_BTN_PROMPT);
    // The flag is set on showing and not on the button press, so enabling the object again does
    // not bring the prompt back.
    VarnelSave().SetTutorialComplete(TUTORIAL_TASK_LIST_BTN_PROMPT);
}

void ShowHUDTutorial::ShowTutorial(const std::string& id) {
    for (const engine::Ref<engine::SceneObject>& prompt : m_tutorialPrompts) {
        if (!prompt) continue;
        const bool match = prompt->name() == id;
        prompt->SetActive(match);
        if (match) m_selectedTutorial = prompt;
    }
    if (m_selectedTutorial) ShowPrompt(*m_selectedTutorial, id);
}

void ShowHUDTutorial::OnTaskListButtonPressed() { SetShown(m_selectedTutorial, false); }

void TutorialPopupController::Describe(engine::Type<TutorialPopupController>& type) {
    type.Field("m_quit", &TutorialPopupController::m_quit)
        .Field("m_pageLeft", &TutorialPopupController::m_pageLeft)
        .Field("m_pageRight", &TutorialPopupController::m_pageRight)
        .Field("m_tutorialImages", &TutorialPopupController::m_tutorialImages)
        .Method("ShowTutorial", &TutorialPopupController::ShowTutorial)
        .Method("OnQuit", &TutorialPopupController::OnQuit)
        .Method("Page", &TutorialPopupController::Page)
        .Method("SetTutorialImage", &TutorialPopupController::SetTutorialImage);
}

void TutorialPopupController::OnStart() {
    m_tutorialIdx = 0;
    if (SceneUi::IsComplete(MATCH_3_TUTORIAL)) {
        object().SetActive(false);
        return;
    }
    // Opening counts as seen, even if the child leaves before the last page.
    VarnelSave().SetTutorialComplete(MATCH_3_TUTORIAL);
}

void TutorialPopupController::ShowTutorial() { object().SetActive(true); }

void TutorialPopupController::Page(int amount) {
    // The size is cast before the subtraction so that an empty list gives -1 and not a huge
    // unsigned value; max then lifts it to 0, because clamp needs a lower bound that is not above
    // the upper one. With 3 pages last is 2: from page 2, +1 stays on 2, the left arrow shows and
    // the right one hides.
    const int last = std::max(0, static_cast<int>(m_tutorialImages.size()) - 1);
    m_tutorialIdx = std::clamp(m_tutorialIdx + amount, 0, last);
    SetShown(m_pageLeft, m_tutorialIdx > 0);
    SetShown(m_pageRight, m_tutorialIdx < last);
    SetTutorialImage(m_tutorialIdx);
}

void TutorialPopupController::SetTutorialImage(int) {
    for (std::size_t page = 0; page < m_tutorialImages.size(); ++page)
        SetShown(m_tutorialImages[page], static_cast<int>(page) == m_tutorialIdx);
}

void TutorialPopupController::OnQuit() {
    // The index is reset first because SetTutorialImage reads m_tutorialIdx and not its argument.
    m_tutorialIdx = 0;
    SetTutorialImage(0);
    object().SetActive(false);
}

}  // namespace Match3
