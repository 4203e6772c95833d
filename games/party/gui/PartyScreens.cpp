/*
 * Connects the screen requests of the game flow and the board to the GUI through two stateless
 * adapters, Flow and Board. Popups go through Open onto the current GuiGame, panel updates are
 * forwarded to the current Hud, and banners go through PlayBanner, which carries on with a
 * callback. Screen and Hud are looked up anew for a request instead of being kept, so a popup or
 * panel update asked for in their absence is dropped. InstallForLaunch registers both adapters and
 * Uninstall takes them out again.
 */
#include "games/party/gui/PartyScreens.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "games/party/board/BoardScreens.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/Global.h"
#include "games/party/core/PartyFlow.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupAchievementUnlock.h"
#include "games/party/gui/GuiPopupAwards.h"
#include "games/party/gui/GuiPopupHelp.h"
#include "games/party/gui/GuiPopupLastsRounds.h"
#include "games/party/gui/GuiPopupMinigameEnd.h"
#include "games/party/gui/GuiPopupSetupOrder.h"
#include "games/party/gui/GuiPopupTurn.h"
#include "games/party/gui/GuiPopupWinner.h"
#include "games/party/gui/Hud.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

engine::Ref<GuiGame> Screen() { return GuiGame::instance(); }

// Without a game screen the popup is not even built and the result is null, so callers that go on
// to use the popup check it first.
template <class Popup, class... Args>
engine::Ref<Popup> Open(Args&&... args) {
    const engine::Ref<GuiGame> screen = Screen();
    if (!screen) return nullptr;
    return screen->AddPopup(MakeScreen<Popup>(std::forward<Args>(args)...)).template As<Popup>();
}

/// Calls `done` when an effect of the game screen has played.
void PlayBanner(const std::string& clip, std::function<void()> done, const std::function<void(GuiEffect&)>& fill) {
    const engine::Ref<GuiGame> screen = Screen();
    // Without a screen nothing can play, but done still runs, at once, so a sequence waiting for
    // the banner does not stall.
    if (!screen) return done();
    const engine::Ref<GuiEffect> banner = screen->CreateGuiEffect(clip, *screen->canvas());
    // fill runs before PlayBanner returns, so callers may pass lambdas that capture their locals
    // by reference. done has to outlive the call and is moved into the callback.
    fill(*banner);
    banner->SetCallback({&*banner, [done = std::move(done)](GuiEffect&) { done(); }});
}

class Flow final : public PartyFlow {
public:
    void OpenAwards() override { Open<GuiPopupAwards>(); }
    void OpenWinner() override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->DropPopup();
        Open<GuiPopupWinner>();
    }
    void GoToGameScreen() override { SApplication::guiManager()->GotoScreen(GuiManager::SC_GAME); }
    void ShowMinigameEnd(const std::vector<int>& newTrophies) override {
        if (const engine::Ref<GuiManager> router = GuiManager::instance()) router->JoinSplitInterface();
        // New trophies come first and the end popup follows from their callback, so the two show
        // one after the other. With no trophies the end popup opens directly.
        if (newTrophies.empty()) {
            Open<GuiPopupMinigameEnd>();
            return;
        }
        if (const engine::Ref<GuiPopupAchievementUnlock> trophies =
                Open<GuiPopupAchievementUnlock>("mcGuiPopupAchievementUnlock", newTrophies)) {
            trophies->OnCallback = [] { Open<GuiPopupMinigameEnd>(); };
        }
    }
    // Ownership of the new HUD passes to the caller, while the other methods here reach the HUD
    // through Hud::instance().
    std::unique_ptr<MinigameHud> CreateHud(std::string_view clip) override { return Hud::Create(clip); }
    void StartIntro() override {
        if (const engine::Ref<GuiGame> screen = Screen()) screen->StartIntro();
    }
    void ShowMinigameName(std::function<void()> done) override {
        const std::string name = "STR_REP_METAMAP_LEVEL_" + std::to_string(Global::Shared().minigameId);
        PlayBanner("mcGuiMessageMinigameName", std::move(done), [&](GuiEffect& banner) {
            for (const char* text : {"mcGuiTextMinigame", "mcGuiTextMinigameS"}) banner.SetControlText(text, name);
        });
    }
    void OpenTutorial(GameIntro& intro) override {
        if (const engine::Ref<GuiPopupTutorial> tutorial = Open<GuiPopupTutorial>("mcGuiPopupTutorial2P"))
            tutorial->OnLoadIntro(intro, Global::Shared().minigameId);
    }
    void DropPopup() override {
        if (const engine::Ref<GuiGame> screen = Screen()) screen->DropPopup();
    }
};

