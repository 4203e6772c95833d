/*
 * Lets one human at a time pick or buy a character, then leads on to the board choice, the player
 * view or the game. With two humans the same screen is entered again for the second, and the
 * current player is kept outside the screen object. A pick goes to the global avatar slots, which
 * also tell the character list and the bot draw who is taken. Confirming locks input and starts a
 * timer in Update; when it ends the screen closes, and OnFinishScreen chooses the next step from
 * the last control, the mode and the number of humans.
 */
#include "games/party/gui/GuiSelectCharacter.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SaveManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupAchievementUnlock.h"
#include "games/party/gui/GuiPopupBuy.h"
#include "games/party/gui/GuiPopupCharactersView.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/GuiSelectBoard.h"
#include "games/party/gui/HitArea.h"
#include "games/party/gui/UiStage.h"
#include "platform/animation/Animator.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

// Update counts both down by its dt.
constexpr float kConfirmDelay = 2000, kIdlePeriod = 4000;
constexpr engine::Vec3 kModelPlace{0, -140, -150};
constexpr float kModelScale = 150;
constexpr int kScreenSelection = 1;
constexpr int kPageScrollMs = 600;

// Kept outside the screen because going from player 1 to player 2 leaves this screen and enters it
// anew; members would not carry the turn across.
struct Statics {
    int currPlayer = 1;
    bool viewPanelTurn = false;
};
engine::PerLaunch<Statics> s_statics;

std::string CharacterName(int id) { return "STR_REP_CHARACTER_NAME_" + std::to_string(id); }

}  // namespace

int& GuiSelectCharacter::currPlayer() { return s_statics->currPlayer; }
bool& GuiSelectCharacter::viewPanelTurn() { return s_statics->viewPanelTurn; }

// An upper limit only: OnDisplaceScroll also stops at the number of pages the grid really has.
int GuiSelectCharacter::GetMaxPages(int version) {
    if (version == 2 || version == 3) return 3;
    if (version == 4 || version == 5) return 4;
    return 2;
}

void GuiSelectCharacter::OnCreate() {
    SScreen::OnCreate();
    const int n = currPlayer();
    AddOrvantElement("bg_ui_p" + std::to_string(n), AssetType::INIT);
    SetControlVisible("mcGuiBgPlayer", false);
    SetControlText("mcGuiTextTitle", "STR_REP_SELECTCHARACTER_P" + std::to_string(n));
    GlobalState& global = Global::Shared();
    // An avatar of 0 means an empty slot. The bots' slots are emptied so that picks from an
    // earlier match do not count as taken; with one human, slot 1 is a bot's too. The humans' own
    // picks stay and are shown again below.
    global.avatar[2] = global.avatar[3] = 0;
    if (global.numHumans == 1) global.avatar[1] = 0;
    // A working copy of the balance: prices are compared with it, and OnApplyBuy writes it back.
    if (const SaveManager* save = SaveManager::instance()) totalGems = save->GetGems();
    m_maxPage = GetMaxPages(VersionManager::VERSION());
    const bool firstEdition = VersionManager::VERSION() == VersionManager::FIRST_LAUNCH;
    m_viewSlots = firstEdition ? 4 : 6;
    m_viewCols = firstEdition ? 2 : 3;
    // Must follow the clearing of the avatar slots, which it reads to mark taken characters, and
    // precede the grid, which is built from its list.
    BuildCharacterList();
    UiStage::Attach(true);
    CreateFxAppearView();
    const std::string stand = "mcGuiCharacter" + std::to_string(n);
    if (ExistsControl(stand)) {
        if (const engine::Ref<SAnimation> clip = GetControl(stand)->clip()) {
            clip->SetAlpha(0);
            clip->GotoAndStop(1);
        }
    }
    for (const char* hidden : {"mcGuiStar", "mcGuiGemPricePlayer", "mcGuiTextId", "mcGuiBtnCheck", "mcGuiBtnScrollL",
                               "mcGuiBtnCheck1", "mcGuiBtnShop", "mcGuiBtnShop1"})
        SetControlVisible(hidden, false);
    SetControlVisible("mcGuiPlayerBase" + std::to_string(n), false);
    SetControlVisible("mcGuiTextP" + std::to_string(n) + "Name", false);
    SetControlVisible("mcGuiTextP" + std::to_string(n) + "Name_s", false);
    SetControlVisible("mcGuiCharacterQuestion", true);
    const int earlier = global.avatar.at(static_cast<std::size_t>(n - 1));
    // A pick from an earlier visit is shown at once with its confirm button, so the player need
    // not tap it again.
    if (earlier > 0) {
        ShowPick(earlier);
        SoundDemo::PlayVO(n - 1, SoundDemo::EVENT_VO_WIN, 0);
    }
    m_contentPlayers =
        MakeScreen<ContainterPlayerScroll>(*this, listUnlockedCharacter, m_viewCols, m_viewSlots, m_maxPage);
    const bool banner = global.numHumans == 2 && viewPanelTurn();
    // The exchange clears viewTransition even when the glow type does not match, so the request is
    // used up by this one entry.
    const bool transition =
        std::exchange(global.viewTransition, false) && global.typeTransitionGlow == Global::TYPE_GLOW_BLUE;
    if (transition) {
        // The turn banner waits for the transition to end. Without a transition it opens at the
        // end of this method instead, so it opens once either way.
        AddTransition<GuiPopupNormalTransition>(*this, n == 1 ? Global::FADE_BLUE_OUTRO : Global::FADE_RED_OUTRO,
                                                [this, banner] {
                                                    if (banner) OpenChooseTime();
                                                });
    }
    // The release of a swipe is held to the same guards as its press.
    m_swipeTest.Listen(
        *this, "mcGuiCollisionScroll",
        [this](const Stroke& stroke) {
            if (stroke.IsSwipe()) OnDisplaceScroll(stroke.kind == Stroke::SwipeRight);
        },
        [this] { return TakesSwipe(); }, SwipeTest::Guarded::PressAndRelease);
    if (!transition && banner) OpenChooseTime();
}

