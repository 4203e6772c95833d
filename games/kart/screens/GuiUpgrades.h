#pragma once

#include <array>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/race/save/SaveManager.h"
#include "platform/core/Owned.h"

namespace engine {
class Animator;
class Canvas;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Pavo {
class GuiButton;
class GuiClip;
class GuiText;
class SAnimation;
class Script;
}  // namespace Pavo

namespace Zipwick {

class GuiStatBar;

/// The upgrades of the chosen racer: four stats, each bought three times with saved coins. The bars show each stat
/// now and after its next purchase; a purchase is saved at once, and then shown: a coin flies to the stat, its bar
/// fills, and every fourth purchase flashes in the racer's next paint job. The first visit on which the child can pay
/// for an upgrade guides them to it. Back leads to the character select; Next to the track or cup select.
///
/// It shows the racer's model from the racer's menu bundle, in its paint job, when there is one; without it everything
/// else works.
class GuiUpgrades final : public Pavo::MenuScreen {
public:
    using Stat = DataVehicle::Stat;
    static constexpr float PAINTJOB_ANIM_INTERVAL = 250;  ///< ms

    GuiUpgrades() : MenuScreen("mcGuiScreenUpgrades") {}

    void UpdateCoins();
    void UpdateStatBars();
    void OnUpgrade(Stat stat, const DataVehicle& data);
    void EnableUpgradeBtns(bool enable);
    bool TouchEnabled() const { return touchEnabled; }

    engine::Ref<Pavo::SScreen> AddPopup(engine::Owned<Pavo::SScreen> popup) override;
    void OnStopScreen() override;
    void OnFinishScreen() override;
    void Update(float dt) override;
    void Free() override;

private:
    void OnCreate() override;
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void InitCharacter();
    void PlayFx(engine::Ref<engine::ParticleSystem> fx);
    void CreateShineFx(const Pavo::GuiControl& parent);
    void AnimatePaintjobChange(float dt);
    void ShowPaintjob(int level);
    bool ChangesCarAtTopLevel() const;
    UpgradeData& Upgrades() const;
    /// The new paint job flashes in; the last one also shines along the four maxed bars first.
    void AddPaintjobSteps(Pavo::Script& steps, int oldLevel);
    /// A touch on the button that the hand points at closes the tip and buys, once the tip has gone.
    void OnHandsTouched(engine::Vec2 at);
    /// Whether a touch at `at` lands on the button that the hand points at.
    bool OnTipButton(engine::Vec2 at) const;

    bool touchEnabled = false;
    bool buyAfterHands = false;
    bool isStatic = false;
    Pavo::ActionManager actMan;
    engine::Ref<engine::SceneObject> charModel;
    engine::Ref<engine::SceneObject> charBone;
    engine::Ref<engine::Animator> charAnimator;
    engine::Ref<engine::ParticleSystem> fxPaintjobIn1, fxPaintjobIn2;
    engine::Ref<engine::Canvas> fgCanvas;
    DataVehicle racerData;
    std::array<engine::Ref<Pavo::GuiClip>, DataVehicle::kStats> clipsCost, clipsGlow;
    std::array<engine::Ref<Pavo::GuiText>, DataVehicle::kStats> txtsCost;
    std::array<engine::Ref<Pavo::GuiButton>, DataVehicle::kStats> btnsUpgrade;
    std::array<engine::Owned<GuiStatBar>, DataVehicle::kStats> statBars;
    std::vector<engine::Owned<Pavo::SAnimation>> fxs;
    engine::Ref<Pavo::GuiClip> fxGlow;
    float paintjobTimer = 0;  ///< ms
    bool animatePaintjob = false;
    int paintjobLevel = 0;
    int paintjobCounter = 0;
};

}  // namespace Zipwick
