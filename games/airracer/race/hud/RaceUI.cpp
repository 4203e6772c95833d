/*
 * Keeps the race screen in step with the race: icons, pilot names and pictures, and the handover
 * to a result menu. OnCreate registers the object for Instance, and OnStart puts the parts in
 * their opening state. After that the setters change icons, and either ShowEndRaceMenu method
 * hides the HUD and passes control to the menu's own controller.
 */
#include "games/airracer/race/hud/RaceUI.h"

#include "games/airracer/race/RaceManager.h"
#include "games/airracer/results/EndRaceLoseUIController.h"
#include "games/airracer/results/EndRaceWinUIController.h"
#include "games/airracer/shell/GameManager.h"
#include "platform/core/PerLaunch.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

PerLaunch<Ref<RaceUI>> instance;

}  // namespace

void RaceUI::Describe(engine::Type<RaceUI>& type) {
    type.Field("gateIcons", &RaceUI::gateIcons)
        .Field("shieldIcons", &RaceUI::shieldIcons)
        .Field("hud", &RaceUI::hud)
        .Field("EndRaceMenuLose", &RaceUI::EndRaceMenuLose)
        .Field("EndRaceMenuWin", &RaceUI::EndRaceMenuWin)
        .Field("footerPlayerNameText", &RaceUI::footerPlayerNameText)
        .Field("footerPlayerImage", &RaceUI::footerPlayerImage)
        .Field("footerOpponentNameText", &RaceUI::footerOpponentNameText)
        .Field("footerOpponentImage", &RaceUI::footerOpponentImage)
        .Method("SetShieldIcons", &RaceUI::SetShieldIcons)
        .Method("SetGateIcons", &RaceUI::SetGateIcons)
        .Method("ShowEndRaceMenuWin", &RaceUI::ShowEndRaceMenuWin);
}

Ref<RaceUI> RaceUI::Instance() { return *instance; }

void RaceUI::OnCreate() {
    // The first RaceUI keeps the slot. A later one does not replace it while that reference still
    // holds.
    if (!*instance) *instance = this;
}

void RaceUI::OnStart() {
    hud->SetActive(true);
    EndRaceMenuLose->SetActive(false);
    EndRaceMenuWin->SetActive(false);
    // Miss marks start hidden, and SetGateIcons turns them on one at a time. Shield icons are left
    // as the scene has them until SetShieldIcons is called.
    for (const Ref<SceneObject>& icon : gateIcons) icon->SetActive(false);
    footerPlayerImage->sprite = ChosenPilot().profileImage;
    footerPlayerNameText->text = ChosenPilot().name;
    // The footer uses the opponent's locked picture, while the result screens use the unlocked
    // one.
    footerOpponentImage->sprite = RaceManager::CurrentOpponent().lockedImage;
    footerOpponentNameText->text = RaceManager::CurrentOpponent().name;
}

void RaceUI::SetShieldIcons(int amount) {
    if (amount < 0 || amount > RaceManager::kMaxShields) return;
    // Both directions are set, so this serves gains and losses alike: an amount of 2 turns icons 0
    // and 1 on and icon 2 off. The list needs kMaxShields entries, or at() throws.
    for (int icon = 0; icon < RaceManager::kMaxShields; ++icon) shieldIcons.at(icon)->SetActive(icon < amount);
}

void RaceUI::ShowEndRaceMenuLose(EndRaceReason reason) {
    hud->SetActive(false);
    // The menu object is still inactive here. Show fills it in and activates it as its last step.
    EndRaceMenuLose->RequireComponent<EndRaceLoseUIController>().Show(reason);
}

void RaceUI::ShowEndRaceMenuWin() {
    hud->SetActive(false);
    EndRaceMenuWin->RequireComponent<EndRaceWinUIController>().Show();
}

}  // namespace TQVarlowRacer