void GuiSelectCharacter::CreateFxAppearView() {
    const std::string stand = "mcGuiCharacter" + std::to_string(currPlayer());
    if (!ExistsControl(stand)) return;
    m_goFx = UiStage::PlayEffect(AssetType::GAME_COMMON, "FxAppearP" + std::to_string(currPlayer()),
                                 *GetControl(stand)->gameObject(), {});
}

bool GuiSelectCharacter::TakesSwipe() const { return !m_displaceScroll && !pressButton; }

void GuiSelectCharacter::OnDisplaceScroll(bool move, bool force, int forcePage) {
    if (!m_contentPlayers) return;
    ContainterPlayerScroll& grid = *m_contentPlayers;
    const int pages = static_cast<int>(grid.listLimits.size());
    // Pages count from 1. Moving back from page 1 asks for 0 and is clamped to 1, so the scroll
    // simply runs to where the page already stands.
    const int target = std::clamp(force ? forcePage : m_page + (move ? -1 : 1), 1, std::min(m_maxPage, pages));
    m_page = target;
    m_displaceScroll = true;
    // Page numbers start at 1 and listLimits at 0: page 3 reads entry 2.
    const float to = grid.listLimits.at(static_cast<std::size_t>(target - 1));
    m_tweenScroll.Start(
        grid.ContentX(), to, kPageScrollMs, TweenEasing::ElasticOut,
        [content = m_contentPlayers.ref()](float x) {
            // Only the content moves here; m_displaceScroll stays set until the second callback,
            // and swipes and buttons are refused until then.
            if (content) content->SetContentX(x);
        },
        [this] { m_displaceScroll = false; });
    // An arrow is hidden when the target equals the limit on its side, as there is nothing further
    // that way. The target counts, not the present position, so the arrows change as the scroll
    // starts.
    SetControlVisible("mcGuiBtnScrollL", to != static_cast<float>(grid.m_limitScrollMaxX));
    SetControlVisible("mcGuiBtnScrollR", to != static_cast<float>(grid.m_limitScrollMinX));
    grid.currentPage = target;
    grid.OnSelectIconPage(target);
}

