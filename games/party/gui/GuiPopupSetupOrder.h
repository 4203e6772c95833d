#pragma once

#include <array>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/CallbackPopup.h"

namespace QEL::PartyBoard {
class PartyBoardGame;
}

namespace QEL::Gui {

/// "The dice are about to be rolled": shown for two seconds, then `OnCallback`.
class GuiPopupRollingDice final : public CallbackPopup<Pavo::SScreen> {
public:
    explicit GuiPopupRollingDice(std::string clipName) : CallbackPopup(std::move(clipName)) {}

    void OnStopScreen() override;
    void Update(float dt) override;

private:
    void OnCreate() override;

    bool m_active = false;
    float m_time = 0;
};

/// A die's face slot, 0 to 5, turned to the front: the die's child "special_dice" takes this rotation.
void SetDiceLastRotation(engine::SceneObject& dice, int faceSlot);
/// Gives the die's faces the gold of the board and the die material of the character; a missing one is left out.
void DressDice(engine::SceneObject& dice, int character);

/// One player on the turn-order podium: the model, the name plate, then the die and the place.
class DiceTurnPodium final : public Pavo::SScreen {
public:
    DiceTurnPodium(std::string clip, int index, int character, int slot, bool bot);

    void OnShowName(bool show);
    void OnShowPlace(bool show, std::string_view placeTextId);
    engine::Ref<engine::SceneObject> CreateDice();
    void OnStateModel(std::string_view state);
    void Free() override;

    bool isBot;
    int idTurn;
    int idIndex;
    int idPodium;
    int idControl;
    engine::Ref<engine::SceneObject> dice;

private:
    void OnCreate() override;

    engine::Ref<engine::SceneObject> m_goFx;
    engine::Ref<engine::SceneObject> m_goModel;
};

/// The turn order of a party, decided as it opens: each player draws a different number from 1 to 6. The humans tap
/// to throw, the bots follow, the dice show their numbers and the places are announced; the order goes to the board.
class GuiPopupSetupOrder final : public Pavo::MenuScreen {
public:
    explicit GuiPopupSetupOrder(PartyBoard::PartyBoardGame& game);

    static std::string_view GetOrderString(int place);
    const std::array<int, 4>& numbers() const { return m_options; }

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    /// Every press counts, and every press clicks like a die: the throws come as the players tap.
    bool TakesPress(const std::string& /*controlName*/) const override { return true; }
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    struct OrderInfo {
        int player;
        int value;
    };

    void OnCreate() override;
    void OnFrame(int frame);
    void OnCreatePlayer(int character, int slot);
    void AppearBots();
    void AddPodium(engine::Owned<DiceTurnPodium> podium, float x, float y);
    void ThrowBatch();
    void RevealNumbers();
    void AnnounceNext();

    PartyBoard::PartyBoardGame* m_game;
    engine::Ref<engine::SceneObject> m_light;
    std::array<int, 4> m_options{};
    std::vector<OrderInfo> m_orderInfo;
    std::vector<engine::Ref<engine::SceneObject>> m_dices;
    std::vector<engine::Owned<DiceTurnPodium>> m_listModels;
    int lastClipFrame = 0;
    float m_timerDice = 0, m_timerToFx = 0, m_timerPause = 0, m_timerOrder = 0, m_timer = 0;
    bool m_enableTap1 = false, m_enableTap2 = false;
    int m_orderCounter = 3;
    int m_indexDiceReady = 0;
};

}  // namespace QEL::Gui
