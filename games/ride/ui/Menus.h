#pragma once

#include <string>
#include <vector>

#include "games/ride/content/ContentData.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PagedScrollView.h"
#include "platform/ui/Text.h"

namespace QBTrundleLine {

/// The Home screen's play action.
class HomeController final : public engine::Component {
public:
    static void Describe(engine::Type<HomeController>& type);

    void PlayNow();
    void ClickPlay();
};

/// Keeps the menu's choices in the game manager.
class MenuController final : public engine::Component {
public:
    static void Describe(engine::Type<MenuController>& type);

    void ChooseVehicle(int index);
    void ChooseWorld(int index);
    void GoToWorld();
};

/// The entries of the two menu panels.
struct SelectData {
    std::vector<engine::Ref<VehicleData>> vData;
    std::vector<engine::Ref<WorldData>> wData;
};

/// The Menu scene: the child pages through the vehicles, picks one, then pages through the worlds and picks one.
class MenuNavigation final : public engine::Component {
public:
    static void Describe(engine::Type<MenuNavigation>& type);

    void Navigate(engine::Button& button);
    void Select();
    void StartVehicleSelect();
    void NavigateTo(int index);

    engine::Ref<MenuController> menuController;
    engine::Ref<engine::SceneObject> vehicleSelectGO, worldSelectGO;
    engine::Ref<engine::Text> nameLabel, promptLabel;
    engine::Ref<engine::Image> vehicleImage, worldImage, selectedVehicle;
    engine::Ref<engine::Button> leftNavBtn, rightNavBtn, backNavBtn, selectBtn;
    std::vector<engine::Ref<engine::Image>> breadCrumbs;
    std::vector<engine::Ref<engine::Sprite>> onOffSprites;  ///< Off, then on.
    int currentIndex = 0;
    int vehicleIndex = 0;
    int worldIndex = -1;  ///< The world to show again when the world panel opens; -1 for none.
    bool vehicleSelect = false, worldSelect = false;
    std::vector<std::string> tobbinSounds, tildySounds, bofflinSounds;

private:
    void OnEnable() override;
    int Count() const;
    void StartWorldSelect();
    void ResetIndexBreadCrumbs(int index);
    void ResetIndexBreadCrumbs();
    void LightDots();
    void StepRight();
    void ShowEntry(int index);
    void UpdateButtons(int index);
    void SayVehicleLine();

    SelectData selectData;
    bool wasEnabled = false;
};

/// Ten taps wipe the player's progress.
class PlayerProgressResetButton final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerProgressResetButton>& type);

    void Tap();

    int tapTotal = 10;
    int tapCount = 0;
};

/// The pause modal: mute, help pages and the choice of drive controls.
class PauseController final : public engine::Component {
public:
    static void Describe(engine::Type<PauseController>& type);

    void Back();
    void Help();
    void Mute();
    void SetDriveControls(int modeNum);

    engine::Ref<engine::TweenAnimation> pausePanelTween, helpPanelTween, backgroundTween, backButtonTween;
    engine::Ref<engine::Sprite> unmutedSpr, mutedSpr;
    engine::Ref<engine::Image> muteBtn;
    bool isMuted = false;
    bool isViewingPausePanel = true;
    engine::Ref<engine::SceneObject> controlCheckJoystick, controlCheckButtons;

private:
    void OnEnable() override;
    void ShowMute();
    void CheckControls(int mode);
};

/// The help pages of the pause panel, paged through with two arrows.
class HelpPanel final : public engine::Component {
public:
    static void Describe(engine::Type<HelpPanel>& type);

    engine::Ref<engine::PagedScrollView> scrollSnap;
    engine::Ref<engine::Button> previousButton, nextButton;
    int currentPageIndex = 0;

private:
    void OnUpdate() override;
};

/// Sizes the tray's row to its items.
class PanelWidthAdjuster final : public engine::Component {
public:
    static void Describe(engine::Type<PanelWidthAdjuster>& type);

    void SizePanel(int panelItemCount, float panelItemWidth);

    int panelSpacing = 0;

private:
    void OnCreate() override;
};

}  // namespace QBTrundleLine
