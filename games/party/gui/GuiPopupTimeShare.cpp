/*
 * Runs the step in which two players confirm in turn before they choose characters. Presses arrive
 * at the popup, which hands them to the matching half; the half swaps its message for a badge and
 * reports back. The second report closes the popup to presses and starts a wait that `Update`
 * counts. When the wait ends, a transition is added, and its callback drops the popup and goes to
 * the character selection. Leaving by back drops the popup too, but replays the set-up screen's
 * clip instead.
 */
#include "games/party/gui/GuiPopupTimeShare.h"

#include <string>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "frameworks/pavo/tween/TweenEasing.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/GuiSelectCharacter.h"

namespace QEL::Gui {

using namespace Pavo;

namespace {

constexpr const char* kBadge = "mcGuiPlayerTurn";
constexpr int kBadgeScaleMs = 300;
constexpr int kBadgeAlphaMs = 200;
constexpr float kBadgeStartScale = 4;

std::string Id(int idContainer) { return std::to_string(idContainer); }

/// The set-up screen ended its exit for the popup: with the popup gone by back, it plays in again and takes presses.
void BringBack(SScreen& setup) {
    if (const engine::Ref<SAnimation> clip = setup.clip()) clip->GotoAndPlay(1, false);
}

}  // namespace

// --- ContainerReady ---

ContainerReady::ContainerReady(GuiPopupTimeShare& parent, int idContainer)
    : SScreen("mcGuiContentShareP" + Id(idContainer)), idContainer(idContainer), m_guiShareParent(&parent) {}

void ContainerReady::OnCreate() {
    SScreen::OnCreate();
    isReady = false;
    // The badge stays transparent until the player confirms; the alpha tween then brings it in.
    if (ExistsControl(kBadge)) GetControl(kBadge)->SetAlpha(0);
}

void ContainerReady::OnPressReady() {
    // Without this guard two presses on the same half would bring `readyCounter` to 2, and one
    // player could start the wait alone.
    if (isReady) return;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_MODE);
    isReady = true;
    OnAppearTurn();
    if (m_guiShareParent) {
        for (const char* decoration : {"mcGuiHandP", "mcGuiReadyP", "mcGuiBaseReadyP"})
            m_guiShareParent->SetControlVisible(decoration + Id(idContainer), false);
    }
    SetControlVisible("mcGuiTextMessage", false);
    SetControlVisible("mcGuiTextMessage_s", false);
    if (m_guiShareParent) m_guiShareParent->OnPlayerReady(idContainer);
}

// The badge drops from 4 times its size to 1 in 300 ms, dipping slightly below 1 before it
// settles, and fades in during the first 200 ms. The tweens move only when `Update` advances them.
void ContainerReady::OnAppearTurn() {
    m_tweenScale = engine::MakeOwned<Interpolate>();
    m_tweenScale->OnUpdate = {this, &ContainerReady::OnUpdateScale};
    m_tweenScale->SetValues(kBadgeScaleMs, 0, {{"sc", kBadgeStartScale}}, {{"sc", 1}}, TweenEasing::BackOut);
    m_tweenScale->Start();
    m_tweenAlpha = engine::MakeOwned<Interpolate>();
    m_tweenAlpha->OnUpdate = {this, &ContainerReady::OnUpdateAlpha};
    m_tweenAlpha->SetValues(kBadgeAlphaMs, 0, {{"alpha", 0}}, {{"alpha", 1}}, TweenEasing::LinearNone);
    m_tweenAlpha->Start();
}

void ContainerReady::OnUpdateScale(Interpolate& tween) {
    if (ExistsControl(kBadge)) GetControl(kBadge)->SetScale(tween.values["sc"]);
}

void ContainerReady::OnUpdateAlpha(Interpolate& tween) {
    if (ExistsControl(kBadge)) GetControl(kBadge)->SetAlpha(tween.values["alpha"]);
}

void ContainerReady::Update(float dt) {
    SScreen::Update(dt);
    // Both tweens are null until the confirm press creates them.
    if (m_tweenScale) m_tweenScale->Update(dt);
    if (m_tweenAlpha) m_tweenAlpha->Update(dt);
}

void ContainerReady::Free() {
    // The tweens go first because their callbacks write to this screen's controls.
    if (m_tweenScale) m_tweenScale->Free();
    if (m_tweenAlpha) m_tweenAlpha->Free();
    m_tweenScale = nullptr;
    m_tweenAlpha = nullptr;
    SScreen::Free();
}

// --- GuiPopupTimeShare ---

void GuiPopupTimeShare::Open(SScreen& setup) { setup.AddPopup(MakeScreen<GuiPopupTimeShare>()); }

