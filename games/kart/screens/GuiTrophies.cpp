/*
 * Shows the trophies and moves a selector to the one tapped. Icons, tap areas and saved states are
 * three lists matched by index, so trophy i is entry i in each. OnPress finds the index of the
 * tapped area, OnTrophyChanged swaps the icons and texts and sets up the move, and Update carries
 * the move out over SELECTOR_MOVE_TIME.
 */
#include "games/kart/screens/GuiTrophies.h"

#include <algorithm>

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiButton.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/tween/TweenEasing.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/UiSound.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr const char* kBack = "mcGuiBtnBack";

// Names count from 1 with two digits: index 0 gives "01", index 11 gives "12".
std::string Number(int idx) { return fmt::format("{:02}", idx + 1); }

}  // namespace

std::string GuiTrophies::IconClip(int index, bool earned, bool selected) {
    // Index 0, earned and not selected, gives "mcGuiTrophy01_n_out"; index 4, locked and selected,
    // gives "mcGuiTrophy05_i_s".
    return "mcGuiTrophy" + Number(index) + (earned ? "_n" : "_i") + (selected ? "_s" : "_out");
}

void GuiTrophies::OnCreate() {
    AddOrvantElement("patternWheel", AssetType::COMMON);
    // The pattern asks for digits at the end, which keeps out the large picture, named plain
    // "mcGuiTrophy".
    trophies = GetControls<GuiClip>("mcGuiTrophy\\d+$", true);
    trophyBtns = GetControls<GuiButton>("mcGuiTCollision", true);
    // Without a save the list stays empty and Earned answers false for every trophy.
    if (const auto save = SaveManager::instance()) trophyStates = save->GetAllTrophies();
    for (int i = 0; i < static_cast<int>(trophies.size()); ++i) {
        // Locked icons keep the clip the layout gave them.
        if (Earned(i)) trophies[static_cast<std::size_t>(i)]->SetClip(IconClip(i, true, false));
    }
    // The tap areas take touches unseen.
    for (const engine::Ref<GuiButton>& button : trophyBtns) {
        if (const engine::Ref<SAnimation> face = button->clip()) face->SetTint(1, 1, 1, 0);
    }
    selector = SApplication::GetAnimation("gui_trophies_selector");
    if (const engine::Ref<SAnimation> body = clip()) selector->SetParent(body->gameObject());
    selector->SetVisible(false);
    const engine::Vec2 first = IconPosition(0);
    // Placed before the first selection, because OnTrophyChanged starts its move from where the
    // selector stands. The first move therefore begins and ends on icon 0.
    selector->SetPosition(first.x, first.y);
    fromPos = first;
    OnTrophyChanged(0);
}

bool GuiTrophies::Earned(int idx) const {
    // A trophy beyond the saved states counts as locked, so the layout may hold more icons than
    // the save has entries.
    return idx >= 0 && idx < static_cast<int>(trophyStates.size()) && trophyStates[static_cast<std::size_t>(idx)] > 0;
}

engine::Vec2 GuiTrophies::IconPosition(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(trophies.size())) return {};
    const GuiClip& icon = *trophies[static_cast<std::size_t>(idx)];
    return {icon.GetX(), icon.GetY()};
}

void GuiTrophies::OnTrophyChanged(int idx) {
    // A second tap on the selected icon changes nothing and doesn't restart its animation.
    if (idx == selTrophy || idx < 0 || idx >= static_cast<int>(trophies.size())) return;
    const auto replay = [this](int index, bool selected) {
        GuiClip& icon = *trophies[static_cast<std::size_t>(index)];
        icon.ChangeChild(IconClip(index, Earned(index), selected));
        if (const engine::Ref<SAnimation> face = icon.clip()) face->GotoAndPlay(1, true);
    };
    // The old icon is put back before selTrophy is overwritten. At the first selection it is -1
    // and there is none to put back.
    if (selTrophy >= 0) replay(selTrophy, false);
    selTrophy = idx;
    SetControlText("mcGuiTxtTrophyName", "STR_REP_SCREEN_TROPHIES_TITLE_" + Number(idx));
    SetControlText("mcGuiTxtInfo", "STR_REP_SCREEN_TROPHIES_INFO_" + Number(idx));
    if (const engine::Ref<GuiClip> picture = GetControl<GuiClip>("mcGuiTrophy")) {
        picture->ChangeChild(Earned(idx) ? "mcGuiAchievements_Normal" : "mcGuiAchievements_Lock");
        // Frames count from 1, indices from 0.
        picture->GotoAndStop(idx + 1);
    }
    replay(idx, true);
    // Taken from the current position and not from the old icon, so a tap during a move bends it
    // without a jump.
    fromPos = {selector->x(), selector->y()};
    gotoPos = IconPosition(idx);
    moveTimer = SELECTOR_MOVE_TIME;
}

std::optional<int> GuiTrophies::PressSound(const std::string& controlName) const {
    if (controlName == kBack) return UiSound(Global::SND_UI_BACK);
    return std::nullopt;
}

void GuiTrophies::OnPress(const std::string& controlName) {
    if (controlName == kBack) {
        OnResumeScreen();
        return;
    }
    const auto tapped = std::ranges::find_if(
        trophyBtns, [&](const engine::Ref<GuiButton>& button) { return button && button->name() == controlName; });
    // The place of the button in trophyBtns is the trophy's index; an unknown control name is
    // ignored.
    if (tapped != trophyBtns.end()) OnTrophyChanged(static_cast<int>(tapped - trophyBtns.begin()));
}

void GuiTrophies::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    if (LastPressed() != kBack) return;
    if (const auto router = GuiManager::instance()) router->GoToPrevScreen();
}

void GuiTrophies::Update(float dt) {
    MenuScreen::Update(dt);
    if (!selector) return;
    selector->Update(dt);
    if (moveTimer <= 0) return;
    // Stops at 0, so the last step has progress 1 and ends on the target even after a long frame.
    // With 75 ms left the progress is 1 - 75 / 300 = 0.75 before easing.
    moveTimer = std::max(0.f, moveTimer - dt);
    const float eased = std::clamp(TweenEasing::SinusoidalOut(1 - moveTimer / SELECTOR_MOVE_TIME), 0.f, 1.f);
    const engine::Vec2 at = fromPos + (gotoPos - fromPos) * eased;
    selector->SetPosition(at.x, at.y);
}

void GuiTrophies::Free() {
    if (selector) selector->Free();
    // Emptied so that a later Update returns early.
    selector = {};
    trophies.clear();
    trophyBtns.clear();
    MenuScreen::Free();
}

}  // namespace Zipwick
