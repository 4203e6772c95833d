#pragma once

#include <memory>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/ContainterPlayerScroll.h"
#include "games/party/gui/Glide.h"
#include "games/party/gui/GrowIn.h"
#include "games/party/gui/GuiPopupBuy.h"
#include "games/party/gui/HitArea.h"

namespace QEL::Gui {

/// Where each human picks a character, one screen for each: a grid of every character of the game data, the model
/// of the one picked, and what a locked one costs. After the last human the match goes on by its mode: the board
/// selection in a party, the characters view in a rush, the game at once in free mode.
class GuiSelectCharacter final : public Pavo::MenuScreen {
public:
    static constexpr int POPUP_PLAYER_VIEW = 1, POPUP_SELECT_BOARD = 2;
    static constexpr int ICON_NONE = 0, ICON_STAR = 1, ICON_SHOP = 2;

    explicit GuiSelectCharacter(std::string clipName) : MenuScreen(std::move(clipName)) {}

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
    /// Turns to the previous page (`move`) or the next, or with `force` to `forcePage`; the content glides there.
    void OnDisplaceScroll(bool move, bool force = false, int forcePage = 1);
    /// A page dot: to its page, unless the content is still gliding.
    void OnSelectIconPage(int id);
    /// A confirm or back press is being carried out: nothing takes input.
    bool pressing() const { return pressButton; }
    bool scrolling() const { return m_displaceScroll; }
    int page() const { return m_page; }
    engine::Ref<ContainterPlayerScroll> grid() const { return m_contentPlayers.ref(); }

    const std::vector<int>& unlocked() const { return unlockedCharacters; }
    int shownCharacter() const { return m_char; }

    void Update(float dt) override;
    void OnStopScreen() override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    /// A slot's tap (no control's name) counts whenever no confirm or back is being carried out and no popup is open,
    /// even while the pages glide; the screen's buttons count only at rest, outside a glide and the confirm delay.
    bool TakesPress(const std::string& controlName) const override;
    /// The interface button for the screen's buttons; a slot's tap sounds from the slot.
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void BuildCharacterList();
    std::string ConfirmButton() const;
    void ShowPick(int id);
    void CreateModelCharacterView(int charId);
    void OnDestroyModel();
    void CreateFxAppearView();
    /// A swipe across the grid turns its page while the screen is at rest (the swipe's own guard) and nothing else
    /// moves.
    bool TakesSwipe() const;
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
    engine::Owned<ContainterPlayerScroll> m_contentPlayers;
    engine::Ref<engine::SceneObject> m_goChar;
    engine::Ref<engine::SceneObject> m_goFx;
    engine::Ref<engine::SceneObject> m_goSelectFx;
    int m_page = 1;
    int m_maxPage = 2;
    int m_viewCols = 3;  ///< Rows of slots on a page.
    int m_viewSlots = 6;
    Glide m_tweenScroll;
    SwipeTest m_swipeTest;
    bool m_displaceScroll = false;
    int m_char = 0;
    int m_pricePlayer = 0;
    float m_endTimer = 0;
    float m_idleTimer = 0;
    /// The frame of the clip, from 1, on which the entry came to rest; 0 until it has.
    int m_restFrame = 0;
    std::string m_nameButtonCheck;
    GrowIn m_tweenShop;
    /// The panels on the screen: the one that shows, and any still sliding out.
    std::vector<engine::Owned<PanelPriceToBuy>> m_gemPanels;
    engine::Ref<PanelPriceToBuy> m_panelBuy;
    bool m_viewPanel = false;
};

}  // namespace QEL::Gui
