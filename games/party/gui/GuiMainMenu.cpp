/*
 * Runs the title screen and the splash that may cover it. Creation starts the music, builds the
 * logo, clears the last match out of Global, and then shows either the splash or, when one was
 * asked for, the opening transition. The splash ends by calling back into the menu, which drops it
 * and plays the same transition. Pressing play only starts the way out; the next screen is chosen
 * in OnFinishScreen from the control that was clicked last.
 */
#include "games/party/gui/GuiMainMenu.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupConfirm.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/GuiSelectMode.h"
#include "games/party/gui/UiStage.h"
#include "platform/core/PerLaunch.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr const char* kPlay = "mcGuiBtnPlay";
constexpr const char* kSound = "mcGuiBtnSound";

engine::PerLaunch<engine::Ref<GuiMainMenu>> s_instance;

}  // namespace

engine::Ref<GuiMainMenu> GuiMainMenu::instance() { return s_instance.Exists() ? *s_instance : nullptr; }

void GuiMainMenu::OnCreate() {
    SScreen::OnCreate();
    *s_instance = *this;
    SApplication::PlaySound(SoundDemo::HANDLE_MUS_TITLECARD);
    if (ExistsControl("mcGuiLogo")) {
        m_logo = SApplication::GetLocalImageObject("gui_screens_mainmenu_logo", "");
        if (const engine::Ref<GuiContent> logo = GetControl<GuiContent>("mcGuiLogo"); logo && m_logo) {
            logo->SetParentOf(m_logo->gameObject());
            // The logo stands this wide whatever its picture's pixels: the picture is drawn larger, so that it stays
            // sharp where the logo grows.
            constexpr float kLogoWidth = 640;
            // A picture 1280 pixels wide gets scale 640 / 1280 = 0.5, one of 640 stays at 1. A
            // width of zero is skipped, as it would divide by zero.
            if (const float pixels = m_logo->gameObject()->rect().sizeDelta().x; pixels > 0)
                m_logo->SetScale(kLogoWidth / pixels);
        }
        // Starts at scale zero and so out of sight, until the tween that OnAnimationControls
        // starts reaches it.
        GetControl("mcGuiLogo")->SetScale(0);
    }
    if (const engine::Ref<GuiOnOffSwitch> sound =
            ExistsControl(kSound) ? GetControl<GuiOnOffSwitch>(kSound) : nullptr) {
        // Only the muted case needs a change here; otherwise the switch keeps the state it was
        // made with.
        if (SApplication::GetMuteBg()) sound->SetState(false);
    }
    // Locked while the controls animate in. The callback in OnAnimationControls unlocks it.
    SetControlInteractive(kSound, false);
    ResetMatchState();
    FindUiCameraAndLight();
    AddEffect(m_confettiFX, "guiFxConfettiScreen", AssetType::INIT, "mcFxConfetti");
    AddEffect(m_logoFX, "guiFxAchieveGlow", AssetType::GAME_COMMON, "mcFxLogo");
    OnAnimationControls();
    GlobalState& global = Global::Shared();
    // The splash comes first: while it is due, viewTransition is neither read nor cleared, and the
    // splash itself calls OnCreateInitTransition when it is done.
    if (global.viewSplash) {
        AddPopup(MakeScreen<GuiSplash>());
    } else if (std::exchange(global.viewTransition, false)) {
        OnCreateInitTransition();
    }
    SetControlVisible("mcGuiBtnTest", false);
}

void GuiMainMenu::ResetMatchState() {
    GlobalState& global = Global::Shared();
    global.partyOrdersDone = false;
    global.resetChars = true;
    // Puts the players back in plain order: slot 0 holds player 0, and so on up to 3.
    for (int player = 0; player < 4; ++player) global.partyOrder.at(static_cast<std::size_t>(player)) = player;
    global.minigameMaster.fill(0);
    global.impressneitor.fill(0);
    global.mostPersistent.fill(0);
    // Filled once, with one entry for each character index in turn, and then kept: a later visit
    // to the menu finds the list non-empty and leaves it as it is.
    if (global.charDices.empty()) {
        for (int index = 0; index < global.TOTAL_CHARACTERS; ++index)
            global.charDices.push_back(Global::GetCharDiceParam(index));
    }
    global.currentGameTurns = -1;
    global.minigameId = 0;
    global.minigamesToPlay.reset();
    global.lastMinigamePlayed = 0;
    global.doneShowLastsRoundsPopup = false;
}

void GuiMainMenu::FindUiCameraAndLight() {
    GlobalState& global = Global::Shared();
    // The camera is looked up on each visit, the light only while Global holds none. Both are
    // switched off here when found.
    global.uiCamera = UiStage::FindCamera("UICamera");
    if (global.uiCamera) global.uiCamera->SetEnabled(false);
    UiStage::Detach();
    if (!global.uiLight) global.uiLight = engine::SceneObject::Find("UILight");
    if (global.uiLight) global.uiLight->SetActive(false);
}

