#pragma once

#include <array>
#include <memory>
#include <vector>

#include "games/party/gui/SetupScreen.h"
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

/// The set-up of a party or a rush: one or two humans, rounds or gems, and how many. The check leads to the character
/// selection, through the time-to-share popup with two humans.
class GuiPartyRushMode final : public SetupScreen {
public:
    explicit GuiPartyRushMode(std::string clipName) : SetupScreen(std::move(clipName)) {}

    void OnChangeMode(int newMode);
    engine::Ref<GuiPartySwitchPlayer> Switch(int id) const;
    engine::Ref<ContainterCarousel> carousel() const { return m_contentCarousel.ref(); }

    /// The set-up's own, then the carousel.
    void Free() override;

protected:
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void Scroll(bool left) override;
    bool Scrolling() const override { return m_contentCarousel->displaceScroll; }
    void UpdateRing(float dt) override;
    void OnCheck() override;

    engine::Owned<ContainterCarousel> m_contentCarousel;
};

}  // namespace QEL::Gui
