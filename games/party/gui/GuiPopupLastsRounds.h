#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace QEL::Gui {

/// Names and explains the item that a player has just won. It ends by itself after five seconds, or just after any
/// press; the board does not wait for it.
class GuiPopupMsgPowerup final : public Pavo::MenuScreen {
public:
    explicit GuiPopupMsgPowerup(int player) : MenuScreen("mcGuiMessagePowerups"), m_player(player) {}

    /// The picture and text number of an item kind: Double 1 to Thief 5; 1 for any other.
    static int ItemNumber(int itemType);

    void OnMouseDown(engine::Vec2 position) override;
    void Update(float dt) override;
    void OnFinishScreen() override;

protected:
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;

    int m_player;
    float m_timer = 5000;
    bool m_finished = false;
};

/// The last rounds have come: every human presses ready, and the turn that it interrupted starts.
class GuiPopupLastsRounds final : public Pavo::MenuScreen {
public:
    GuiPopupLastsRounds() : MenuScreen("mcGuiPopupHelpLastRound") {}

    void OnStopScreen() override;
    void Update(float dt) override;
    void OnFinishScreen() override;

protected:
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    /// Silent: `MarkReady` sounds a ready button.
    std::optional<int> PressSound(const std::string& /*controlName*/) const override { return std::nullopt; }

private:
    void OnCreate() override;
    void OnShowControlsReady(bool visible);

    bool m_allReady = false;
    float m_timer = 0;
    int m_readyCounter = 0;
};

}  // namespace QEL::Gui
