#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "games/party/gui/GrowIn.h"
#include "games/party/gui/HitArea.h"

namespace QEL::Gui {

/// The toggle of one or two human players; the two work as a pair of radio buttons.
class GuiPartySwitchPlayer final : public Pavo::SScreen {
public:
    static constexpr int ST_SWITCH_ON = 1, ST_SWITCH_OFF = 2;
    static constexpr float MAX_SCALE = 1.3f, MIN_SCALE = 1.0f;

    /// `other` finds the toggle of the other id on the same screen.
    GuiPartySwitchPlayer(std::function<engine::Ref<GuiPartySwitchPlayer>(int)> other, int id, bool on);
    void OnAnimation(int state);
    /// Stops the toggle's scale where it is.
    void FreeTween();
    void Update(float dt) override;
    void Free() override;

    int idSwitch;
    int stateSwitch;
    bool isReady = true;

private:
    void OnCreate() override;
    void ApplyScale(float scale);

    std::function<engine::Ref<GuiPartySwitchPlayer>(int)> m_other;
    engine::Owned<Pavo::Interpolate> m_tween;
};

/// The pair of toggles for one or two humans on a set-up screen, in its controls "mcGuiContSwitch1" and
/// "mcGuiContSwitch2", the one of the current count on.
class HumanToggles {
public:
    void Build(Pavo::SScreen& screen);
    /// The toggle of `id`, or none.
    engine::Ref<GuiPartySwitchPlayer> Find(int id) const;
    void Update(float dt);
    /// Stops both toggles' scale where it is, as the screen leaves.
    void FreeTweens();
    void Free();

private:
    std::vector<engine::Owned<GuiPartySwitchPlayer>> m_toggles;
};

/// Goes on from a set-up screen to the character selection: with two humans through the time-to-share popup over
/// `setup`, which goes on itself.
void GoToCharacterSelection(Pavo::SScreen& setup);

/// What the set-up screens of the modes share: the human toggles, Back and Check growing in, and a ring turned by the
/// arrows or by a swipe across "mcGuiCollisionScroll". Back or Check closes the screen; once it has closed, Back
/// returns to the mode choice, and Check sends the number of players and goes on to the characters.
class SetupScreen : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

    /// The screen, its ring, Back and Check growing in, then the toggles.
    void Update(float dt) override;
    /// The toggles and the buttons' growth, then the screen.
    void Free() override;
    void OnFinishScreen() final;

protected:
    /// Back and Check, and the arrows; an override hears every press after these.
    void OnPress(const std::string& controlName) override;
    /// Turns the ring one place; a swipe to the right turns it left.
    virtual void Scroll(bool left) = 0;
    virtual bool Scrolling() const = 0;
    virtual void UpdateRing(float dt) = 0;
    /// The screen has closed on Check: what its mode sets and sends before the players choose their characters. Each
    /// sends the number of players with `SendPlayers`, where its mode's events have it.
    virtual void OnCheck() = 0;
    static void SendPlayers();
    /// Swipes count while the screen is in its main frame and its ring stands still; each clicks.
    void ListenToSwipes();

    HumanToggles m_listSwitch;
    GrowIn m_tweenButtons;
    SwipeTest m_swipeTest;
};

}  // namespace QEL::Gui
