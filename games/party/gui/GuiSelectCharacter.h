#pragma once

#include <memory>
#include <vector>

#include "frameworks/pavo/screens/SScreen.h"
#include "games/party/gui/GrowIn.h"
#include "games/party/gui/GuiPopupBuy.h"
#include "games/party/utils/RingScrollUI.h"

namespace QEL::Gui {

class GuiSelectCharacter;

/// What the selection knows of one character.
struct CharacterData {
    int price = 0;
    int order = 0;  ///< 1-based place in the game data's list.
    int idPlayer = 1;
    bool isLocked = false;
    int idSelected = -1;  ///< The slot that holds it, or -1.
    int currentPlayer = 1;
    int numOrder = 0;  ///< Its display order.
};

/// One character of the grid: its picture and, while locked, a lock. A tap picks it, or shows its price.
class ContentSlotPlayer final : public Pavo::SScreen {
public:
    static constexpr float kGlowMs = 1000;

    ContentSlotPlayer(GuiSelectCharacter& owner, const CharacterData& data);
    void OnUnlockCharacter();
    /// A purchase: the slot shakes, glows, and then tells the screen.
    void StartPurchaseShake();
    void Update(float dt) override;
    void Free() override;

    CharacterData data;

protected:
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

private:
    void OnCreate() override;
    void OnEndShake();

    engine::Ref<GuiSelectCharacter> m_guiParent;
    std::unique_ptr<Utils::Shake> m_shake;
    engine::Ref<engine::SceneObject> m_goFx;
    float m_timeFx = 0;  ///< ms
};

/// Where each human picks a character, one screen for each: a grid of every character of the game data, the model
/// of the one picked, and what a locked one costs. After the last human the match goes on by its mode: the board
/// selection in a party, the characters view in a rush, the game at once in free mode.
class GuiSelectCharacter final : public Pavo::SScreen {
public:
    static constexpr int POPUP_PLAYER_VIEW = 1, POPUP_SELECT_BOARD = 2;
    static constexpr int ICON_NONE = 0, ICON_STAR = 1, ICON_SHOP = 2;

    explicit GuiSelectCharacter(std::string clipName) : SScreen(std::move(clipName)) {}

    /// The human who is choosing, 1 or 2.
    static int& currPlayer();
    /// Whether the choose-time banner opens for the current player.
    static bool& viewPanelTurn();
    /// Pages by edition.
    static int GetMaxPages(int version);

    void OnSelectCharacter(int idChar);
    void OnActiveBuy(int id, int price);
    /// A bought character's slot has stopped shaking: it unlocks, and the choice can be confirmed.
    void OnFinishShake();
    void OnReturnSelectPlayer();
    void OnValidateReturn();
    void OnCallNextPopup(int type);
    void OnRandomPlayer();
    void OnFinishCharactersView();
    int CheckIfEnableSelected(int charac) const;

    const std::vector<int>& unlocked() const { return unlockedCharacters; }
    int shownCharacter() const { return m_char; }

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

private:
    void OnCreate() override;
    void BuildCharacterList();
    void BuildGrid();
    std::string ConfirmButton() const;
    void ShowPick(int id);
    void RebuildModel(int id);
    void OnActiveIconStarBuy(int icon);
    void OnShowBuyPlayer(bool show);
    void ShowPanelPriceToBuy();
    /// The gem panel slides out; once out, it goes.
    void DestroyPanelPriceToBuy();
    void OnPanelHidden(engine::Ref<PanelPriceToBuy> gone);
    void OnBuy();
    /// The player said yes to a purchase.
    void OnApplyBuy();
    void OpenChooseTime();
    void SendCharacterAnalytics() const;

    int totalGems = 0;
    bool pressButton = false;
    std::vector<int> unlockedCharacters;
    std::vector<CharacterData> listUnlockedCharacter;
    std::vector<engine::Owned<ContentSlotPlayer>> m_slots;
    engine::Ref<engine::SceneObject> m_goChar;
    engine::Ref<engine::SceneObject> m_goFx;
    engine::Ref<engine::SceneObject> m_goSelectFx;
    int m_maxPage = 2;
    int m_viewSlots = 6;
    int m_char = 0;
    int m_pricePlayer = 0;
    float m_endTimer = 0;
    float m_idleTimer = 0;
    std::string m_nameButtonCheck;
    GrowIn m_shopTween;
    /// The panels on the screen: the one that shows, and any still sliding out.
    std::vector<engine::Owned<PanelPriceToBuy>> m_gemPanels;
    engine::Ref<PanelPriceToBuy> m_panelBuy;
    bool m_viewPanel = false;
};

}  // namespace QEL::Gui
