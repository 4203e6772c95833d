#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/GrowIn.h"
#include "games/party/gui/HitArea.h"
#include "games/party/utils/RingScrollUI.h"

namespace QEL::Gui {

class GuiPartyRushMode;

/// One value of the set-up carousel: a number of rounds or of gems.
class GuiItemSlot final : public Pavo::SScreen {
public:
    GuiItemSlot(int idSlot, int value) : SScreen("mcGuiCarouselItem"), idSlot(idSlot), idvalue(value) {}
    void SetValue(int value);

    int idSlot;
    int idvalue;

private:
    void OnCreate() override { SetValue(idvalue); }
};

/// The ring of four values of the set-up screen, rounds or gems. What stands in front is written to `Global`.
class ContainterCarousel final : public Pavo::SScreen {
public:
    static constexpr int m_maxSlot = 4;

    explicit ContainterCarousel(GuiPartyRushMode& owner);

    /// 1 rounds, 2 gems. The ring does not turn: the value in front becomes the other list's value at that place.
    void OnChangeMode(int newMode);
    int mode() const { return m_mode; }
    void ScrollLeft();
    void ScrollRight();
    bool displaceScroll = false;  ///< A turn is running.

    void Update(float dt) override;
    void Free() override;

    /// The slot in front, or the one the ring is turning to.
    int FrontSlot() const;
    const std::array<int, 4>& values() const { return m_valuesSlot; }

private:
    void OnCreate() override;
    void OnCompletedDisplace();
    void ApplyFront(int slot);

    int m_mode = 1;
    std::array<int, 4> m_valuesTurn{};
    std::array<int, 4> m_valuesGems{};
    std::array<int, 4> m_valuesSlot{};
    std::vector<engine::Owned<GuiItemSlot>> listItemSlot;
    std::unique_ptr<Utils::RingScrollUI> m_carousel;
    engine::Ref<GuiPartyRushMode> m_freeModeScreen;
};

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

/// The set-up of a party or a rush: one or two humans, rounds or gems, and how many. The check leads to the character
/// selection, through the time-to-share popup with two humans.
class GuiPartyRushMode final : public SetupScreen {
public:
    explicit GuiPartyRushMode(std::string clipName) : SetupScreen(std::move(clipName)) {}

    void OnChangeMode(int newMode);
    engine::Ref<GuiPartySwitchPlayer> Switch(int id) const;
    engine::Ref<ContainterCarousel> carousel() const { return m_contentCarousel.ref(); }

    void Update(float dt) override;
    void Free() override;

protected:
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void Scroll(bool left) override;
    bool Scrolling() const override { return m_contentCarousel->displaceScroll; }
    void OnCheck() override;

    engine::Owned<ContainterCarousel> m_contentCarousel;
};

}  // namespace QEL::Gui
