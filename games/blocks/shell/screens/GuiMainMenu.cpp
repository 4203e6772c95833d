/*
 * Runs the main menu, with its music, logo and sound button. Pressing play starts an effect at the
 * button and the closing of the menu; only when that has finished does OnFinishScreen go to the
 * game. Other buttons leave the menu open.
 */
#include "games/blocks/shell/screens/GuiMainMenu.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "games/blocks/engine/view/Bridge.h"
#include "games/blocks/shell/screens/GuiManager.h"
#include "games/blocks/shell/screens/SoundButton.h"
#include "platform/particles/ParticleSystem.h"

namespace Plinkett {
namespace {

using namespace Pavo;

constexpr const char* kPlayButton = "mcGuiBtnPlay";

}  // namespace

void GuiMainMenu::OnCreate() {
    SApplication::StopSoundsBgs();
    SApplication::PlaySound("MUS_MAIN_MENU");
    // A layout without the logo control leaves m_logo empty, which Free allows for.
    if (ExistsControl("mcGuiLogo")) {
        m_logo = SApplication::GetLocalImageObject("gui_screens_mainmenu_logo");
        GetControl<GuiContent>("mcGuiLogo")->SetParentOf(m_logo->gameObject());
    }
    ShowMuteState(*this);
}

// The name is ignored, so the buttons share one sound.
std::optional<int> GuiMainMenu::PressSound(const std::string&) const {
    return SApplication::GetSoundHandle("SND_CLICK");
}

void GuiMainMenu::OnPress(const std::string& controlName) {
    if (controlName == kSoundButton) OnToggleSounds();
    if (controlName != kPlayButton) return;

    const engine::Vec3 at = GetControl(kPlayButton)->gameObject()->transform().position();
    m_vfxPlay = BlockBoard::Bridge::Instantiate("aniFxPlay", at, AssetType::INIT);
    if (m_vfxPlay) m_vfxPlay->RequireComponent<engine::ParticleSystem>().Play();
    OnResumeScreen();
}

void GuiMainMenu::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    // Comes last, as GotoScreen puts another screen in the place of this one.
    if (m_lastControlClicked == kPlayButton) GuiManager::instance()->GotoScreen(GuiManager::SC_GAME);
}

void GuiMainMenu::Free() {
    if (m_logo) m_logo->Free();
    engine::Destroy(m_vfxPlay);
    MenuScreen::Free();
}

}  // namespace Plinkett
