#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/gui/GuiContentSlider.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/screens/CharPreview.h"
#include "games/kart/world/utils/Carousel3D.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace Pavo {
class GuiClip;
class GuiContent;
}  // namespace Pavo

namespace Zipwick {

class SaveManager;

/// One stat of a racer as a bar: the current value, the value after the next upgrade, and a mark when it is maxed.
/// Its fills show frame 15 empty and frame 100 full.
class GuiStatBar final : public Pavo::SScreen {
public:
    static constexpr int kEmptyFrame = 15, kSteps = 85;

    GuiStatBar(std::string screen, float minValue, float maxValue)
        : SScreen(std::move(screen)), minValue(minValue), maxValue(maxValue) {}

    void SetBarValue(float value, float upgradeValue);
    float GetBarValue() const { return currValue; }
    void SetMaxed(bool maxed);
    void ShowAllBars(bool show);
    /// The fills' frame of `value` between `min` and `max`; not limited above.
    static int FrameFor(float value, float min, float max);

private:
    void OnCreate() override;

    float currValue = 0;
    const float minValue, maxValue;
    engine::Ref<Pavo::GuiClip> barBase, barUpgrade, barMaxFill;
};

/// Picks the racer before a race. The racers stand on a 3D carousel that the scene's carousel camera draws, and an
/// invisible slider over them takes the child's swipes and the scroll buttons, and drives the carousel. The racer in
/// front shows its model, loaded from its menu bundle once it has come to rest; the others show their pictures. Its
/// name, four stat bars, the coins and a "new" label go with it. A racer earned in the last race is unlocked here
/// first, with the carousel dragged over to it.
class GuiCharSelect final : public Pavo::MenuScreen {
public:
    /// How a racer is shown: its model, its model on the way, or its picture.
    enum class CharState { Focused, Loading, Unfocused };

    static constexpr float MIN_IDLE_TIME = 6.0f, MAX_IDLE_TIME = 12.0f, IMMEDIATE_IDLE_TIME = 0.4f;  // Seconds.

    GuiCharSelect() : MenuScreen("mcGuiScreenSelectCharacter") {}

    /// Earned and unlocked racers first, then the locked and those coming soon; still "new" ones last.
    static int RacerSortFunction(const DataVehicle& racer, const SaveManager& save);

    void OnStopScreen() override;
    void OnFinishScreen() override;
    void Update(float dt) override;
    void Free() override;

    // What a test reads.
    int FrontIndex() const { return idChar; }
    CharState StateOf(int index) const { return charStates.at(static_cast<std::size_t>(index)); }
    const DataVehicle& Front() const { return racerList.at(static_cast<std::size_t>(idChar)); }
    engine::Ref<Carousel3Dv2> Carousel() const { return carousel; }
    bool IsUnlocking() const { return isUnlockingChar; }

private:
    void OnCreate() override;
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void FindSceneObjects();
    void SetupCarousel();
    void CreateSlider();
    void SetCharId(int id);
    void OnStartSlide();
    void ForceIdle();
    void OnEndSlide();
    void ChangeCharDisplayState(int index, CharState next, bool forceLoad, bool showFx);
    void StartCharacterLoad(int index);
    void OnCharacterLoad(int index);
    void OnCharacterLoadError(int index);
    void LoadCharacter(int index, bool showFx);
    void UnloadCharacter(int index);
    void ShowPicture(int index);
    void UpdateStatBars();
    void UpdateNewCharLabel();
    bool ValidateDatePreviousExpansion() const;
    void UpdateCoins();
    void ConfirmChoice();
    void StartUnlock();
    void UnlockRacer();
    void PlaySelectFx();
    /// A common effect under the carousel's holder, `at` its place there (absent: where the template stands).
    void AddFx(const std::string& name, const engine::Vec3* at);
    void UpdateIdle(std::size_t index, float seconds);
    static float DrawIdleTime();

    int idChar = 0;
    int toUnlockIdx = -1;
    bool touchEnabled = false;
    Pavo::ActionManager actMan;
    bool immediateLoad = false;
    std::vector<CharState> charStates;
    std::vector<engine::Ref<engine::SceneObject>> charBone;
    engine::Ref<engine::SceneObject> scaleCont;
    std::vector<DataVehicle> racerList;
    std::vector<engine::Ref<engine::Animator>> animators, carAnimators;
    std::vector<engine::Ref<engine::SceneObject>> charModels;
    std::vector<std::unique_ptr<CharPreview>> charPreviews;
    std::array<engine::Owned<GuiStatBar>, 4> statBars;
    engine::Ref<Carousel3Dv2> carousel;
    engine::Ref<Pavo::GuiContent> carouselContainer;
    engine::Ref<engine::Camera> carouselCam;
    std::vector<engine::Owned<EmptyItem>> sliderItems;
    engine::Owned<Pavo::GuiContentSlider<EmptyItem>> slider;
    engine::Ref<Pavo::GuiClip> fxCharSel;
    bool playFxs = false;
    bool isUnlockingChar = false;
    float auxValue = 0;  ///< The slider offset that the unlock's drag has given so far.
    bool keepCurrCarBundle = false;
    bool finished = false;
    std::vector<float> idleTimers;  ///< Seconds.
};

}  // namespace Zipwick