// A page icon tapped during a scroll is ignored rather than queued.
void GuiSelectCharacter::OnSelectIconPage(int id) {
    if (!m_displaceScroll) OnDisplaceScroll(false, true, id);
}

void GuiSelectCharacter::OpenChooseTime() {
    const engine::Ref<SScreen> popup =
        AddPopup(MakeScreen<GuiPopupChooseTime>("mcGuiPopupChooseTimeP" + std::to_string(currPlayer())));
    if (const auto banner = popup.As<GuiPopupChooseTime>()) banner->OnCallback = [] {};
}

void GuiSelectCharacter::BuildCharacterList() {
    const GameData& data = Settings::gameData();
    for (std::size_t i = 0; i < data.characters().size(); ++i) {
        const DataCharacter& character = data.characters()[i];
        if (!VersionManager::ValidateVersion(character.version)) continue;
        CharacterData record;
        // The id is the place in the game data plus 1, so index 4 gives id 5. It is taken before
        // the sort below, which changes only the order on screen. Skipped versions still use up
        // their number.
        record.order = static_cast<int>(i) + 1;
        record.price = character.price;
        record.numOrder = character.numOrder;
        listUnlockedCharacter.push_back(record);
    }
    std::ranges::stable_sort(listUnlockedCharacter, {}, &CharacterData::numOrder);
    const SaveManager* save = SaveManager::instance();
    for (CharacterData& record : listUnlockedCharacter) {
        record.idPlayer = record.order;
        // Without a save manager no character is locked.
        record.isLocked = save && !save->IsCharacterUnlocked(record.idPlayer);
        record.idSelected = CheckIfEnableSelected(record.idPlayer);
        record.currentPlayer = currPlayer();
        // OnRandomPlayer draws the bots from this list, so a character locked at this point is not
        // given to a bot.
        if (!record.isLocked) unlockedCharacters.push_back(record.idPlayer);
    }
}

// Returns the avatar slot, 0 for player 1, or -1 when the character is free. Empty slots hold 0
// and match no character, since ids start at 1.
int GuiSelectCharacter::CheckIfEnableSelected(int charac) const {
    const auto& avatar = Global::Shared().avatar;
    for (std::size_t slot = 0; slot < avatar.size(); ++slot) {
        if (avatar[slot] == charac) return static_cast<int>(slot);
    }
    return -1;
}

// The layout has one confirm button for a single human and another for two; the shop buttons are
// split the same way.
std::string GuiSelectCharacter::ConfirmButton() const {
    return Global::Shared().numHumans == 1 ? "mcGuiBtnCheck1" : "mcGuiBtnCheck";
}

// Shows a pick without storing it: OnCreate uses it to restore one, and OnSelectCharacter writes
// the avatar slot itself.
void GuiSelectCharacter::ShowPick(int id) {
    const std::string n = std::to_string(currPlayer());
    m_char = id;
    SetControlVisible("mcGuiPlayerBase" + n, true);
    SetControlVisible("mcGuiTextId", true);
    for (const std::string& name : {"mcGuiTextP" + n + "Name", "mcGuiTextP" + n + "Name_s"}) {
        SetControlVisible(name, true);
        SetControlText(name, CharacterName(id));
    }
    CreateModelCharacterView(id);
    SetControlVisible(ConfirmButton(), true);
    OnActiveIconStarBuy(ICON_STAR);
    SetControlVisible("mcGuiCharacterQuestion", false);
    m_idleTimer = kIdlePeriod;
}

void GuiSelectCharacter::OnDestroyModel() { UiStage::DestroyModel(m_goChar); }

void GuiSelectCharacter::CreateModelCharacterView(int id) {
    // The old model goes before the stand is looked up, so without a stand no model of the
    // previous character is left behind.
    OnDestroyModel();
    const std::string stand = "mcGuiCharacter" + std::to_string(currPlayer());
    if (!ExistsControl(stand)) return;
    m_goChar = UiStage::CreateModel(id, *GetControl(stand)->gameObject(), kModelPlace,
                                    kModelScale * Global::GetCharScaleFactor(id, kScreenSelection), "UI_Selected");
}

