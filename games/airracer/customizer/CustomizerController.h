#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

class CustomizerManager;
class PartSelectorController;
class QFinCustomizerManager;

/// The customiser's scene: which of the two ships is in view, what the robot presenter says, and saving.
class CustomizerController final : public engine::Component {
public:
    static void Describe(engine::Type<CustomizerController>& type);

    void ToggleQFinShip(bool value);
    void EnableContinueButton(bool value);
    /// Saves the ship in view; the Cindrel, if that is a QFin that is still locked.
    void SaveConfig();
    void Continue();

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Animator> cindRelPanelAnimator;
    engine::Ref<CustomizerManager> cindrelCustomizerManager;
    engine::Ref<engine::SceneObject> cindrel_btn, cindrelSkinPanel, cindrelShipParent, partSelectorsParent, qFinPanel;
    engine::Ref<PartSelectorController> wingPartSelector, enginePartSelector;
    engine::Ref<engine::SceneObject> bottomText;
    engine::Ref<QFinCustomizerManager> qFinCustomizerManager;
    engine::Ref<engine::SceneObject> qfin_btn, qFinShipParent;
    std::vector<std::string> VOZibboChoices;
    engine::Ref<engine::TimelinePlayer> ZibboTimeline;
    engine::Ref<engine::Text> ZibboHeader, ZibboSubHeader;
    std::string ZibboHeaderTextQFinLocked, ZibboSubHeaderTextQFinLocked, ZibboHeaderTextQFinUnlocked,
        ZibboSubHeaderTextQFinUnlocked;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowQFin();
    void ShowCindrel();
    engine::Routine PlayDelayedZibboSFX();

    bool qFinEnabled = false;
    bool cindrelEnabled = false;
    bool owesStoredParts =
        false;  ///< The scene opened on the QFin, and the selectors have yet to go to the stored parts.
    engine::RoutineHandle remark;
};

}  // namespace TQVarlowRacer
