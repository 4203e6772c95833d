/*
 * Sets the trophy cabinet up once from the save, then waits for its Back button. OnCreate pairs
 * controls with trophies by their position in the lists, so entry i must belong to trophy i. Back
 * resumes the screen, and OnFinishScreen then decides where it leads.
 */
#include "games/towerdefence/gui/GuiTrophies.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/play/TrophyManager.h"

namespace Kz9Tower {
namespace {

constexpr int kEarnedFrame = 1;
constexpr int kNotEarnedFrame = 2;

}  // namespace

void GuiTrophies::OnCreate() {
    if (ExistsControl("mcGuiBackground")) SetControlInteractive("mcGuiBackground", true);
    m_trophyClips = GetControls<Pavo::GuiClip>("mcGuiTrophy\\d");
    // The closing `$` keeps the two lists apart: "mcGuiTxtTrophy1" matches here,
    // "mcGuiTxtTrophy1off" only below.
    m_trophyText[0] = GetControls<Pavo::GuiText>("mcGuiTxtTrophy\\d+$");
    m_trophyText[1] = GetControls<Pavo::GuiText>("mcGuiTxtTrophy\\d+off");
    const engine::Ref<SaveManager> save = SaveManager::instance();
    for (int trophy = 0; trophy < TrophyManager::NUM_TROPHIES; ++trophy) {
        // Level 0 already counts as earned; a negative level or a missing save does not.
        const bool earned = save && save->GetTrophyLevel(trophy) >= 0;
        const auto index = static_cast<std::size_t>(trophy);
        if (index < m_trophyClips.size() && m_trophyClips[index])
            m_trophyClips[index]->GotoAndStop(earned ? kEarnedFrame : kNotEarnedFrame);
        // Kind 0 holds the earned captions. An earned trophy shows its entry there and hides the
        // one in kind 1; an unearned one does the reverse.
        for (std::size_t kind = 0; kind < m_trophyText.size(); ++kind)
            if (index < m_trophyText[kind].size() && m_trophyText[kind][index])
                m_trophyText[kind][index]->SetVisible(earned == (kind == 0));
    }
}

std::optional<int> GuiTrophies::PressSound(const std::string& name) const {
    if (name != "mcGuiBtnBack") return std::nullopt;
    return Pavo::SApplication::GetSoundHandle(Constants::SND_CLICK);
}

void GuiTrophies::OnPress(const std::string& name) {
    if (name == "mcGuiBtnBack") OnResumeScreen();
}

void GuiTrophies::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    if (m_lastControlClicked != "mcGuiBtnBack") return;
    if (parentScreen) {
        parentScreen->DropPopup();
        return;
    }
    // Shown as a screen of its own, from the title, nothing holds it: Back leads to the title.
    if (const auto router = Pavo::SApplication::guiManager()) router->GotoScreen("GuiMainMenu");
}

}  // namespace Kz9Tower
