#include "games/kart/screens/GuiEndLevel.h"

#include <cmath>

#include <fmt/format.h>

#include "frameworks/pavo/actions/Actions.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/trophies/TrophyManager.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiPopupQuit.h"
#include "games/kart/screens/MessagePopups.h"
#include "platform/core/PerLaunch.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr float kCoinCountMs = 500;
constexpr const char* kNext = "mcGuiBtnNext";

std::string NameOf(const std::string& racerId) {
    const DataVehicle* racer = Settings::data().GetDataVehicle(racerId);
    return fmt::format("STR_REP_COMMON_CHARACTER_{:02}", racer ? racer->guiId : 0);
}

}  // namespace

GuiEndLevel::RaceResults& GuiEndLevel::Results() {
    static engine::PerLaunch<RaceResults> results;
    return *results;
}

GuiEndLevelFRItem::GuiEndLevelFRItem(int place, std::string racerId, bool player)
    : SScreen("mcGuiBaseCharacterFR"), place(place), racerId(std::move(racerId)), player(player) {}

void GuiEndLevelFRItem::OnCreate() {
    if (clip()) clip()->GotoAndStop(player ? 1 : 2);
    for (const char* text : {"mcGuiTextName01", "mcGuiTextName02"}) SetControlText(text, NameOf(racerId));
    const std::string placeText = fmt::format("STR_REP_SCREEN_ENDLEVEL_PLACE_{:02}", place);
    for (const char* text : {"mcGuiTextPlace01", "mcGuiTextPlace01S"}) SetControlText(text, placeText);
    const DataVehicle* racer = Settings::data().GetDataVehicle(racerId);
    if (const auto icon = GetControl<GuiClip>("mcGuiCharacterIcon01")) icon->GotoAndStop(racer ? racer->guiId : 1);
    SetControlVisible("guiFxGlow", player);
}

void GuiEndLevel::OnCreate() {
    const RaceResults& race = Results();
    ShowCoins(race.coins);
    const bool cup = Global::Race().gameMode == RaceMode::Cup;
    SetControlVisible(kNext, cup);
    SetControlVisible("mcGuiLight", cup);
    if (const auto save = SaveManager::instance()) {
        save->Save();
        playerCoins = save->Coins() - race.coins;
    }
    itemConts = GetControls<GuiContent>("mcGuiBaseCharacter\\d*$", true);
    for (std::size_t i = 0; i < race.results.size() && i < itemConts.size(); ++i) {
        if (race.results[i].empty()) continue;
        const bool player = static_cast<int>(i) == Global::Race().playerPlace;
        engine::Owned<SScreen> row = MakeScreen<GuiEndLevelFRItem>(static_cast<int>(i) + 1, race.results[i], player);
        itemConts[i]->SetParentOf(row->gameObject());
        row->SetPosition(0, 0);  // The middle of the holder.
        items.push_back(std::move(row));
    }
    BuildSequence();
}

// The total shown never drops below what the child had before the race.
void GuiEndLevel::ShowCoins(int extra) {
    const int coins = Results().coins;
    SetControlTextReplace("mcGuiTxtCoins", "STR_REP_HUD_COINS", "#", playerCoins + coins - extra);
    SetControlTextReplace("mcGuiTxtExtraCoins", "STR_REP_HUD_COINS", "#", extra);
    SetControlVisible("mcGuiTxtExtraCoins", extra > 0);
}

void GuiEndLevel::BuildSequence() {
    const int coins = Results().coins;
    ActionList steps{
        std::make_shared<ObserverAction>([this] { return m_state == ST_MAINFRAME; }),
        std::make_shared<TweenAction>(
            kCoinCountMs,
            TweenAction::TweenCallback{this,
                                       [this, coins](float t) {
                                           ShowCoins(static_cast<int>(std::ceil((1 - t) * static_cast<float>(coins))));
                                       }}),
    };
    // A cup shows its trophies at its own end; a free race shows them here, each until its popup is closed.
    if (Global::Race().gameMode == RaceMode::Cup) {
        actMan.AddSequence(std::move(steps));
        return;
    }
    for (const TrophyManager::Announcement& step : TrophyManager::PlanAnnouncements()) {
        if (step.kind == TrophyManager::Announcement::Kind::Reveal) {
            steps.push_back(std::make_shared<CallbackAction>(
                CallbackAction::CallbackDelegate{this,
                                                 [this] {
                                                     SetControlVisible(kNext, true);
                                                     SetControlVisible("mcGuiLight", true);
                                                 }},
                0));
            continue;
        }
        steps.push_back(std::make_shared<CallbackAction>(
            CallbackAction::CallbackDelegate{this,
                                             [this, step] {
                                                 if (step.kind == TrophyManager::Announcement::Kind::Racer) {
                                                     AddPopup(MakeScreen<GuiPopupCharUnlock>(step.racerGuiId));
                                                 } else {
                                                     TrophyManager::UnlockTrophy(step.trophy);  // saved first
                                                     AddPopup(
                                                         MakeScreen<GuiPopupTrophy>(static_cast<int>(step.trophy)));
                                                 }
                                             }},
            static_cast<float>(step.delayMs)));
        steps.push_back(std::make_shared<ObserverAction>([this] { return !m_popup; }));
    }
    actMan.AddSequence(std::move(steps));
}

void GuiEndLevel::Update(float dt) {
    MenuScreen::Update(dt);
    actMan.Update(dt);
    for (const engine::Owned<SScreen>& row : items) row->Update(dt);
}

void GuiEndLevel::OnPress(const std::string& controlName) {
    if (controlName != kNext) return;
    SApplication::PlaySound(Global::SND_UI_CLICK);
    const RaceMode mode = Global::Race().gameMode;
    if (mode == RaceMode::Free || mode == RaceMode::Time) {
        AddPopup(MakeScreen<GuiPopupQuit>(GuiPopupQuit::Choice{this, &GuiEndLevel::OnQuitConfirm}));
    } else if (mode == RaceMode::Cup) {
        OnResumeScreen();
    }
}

void GuiEndLevel::OnQuitConfirm(const std::string& screen) {
    nextScreen = screen;
    m_lastControlClicked = kNext;
    OnResumeScreen();
}

void GuiEndLevel::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    if (LastPressed() != kNext || Global::Race().gameMode != RaceMode::Free) return;
    const std::string next = nextScreen;
    if (const auto screen = GuiGame::instance()) screen->DropPopup();
    if (const auto router = GuiManager::instance()) router->GotoScreen(next);
}

void GuiEndLevel::Free() {
    actMan.Free();
    for (engine::Owned<SScreen>& row : items) row->Free();
    items.clear();
    MenuScreen::Free();
}

}  // namespace Zipwick
