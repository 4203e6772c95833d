#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Match3 {

/// The HUD's items, as the dialogue popup names them.
enum class HudUi : int {
    BTN_BACK,
    BTN_MATCH3,
    BTN_TASKLIST,
    COUNTER_PRIMARY,    ///< The coins.
    COUNTER_SECONDARY,  ///< The spells.
    TUTORIAL_HOTSPOT,
    QUEST_COMPLETE,
};

/// The HUD of the location scenes and of the board: the back, match-3 and task-list buttons, the coin and spell
/// counters, the new-task mark and two banners. The coin counter shows on the board only.
class Hud final : public engine::Component {
public:
    static constexpr const char* HOTSPOT_TAP_TUTORIAL = "HOTSPOT_TAP_TUTORIAL";
    static constexpr const char* HOTSPOT_PANNING_TUTORIAL = "HOTSPOT_PANNING_TUTORIAL";

    static void Describe(engine::Type<Hud>& type);

    /// Values outside the members do nothing.
    void ToggleItemVisible(HudUi item, bool visible);
    /// The buttons stay shown.
    void ToggleButtonsEnabled(bool enabled);
    /// The match-3 and task-list buttons.
    void ToggleButtonsVisible(bool visible);
    void ToggleAllVisible(bool visible);
    /// The buttons and counters; the task-list button only while the location is not complete.
    void ToggleHudVisible(bool visible);
    /// Adds to the spells, which writes the save. Nothing clamps: callers check the count first.
    void UpdatePrimaryCurrency(int amount);
    /// Adds to the coins, which writes the save.
    void UpdateSecondaryCurrency(int amount);
    /// The new-task mark shows while the location has a task that the child has not seen.
    void UpdateTaskNotification();
    /// Once a save.
    void ShowHotspotTutorial();
    /// Every time.
    void ShowPanningTutorial();
    void HideHotspotTutorial();

    engine::Ref<engine::Button> m_backButton, m_match3Button, m_taskListButton;
    engine::Ref<engine::SceneObject> m_coinsCounter, m_spellsCounter;  ///< Each with a label inside.
    engine::Ref<engine::SceneObject> m_hotspotTutorial;                ///< With a label inside.
    engine::Ref<engine::SceneObject> m_newIcon;
    engine::Ref<engine::SceneObject> m_questComplete;

private:
    void OnCreate() override { ApplyCoinCounterRule(); }
    void OnStart() override;
    void ApplyCoinCounterRule();
    void ShowButton(const engine::Ref<engine::Button>& button, bool visible);
    void ShowHint(const char* id);
};

}  // namespace Match3