void GuiSelectCharacter::OnActiveIconStarBuy(int icon) {
    SetControlVisible("mcGuiStar", icon != ICON_NONE);
    if (icon == ICON_NONE || !ExistsControl("mcGuiStar")) return;
    if (const engine::Ref<SAnimation> star = GetControl("mcGuiStar")->clip()) {
        if (const engine::Ref<DisplayObject> layer = star->GetLayer("star")) layer->SetVisible(icon == ICON_STAR);
        if (const engine::Ref<DisplayObject> layer = star->GetLayer("shop")) layer->SetVisible(icon == ICON_SHOP);
    }
}

void GuiSelectCharacter::OnSelectCharacter(int idChar) {
    if (!TakePress({})) return;
    if (m_contentPlayers) m_contentPlayers->OnSelectCharacter(idChar);
    ShowPick(idChar);
    UiStage::Replay(m_goFx.Get());
    Global::Shared().avatar.at(static_cast<std::size_t>(currPlayer() - 1)) = idChar;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_PLAYER);
    SoundDemo::PlayVO(currPlayer() - 1, SoundDemo::EVENT_VO_WIN, 0);
    // Comes after ShowPick to undo a locked character's view: it hides the shop button, sends the
    // gem panel out and puts the player's label back where the price stood.
    OnShowBuyPlayer(false);
}

// Previews a locked character. The avatar slot keeps the earlier pick until OnApplyBuy; only
// m_char and m_pricePlayer change, and OnBuy works from these two.
void GuiSelectCharacter::OnActiveBuy(int id, int price) {
    if (!TakePress({})) return;
    m_pricePlayer = price;
    m_char = id;
    OnShowBuyPlayer(true);
    OnActiveIconStarBuy(ICON_SHOP);
    const std::string n = std::to_string(currPlayer());
    SetControlVisible("mcGuiTextId", true);
    SetControlVisible("mcGuiPlayerBase" + n, true);
    for (const std::string& name : {"mcGuiTextP" + n + "Name", "mcGuiTextP" + n + "Name_s"}) {
        SetControlVisible(name, true);
        SetControlText(name, CharacterName(id));
    }
    SetControlVisible("mcGuiCharacterQuestion", false);
    // The price replaces the player's label in this text, while mcGuiGemPricePlayer shows the gems
    // owned.
    SetControlTextReplace("mcGuiTextId", "STR_REP_SCREENS_ENDLEVEL_GEMS_04", "#", price);
    if (m_contentPlayers) m_contentPlayers->OnSelectCharacter(id);
    CreateModelCharacterView(id);
    m_idleTimer = kIdlePeriod;
}

void GuiSelectCharacter::OnShowBuyPlayer(bool show) {
    const bool one = Global::Shared().numHumans == 1;
    SetControlVisible(one ? "mcGuiBtnShop1" : "mcGuiBtnShop", show);
    // The shop button of the other layout is hidden whatever `show` says.
    SetControlVisible(one ? "mcGuiBtnShop" : "mcGuiBtnShop1", false);
    SetControlVisible("mcGuiGemPricePlayer", show);
    if (show) {
        // A locked character must not be confirmed, so the confirm button stays away until an
        // unlocked one is picked or the purchase ends.
        SetControlVisible("mcGuiBtnCheck", false);
        if (one) SetControlVisible("mcGuiBtnCheck1", false);
        SetControlTextReplace("mcGuiGemPricePlayer", "STR_REP_SCREENS_ENDLEVEL_GEMS_04", "#", totalGems);
        m_tweenShop.Start(*this, {one ? "mcGuiBtnShop1" : "mcGuiBtnShop"}, {.to = 0.9f});
        ShowPanelPriceToBuy();
        return;
    }
    m_tweenShop.Free();
    DestroyPanelPriceToBuy();
    SetControlText("mcGuiTextId", "STR_REP_POPUP_MINIWIN_PLAYER_" + std::to_string(currPlayer()));
}

