#pragma once

#include "games/hiddenobject/screens/TravelScreen.h"

namespace Pavo {
class DisplayObject;
class Interpolate;
}  // namespace Pavo

namespace TrvHidden {

/// The title screen: Play, the trophy room, the reset of all progress, and the music and sound toggles. The Play
/// button pulses now and then. Play closes the screen for good; while the tutorial is still due it first erases all
/// progress, so a first game always starts from the beginning.
class GuiMainMenu final : public TravelScreen {
public:
    static constexpr int ST_PLAY_GROWING = 0;
    static constexpr int ST_PLAY_BOUND = 2;
    static constexpr int ST_PLAY_WAITING = 3;
    static constexpr int ST_PLAY_OVER = 4;
    static constexpr float kPulseEvery = 4000;
    static constexpr float kLeaveAfter = 1000;

    using TravelScreen::TravelScreen;

    static engine::Ref<GuiMainMenu> instance();

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    bool TakesPress(const std::string& controlName) const override {
        return !m_pressPlay && TravelScreen::TakesPress(controlName);
    }
    void OnUIOver(Pavo::GuiControl& control, Pavo::EventData) override;
    void OnUIOut(Pavo::GuiControl& control, Pavo::EventData) override;

    void OnPlayVO();
    void Pulse(int phase, float from, float to, float duration);
    void OnUpdateAnimation(Pavo::Interpolate& tween);
    void OnCompletedAnimation(Pavo::Interpolate& tween);
    void OnResetAnswer(bool yes);

    engine::Owned<Pavo::DisplayObject> m_logo;
    engine::Owned<Pavo::Interpolate> m_tween;
    engine::Ref<Pavo::GuiControl> m_btnPlay;
    float m_timePress = 0;
    float m_timePlay = 0;
    bool m_activeFX = false;
    bool m_pressPlay = false;
    int m_statePlay = ST_PLAY_WAITING;
};

}  // namespace TrvHidden
