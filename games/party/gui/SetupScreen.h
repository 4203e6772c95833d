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

/// What the set-up screens of the modes share: the human toggles, Back and Check growing in, and a swipe across
/// "mcGuiCollisionScroll" that turns the screen's ring. Back or Check closes the screen; once it has closed, Back
/// returns to the mode choice and Check goes on as the screen says.
class SetupScreen : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void OnFinishScreen() final;

protected:
    /// Turns the ring one place; a swipe to the right turns it left.
    virtual void Scroll(bool left) = 0;
    virtual bool Scrolling() const = 0;
    /// The screen has closed on Check.
    virtual void OnCheck() = 0;
    /// Swipes count while the screen is in its main frame and its ring stands still; each clicks.
    void ListenToSwipes();
    /// Closes the screen if `controlName` is Back or Check, and says whether it was.
    bool ClosesOn(const std::string& controlName);

    HumanToggles m_listSwitch;
    GrowIn m_tweenButtons;
    SwipeTest m_swipeTest;
};

}  // namespace QEL::Gui