void GuiSelectCharacter::ShowPanelPriceToBuy() {
    // Going from one locked character to another keeps the panel already in view, since it shows
    // the balance and not the price.
    if (m_viewPanel || !ExistsControl("mcGuiContentGem")) return;
    m_viewPanel = true;
    // A list and not a single member, because an earlier panel may still be sliding out when the
    // next comes in.
    engine::Owned<PanelPriceToBuy>& panel = m_gemPanels.emplace_back(MakeScreen<PanelPriceToBuy>(totalGems, true));
    PutInto(*this, "mcGuiContentGem", *panel);
    m_panelBuy = panel.ref();
    // The callback carries its own panel's reference, so OnPanelHidden can tell an old panel from
    // the current one.
    panel->OnCallback = [this, gone = panel.ref()] { OnPanelHidden(gone); };
    panel->OnAnimation(true);
}

// Only starts the slide out. The panel stays in m_gemPanels until its callback reaches
// OnPanelHidden.
void GuiSelectCharacter::DestroyPanelPriceToBuy() {
    if (!m_viewPanel) return;
    m_viewPanel = false;
    if (m_panelBuy) m_panelBuy->OnAnimation(false);
}

void GuiSelectCharacter::OnPanelHidden(engine::Ref<PanelPriceToBuy> gone) {
    // A new panel may have come in while this one went out: that one stays.
    if (m_panelBuy == gone) m_panelBuy = nullptr;
    // The panel is freed while still in the list, and only then erased.
    for (engine::Owned<PanelPriceToBuy>& panel : m_gemPanels) {
        if (panel.ref() == gone) panel->Free();
    }
    std::erase_if(m_gemPanels, [&](const engine::Owned<PanelPriceToBuy>& panel) { return panel.ref() == gone; });
}

void GuiSelectCharacter::OnBuy() {
    m_tweenShop.Free();
    const int n = currPlayer();
    // A balance equal to the price is enough: 100 gems buy a character at 100, while 99 open the
    // other popup.
    if (totalGems < m_pricePlayer) {
        AddPopup(MakeScreen<GuiPopupNoGems>(m_char, n));
        return;
    }
    const engine::Ref<SScreen> popup = AddPopup(MakeScreen<GuiPopupConfirmBuy>(m_char, n));
    if (const auto confirm = popup.As<GuiPopupConfirmBuy>()) confirm->OnCallback = [this] { OnApplyBuy(); };
}

// Runs once the purchase is confirmed: pays, stores the pick and starts the shake. The unlock in
// the grid, the confirm button and the trophies are left to OnFinishShake.
void GuiSelectCharacter::OnApplyBuy() {
    DestroyPanelPriceToBuy();
    totalGems -= m_pricePlayer;
    if (SaveManager* save = SaveManager::instance()) save->SetGems(totalGems);
    SetControlVisible("mcGuiBtnShop", false);
    SetControlVisible("mcGuiBtnShop1", false);
    // The bought character becomes the player's pick at once, with no second tap in the grid.
    Global::Shared().avatar.at(static_cast<std::size_t>(currPlayer() - 1)) = m_char;
    if (!m_contentPlayers) return;
    if (const engine::Ref<ContentSlotPlayer> slot = m_contentPlayers->OnSlotplayer(m_char)) slot->StartPurchaseShake();
}

// Completes the purchase on screen: the star replaces the shop icon, the label replaces the price,
// and the confirm button appears for the character in m_char.
void GuiSelectCharacter::OnFinishShake() {
    const std::string n = std::to_string(currPlayer());
    OnActiveIconStarBuy(ICON_STAR);
    UiStage::Replay(m_goFx.Get());
    SoundDemo::PlayVO(currPlayer() - 1, SoundDemo::EVENT_VO_WIN, 0);
    SetControlVisible("mcGuiGemPricePlayer", false);
    SetControlText("mcGuiTextId", "STR_REP_POPUP_MINIWIN_PLAYER_" + n);
    if (m_contentPlayers) m_contentPlayers->OnUnlockCharacter(m_char);
    SetControlVisible(ConfirmButton(), true);
    Achievements* trophies = Achievements::instance();
    if (!trophies) return;
    // The list is empty when the purchase earned no trophy, and then no popup opens.
    std::vector<int> earned = trophies->RegisterEvent(Achievements::CHARACTER_UNLOCKED, 0, 0);
    if (!earned.empty())
        AddPopup(MakeScreen<GuiPopupAchievementUnlock>("mcGuiPopupAchievementUnlock", std::move(earned)));
}

