/*
 * Declares a screen that is set up in Init, advanced in Update and changed by event handlers in
 * between. Its scene parts are held as references, while the energy meter is the one part it
 * creates and owns. The level is kept as a member because delayed calls read it long after Init
 * has returned.
 */
#pragma once

#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/qzv/world/SkeletalAnimatedElement.h"
#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/flyingrunner/app/ConstantsEvent.h"
#include "games/flyingrunner/levels/Level.h"
#include "platform/core/Owned.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace Jetvane {

// A forward declaration is enough for the owned member here; code that creates or calls the meter
// must include its header.
class EnergyMeter;

/// The display over a level: dialogue, distance, energy, coins, mission items and the power-up. It follows the store.
class ScreenGameplay final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenGameplay>& type);

    void PauseClick();

private:
    using Figure = QZV::SkeletalAnimatedElement;

    void Init() override;
    void Update(float dt) override;
    void FindParts();

    /// Raises the tray for a few seconds. `then` is dropped if another line interrupts.
    void ShowDialogue(std::string_view text, float delay = 0, engine::Callback<> then = {});
    void TweenInLevelUI();
    void LayOutObjectiveIcons();
    void UpdateDistanceProgress();
    void UpdatePowerupIcon();

    void OnUpdateDisplay(const std::string& key);
    void ShowObjectiveCount(int count);
    void ShowCoins(int coins);
    void OnPowerupCollected(POWERUP_TYPE type, float amount);
    void OnPowerupAnimationEnd(const Figure::TrackEntry& entry);

    std::vector<engine::Ref<Figure>> objectiveIcons;  ///< Set in the scene.

    Level level;
    engine::Owned<EnergyMeter> energy;
    engine::Ref<engine::Text> dialogueText;
    engine::Ref<engine::Text> objectiveCountText;
    engine::Ref<QZV::GameObjectTween> dialogueTray;
    engine::Ref<QZV::GameObjectTween> distanceTray;
    engine::Ref<QZV::GameObjectTween> distancePlayerMarker;
    engine::Ref<engine::RectTransform> distanceDots;
    engine::Ref<Figure> coinMeter;
    engine::Ref<Figure> powerupIcon;
    engine::Ref<Figure> objectiveFrame;
    engine::Ref<engine::ParticleSystem> coinCollectParticle;
    engine::Ref<engine::ParticleSystem> coinFinishParticle;
    // True from the end of the icon's entrance until the time runs out or another known power-up
    // is collected. Update places the fill only while it is set.
    bool isPowerupCountingDown = false;
    // The amount that came with the last known power-up, the full span against which the time left
    // is measured.
    float powerupTotal = 0;
};

}  // namespace Jetvane
