#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math/Curve.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Match3 {

class HotspotGlossary;

/// The location's open tasks, each with its text, its price in spells and a mark while it is new. Buying one spends
/// the spells, starts its dialogue and announces its hotspot; too few spells show the no-currency popup instead.
/// The panel slides in from the left edge and out again.
class TaskListController final : public engine::Component {
public:
    static void Describe(engine::Type<TaskListController>& type);

    void Open();
    /// Marks the listed tasks seen and slides the panel out. Safe when the list was never opened.
    void Close();
    void ShowTaskList(bool animate);
    void HideTaskList(bool animate);
    /// Also opened by a firework tap without spells.
    void ShowCurrencyPopup();
    void MakeTasks();
    engine::SceneObject& CreateTask(const std::string& hotspotId);
    void RemoveTasks();
    void RemoveTask(engine::SceneObject& item);
    void SubtractCurrency(int cost);
    void AddSpells(int amount);
    bool IsOpen() const { return m_tasks.has_value(); }
    /// Either popup shows, the list while it slides out too.
    bool IsOnScreen() const;

    engine::Ref<engine::SceneObject> m_taskPrefab;
    engine::Ref<engine::SceneObject> m_taskParent;
    engine::Ref<engine::SceneObject> m_noCurrencyPopup;
    engine::Ref<engine::SceneObject> m_popupGroup;  ///< Holds both popups.
    engine::Ref<engine::SceneObject> m_taskListPopup;
    engine::Ref<HotspotGlossary> m_glossary;
    engine::Curve m_animation = engine::Curve::EaseInOut(0, 0, 1, 1);  ///< The slide's shape over 0 to 1.
    float m_tweenDuration = 1;                                         ///< Seconds.
    /// Present while the list is open.
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> m_items;
    std::optional<std::vector<std::string>> m_tasks;

private:
    /// Stops a slide still under way, so that the panel ends where the newest slide takes it.
    void TweenUiToPosX(engine::SceneObject& rectangle, float startX, float endX, float duration, bool hide);

    engine::RoutineHandle slide;
};

/// One task of the open list.
class TaskListItemController final : public engine::Component {
public:
    static void Describe(engine::Type<TaskListItemController>& type);

    /// The picture is not shown.
    void SetTaskData(const std::string& hotspotId, engine::Ref<engine::Sprite> picture, const std::string& description,
                     int cost);
    /// Buys the task.
    void OnButtonClicked();
    void TriggerDialogue(const std::string& taskId, int interactionType);

    engine::Ref<engine::Text> m_taskDescriptionText;
    engine::Ref<engine::Text> m_taskCostText;
    engine::Ref<engine::SceneObject> m_newIcon;
    engine::Ref<TaskListController> m_popupController;
    engine::Ref<HotspotGlossary> Glossary;
    int TaskCost = 0;  ///< Spells.
    std::string TaskId;
    std::string HotspotId;
};

}  // namespace Match3