void GuiPopupTimeShare::OnCreate() {
    SScreen::OnCreate();
    readyCounter = 0;
    m_ready = false;
    AddOrvantElement("bg_ui", AssetType::INIT);
    m_contReadyP1 = MakeScreen<ContainerReady>(*this, 1);
    m_contReadyP2 = MakeScreen<ContainerReady>(*this, 2);
    for (ContainerReady* half : {m_contReadyP1.Get(), m_contReadyP2.Get()}) {
        const std::string holder = "mcGuiReady0" + Id(half->idContainer);
        PutInto(*this, holder, *half);
        // The decorations take no presses themselves, which leaves them to the ready buttons that
        // `OnPress` handles.
        for (const char* decoration : {"mcGuiHandP", "mcGuiReadyP", "mcGuiBaseReadyP"}) {
            if (ExistsControl(decoration + Id(half->idContainer)))
                SetControlInteractive(decoration + Id(half->idContainer), false);
        }
        // Each half shows only inside its own side of the screen.
        const std::string maskName = "gui_time_share_mask_p" + Id(half->idContainer);
        const engine::Ref<SAnimation> halfClip = half->clip();
        // A half without a mask, clip or holder is still usable, only unmasked.
        if (!SApplication::ExistsAnimation(maskName) || !halfClip || !ExistsControl(holder)) continue;
        // `m_masks` keeps ownership until `Free`. The reference is good for this pass only, since
        // the next `emplace_back` may move the elements.
        engine::Owned<SAnimation>& mask = m_masks.emplace_back(SApplication::GetAnimation(maskName));
        GetControl(holder)->canvas()->AddChild(*mask);
        halfClip->SetMaskDisplay(*mask, true);
    }
}

std::optional<int> GuiPopupTimeShare::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnBack") return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    return std::nullopt;
}

void GuiPopupTimeShare::OnPress(const std::string& name) {
    if (name == "mcGuiBtnBack") {
        OnResumeScreen();
    } else if (name == "mcGuiButtonReadyP1") {
        m_contReadyP1->OnPressReady();
    } else if (name == "mcGuiButtonReadyP2") {
        m_contReadyP2->OnPressReady();
    }
}

void GuiPopupTimeShare::OnPlayerReady(int /*idContainer*/) {
    // Counting reports without looking at the id works because a half reports at most once: the
    // first gives 1 and returns, the second gives 2 and goes on.
    if (++readyCounter < 2) return;
    // Both have confirmed: back no longer works, and the wait begins. The clip stays where it is.
    m_state = ST_TRANSITION_END;
    m_ready = true;
}

void GuiPopupTimeShare::Update(float dt) {
    SScreen::Update(dt);
    if (m_contReadyP1) m_contReadyP1->Update(dt);
    if (m_contReadyP2) m_contReadyP2->Update(dt);
    if (!m_ready) return;
    m_time += dt;
    if (m_time < kWaitMs) return;
    // Cleared before the transition is added, so that the wait fires once and later frames don't
    // add more transitions. With frames of 16 ms the sum reaches 800 on the 50th.
    m_ready = false;
    m_time = 0;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_READY);
    GlobalState& global = Global::Shared();
    global.typeTransitionGlow = Global::TYPE_GLOW_BLUE;
    global.viewTransition = true;
    AddTransition<GuiPopupNormalTransition>(*this, Global::FADE_BLUE_INTRO, [this] { GoToCharacterSelection(); });
}

// The parent is copied to a local before the drop. What follows the drop uses static state only,
// so it doesn't depend on this popup still being there.
void GuiPopupTimeShare::GoToCharacterSelection() {
    const engine::Ref<SScreen> setup = parentScreen;
    if (setup) setup->DropPopup();
    GuiSelectCharacter::viewPanelTurn() = true;
    SApplication::guiManager()->GotoScreen(GuiManager::SC_SELECT_CHAR);
}

void GuiPopupTimeShare::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // `BringBack` needs the set-up screen after the popup has been dropped, hence the local
    // reference.
    const engine::Ref<SScreen> setup = parentScreen;
    if (!setup) return;
    setup->DropPopup();
    BringBack(*setup);
}

void GuiPopupTimeShare::Free() {
    // The halves are freed before the masks, so that no clip is left masked by a freed one.
    if (m_contReadyP1) m_contReadyP1->Free();
    if (m_contReadyP2) m_contReadyP2->Free();
    m_contReadyP1 = nullptr;
    m_contReadyP2 = nullptr;
    for (engine::Owned<SAnimation>& mask : m_masks) mask->Free();
    m_masks.clear();
    SScreen::Free();
}

}  // namespace QEL::Gui
