#pragma once

#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/qzv/world/SkeletalAnimatedElement.h"
#include "frameworks/stagekit/screens/SplashScreenBase.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEvent.h"

namespace Jetvane {

/// The map: a strip of level buttons that is dragged up and down. It shows the levels won, with their stars, and the
/// next one.
///
/// The map pans by the touches themselves, and a finger that pans it keeps the same place of it under itself. The
/// screen takes the finger's drag too, so that a level's button under a panning finger is not tapped when it lifts.
class ScreenLevelSelect final : public StageKit::SplashScreenBase, public engine::DragHandler {
public:
    static void Describe(engine::Type<ScreenLevelSelect>& type);

    void LevelClick(int levelIndex);
    /// Starts the selected level.
    void PlayClick();
    void UpgradeClick();
    void SoundOff() { SetMuted(true); }
    void SoundOn();

private:
    void Init() override;
    void Update(float dt) override;

    void SlideIn();
    void ShowProgress();
    void ShowStars(int level);
    bool WasJustWon(int level) const;
    QZV::SkeletalAnimatedElement& Animate(int level, std::string_view animation, bool loop = false);
    engine::SceneObject& HolderOf(int level) const { return *levelButtons.at(level)->object().parent(); }
    void SetMuted(bool muted);
    void UpdateInput();
    /// In the units of the map's canvas, which a scaled canvas makes other than pixels.
    float FingerHeight(const engine::Touch& touch) const;
    void UpdatePan(float dt);
    void OnDrag(const engine::PointerEvent&) override {}

    engine::Ref<engine::SceneObject> soundOnButton;
    engine::Ref<engine::SceneObject> soundOffButton;
    /// One icon for each level. Its parent also holds a "star_rank".
    std::vector<engine::Ref<QZV::SkeletalAnimatedElement>> levelButtons;

    engine::Ref<QZV::GameObjectTween> map;
    int selectedLevelIndex = -1;
    int maxReachedLevel = -1;  ///< The last one that has been won.
    float targetY = 0;         ///< The height on the map that is to be in view.
    float easeFactor = 0;
    float dragOrigin = 0;  ///< While the finger is at height y in canvas units, `targetY` is this minus y.
    bool flingsOnRelease = false;
};

}  // namespace Jetvane
