/*
 * Implements the popups that report a trophy or a new racer, hold a dialogue, or give a tip. Each
 * polls the touch state in its `Update` and, once its own condition allows, calls `OnResumeScreen`
 * to close. When the closing is done, `MessagePopup::OnFinishScreen` has the parent drop the
 * popup, which is what a parent waiting for it to go sees.
 */
#include "games/kart/screens/MessagePopups.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/session/Global.h"
#include "platform/input/Input.h"

namespace Zipwick {

using namespace Pavo;

void MessagePopup::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    // Last, so that nothing here uses the popup after its parent has let go of it.
    if (parentScreen) parentScreen->DropPopup();
}

bool MessagePopup::Touched(bool held) {
    // A finger counts for as long as it is down; `held` only matters for the mouse.
    if (engine::Input::TouchCount() > 0) return true;
    return held ? engine::Input::MouseHeld(0) : engine::Input::MouseDown(0);
}

void GuiPopupTrophy::OnCreate() {
    // `trophy` counts from 0 but texts and frames from 1: trophy 4 uses the text ending in "05"
    // and frame 5.
    SetControlText("mcGuiTextName", fmt::format("STR_REP_SCREEN_TROPHIES_TITLE_{:02}", trophy + 1));
    if (const auto picture = GetControl<GuiClip>("mcGuiAchievements")) picture->GotoAndStop(trophy + 1);
    actMan.AddCallback({this, [this] { touchEnabled = true; }}, kTouchAfterMs);
    SApplication::PlaySound(Global::SND_LAP2, 1);
    AddOrvantFx<Pavo::Effect>("fx", "guiFxPopup", AssetType::GAME_COMMON);
}

void GuiPopupTrophy::Update(float dt) {
    MessagePopup::Update(dt);
    actMan.Update(dt);
    if (!touchEnabled || !Touched(true)) return;
    // Closes only once, though the touch may last for several frames.
    touchEnabled = false;
    OnResumeScreen();
}

void GuiPopupCharUnlock::OnCreate() {
    SetControlText("mcGuiTextInfo", fmt::format("STR_REP_POPUP_NEWCHARACTER_INFO{:02}", number));
    if (const auto picture = GetControl<GuiClip>("mcGuiCharacter")) picture->GotoAndStop(number);
    actMan.AddCallback({this, [this] { touchEnabled = true; }}, GuiPopupTrophy::kTouchAfterMs);
    SApplication::PlaySound(Global::SND_POWER_UP, 1);
    AddOrvantFx<Pavo::Effect>("fx", "guiFxPopup", AssetType::GAME_COMMON);
}

void GuiPopupCharUnlock::Update(float dt) {
    MessagePopup::Update(dt);
    actMan.Update(dt);
    // A finger already down when the 1250 ms end closes it at once.
    if (!touchEnabled || !Touched(true)) return;
    touchEnabled = false;
    OnResumeScreen();
}

void GuiPopupDialogue::OnCreate() {
    if (!textId.empty()) {
        SetControlText("mcGuiTextTitle", textId);
        SetControlText("mcGuiTextTitleS", textId);
    }
    SetControlVisible("mcGuiTextContinue", disappearOnTouch);
    // Paired with the `UnPauseEffects` in `Free`.
    SApplication::soundManager()->PauseEffects();
}

void GuiPopupDialogue::Update(float dt) {
    MessagePopup::Update(dt);
    if (disappearOnTouch && Touched(false) && TakeClosingTap({})) OnResumeScreen();
}

void GuiPopupDialogue::Free() {
    if (!SApplication::IsBeingDestroyed()) SApplication::soundManager()->UnPauseEffects();
    MessagePopup::Free();
}

// Replaces the base version without calling it, so it must pause the effects itself to match the
// inherited `Free`.
void GuiPopupTutDialogue::OnCreate() {
    if (!textId.empty()) SetControlText("mcGuiTxtDialog", textId);
    SApplication::soundManager()->PauseEffects();
}

void GuiPopupTutDialogue::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiBtnSkip") OnResumeScreen();
}

void GuiPopupTutUpgrades::OnCreate() {
    if (!textId.empty()) SetControlText("mcGuiTextInfo", textId);
}

void GuiPopupTutUpgrades::Update(float dt) {
    MessagePopup::Update(dt);
    timer += dt;
    if (!Touched(false)) return;
    const engine::Vec2 at =
        engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::MousePosition();
    // A tap at 300 ms closes the tip only if `closesEarly` is set and accepts the place; after 800
    // ms any place will do.
    if (timer <= kTouchAfterMs && !(closesEarly && closesEarly(at))) return;
    if (!TakeClosingTap({})) return;
    // Told before the closing starts, so the listener has its answer by the time the popup is
    // gone.
    onTouched(at);
    OnResumeScreen();
}

}  // namespace Zipwick