bool GuiSelectCharacter::TakesPress(const std::string& name) const {
    // Taps in the grid come with an empty name. They are refused after a confirm or under a popup,
    // but a running scroll does not stop them as it stops the buttons.
    if (name.empty()) return !pressButton && !m_popup;
    return !m_displaceScroll && !pressButton && m_endTimer <= 0 && IsAtRest();
}

std::optional<int> GuiSelectCharacter::PressSound(const std::string& name) const {
    // No button sound for grid taps: a pick plays its own sound in OnSelectCharacter.
    if (name.empty()) return std::nullopt;
    return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
}

void GuiSelectCharacter::OnPress(const std::string& name) {
    if (name == "mcGuiBtnCheck" || name == "mcGuiBtnCheck1") {
        // Stays set through the delay and the exit, which keeps out swipes and further presses.
        // OnValidateReturn clears it if a popup leads back here.
        pressButton = true;
        // Remembered because the button is hidden next; OnValidateReturn shows it again by this
        // name.
        m_nameButtonCheck = name;
        SetControlVisible(name, false);
        // Clears an effect that may be left from an earlier confirm, so two do not overlap.
        UiStage::DestroyModel(m_goSelectFx);
        if (ExistsControl("mcGuiContFx")) {
            m_goSelectFx = UiStage::PlayEffect(AssetType::GAME_COMMON, "guiFxWinP" + std::to_string(currPlayer()),
                                               *GetControl("mcGuiContFx")->gameObject(), {0, 50, -20});
            if (m_goSelectFx) m_goSelectFx->transform().SetLocalEulerAngles({0, 180, 0});
        }
        UiStage::PlayState(m_goChar.Get(), "UI_Selected");
        // The screen does not close here. Update counts the delay down while the effect plays, and
        // then starts the exit.
        m_endTimer = kConfirmDelay;
    } else if (name == "mcGuiBtnShop" || name == "mcGuiBtnShop1") {
        OnBuy();
    } else if (name == "mcGuiBtnScrollL" || name == "mcGuiBtnScrollR") {
        OnDisplaceScroll(name == "mcGuiBtnScrollL");
    } else if (name == "mcGuiBtnBack") {
        pressButton = true;
        // Player 2 leaves through a transition that calls OnFinishScreen itself, since the way
        // back is this same screen for player 1.
        if (currPlayer() == 2) {
            AddTransition<GuiPopupNormalTransition>(*this, Global::FADE_BLUE_INTRO, [this] { OnFinishScreen(); });
            return;
        }
        m_tweenShop.Free();
        OnDestroyModel();
        OnResumeScreen();
    }
}

