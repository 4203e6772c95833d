#include "games/party/gui/GuiTrophies.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SaveManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr std::array<int, 4> kDefaultCharacters{7, 5, 12, 1};
constexpr int kLauncherBoard = 8;

/// Every slot that no one has chosen gets the launcher's character.
void DefaultCharacters() {
    auto& avatar = Global::Shared().avatar;
    for (std::size_t slot = 0; slot < avatar.size(); ++slot) {
        if (avatar[slot] == 0) avatar[slot] = kDefaultCharacters.at(slot);
    }
}

}  // namespace

void GuiTrophies::OnCreate() {
    SScreen::OnCreate();
    const Achievements* trophies = Achievements::instance();
    SaveManager* save = SaveManager::instance();
    int seen = save ? save->GetRegister(SaveManager::REG_NEW_TROPHIES) : 0;
    for (int index = 0; index < kShown; ++index) {
        const bool earned = trophies && trophies->IsEarned(index);
        const std::string n = std::to_string(index + 1);
        SetControlFrame("mcGuiTrophy" + n, earned ? index + 1 : kShown + 1);
        if (earned) seen |= 1 << index;
    }
    if (save && save->SetRegister(SaveManager::REG_NEW_TROPHIES, seen)) save->Save(false);
}

void GuiTrophies::OnUIPress(GuiControl& control, EventData eventData) {
    if (m_state != ST_MAINFRAME || m_popup) return;
    SScreen::OnUIPress(control, eventData);
    if (control.name() != "mcGuiBtnBack") return;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_BUTTON);
    OnResumeScreen();
}

void GuiTrophies::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_lastControlClicked == "mcGuiBtnBack") SApplication::guiManager()->GotoScreen(GuiManager::SC_SELECT_MODE);
}

void GuiMetamap::OnCreate() {
    SScreen::OnCreate();
    Global::Shared().resetChars = true;
    if (ExistsControl("mcGuiHumans" + std::to_string(Global::Shared().numHumans))) {
        if (const auto chosen = GetControl<GuiOnOffSwitch>("mcGuiHumans" + std::to_string(Global::Shared().numHumans)))
            chosen->SetState(false);
    }
}

void GuiMetamap::SetHumans(int humans) {
    Global::Shared().numHumans = humans;
    for (int id = 1; id <= 2; ++id) {
        const std::string name = "mcGuiHumans" + std::to_string(id);
        if (ExistsControl(name)) {
            if (const auto toggle = GetControl<GuiOnOffSwitch>(name)) toggle->SetState(id != humans);
        }
    }
}

void GuiMetamap::OnUIPress(GuiControl& control, EventData eventData) {
    if (m_state != ST_MAINFRAME || m_popup) return;
    SScreen::OnUIPress(control, eventData);
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_BUTTON);
    const std::string& name = control.name();
    if (name == "mcGuiHumans1" || name == "mcGuiHumans2") {
        SetHumans(name.back() - '0');
    } else if (name.starts_with("mcGuiBtnLevel") || name == "mcGuiBtnBoard_6" || name == "mcGuiBtnMainmenu") {
        OnResumeScreen();
    }
}

void GuiMetamap::OnFinishScreen() {
    SScreen::OnFinishScreen();
    const std::string& last = m_lastControlClicked;
    GlobalState& global = Global::Shared();
    SScreenManager& router = *SApplication::guiManager();
    if (last.starts_with("mcGuiBtnLevel") && last.size() == 15) {
        global.minigameId = std::stoi(last.substr(13));
        global.modeSelected = Global::GAMEMODE_MINIGAMES_MODE;
        DefaultCharacters();
        GuiManager::PlayMinigame();
    } else if (last == "mcGuiBtnBoard_6") {
        global.gameMode = Global::GAMEMODE_PARTY_MODE;
        global.boardSelected = kLauncherBoard;
        global.modeSelected = Global::GAMEMODE_PARTY_MODE;
        DefaultCharacters();
        GuiManager::PlayPartyBoard();
    } else if (last == "mcGuiBtnMainmenu") {
        router.GotoScreen(GuiManager::SC_MAIN_MENU);
    }
}

}  // namespace QEL::Gui
