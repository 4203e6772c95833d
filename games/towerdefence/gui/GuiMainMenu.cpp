/*
 * Runs the title screen: it starts the music, hangs the localized logos and answers the four
 * buttons. Sound and reset act at once and leave the title standing. Resume and trophy only start
 * the closing of the screen; where to go is decided in OnFinishScreen, from the last control
 * clicked.
 */
#include "games/towerdefence/gui/GuiMainMenu.h"

#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiCutscene.h"
#include "games/towerdefence/gui/GuiPopupPause.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiContainer.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/gui/GuiSoundButton.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

/// Each logo container shows the texture of its pair.
constexpr std::array<std::pair<const char*, const char*>, 3> kLogos = {
    {{"mcGuiLogo", "mcGuiLogo"}, {"mcGuiGamename", "mcGuiGamename"}, {"mcGuiLogoShort", "mcGuiShortFilmLogo"}}};

}  // namespace

void GuiMainMenu::OnCreate() {
    Pavo::SApplication::PlaySound(MUS_TITLE, 1);
    for (const auto& [container, texture] : kLogos) {
        // Each is optional: one that the layout lacks is only reported.
        const auto holder = GetControl<Pavo::GuiContainer>(container);
        if (!holder) continue;
        engine::Owned<Pavo::DisplayObject> image = Pavo::SApplication::GetLocalizedImageObject(texture);
        if (!image || !holder->canvas()) continue;
        holder->canvas()->AddChild(*image);
        // The container only displays the image, while this list owns it until Free.
        logos.push_back(std::move(image));
    }
}

engine::Owned<Pavo::GuiControl> GuiMainMenu::CreateCustomControlContainer(const std::string& name,
                                                                          const engine::Json& data,
                                                                          Pavo::DisplayObject& container, float,
                                                                          float) {
    // The sound button is built by hand, so its click has to be connected here to reach OnPress
    // like the others. For no button, nothing is connected and the empty result is returned.
    engine::Owned<Pavo::GuiOnOffButtonState> button = MakeSoundButton(name, data, container);
    if (button) button->OnPointerClick = {this, &GuiMainMenu::OnUIPress};
    return button;
}

std::optional<int> GuiMainMenu::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnResume") return Pavo::SApplication::GetSoundHandle(SND_PLAY_BUTTON);
    if (name == "mcGuiBtnTrophy" || name == "mcGuiBtnSound" || name == "mcGuiBtnReset")
        return Pavo::SApplication::GetSoundHandle(SND_CLICK);
    // Any other control is pressed without a sound.
    return std::nullopt;
}

void GuiMainMenu::OnPress(const std::string& name) {
    if (name == "mcGuiBtnResume" || name == "mcGuiBtnTrophy") {
        OnResumeScreen();
    } else if (name == "mcGuiBtnSound") {
        Pavo::SApplication::ToggleMuteAll();
    } else if (name == "mcGuiBtnReset") {
        AskToReset();
    }
}

void GuiMainMenu::AskToReset() {
    engine::Owned<GuiPopupConfirm> confirm = Pavo::MakeScreen<GuiPopupConfirm>("mcGuiPopupReset");
    // The title stays: a yes only starts the save again.
    confirm->OnCallback = [](bool yes) {
        if (!yes) return;
        if (const engine::Ref<SaveManager> save = SaveManager::instance()) save->ResetData();
    };
    // Ownership moves to the menu here, so the callback must be set before this line.
    AddPopup(std::move(confirm));
}

void GuiMainMenu::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const auto router = Pavo::SApplication::guiManager();
    if (!router) return;
    if (m_lastControlClicked == "mcGuiBtnResume") {
        // A fresh save first reads the story's opening.
        const engine::Ref<SaveManager> save = SaveManager::instance();
        const Level* first = save ? save->GetLevelData(1) : nullptr;
        // A first level that is still locked marks the fresh save. Without a save, or without data
        // for level 1, the map opens.
        if (first && first->state == LevelState::LOCKED) {
            // The flag is set before the router is called, so that the cutscene can find it when
            // it starts.
            GuiCutscene::isInitial() = true;
            router->GotoScreen("GuiCutscene");
        } else {
            router->GotoScreen("GuiMetaMap");
        }
    }
    if (m_lastControlClicked == "mcGuiBtnTrophy") router->GotoScreen("GuiTrophy");
}

void GuiMainMenu::Free() {
    // The logos go before the base class frees the screen they hang in. Clearing the list leaves
    // nothing to free twice if Free runs again.
    for (engine::Owned<Pavo::DisplayObject>& logo : logos)
        if (logo) logo->Free();
    logos.clear();
    MenuScreen::Free();
}

}  // namespace Kz9Tower
