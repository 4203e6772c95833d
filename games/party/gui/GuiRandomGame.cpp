#include "games/party/gui/GuiRandomGame.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/HitArea.h"
#include "games/party/gui/Timers.h"
#include "games/party/gui/UiStage.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kAfterTap = 500;
constexpr const char* kTap = "mcGuiTap";

}  // namespace

void GuiPopupCountMinigame::OnCreate() {
    SScreen::OnCreate();
    const GlobalState& global = Global::Shared();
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

void GuiPopupCountMinigame::Update(float dt) {
    SScreen::Update(dt);
    if (m_state != ST_MAINFRAME || !RunsOut(m_timer, dt)) return;
    m_lastControlClicked = "mcGuiClose";
    OnResumeScreen();
}

void GuiPopupCountMinigame::OnFinishScreen() {
    SScreen::OnFinishScreen();
    std::function<void()> callback = std::exchange(OnCallback, {});
    if (parentScreen) parentScreen->DropPopup();
    if (callback) callback();
}

void GuiPopupCountMinigame::Free() {
    OnCallback = {};
    SScreen::Free();
}

void GuiRandomGame::OnCreate() {
    SScreen::OnCreate();
    AddOrvantElement("bg_ui", AssetType::INIT);
    UiStage::Attach();
    SetControlFrame("mcGuiBase", 2);
    SetControlVisible("mcGuiTextNameGame", false);
    ListenToHitArea(*this, "mcGuiCollisionNext", [this](engine::Vec2) { OnPressTap(); });
    if (Global::Shared().conditionSelected != Global::WIN_COND_TURNS) return;
    if (m_clip) m_clip->GotoAndStop(1);
    engine::Ref<SScreen> count = AddPopup(MakeScreen<GuiPopupCountMinigame>());
    count.As<GuiPopupCountMinigame>()->OnCallback = [this] {
        if (m_clip) m_clip->GotoAndPlay(2, false);
    };
}

void GuiRandomGame::OnStopScreen() {
    SScreen::OnStopScreen();
    std::vector<int> available;
    for (const DataMinigame& minigame : Settings::gameData().GetAvailableMinigamesData())
        available.push_back(minigame.id);
    m_content = std::make_unique<RouletteContent>(available);
    Show(false);
    SApplication::PlaySound(SoundDemo::HANDLE_SND_BOARD_ROULETTE_ROLL);
}

void GuiRandomGame::Show(bool landed) {
    SetControlText("mcGuiTextNameGame", m_content->Shown().strId);
    SetControlFrame("mcGuiBase", m_content->Shown().id);
    if (!landed) return;
    SetControlVisible("mcGuiTextNameGame", true);
    SetControlFrame("mcGuiArrowL", 6);
    SetControlFrame("mcGuiArrowR", 6);
    SApplication::PlaySound(SoundDemo::HANDLE_SND_BOARD_ROULETTE_STOP);
    if (ExistsControl("mcGuiBase"))
        UiStage::PlayEffect(AssetType::GAME_COMMON, "guiFxSelectGame", *GetControl("mcGuiBase")->canvas()->gameObject(),
                            {});
}

void GuiRandomGame::OnPressTap() {
    if (m_state != ST_MAINFRAME || m_closePopup) return;
    m_timer = kAfterTap;
    m_closePopup = true;
    m_lastControlClicked = kTap;
    if (m_content && m_content->isRunning()) m_content->ForceStop();
}

void GuiRandomGame::Update(float dt) {
    SScreen::Update(dt);
    if (m_content) {
        const bool wasRunning = m_content->isRunning();
        if (m_content->Update(dt)) {
            Show(true);
        } else if (wasRunning) {
            Show(false);
        }
    }
    if (m_state != ST_MAINFRAME || !RunsOut(m_timer, dt)) return;
    m_closePopup = true;
    m_lastControlClicked = kTap;
    OnResumeScreen();
}

void GuiRandomGame::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_lastControlClicked != kTap) return;
    GlobalState& global = Global::Shared();
    global.minigameId = global.lastMinigamePlayed;
    GuiManager::PlayMinigame();
}

void GuiRandomGame::Free() {
    UiStage::Detach();
    m_content = nullptr;
    SScreen::Free();
}

}  // namespace QEL::Gui
