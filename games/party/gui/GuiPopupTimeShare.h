#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"
#include "frameworks/pavo/tween/Interpolate.h"

namespace QEL::Gui {

class GuiPopupTimeShare;

/// One player's half of the time-to-share popup: a message until the player confirms, then the turn badge.
class ContainerReady final : public Pavo::SScreen {
public:
    /// `idContainer` is 1 or 2.
    ContainerReady(GuiPopupTimeShare& parent, int idContainer);

    /// Counts once: a second press does nothing.
    void OnPressReady();
    void Update(float dt) override;
    void Free() override;

    const int idContainer;
    bool isReady = false;

private:
    void OnCreate() override;
    void OnAppearTurn();
    void OnUpdateScale(Pavo::Interpolate& tween);
    void OnUpdateAlpha(Pavo::Interpolate& tween);

    engine::Owned<Pavo::Interpolate> m_tweenScale;
    engine::Owned<Pavo::Interpolate> m_tweenAlpha;
    engine::Ref<GuiPopupTimeShare> m_guiShareParent;
};

/// With two humans, the set-up screens hand the phone round first: each player confirms on their own half, and
/// 800 ms after the second one the character selection opens with its turn panel. Back leaves the set-up as it was.
///
/// The set-up screen opens it with `Open`, which also brings the set-up back to rest when the popup closes by back.
class GuiPopupTimeShare final : public Pavo::MenuScreen {
public:
    static constexpr float kWaitMs = 800;

    GuiPopupTimeShare() : MenuScreen("mcGuiScreenTimetoShare") {}

    /// Opens the popup over `setup`, whose exit has ended.
    static void Open(Pavo::SScreen& setup);

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

    /// Players who have confirmed.
    int readyCounter = 0;

private:
    friend class ContainerReady;

    void OnCreate() override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    /// A half has confirmed.
    void OnPlayerReady(int idContainer);
    void GoToCharacterSelection();

    engine::Owned<ContainerReady> m_contReadyP1;
    engine::Owned<ContainerReady> m_contReadyP2;
    std::vector<engine::Owned<Pavo::SAnimation>> m_masks;
    bool m_ready = false;  ///< Both confirmed: the wait runs.
    float m_time = 0;      ///< ms
};

}  // namespace QEL::Gui
