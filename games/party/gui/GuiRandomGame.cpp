/*
 * Announces the round over the roulette of a rush played by turns: the roulette's clip waits on
 * frame 1 until the message closes.
 */
#include "games/party/gui/GuiRandomGame.h"

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/Global.h"
#include "games/party/gui/HitArea.h"

namespace QEL::Gui {

using namespace Pavo;

void GuiPopupCountMinigame::OnCreate() {
    SScreen::OnCreate();
    const GlobalState& global = Global::Shared();
    // The remaining turns count down: with 5 selected and 3 left this is 5 - 3 + 1 = round 3. The
    // result is held at 1 or more.
    const int round = std::max(1, global.turnsSelected - global.currentGameTurns + 1);
    for (const char* name : {"mcGuiTextMinigame", "mcGuiTextMinigameS"})
        SetControlTextReplace(name, "STR_MESSAGE_MINIGAME_ROUND", "#", round);
    const bool last = global.currentGameTurns == 1;
    SetControlVisible("mcGuiAlertIcon", last);
    SetControlVisible("mcGuiTextRoundLeft", last);
    if (m_clip) {
        if (const engine::Ref<DisplayObject> fades = m_clip->GetLayer("mcGuiAlertFades")) fades->SetVisible(last);
    }
}

void GuiRandomGame::OnCreate() {
    SScreen::OnCreate();
    AddOrvantElement("bg_ui", AssetType::INIT);
    ShowStill();
    ListenToHitArea(*this, "mcGuiCollisionNext", [this](engine::Vec2) { OnPressTap(); });
    // Under any other win condition there is no message and the clip is not held.
    if (Global::Shared().conditionSelected != Global::WIN_COND_TURNS) return;
    if (m_clip) m_clip->GotoAndStop(1);
    engine::Ref<SScreen> count = AddPopup(MakeScreen<GuiPopupCountMinigame>());
    count.As<GuiPopupCountMinigame>()->OnCallback = [this] {
        if (m_clip) m_clip->GotoAndPlay(2, false);
    };
}

}  // namespace QEL::Gui