void GuiMainMenu::AddEffect(engine::Ref<engine::SceneObject>& slot, const std::string& name, AssetType type,
                            std::string_view under) {
    // Without the control there is nothing to attach to, so the slot stays empty and Free passes
    // over it.
    if (!ExistsControl(under)) return;
    slot = UiStage::PlayEffect(type, name, *GetControl(under)->canvas()->gameObject(), {});
}

void GuiMainMenu::OnAnimationControls() {
    // The callback runs once the tween is done: it unlocks the sound button and starts the pulse
    // of the play button, so the pulse does not compete with the tween that brings the button in.
    m_tweenLogo.Start(*this, {"mcFxLogo", "mcGuiLogo", kSound, kPlay}, {.delay = 200}, [this] {
        SetControlInteractive(kSound, true);
        OnAnimationYoyo(m_yoyo);
    });
}

// Each run is half a pulse: true grows play from 1 to 1.2 in 600 ms, false shrinks it back in
// another 600. On completion the callback flips m_yoyo and starts the next half, so it repeats
// until m_tweenYoyo is freed.
void GuiMainMenu::OnAnimationYoyo(bool yoyo) {
    m_tweenYoyo.Start(
        *this, {kPlay},
        {.from = yoyo ? 1.f : 1.2f, .to = yoyo ? 1.2f : 1.f, .ms = 600, .easing = TweenEasing::LinearNone},
        [this] { OnAnimationYoyo(m_yoyo = !m_yoyo); });
}

void GuiMainMenu::OnCreateInitTransition() {
    // When the splash is what calls, it is the popup dropped here, and the transition then opens
    // on the bare menu.
    DropPopup();
    AddTransition<GuiPopupSpecialTransition>(*this, Global::FADE_STAR_OUTRO);
}

std::optional<int> GuiMainMenu::PressSound(const std::string& name) const {
    if (name == kSound || name == "mcGuiBtnReset") return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    if (name == kPlay || name == "mcGuiBtnTest") return SoundDemo::HANDLE_SND_INTERFACE_PLAY;
    return std::nullopt;
}

void GuiMainMenu::OnPress(const std::string& name) {
    if (name == kSound) {
        SApplication::ToggleMuteEach();
    } else if (name == "mcGuiBtnReset") {
        engine::Ref<SScreen> popup = AddPopup(MakeScreen<GuiPopupConfirm>("mcGuiPopupConfirm"));
        popup.As<GuiPopupConfirm>()->SetType(GuiPopupConfirm::TYPE_RESET);
    } else if (name == kPlay || name == "mcGuiBtnTest") {
        // Both tweens stop before the screen leaves; otherwise the pulse would go on restarting
        // itself during the exit. The move to another screen is made in OnFinishScreen.
        m_tweenLogo.Free();
        m_tweenYoyo.Free();
        OnResumeScreen();
    }
}

void GuiMainMenu::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_lastControlClicked == kPlay) {
        // The page is set before the change of screen, so that the mode selection can read it as
        // it is built.
        GuiSelectMode::currentPage() = GuiSelectMode::PAGE_PARTY_MODE;
        SApplication::guiManager()->GotoScreen(GuiManager::SC_SELECT_MODE);
    } else if (m_lastControlClicked == "mcGuiBtnTest") {
        SApplication::guiManager()->GotoScreen(GuiManager::SC_METAMAP);
    }
}

void GuiMainMenu::Update(float dt) {
    SScreen::Update(dt);
    m_tweenLogo.Update(dt);
    m_tweenYoyo.Update(dt);
}

void GuiMainMenu::Free() {
    // The effects are held by plain references, so they are destroyed by hand. Slots that
    // AddEffect never filled are skipped.
    for (engine::Ref<engine::SceneObject>* effect : {&m_confettiFX, &m_logoFX}) {
        if (*effect) engine::Destroy(**effect);
    }
    if (m_logo) m_logo->Free();
    m_logo = nullptr;
    m_tweenLogo.Free();
    m_tweenYoyo.Free();
    // Left alone if a newer menu has already taken the entry.
    if (s_instance.Exists() && s_instance->Get() == this) *s_instance = {};
    SScreen::Free();
}

void GuiSplash::OnCreate() {
    SScreen::OnCreate();
    m_canvas->SetZ(-300);
    // Picks up at the frame that GuiLoader stored as it left, so the animation seems to run on
    // from the loader to the splash.
    if (m_clip) m_clip->GotoAndPlay(Global::Shared().lastFrame, true);
    AddTransition<GuiPopupSpecialTransition>(*this, Global::FADE_STAR_INTRO, [this] { OnChangeScreen(); });
}

void GuiSplash::OnChangeScreen() {
    // Cleared first, so that the next menu to be created skips the splash.
    Global::Shared().viewSplash = false;
    // The menu drops its popup in this call, which is this splash, so nothing should follow that
    // uses the splash's members. If the parent is not a main menu, nothing more happens.
    if (const engine::Ref<GuiMainMenu> menu = parentScreen.As<GuiMainMenu>()) menu->OnCreateInitTransition();
}

}  // namespace QEL::Gui
