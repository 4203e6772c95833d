/*
 * Leads a minigame from its name banner through the tutorial, when one is due, to its start. Init
 * shows the banner, whose callback is OnBannerFinished, and that either opens the tutorial or
 * passes on to OnFinishTutorial. The board skips both stages, and without a PartyFlow each stage
 * falls through to the next, so the start is still reached.
 */
#include "games/party/core/GameIntro.h"

#include "games/party/core/BaseMinigame.h"
#include "games/party/core/Global.h"
#include "games/party/core/MinigameCamera.h"
#include "games/party/core/PartyFlow.h"

namespace QEL {

GameIntro::GameIntro(BaseMinigame& miniGame) : miniGame(miniGame) {}

void GameIntro::Free() { miniGame = nullptr; }

void GameIntro::Init() {
    m_state = ST_INIT;
    if (!miniGame) return;
    if (MinigameHud* hud = miniGame->hud()) hud->Show(false);
    if (miniGame->IsBoard() || Global::Shared().minigameId == 0) {
        OnFinishTutorial();
        return;
    }
    if (PartyFlow* flow = PartyFlow::Current()) {
        flow->ShowMinigameName([this] { OnBannerFinished(); });
    } else {
        OnBannerFinished();
    }
}

void GameIntro::OnBannerFinished() {
    GlobalState& global = Global::Shared();
    PartyFlow* flow = PartyFlow::Current();
    if (!global.viewTutorial || !flow) {
        OnFinishTutorial();
        return;
    }
    // Cleared before the tutorial opens, so later minigames skip it until something sets the flag
    // again.
    global.viewTutorial = false;
    flow->OpenTutorial(*this);
}

void GameIntro::OnFinishTutorial() {
    m_state = ST_NONE;
    if (!miniGame) return;
    if (const engine::Ref<MinigameCamera> camera = miniGame->camera()) camera->InitGameTransition();
    if (PartyFlow* flow = PartyFlow::Current()) flow->DropPopup();
    const GlobalState& global = Global::Shared();
    if (MinigameHud* hud = miniGame->hud()) {
        hud->ShowMinigameStartMessage(global.minigameId);
    } else if (miniGame->IsBoard() || global.minigameId == 0) {
        miniGame->OnStart();
    } else {
        // With no HUD for the start message, a delay in milliseconds is set instead.
        miniGame->timerToStart = global.isPractice ? kPracticeStartDelay : kStartDelay;
    }
}

}  // namespace QEL
