#pragma once

#include <memory>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/RouletteScreen.h"

namespace QEL::PartyBoard {
class PartyBoardGame;
class PlayerAvatar;
}  // namespace QEL::PartyBoard

namespace QEL::Gui {

/// The banner of a turn: whose it is, and the round, or in the last rounds how many are left.
class GuiPopupTurn final : public Pavo::SScreen {
public:
    explicit GuiPopupTurn(int turnPosition);

    /// The banner clip of the player at that turn position.
    static std::string GetStrGui(int turnPosition);

    void OnStopScreen() override;
    void Update(float dt) override;
    void OnFinishScreen() override;

private:
    void OnCreate() override;

    int m_turn;
    float m_timer = 0;
};

/// The roll of a turn: the die is thrown as it opens, shows its number, and the board moves the piece by it.
class GuiPopupDice final : public Pavo::MenuScreen {
public:
    GuiPopupDice(PartyBoard::PartyBoardGame& game, PartyBoard::PlayerAvatar& piece, int turnPosition);

    /// Set while a bot rolls: presses are ignored.
    static bool& isAi();

    void ChangeDice();
    int value() const { return m_value; }
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void SetDiceLastRotation();
    void PlayDiceEffect(std::string_view effect);

    engine::Ref<PartyBoard::PlayerAvatar> m_piece;
    int m_turn;
    int m_charId = 0;
    int diceSelected = 0;
    int m_value = 0;
    int m_enableExtraFx = 0;
    std::array<int, 6> m_currValues{1, 2, 3, 4, 5, 6};
    engine::Ref<engine::SceneObject> m_dice;
    engine::Ref<engine::SceneObject> m_goChar;
    float m_timerToFx = 0, m_timerToExtraFx = 0, m_closeTimer = 0;
};

/// After a round: the names of the minigames spin and land on the one that was drawn before the spin; a tap ends
/// the spin, and then the minigame starts.
class GuiPopupRoulette final : public RouletteScreen {
public:
    GuiPopupRoulette(std::string clipName, std::vector<int> options) : RouletteScreen(std::move(clipName)) {
        (void)options;
    }

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
};

}  // namespace QEL::Gui
