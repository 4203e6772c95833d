#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Match3 {

class Hud;
class HotspotHud;
class TaskListController;

/// The screen root of a location scene: it hands the scene's HUD, choice menu and task list to the rest of the scene,
/// and shows the one-time prompts, each dismissed and marked done by the next tap anywhere.
class SceneUi final : public engine::Component {
public:
    static constexpr const char* TUTORIAL_TASK_BTN_PROMPT = "TUTORIAL_TASK_BTN_PROMPT";
    static constexpr const char* TUTORIAL_TASK_LIST_BTN_PROMPT = "TUTORIAL_TASK_LIST_BTN_PROMPT";
    static constexpr const char* TUTORIAL_SPELLS_COUNTER = "TUTORIAL_SPELLS_COUNTER";
    static constexpr const char* TUTORIAL_PUZZLE_BTN_PROMPT = "TUTORIAL_PUZZLE_BTN_PROMPT";

    static void Describe(engine::Type<SceneUi>& type);

    /// The latest scene's; absent in a scene without one.
    static engine::Ref<SceneUi> Instance();
    static engine::Ref<Match3::Hud> Hud();
    static engine::Ref<Match3::HotspotHud> HotspotHud();
    static engine::Ref<TaskListController> TaskList();

    /// Shows the prompts named so, unless the flag is set or the scene is the board, the hub or the prologue.
    void ShowTutorial(const std::string& id);
    static bool IsComplete(const std::string& id);
    /// Whether a prompt stands that the next press dismisses.
    bool ShowsPrompt() const;

    engine::Ref<Match3::Hud> m_hud;
    engine::Ref<Match3::HotspotHud> m_hotspotHud;
    engine::Ref<TaskListController> m_taskList;
    std::vector<engine::Ref<engine::SceneObject>> m_tutorialPrompts;  ///< Named after their ids, each with a label.
    engine::Ref<engine::SceneObject> m_selectedTutorial;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Points the child once at the task-list button, each time its object becomes active until then.
class ShowHUDTutorial final : public engine::Component {
public:
    static constexpr const char* TUTORIAL_TASK_LIST_BTN_PROMPT = "TUTORIAL_TASK_LIST_BTN_PROMPT";

    static void Describe(engine::Type<ShowHUDTutorial>& type);

    /// Shows only the prompt named so.
    void ShowTutorial(const std::string& id);
    void OnTaskListButtonPressed();
    static bool IsComplete(const std::string& id) { return SceneUi::IsComplete(id); }

    std::vector<engine::Ref<engine::SceneObject>> m_tutorialPrompts;
    engine::Ref<engine::SceneObject> m_selectedTutorial;

private:
    void OnEnable() override;
};

/// The paged match-3 tutorial: it opens by itself once a save, and its button can open it again.
class TutorialPopupController final : public engine::Component {
public:
    static constexpr const char* MATCH_3_TUTORIAL = "MATCH_3_TUTORIAL";

    static void Describe(engine::Type<TutorialPopupController>& type);

    void ShowTutorial();
    void OnQuit();
    /// -1 or +1, stopping at the first and the last page.
    void Page(int amount);
    /// Shows the current page; the argument is not used.
    void SetTutorialImage(int index);

    engine::Ref<engine::SceneObject> m_quit, m_pageLeft, m_pageRight;
    std::vector<engine::Ref<engine::SceneObject>> m_tutorialImages;
    int m_tutorialIdx = 0;

private:
    void OnStart() override;
};

}  // namespace Match3
