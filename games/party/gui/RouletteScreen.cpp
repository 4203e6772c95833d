/*
 * Runs the roulette screen: when the intro ends, a spin over the available minigames starts, its
 * steps redraw the picture and the still hidden name, and its landing reveals the name and adds
 * arrows, sound and effect. Beside the spin runs a countdown that leads into the exit; a tap
 * resets it to a short wait and asks the spin to stop. Once the exit has finished, the minigame is
 * started, but only when the screen closed under the tap control's name.
 */
#include "games/party/gui/RouletteScreen.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/Timers.h"
#include "games/party/gui/UiStage.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kAfterTap = 500;  ///< Milliseconds from the tap to the screen's exit.
constexpr const char* kTap = "mcGuiTap";

}  // namespace

void RouletteScreen::ShowStill() {
    UiStage::Attach();
    SetControlFrame("mcGuiBase", 2);
    SetControlVisible("mcGuiTextNameGame", false);
}

void RouletteScreen::OnStopScreen() {
    SScreen::OnStopScreen();
    std::vector<int> available;
    for (const DataMinigame& minigame : Settings::gameData().GetAvailableMinigamesData())
        available.push_back(minigame.id);
    m_content = std::make_unique<RouletteContent>(available);
    Show(false);
    SApplication::PlaySound(SoundDemo::HANDLE_SND_BOARD_ROULETTE_ROLL);
}

void RouletteScreen::Show(bool landed) {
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

void RouletteScreen::OnPressTap() {
    if (!TakeClosingTap(kTap)) return;
    // Replaces whatever is left of the countdown, even if that was less than 500 ms.
    m_timer = kAfterTap;
    Land();
}

void RouletteScreen::Land() {
    // The content is null until the intro has ended, so an early call does nothing.
    if (m_content && m_content->isRunning()) m_content->ForceStop();
}

void RouletteScreen::Update(float dt) {
    SScreen::Update(dt);
    if (m_content) {
        const bool wasRunning = m_content->isRunning();
        // The content lands once; only that step shows the landing.
        if (m_content->Update(dt)) {
            Show(true);
        } else if (wasRunning) {
            Show(false);
        }
    }
    if (!RunsOutInMainFrame(*this, m_timer, dt)) return;
    // The timer's end closes under the tap's control name too, since OnFinishScreen starts the
    // minigame only for that one.
    BeginClosing(kTap);
    OnResumeScreen();
}

void RouletteScreen::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_lastControlClicked != kTap) return;
    GlobalState& global = Global::Shared();
    global.minigameId = global.lastMinigamePlayed;
    GuiManager::PlayMinigame();
}

void RouletteScreen::Free() {
    UiStage::Detach();
    m_content = nullptr;
    SScreen::Free();
}

}  // namespace QEL::Gui
