#pragma once

#include <string>
#include <string_view>

#include "frameworks/pavo/screens/MenuScreen.h"

namespace QEL::Gui {

class Hud;

/// One layout of the board's player panels: all four players' character, colour, gems, crown and held item, and the
/// round. The HUD builds four, numbered 1 to 4, and shows the current player's. Layouts 1 and 2 belong to the slots
/// that humans can hold, and also have an own-turn look for their player: a larger character, a highlighted score,
/// the round, and the roll button.
///
/// Player numbers in control names are the player index + 1 ("mcGuiScore3" is player 2's).
class HudPlayer final : public Pavo::MenuScreen {
public:
    /// `pl` is the layout's number, 1 to 4. The HUD owns the layout.
    HudPlayer(std::string guiId, Hud& hud, int pl);

    int number() const { return m_pl; }

    /// The turn starts: round texts, held items and crowns refreshed, and the normal look.
    void OnSetParyBoardTarget(int playerId);
    /// The own-turn look when the turn is this layout's human player.
    void OnBeginPlayerTurn(int playerId, bool isAi);
    void ShowDiceButton(int playerId, bool isAi);
    void ResetAfterRollDice();
    /// Shows the held item of a player, or hides its icon when it holds none.
    void CheckActivatePowerupBtn(int playerId);
    void SetScore(int playerId, int value);
    /// A used item: its icon goes, with an effect. Nothing happens when it is already hidden.
    void ActivatePowerUp(int playerId);
    /// An item just won: its icon comes, with an effect. Nothing happens when it already shows.
    void TurnOnPupButton(int playerId);
    /// The flash of an item on a player's panel; `player` is an index.
    void ActivatePlayerHudFx(int player, bool isVictim = false);
    /// A loss of gems flashes on the panel; gains fly in instead.
    void PlayGemFx(int playerId, bool blue);
    /// The players tied for the most gems wear a crown, unless nobody has any. A new crown glows once.
    void SetCrowns();

    /// A copy of the common effect `fxName` under a control of this layout, not yet playing.
    engine::Ref<engine::SceneObject> CreateFxPupButton(int playerId, const std::string& fxName);
    void CreateFxOnHud(std::string_view cntrlName, const std::string& fxName);

    /// A copy of the common effect `fxName` under the control of `screen`; absent without one or the other.
    static engine::Ref<engine::SceneObject> CloneFxUnder(const Pavo::SScreen& screen, std::string_view cntrlName,
                                                         const std::string& fxName);

protected:
    /// The panel keeps no guard of its own: every press counts.
    bool TakesPress(const std::string& /*controlName*/) const override { return true; }
    /// The die's click, for the roll button.
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    bool HasOwnTurnLook() const { return m_pl == 1 || m_pl == 2; }
    void ShowNormalLook();
    void ShowOwnTurnLook();
    void SetRoundTexts(std::string_view round, std::string_view total);
    void MoveFxContainerTo(std::string_view control);
    /// The frame of a held item's icon: the item's kind for 2 to 5, else 1.
    static int ItemFrame(int kind);
    int HeldItem(int playerId) const;
    float PowerupAlpha(int playerId) const;
    void SetPowerupAlpha(int playerId, float alpha);

    engine::Ref<Hud> m_hud;
    int m_pl;
};

}  // namespace QEL::Gui
