#pragma once

#include <array>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/screens/SScreen.h"
#include "games/kart/world/powerups/Powerup.h"
#include "games/kart/world/utils/TrackValues.h"
#include "platform/core/Owned.h"
#include "platform/scene/Single.h"

namespace Pavo {
class GuiClip;
class GuiEffect;
class GuiText;
class SAnimation;
}  // namespace Pavo

namespace engine {
class ParticleSystem;
}

namespace Zipwick {

class GuiTurboButton;
class RailsGame;
class Vehicle;

/// The race's heads-up display, from the layout "mcGuiHud": the player's place, the race bar with an icon a kart
/// and a flag a lap, coins, the pause button, the start countdown and lap messages, the steering buttons that
/// become the player's input, the turbo button with its meter and the power-up button with the held power-up.
///
///     hud = Pavo::MakeScreen<Hud>(race);
///     hud->Update(dt);  // milliseconds, while the race is neither paused nor over
///
/// The race owns it and outlives it; so do the karts whose icons it shows.
class Hud final : public Pavo::SScreen, public engine::Single<Hud> {
public:
    static constexpr float kMapWidth = 565;  ///< Of the race bar, in layout units.
    static constexpr int kIcons = 8;

    explicit Hud(RailsGame& race);

    void Update(float dt) override;
    void Free() override;

    /// `lap` is the lap just completed; `updateBar` marks its flag and shows its message.
    void OnLapComplete(int lap, bool updateBar);
    void SetCoins(int coins);
    /// The animation of `count` gems, in the layout's "mcGuiBaseGem"; nothing for none.
    void SetMagicalTokens(int count);
    /// `fill` from 0 to 1; the button glows when it is full.
    void SetTurbo(float fill, bool showFx);
    void ShowTurbo(bool show);
    engine::Ref<GuiTurboButton> TurboButton() const { return btnTurbo.ref(); }
    engine::Ref<Pavo::GuiControl> BtnPowerup() const { return m_btnPowerup; }
    /// The button that steers right, or left.
    engine::Ref<Pavo::GuiControl> SteeringButton(bool right) const;
    void ShowCountdown();
    void ShowTimeRecord(bool show);
    void Show(bool show) { SetVisible(show); }
    /// The magic-secrets message, once a race.
    void OnMagicalDoorReached();
    void ShowWaterVignette(bool show);
    /// The power-up button and its picture hide while the child glides; the first glide ever shows how to steer.
    void OnGlidingChange(bool gliding);
    /// The next power-up comes with the magnifying glass of a copy.
    void CallCopyFx() { m_useCopyFx = true; }
    /// The warning of a power-up on its way to `car`, at the edge of the screen nearest to where it comes from,
    /// `offset` to the right of the car; hidden when `show` is false. `ratio` is how near it is, from 0 to 1.
    void ShowPowerupAlert(bool show, Powerup powerup, float offset, const engine::Transform* car, float ratio);

    void OnPressLeft(bool drift);
    void OnPressRight(bool drift);
    void OnReleaseLeft(bool drift);
    void OnReleaseRight(bool drift);
    void OnPressTurbo();
    void OnReleaseTurbo();

private:
    void OnCreate() override;
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;
    void OnTurboButton(Pavo::GuiControl& control);
    void ListenToTheSteering();
    engine::Ref<Pavo::GuiEffect> CreateMessage(const std::string& clipName, float scale = 1);
    void OnCountdownEnd(Pavo::GuiEffect& effect);
    void ShowPlace(int place);
    void UpdateRaceBar(const Vehicle& followed);
    void ShowPowerup(const Vehicle& followed);
    int PlaceOf(const Vehicle& kart) const;
    void UpdateTimeTrial();
    void CreateTurboButton();
    void CreateWarning();
    void ShowTimeTrialLook();
    void RaiseTheChildsIcon();
    engine::Ref<Vehicle> Followed() const;
    void CreateButtonEffects();
    /// A copy of the common effect `name` under `under`; one that plays `once` goes when it has played.
    engine::Ref<engine::ParticleSystem> AddEffect(const std::string& name, const engine::Ref<Pavo::GuiControl>& under,
                                                  bool once);
    engine::Ref<engine::ParticleSystem> AddEffect(const std::string& name, engine::SceneObject& under, bool once);

    RailsGame& race;
    engine::Ref<Pavo::GuiClip> m_mapFill, m_powerupIcon;
    engine::Ref<Pavo::GuiControl> m_btnPowerup;
    engine::Owned<Pavo::SScreen> m_puAlert;
    engine::Owned<GuiTurboButton> btnTurbo;
    engine::Owned<Pavo::SAnimation> m_gemAnimation;  ///< Of the magical tokens, once there are some.
    std::array<engine::Ref<Pavo::GuiClip>, kIcons> m_mapIcons;
    std::vector<engine::Ref<Pavo::GuiClip>> m_barFlags;
    std::vector<engine::Ref<Vehicle>> m_vehicles;  ///< As at the start: the child first, then the computers.
    CircularFloat lapDist;
    engine::Ref<engine::SceneObject> waterVignette;  ///< May be absent.
    bool m_magicalMessageDisplayed = false;
    bool m_useCopyFx = false;
    bool m_IsGliding = false;
    /// On the turbo button while it is full, on the power-up button while a power-up is held, a copy's glass, and
    /// the glide's; any may be absent.
    engine::Ref<engine::ParticleSystem> fxTurbo, fxPowerup, fxCopyPowerup, fxGliding;
    engine::Owned<Pavo::SAnimation> glidingTutorialClip;
    Pavo::ActionManager actMan;
};

}  // namespace Zipwick
