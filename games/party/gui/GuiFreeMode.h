#pragma once

#include <memory>
#include <vector>

#include "games/party/gui/SetupScreen.h"
#include "games/party/utils/RingScrollUI.h"

namespace QEL::Gui {

/// One minigame of the free-mode carousel, by its picture.
class SlotMinigameContainter final : public Pavo::SScreen {
public:
    explicit SlotMinigameContainter(int id) : SScreen("mcGuiCarouselMinigames"), idItem(id) {}
    int idItem;

private:
    void OnCreate() override { SetControlFrame("mcGuiBase", idItem); }
};

/// The set-up of free mode: one minigame, chosen on a ring of all of them, and one or two humans.
class GuiFreeMode final : public SetupScreen {
public:
    explicit GuiFreeMode(std::string clipName) : SetupScreen(std::move(clipName)) {}

    /// The ring's ids, the lowest `order` first; equal orders keep the game data's order.
    static std::vector<int> SortedMinigames();

    int selected() const { return m_idSelected; }
    void Free() override;

protected:
    bool TakesPress(const std::string& controlName) const override;

private:
    void OnCreate() override;
    void BuildCarousel();
    void Scroll(bool left) override;
    bool Scrolling() const override { return displaceScroll; }
    void UpdateRing(float dt) override;
    void OnCheck() override;
    void OnCompletedDisplace();
    void Select(int id);

    int m_idSelected = 1;
    std::vector<engine::Owned<SlotMinigameContainter>> listMinigames;
    engine::Owned<Pavo::SScreen> m_minigameContainer;
    std::unique_ptr<Utils::RingScrollUI> m_swipe;
    bool displaceScroll = false;
};

}  // namespace QEL::Gui
