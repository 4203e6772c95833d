#pragma once

#include "frameworks/vyk/ui/EventControls.h"
#include "frameworks/vyk/windows/BaseWindow.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/level/RoomObject.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace Kestro {

class FinalBlowMeter;
class LevelData;
class LevelManager;
namespace Player {
class Kestro;
}

/// Tells when the fade overlay has covered the screen; the fade's clip calls `OnFadeInCompleted`.
class HudFade final : public engine::Component {
public:
    static void Describe(engine::Type<HudFade>& type);

    void OnFadeInCompleted();

    engine::Event<> FadeInCompleted;
};

/// The overlay of a level: the hero's bolts, the web-canister and zaptor-sorber meters, the boss's gauge over the boss
/// and its final-blow panel, the pause button and a full-screen fade. The meters glide to their values; a collectible's
/// meter whose count is 0 is not shown.
class HudWindow final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<HudWindow>& type);

    engine::Ref<engine::SceneObject> BoltUIPrefab() const { return boltUIPrefab; }
    engine::Ref<engine::ParticleSystem> PsCoinsGlow() const { return psCoinsGlow; }
    engine::Ref<engine::Transform> ScreenSizeTransform() const { return screenSizeTransform; }
    engine::Ref<engine::Image> BoltsMeter() const { return boltsMeter; }
    engine::Ref<Player::Kestro> KestroInstance();

    void UpdateBossLifePosition();
    void RefreshCollectableByType(Collectible::Type type);
    void RefreshCollectable(Collectible& collectible);
    void RefreshHealth();
    void OnKestroHurt(Player::KestroHealth::HurtType hurtType);
    void OnZaptorHurt(float health);
    void OnClick_Pause();
    bool OnBackButton() override;
    void FadeInOut();
    void FlashInOut();
    void OnGameStarted() {}
    void OnGameEnded(bool win);
    void OnBossFinalBlowStarted();
    void OnBossFinalBlowCompleted();
    void OnFadeInCompleted();
    void DisablePauseButton(bool disable);
    void HidePauseButton();
    /// A share of a count; 0 for a count of 0.
    static float Fill(float value, float count);
    /// What the web-canister meter fills towards: the canisters in the level's rooms; in a boss fight whose rooms
    /// hold none, the web balls that beat the boss, since each canister that it drops is one of them.
    static float CanisterMeterCount(const LevelManager& level);
    /// The cap's width for a fill: whole from 1 %, nothing at 0.
    static float CapScale(float fill);

    engine::Ref<engine::Animator> boltsAnimator, zaptorSorbersAnimator, webCanistersAnimator;
    engine::Ref<engine::Image> boltsMeter;
    engine::Ref<engine::SceneObject> boltsMeterCap;
    engine::Ref<engine::Image> boltsGlowMeter, zaptorSorbersMeter, webCanistersMeter;
    engine::Ref<engine::SceneObject> bossUI;
    engine::Ref<engine::Image> zaptorBossMeter;
    engine::Ref<engine::SceneObject> zaptorBossMeterVFX;
    engine::Ref<FinalBlowMeter> zaptorBossFinish;
    engine::Ref<engine::SceneObject> bossParent;
    engine::Ref<engine::RectTransform> bossGauge;
    engine::Ref<engine::SceneObject> boltUIPrefab;
    engine::Ref<engine::ParticleSystem> psCoinsGlow;
    engine::Ref<engine::Transform> screenSizeTransform;
    engine::Ref<engine::Animator> bossGaugeAnimator;
    engine::Ref<engine::Image> bossRedGauge;
    engine::Ref<engine::Animator> fadeAnimator;
    engine::Ref<HudFade> hudFade;
    engine::Ref<VYK::EventButton> pauseButton;
    float wantedBoltValue = 0, wantedZaptorSorberValue = 0, wantedWebCanisterValue = 0, wantedZaptorBossValue = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void WindowClosed() override;
    engine::Routine AfterBlow(float duration);
    bool PauseButtonShown() const;
    /// A meter of a kind that the level's rooms hold none of, and that nothing else fills, would stand empty for the
    /// whole level: its animated object is hidden.
    void HideMetersThatCannotFill(const LevelManager& level);

    engine::Ref<Player::Kestro> kestro;
    FloatSmoothDamp smoothBolt{0}, smoothZaptorSorber{0}, smoothWebCanister{0}, smoothZaptorBoss{100};
    engine::Ref<Kestro::LevelData> levelData;
};

/// An icon that flies to a place on the canvas and glows there.
class CoinHud final : public engine::Component {
public:
    static void Describe(engine::Type<CoinHud>& type);

    engine::Ref<engine::RectTransform> CanvasRect;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Transform> TargetTransform;
    float distance = 0;
    float destinationDistance = 0.0001f;
    float speed = 2000;  ///< Canvas units a second.

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine Glow();

    engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace Kestro
