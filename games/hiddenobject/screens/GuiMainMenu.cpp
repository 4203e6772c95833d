/*
 * Runs the title screen: its buttons, its spoken greeting and the pulsing Play button. One tween
 * serves all three phases of the pulse, with m_statePlay telling which is under way; Update starts
 * a pulse and OnCompletedAnimation chains the rest. Pressing Play only raises a flag, and Update
 * leaves the screen after a delay, so that the effect can be seen. OnFinishScreen then opens the
 * map.
 */
#include "games/hiddenobject/screens/GuiMainMenu.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/data/Achievements.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "games/hiddenobject/screens/GuiPopupConfirm.h"
#include "games/hiddenobject/screens/GuiTrophy.h"
#include "platform/core/PerLaunch.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr const char* kPlay = "mcGuiBtnPlay";
constexpr const char* kScale = "sc";

// The title screen now open, behind instance().
engine::PerLaunch<engine::Ref<GuiMainMenu>> open;

}  // namespace

engine::Ref<GuiMainMenu> GuiMainMenu::instance() { return open.Exists() ? *open : nullptr; }

void GuiMainMenu::OnCreate() {
    TravelScreen::OnCreate();
    *open = *this;
    SApplication::PlaySound(Sounds::HANDLE_MUS_MAIN_MENU);
    if (ExistsControl("mcGuiLogo")) {
        // The logo is loaded apart from the clip and owned here, so Free must release it.
        m_logo = SApplication::GetLocalImageObject("gui_screens_mainmenu_logo");
        if (const auto logo = GetControl<GuiContent>("mcGuiLogo"); logo && m_logo)
            logo->SetParentOf(m_logo->gameObject());
    }
    ShowMuteState();
    if (ExistsControl(kPlay)) m_btnPlay = GetControl(kPlay);
    m_tween = engine::MakeOwned<Interpolate>();
    m_tween->OnUpdate = {this, &GuiMainMenu::OnUpdateAnimation};
    m_tween->OnCompleted = {this, &GuiMainMenu::OnCompletedAnimation};
    OnPlayVO();
}

void GuiMainMenu::OnPlayVO() {
    // The first line comes 6 times in 11, each of the other three 5 times in 33.
    const int draw = Common::RandomInt(0, 10);
    // Relies on the three other lines having the handles right after HANDLE_SND_VO_MENU1.
    SApplication::PlaySound(draw < 6 ? Sounds::HANDLE_SND_VO_MENU1
                                     : Sounds::HANDLE_SND_VO_MENU1 + Common::RandomInt(1, 3));
}

// Does nothing while the tween is still running, and then leaves the phase as it was. The chain in
// OnCompletedAnimation therefore needs hasComplete to be set by the time OnCompleted is called.
void GuiMainMenu::Pulse(int phase, float from, float to, float duration) {
    if (!m_tween->hasComplete) return;
    m_statePlay = phase;
    m_tween->SetValues(static_cast<int>(duration), 0, {{kScale, from}}, {{kScale, to}}, TweenEasing::BounceOut);
    m_tween->Start();
}

void GuiMainMenu::OnUpdateAnimation(Interpolate& tween) {
    if (m_btnPlay) m_btnPlay->canvas()->SetScale(tween.values.at(kScale));
}

// Each phase starts at the scale where the last one ended: 1 to 1.05 in 300 ms, down to 0.8 in 200
// ms and back to 1 in 300 ms. The last runs under ST_PLAY_WAITING, so its completion matches
// neither branch and ends the chain.
void GuiMainMenu::OnCompletedAnimation(Interpolate&) {
    if (m_statePlay == ST_PLAY_GROWING) {
        Pulse(ST_PLAY_BOUND, 1.05f, 0.8f, 200);
    } else if (m_statePlay == ST_PLAY_BOUND) {
        CreateNanoEffect("guiFxPlay", "mcFxPlay", 0, 0, false);
        Pulse(ST_PLAY_WAITING, 0.8f, 1, 300);
    }
}

void GuiMainMenu::Update(float dt) {
    // The time is added last in the condition, so it counts only while the button waits and has
    // not been pressed.
    if (m_statePlay == ST_PLAY_WAITING && !m_pressPlay && (m_timePlay += dt) >= kPulseEvery) {
        m_timePlay = 0;
        Pulse(ST_PLAY_GROWING, 1, 1.05f, 300);
    }
    // m_activeFX lets this happen once, though the press flag stays set.
    if (m_pressPlay && !m_activeFX && (m_timePress += dt) >= kLeaveAfter) {
        m_activeFX = true;
        OnResumeScreen();
    }
    if (m_tween) m_tween->Update(dt);
    TravelScreen::Update(dt);
}

// While the pointer is over Play no new pulse starts. A phase already running plays out, but the
// chain goes no further.
void GuiMainMenu::OnUIOver(GuiControl& control, EventData) {
    if (control.name() == kPlay) m_statePlay = ST_PLAY_OVER;
}

void GuiMainMenu::OnUIOut(GuiControl& control, EventData) {
    if (control.name() == kPlay) m_statePlay = ST_PLAY_WAITING;
}

std::optional<int> GuiMainMenu::PressSound(const std::string& controlName) const {
    return controlName == kPlay ? Sounds::HANDLE_SND_INTERFACE_PLAY : Sounds::HANDLE_SND_INTERFACE_BUTTON;
}

void GuiMainMenu::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiBtnTrophies") {
        AddPopup(MakeScreen<GuiTrophy>("mcGuiScreenTrophies"));
    } else if (controlName == "mcGuiBtnDelete") {
        AddPopup(MakeScreen<GuiPopupReset>("mcGuiPopupReset",
                                           GuiPopupConfirm::CallbackConfirm{this, &GuiMainMenu::OnResetAnswer}));
    } else if (controlName == "mcGuiBtnSound") {
        SApplication::ToggleMuteFx();
    } else if (controlName == "mcGuiBtnMusic") {
        SApplication::ToggleMuteBg();
    } else if (controlName == kPlay) {
        // The screen stays for now; from here Update counts up to kLeaveAfter.
        m_pressPlay = true;
        CreateNanoEffect("guiFxPlay", "mcFxPlay", 0, 0, false);
        // While the tutorial is still due, Play starts from cleared progress, just as if the reset
        // had been confirmed.
        if (DataManager::progress().showTutorial) OnResetAnswer(true);
    }
}

// Answers the reset popup and also serves Play, where no popup may be open; hence the check before
// dropping it. A "no" only closes the popup.
void GuiMainMenu::OnResetAnswer(bool yes) {
    if (yes) {
        if (const auto save = SaveManager::instance()) save->ResetData();
        // Progress must be cleared before the trophies are set up again, since they are worked out
        // from it.
        DataManager::Reset();
        // The trophies follow the progress, so one earned before is locked again and can be earned again.
        if (const auto router = GuiManager::instance(); router && router->achievementGame)
            router->achievementGame->Initialize();
    }
    if (m_popup) DropPopup();
}

void GuiMainMenu::OnFinishScreen() {
    TravelScreen::OnFinishScreen();
    // Finishing after any other control leads nowhere from here.
    if (m_lastControlClicked == kPlay) SApplication::guiManager()->GotoScreen(GuiManager::SC_METAMAP);
}

void GuiMainMenu::Free() {
    if (m_logo) m_logo->Free();
    m_logo = nullptr;
    if (m_tween) m_tween->Free();
    m_tween = nullptr;
    // Leaves the entry alone if a newer title screen has already taken it.
    if (open.Exists() && open->Get() == this) *open = {};
    TravelScreen::Free();
}

}  // namespace TrvHidden