void GuiSelectCharacter::Update(float dt) {
    if (m_idleTimer > 0 && (m_idleTimer -= dt) <= 0) {
        // Adds the period instead of setting it, so the overshoot carries over: with 10 left and a
        // dt of 16 the timer falls to -6 and restarts at 3994.
        m_idleTimer += kIdlePeriod;
        if (m_goChar) {
            if (const auto animator = m_goChar->GetComponentInChildren<engine::Animator>())
                animator->SetTrigger("TriggerIdle");
        }
    }
    // The test for more than 0 comes first, so a stopped timer is not counted down, and the exit
    // runs once for each confirm.
    if (m_endTimer > 0 && (m_endTimer -= dt) <= 0) {
        m_endTimer = 0;
        UiStage::DestroyModel(m_goSelectFx);
        const GlobalState& global = Global::Shared();
        // The exit depends on what follows: the second player or a minigame is reached through a
        // transition, while party and rush close the screen in place, because their next step is a
        // popup on top of it.
        if (global.numHumans == 2 && currPlayer() == 1) {
            AddTransition<GuiPopupNormalTransition>(*this, Global::FADE_RED_INTRO, [this] { OnFinishScreen(); });
        } else if (global.modeSelected == Global::GAMEMODE_MINIGAMES_MODE) {
            AddTransition<GuiPopupNormalTransition>(*this, Global::FADE_GLOW_INTRO, [this] { OnFinishScreen(); });
        } else {
            OnDestroyModel();
            OnResumeScreen();
        }
    }
    m_tweenScroll.Update(dt);
    m_tweenShop.Update(dt);
    SScreen::Update(dt);
    if (m_contentPlayers) m_contentPlayers->Update(dt);
    // By index: a panel that ends its slide out leaves the list.
    for (std::size_t i = 0; i < m_gemPanels.size(); ++i) m_gemPanels[i]->Update(dt);
}

void GuiSelectCharacter::SendCharacterAnalytics() const {
    const GlobalState& global = Global::Shared();
    for (int player = 0; player < global.numHumans; ++player) {
        // Avatars hold ids from 1 and the lookup takes an index from 0. A null result sends no
        // event, and bots are not reported.
        const DataCharacter* character =
            Settings::gameData().GetCharacterData(global.avatar.at(static_cast<std::size_t>(player)) - 1);
        if (character) Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_CHARACTER, character->name);
    }
}

void GuiSelectCharacter::OnFinishScreen() {
    SScreen::OnFinishScreen();
    SScreenManager& router = *SApplication::guiManager();
    GlobalState& global = Global::Shared();
    if (m_lastControlClicked == "mcGuiBtnBack") {
        if (currPlayer() == 2) {
            // Makes the next entry show the turn banner, as the forward step to player 2 does
            // below.
            viewPanelTurn() = true;
            currPlayer() = 1;
            router.GotoScreen(GuiManager::SC_SELECT_CHAR);
        } else {
            router.GotoScreen(global.modeSelected == Global::GAMEMODE_MINIGAMES_MODE ? GuiManager::SC_FREE_MODE
                                                                                     : GuiManager::SC_PARTYRUSH_MODE);
        }
        return;
    }
    // Any other control ends here without going anywhere.
    if (m_lastControlClicked != "mcGuiBtnCheck" && m_lastControlClicked != "mcGuiBtnCheck1") return;
    if (global.numHumans == 2 && currPlayer() == 1) {
        // The player must change before the router is called, because OnCreate reads it for the
        // texts, the stand and the avatar slot.
        currPlayer() = 2;
        viewPanelTurn() = true;
        router.GotoScreen(GuiManager::SC_SELECT_CHAR);
        return;
    }
    // Reached once the last human has confirmed, so every human's slot is filled by now.
    SendCharacterAnalytics();
    if (global.modeSelected == Global::GAMEMODE_PARTY_MODE) {
        OnCallNextPopup(POPUP_SELECT_BOARD);
    } else if (global.modeSelected == Global::GAMEMODE_RUSH_MODE) {
        OnCallNextPopup(POPUP_PLAYER_VIEW);
    } else {
        // Minigames go straight to the game with no popup in between, so the bots get their
        // characters here, before the match is created.
        OnRandomPlayer();
        if (global.numHumans == 1) {
            global.gameMode = Global::GAMEMODE_MINIGAMES_MODE;
            global.viewTutorial = true;
            global.isPractice = false;
        }
        MatchManager::CreateNewInstance(4);
        router.GotoScreen(GuiManager::SC_GAME);
    }
}

void GuiSelectCharacter::OnCallNextPopup(int type) {
    if (type == POPUP_SELECT_BOARD) {
        AddPopup(MakeScreen<GuiSelectBoard>(*this));
    } else if (type == POPUP_PLAYER_VIEW && Global::Shared().numHumans >= 1 && Global::Shared().numHumans <= 2) {
        AddPopup(MakeScreen<GuiPopupCharactersView>(*this));
    }
}

