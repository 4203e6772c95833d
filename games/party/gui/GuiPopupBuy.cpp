/*
 * Shows a character on offer beside the player's gem total, and closes after a button or a tap.
 * The offer popup builds a still price panel and passes Update and Free on to it by hand. A button
 * calls OnResumeScreen at once, while a tap starts a short count in Update that ends in the same
 * call. The two popups derived from it narrow which buttons count, and the turn banner leaves on a
 * count of its own.
 */
#include "games/party/gui/GuiPopupBuy.h"

#include <utility>

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/tween/TweenEasing.h"
#include "games/party/core/SaveManager.h"
#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/HitArea.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {

using namespace Pavo;

namespace {

constexpr int kSlideMs = 700;
constexpr float kSlideFrom = 150;  ///< Below its place.
constexpr float kCloseAfter = 200;
constexpr float kPopupDepth = -300;

}  // namespace

// --- PanelPriceToBuy ---

PanelPriceToBuy::PanelPriceToBuy(int totalGems, bool animation)
    : SScreen("mcGuiContentPanelPrice"), m_totalGems(totalGems), m_activeAnimation(animation) {}

void PanelPriceToBuy::OnCreate() {
    SScreen::OnCreate();
    SetControlTextReplace("mcGuiTextGems", "STR_REP_SCREENS_ENDLEVEL_GEMS_04", "#", m_totalGems);
    if (m_activeAnimation) m_canvas->SetAlpha(0);
}

// A slide that is still running is dropped first, so its completion can't hide the panel or call
// back later. The new one starts from its own end, y 150 when coming in and 0 when going out, not
// from where the old one stood.
void PanelPriceToBuy::OnAnimation(bool appear) {
    if (m_tweenAni) m_tweenAni->Free();
    m_canvas->SetAlpha(1);
    m_appearPanel = appear;
    m_tweenAni = engine::MakeOwned<Interpolate>();
    m_tweenAni->OnUpdate = {this, &PanelPriceToBuy::OnUpdateTween};
    m_tweenAni->OnCompleted = {this, &PanelPriceToBuy::OnCompleteTween};
    m_tweenAni->SetValues(kSlideMs, 0, {{"y", appear ? kSlideFrom : 0}}, {{"y", appear ? 0 : kSlideFrom}},
                          TweenEasing::BackOut);
    m_tweenAni->Start();
}

void PanelPriceToBuy::OnUpdateTween(Interpolate& tween) { SetY(tween.values["y"]); }

void PanelPriceToBuy::OnCompleteTween(Interpolate&) {
    // After a slide in the panel stays visible. Only a slide out hides it, and the callback runs
    // last, once the panel is transparent.
    if (m_appearPanel) return;
    m_canvas->SetAlpha(0);
    if (OnCallback) OnCallback();
}

void PanelPriceToBuy::Update(float dt) {
    SScreen::Update(dt);
    if (m_tweenAni) m_tweenAni->Update(dt);
}

void PanelPriceToBuy::Free() {
    if (m_tweenAni) m_tweenAni->Free();
    m_tweenAni = nullptr;
    OnCallback = nullptr;
    SScreen::Free();
}

// --- GuiPopupCharacterOffer ---

GuiPopupCharacterOffer::GuiPopupCharacterOffer(std::string clip, int idChar, int currChar)
    : MenuScreen(std::move(clip)), m_idChar(idChar), m_idCurrChar(currChar) {}

void GuiPopupCharacterOffer::OnCreate() {
    SScreen::OnCreate();
    m_canvas->SetZ(kPopupDepth);
    SetControlFrame("mcGuiImageCharacter", m_idChar);
    SetControlFrame("mcGuiBaseCharacter", m_idCurrChar);
    if (ExistsControl("mcGuiImageCharacter")) {
        if (const engine::Ref<SAnimation> portrait = GetControl("mcGuiImageCharacter")->clip()) {
            // Portraits without locks have nothing to hide.
            for (const engine::Ref<engine::SceneObject>& layer : portrait->GetLayers()) {
                if (layer->name() == "lock" || layer->name() == "lockp2") layer->SetActive(false);
            }
        }
    }
    SetControlText("mcGuiTextTitle", "STR_REP_CHARACTER_NAME_" + std::to_string(m_idChar));
    ListenToHitArea(*this, "mcGuiCollisionNext", [this](engine::Vec2) { OnPressTap(); });
    // Should the popup be created again, the former panel is freed before its pointer is
    // overwritten. Without a save manager the total shown is 0.
    if (m_panelBuy) m_panelBuy->Free();
    const SaveManager* save = SaveManager::instance();
    m_panelBuy = MakeScreen<PanelPriceToBuy>(save ? save->GetGems() : 0, false);
    PutInto(*this, "mcGuiContentGem", *m_panelBuy);
}

void GuiPopupCharacterOffer::OnPressTap() {
    // Zero starts the count; an empty optional means that no tap is waiting.
    if (TakeClosingTap("mcGuiTap")) m_timerClose = 0;
}

void GuiPopupCharacterOffer::OnPress(const std::string& /*controlName*/) { OnResumeScreen(); }

void GuiPopupCharacterOffer::Update(float dt) {
    SScreen::Update(dt);
    if (m_panelBuy) m_panelBuy->Update(dt);
    // With steps of 16 ms the twelfth reaches 192 and waits, the thirteenth reaches 208 and
    // closes. The timer is emptied first, so the popup resumes only once for a tap.
    if (!m_timerClose || (*m_timerClose += dt) < kCloseAfter) return;
    m_timerClose.reset();
    OnResumeScreen();
}

void GuiPopupCharacterOffer::Free() {
    if (m_panelBuy) m_panelBuy->Free();
    m_panelBuy = nullptr;
    SScreen::Free();
}

// --- GuiPopupConfirmBuy ---

bool GuiPopupConfirmBuy::TakesPress(const std::string& controlName) const {
    return (controlName == "mcGuiBtnYes" || controlName == "mcGuiBtnNo") &&
           GuiPopupCharacterOffer::TakesPress(controlName);
}

// --- GuiPopupNoGems ---

bool GuiPopupNoGems::TakesPress(const std::string& controlName) const {
    return controlName == "mcGuiBtnNo" && GuiPopupCharacterOffer::TakesPress(controlName);
}

void GuiPopupNoGems::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (const engine::Ref<SScreen> parent = parentScreen) parent->DropPopup();
}

// --- GuiPopupChooseTime ---

void GuiPopupChooseTime::OnCreate() {
    SScreen::OnCreate();
    m_canvas->SetZ(kPopupDepth);
    m_active = false;
    m_time = 0;
}

void GuiPopupChooseTime::OnStopScreen() {
    SScreen::OnStopScreen();
    m_active = true;
}

void GuiPopupChooseTime::Update(float dt) {
    SScreen::Update(dt);
    // While inactive, the short circuit adds nothing to the time, so the entrance doesn't eat into
    // the second. Exactly 1000 ms still waits.
    if (!m_active || (m_time += dt) <= kShowMs) return;
    m_active = false;
    OnResumeScreen();
}

}  // namespace QEL::Gui