class Board final : public PartyBoard::BoardScreens {
public:
    void OpenTurnPopup(int turnNumber) override { Open<GuiPopupTurn>(turnNumber); }
    void ShowTrophies(const std::vector<int>& trophies) override {
        const engine::Ref<GuiGame> screen = Screen();
        if (!screen) return;
        screen->SetPausedGame(true);
        const engine::Ref<GuiPopupAchievementUnlock> popup =
            Open<GuiPopupAchievementUnlock>("mcGuiPopupAchievementUnlock", trophies);
        // Captures nothing: the screen is looked up again when the callback runs, as it may have
        // gone by then.
        const auto resume = [] {
            if (const engine::Ref<GuiGame> game = Screen()) game->SetPausedGame(false);
        };
        // The game is already paused, so without a popup to call back it has to resume here, or it
        // would stay paused.
        if (!popup) return resume();
        popup->OnCallback = resume;
    }
    void OpenLastRoundsPopup() override { Open<GuiPopupLastsRounds>(); }
    // Indices below numHumans are people: with 2 humans, index 1 may press and index 2 is a bot. A
    // missing board or player opens nothing, since both are dereferenced for the popup.
    void OpenDicePopup(int player, int turnNumber) override {
        PartyBoard::PartyBoardGame* board = PartyBoard::PartyBoardGame::game();
        if (!board || !board->Player(player)) return;
        Open<GuiPopupDice>(*board, *board->Player(player), turnNumber);
        // A bot's roll takes no presses; set after the popup that this one replaced has gone.
        GuiPopupDice::isAi() = player >= Global::Shared().numHumans;
    }
    void OpenSetupOrder() override {
        const engine::Ref<GuiPopupRollingDice> message = Open<GuiPopupRollingDice>("mcGuiMessageRollingDice");
        if (!message) return;
        // The order popup opens only from the callback of the rolling message. The board is looked
        // up again at that moment, not captured, because it may have ended in the meantime.
        message->OnCallback = [] {
            if (PartyBoard::PartyBoardGame* board = PartyBoard::PartyBoardGame::game())
                Open<GuiPopupSetupOrder>(*board);
        };
    }
    void OpenRoulette(const std::vector<int>& options) override {
        Open<GuiPopupRoulette>("mcGuiPopupRoulette2P", options);
    }
    void ShowBoardName(int boardId, std::function<void()> done) override {
        // boardId picks both the name key and the frame of the character picture: 2 gives
        // STR_REP_BOARD_NAME_2 and frame 2.
        const std::string name = "STR_REP_BOARD_NAME_" + std::to_string(boardId);
        PlayBanner("mcGuiMessageNameBoard", std::move(done), [&](GuiEffect& banner) {
            for (const char* text : {"mcGuiTextBoardName", "mcGuiTextBoardNameS"}) banner.SetControlText(text, name);
            banner.SetControlFrame("mcGuiCharacterImg", boardId);
        });
    }
    // Calls on the Hud from here on are skipped while there is none, so the board need not check
    // for one first.
    void SetBoardTarget(int player) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->OnSetParyBoardTarget(player);
    }
    void BeginPlayerTurn(int player, bool isAi) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->OnBeginPlayerTurn(player, isAi);
    }
    void ShowDiceButton(int player) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->ShowDiceButton(player);
    }
    void ActivatePowerUpHud(int player) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->ActivatePowerUp(player);
    }
    void ShowPowerUpMessage(int player) override {
        // The HUD icon and the popup are independent: without a Hud the message can still open.
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->TurnOnPupButton(player);
        Open<GuiPopupMsgPowerup>(player);
    }
    void ShowHud(bool visible) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->canvas()->SetVisible(visible);
    }
    void ShowScore(int player, int gems) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->SetScore(player, gems);
    }
    void SetCrowns() override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->SetCrowns();
    }
    void ShowStepCounter(int player, int steps) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->ShowStepCounter(player, steps);
    }
    void RefreshStepCounter(int player, int steps) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->RefreshStepCounter(player, steps);
    }
    void UpdateStepCounterPos(int player) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->UpdateStepCounterPos(player);
    }
    void HideStepCounter(int player) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->HideStepCounter(player);
    }
    void ShowReactionMessage(int player, int reaction, int value) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->ShowReactionMessage(player, reaction, value);
    }
    void SetDataRefreshScore(bool blue, int player, int before, int total) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->SetDataRefreshScore(blue, player, before, total);
    }
    void PlayGemFx(int player, bool blue) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->PlayGemFx(player, blue);
    }
    bool ShowCameraFade(std::string_view clip) override {
        const engine::Ref<Hud> hud = Hud::instance();
        // Without a Hud the answer is false, so the caller can tell that no fade came from here.
        return hud && hud->ShowCameraFade(clip);
    }
    void ActivatePlayerHudFx(int player, bool victim) override {
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->ActivatePlayerHudFx(player, victim);
    }
};

// Both are stateless, so one of each serves every launch; the seams themselves are dropped with each launch.
Flow& TheFlow() {
    // Built on the first call and kept until the program ends, so the plain pointer given to
    // Install stays valid from launch to launch.
    static Flow flow;
    return flow;
}
Board& TheBoard() {
    static Board board;
    return board;
}

}  // namespace

// Has to run before game or board code asks for a screen. Repeating it installs the same two
// objects, not new ones.
void PartyScreens::InstallForLaunch() {
    PartyFlow::Install(&TheFlow());
    PartyBoard::BoardScreens::Install(&TheBoard());
}

// Clears both pointers but destroys nothing; the objects wait for the next InstallForLaunch.
void PartyScreens::Uninstall() {
    PartyFlow::Install(nullptr);
    PartyBoard::BoardScreens::Install(nullptr);
}

}  // namespace QEL::Gui
