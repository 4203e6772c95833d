#pragma once

#include "games/towerdefence/actors/GorvikMetamap.h"
#include "platform/animation/TimelinePlayer.h"

#include <functional>
#include <memory>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/input/InputControl.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiEndlessButton.h"
#include "games/towerdefence/gui/GuiMetamapInput.h"

namespace Kz9Tower {

/// One level's button on its node of the map: its number, and its stars once it is won.
class GuiMetamapButton final : public Pavo::SScreen {
public:
    using ControlAction = std::function<void(int levelId)>;

    GuiMetamapButton(int levelId, engine::Ref<engine::SceneObject> node, ControlAction callback);

    void SetFocused(bool focus);
    void SetEnabled(bool value) { enabled = value; }
    int GetLevelId() const { return m_levelId; }
    engine::Ref<engine::SceneObject> GetNodeContainer() const { return m_node; }

private:
    void OnCreate() override;
    void OnClickControl(Pavo::GuiControl& control) override;

    int m_levelId;
    engine::Ref<engine::SceneObject> m_node;
    bool enabled = true;
    ControlAction m_callback;
};

/// The map of the story's levels, in its own scene "GuiMetamap": a button on each level's node, and the robot on the
/// node of the newest level, over areas that a finger scrolls between (the endless area only once it is there). It
/// opens with its camera's fly-in to the area of the level just played, or of the newest; after a win it then plays
/// the progress that the save holds pending (a level takes its won look and its path lights up, the next one turns
/// new, the map scrolls on to a new area, the robot walks on to it), saves, and only then takes taps.
class GuiMetamap final : public Pavo::MenuScreen {
public:
    static constexpr float kFlyInRunUp = 12.3f;  ///< World units along x before its area where the fly-in begins.

    GuiMetamap() : MenuScreen("mcGuiHudMetamap") {}

    static engine::Ref<GuiMetamap> instance();

    void Update(float dt) override;
    void Free() override;
    void OnLevelButtonClick(int levelId);
    /// Walks the robot on to the next node.
    void ForceGorvikMovement() { WalkOn(); }
    /// Titles the map with its area.
    void OnZoneChange(int index);

private:
    void OnCreate() override;
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;
    /// The snap point of the level just played, or else of the newest level, or the endless area once it is open.
    int GetStartingArea() const;
    void StartFlyIn(float snapX);
    void InitBranches();
    void ActivateBranch(int id, bool isZoneBranch, bool on);
    void CreateButtons();
    void SwitchButtonPrefab(GuiMetamapButton& button, LevelState state, bool playFx);
    bool PlayButtonTransition(GuiMetamapButton& button);
    void OnIntroEnd(bool played);
    void StartIntro();
    void OpenNotice(engine::Owned<Pavo::SScreen> notice);
    void WalkOn();
    void PlaceGorvik();
    /// The endless node's button, locked or open as the save says, and the node's look to match.
    void CreateEndlessButton(engine::SceneObject& node);
    void SwitchEndlessPrefab(LevelState state, bool playFx);
    /// Commits the endless level's pending state, and rebuilds its button in its new form.
    void PlayEndlessButtonTransition();
    void AskToReset();

    bool isPressEnabled = false;
    std::vector<engine::Owned<GuiMetamapButton>> m_buttons;
    engine::Owned<GuiEndlessButton> m_endlessBtn;
    engine::Ref<engine::SceneObject> endlessNode;
    /// The notice that the challenges, or the endless level, are open, while it shows.
    engine::Owned<Pavo::SScreen> m_challengeUnlock;
    Pavo::ActionManager actionMan;  ///< The intro's script, in milliseconds.
    engine::Ref<engine::TimelinePlayer> timeline;
    bool checkTimelineEnded = false;  ///< Until the fly-in has ended.
    engine::Ref<GorvikMetamap> gorvik;
    engine::Ref<engine::SceneObject> followObj;
    std::vector<engine::Ref<engine::SceneObject>> snapPoints;
    engine::Owned<GuiMetamapInput> inputManager;
    std::unique_ptr<Pavo::InputControl> inputControl;
    engine::Ref<engine::SceneObject> fxBoss;
    engine::Ref<engine::SceneObject> fxAreaGlitch;
    /// Entry L - 1 lights the path into level L's node (13: the endless node's); entry n - 1 the path into area n.
    std::vector<engine::Ref<engine::SceneObject>> levelBranches;
    std::vector<engine::Ref<engine::SceneObject>> zoneBranches;
};

}  // namespace Kz9Tower