// The way back from the board popup: it is dropped first, then the screen is made usable again.
void GuiSelectCharacter::OnReturnSelectPlayer() {
    DropPopup();
    OnValidateReturn();
}

void GuiSelectCharacter::OnStopScreen() {
    MenuScreen::OnStopScreen();
    // Records where the entry ended. The added 1 turns the clip's frame into the number passed to
    // GotoAndStop: 29 is stored as 30. OnValidateReturn takes a value of 0 as nothing recorded.
    if (clip()) m_restFrame = clip()->currentFrame() + 1;
}

void GuiSelectCharacter::OnValidateReturn() {
    // The confirm played the screen's exit before the popup opened. Back from the popup the screen stands at rest
    // again where its entry ended, so that its buttons take presses and a later confirm plays the exit anew.
    if (clip() && m_restFrame > 0) clip()->GotoAndStop(m_restFrame);
    // Named with its base class to pass over this class's own override, which would record the
    // rest frame again.
    SScreen::OnStopScreen();
    pressButton = false;
    if (!m_nameButtonCheck.empty()) SetControlVisible(m_nameButtonCheck, true);
    // The model was destroyed when the confirm closed the screen, so it is built again from the
    // stored pick.
    m_char = Global::Shared().avatar.at(static_cast<std::size_t>(currPlayer() - 1));
    CreateModelCharacterView(m_char);
}

void GuiSelectCharacter::OnRandomPlayer() {
    GlobalState& global = Global::Shared();
    // Players count from 1 and slots from 0: with two humans, players 3 and 4 fill slots 2 and 3.
    // Each pick is stored before the next draw, so the following bot sees it as taken.
    for (int player = global.numHumans + 1; player <= 4; ++player) {
        if (unlockedCharacters.empty()) return;
        const auto isFree = [this](int id) { return CheckIfEnableSelected(id) == -1; };
        if (std::ranges::none_of(unlockedCharacters, isFree)) {
            // Too few characters are free for every bot to have its own: this one shares.
            global.avatar.at(static_cast<std::size_t>(player - 1)) = unlockedCharacters.at(
                static_cast<std::size_t>(Common::RandomInt(0, static_cast<int>(unlockedCharacters.size()) - 1)));
            continue;
        }
        int id = 0;
        // Draws again until a free character comes up. The check above guarantees that at least
        // one exists; without it this loop could run forever.
        do {
            id = unlockedCharacters.at(
                static_cast<std::size_t>(Common::RandomInt(0, static_cast<int>(unlockedCharacters.size()) - 1)));
        } while (CheckIfEnableSelected(id) != -1);
        global.avatar.at(static_cast<std::size_t>(player - 1)) = id;
    }
}

void GuiSelectCharacter::OnFinishCharactersView() {
    GlobalState& global = Global::Shared();
    if (global.modeSelected == Global::GAMEMODE_RUSH_MODE) {
        // The manager is created before the router moves on to the minigame draw.
        FreeModeManager::Create(4);
        SApplication::guiManager()->GotoScreen(GuiManager::SC_RANDOM_GAME);
        return;
    }
    GuiManager::PlayPartyBoard();
}

void GuiSelectCharacter::Free() {
    UiStage::Detach();
    // The light belongs to the global state and outlives the screen, so it is switched off and not
    // destroyed.
    if (Global::Shared().uiLight) Global::Shared().uiLight->SetActive(false);
    OnDestroyModel();
    UiStage::DestroyModel(m_goSelectFx);
    if (m_contentPlayers) m_contentPlayers->Free();
    m_contentPlayers = nullptr;
    // The tweens are dropped before the base class is freed, so they do not go on moving controls
    // of a closed screen.
    m_tweenScroll.Free();
    m_tweenShop.Free();
    // Panels still sliding out are freed here too, without waiting for their callbacks.
    for (engine::Owned<PanelPriceToBuy>& panel : m_gemPanels) panel->Free();
    m_gemPanels.clear();
    m_panelBuy = nullptr;
    SScreen::Free();
}

}  // namespace QEL::Gui
