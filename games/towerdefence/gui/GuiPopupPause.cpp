/*
 * Holds the sounds while the pause popup is open and leads out of it in two ways. Play closes the
 * popup and lets the level run again. Restart and quit first open a confirm popup, whose answer
 * comes back through a callback that stores an endless record, releases the pause and the sounds,
 * and only then changes the screen. Both popups are freed when their parent drops them, so
 * whatever is needed afterwards is copied to locals first.
 */
#include "games/towerdefence/gui/GuiPopupPause.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiSoundButton.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr int kQuietChannel = 2;
constexpr float kQuieter = 0.5f;

// Both directions use the same channel and derive the factor from kQuieter: pausing passes 0.5 and
// releasing passes 1 / 0.5 = 2. Changes to one branch need their counterpart in the other.
void SetSoundsPaused(bool paused) {
    const engine::Ref<Pavo::SoundManager> sounds = Pavo::SApplication::soundManager();
    if (!sounds) return;
    if (paused) {
        sounds->PauseEffects();
        sounds->PauseMusic(kQuietChannel);
        sounds->SetMusicVolumeFactor(kQuieter);
    } else {
        sounds->UnPauseEffects();
        sounds->UnPauseMusic(kQuietChannel);
        sounds->SetMusicVolumeFactor(1 / kQuieter);
    }
}

/// The popup's background takes the taps meant for what lies behind it.
void CatchTapsBehind(Pavo::SScreen& popup) {
    if (popup.ExistsControl("mcGuiBackground")) popup.SetControlInteractive("mcGuiBackground", true);
}

}  // namespace

void GuiPopupConfirm::OnCreate() { CatchTapsBehind(*this); }

// It opens no popup of its own, so being at rest is being in its main frame.
void GuiPopupConfirm::OnPress(const std::string& name) {
    if (name == "mcGuiBtnYes" || name == "mcGuiBtnNo") OnResumeScreen();
}

void GuiPopupConfirm::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    // The callback and the answer are members of this popup, so they are copied before the drop.
    // The callback runs last, when the popup is already gone, and may therefore change the screen.
    const CallbackConfirm callback = OnCallback;
    const bool yes = m_lastControlClicked == "mcGuiBtnYes";
    // Dropping frees this popup: nothing of it is used after.
    if (parentScreen) parentScreen->DropPopup();
    if (callback) callback(yes);
}

engine::Owned<Pavo::GuiControl> GuiPopupPause::CreateCustomControlContainer(const std::string& name,
                                                                            const engine::Json& data,
                                                                            Pavo::DisplayObject& container, float,
                                                                            float) {
    engine::Owned<Pavo::GuiOnOffButtonState> button = MakeSoundButton(name, data, container);
    // Sends the button's clicks through the popup's own press handling, which is how
    // "mcGuiBtnSound" reaches OnPress. Other controls give null and pass through untouched.
    if (button) button->OnPointerClick = {this, &GuiPopupPause::OnUIPress};
    return button;
}

void GuiPopupPause::CheckEndless() {
    // A run left from the pause keeps its record.
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<SaveManager> save = SaveManager::instance();
    if (!game || !game->IsEndless() || !save) return;
    const int reached = Global::Current().endlessWave;
    // Writes only a higher wave: with a record of 12, reaching 12 changes nothing, while 13 is
    // stored and saved at once.
    if (save->EndlessRecord() >= reached) return;
    save->SetEndlessRecord(reached);
    save->Save();
}

void GuiPopupPause::OnCreate() {
    CatchTapsBehind(*this);
    // Effects are paused before the pause sound is started, so that this sound is not among those
    // being stopped.
    SetSoundsPaused(true);
    Pavo::SApplication::PlaySound(SND_UI_PAUSE, 1);
}

void GuiPopupPause::Confirm(const char* clip, std::string next) {
    engine::Owned<GuiPopupConfirm> confirm = Pavo::MakeScreen<GuiPopupConfirm>(clip);
    // Captures only the target's name, by value, and not this popup, so the callback does not
    // depend on the pause popup's lifetime. Answering no leaves the pause as it was.
    confirm->OnCallback = [next](bool yes) {
        if (!yes) return;
        // Must come before the change of screen, while the running game can still be asked whether
        // it is endless.
        CheckEndless();
        // The pause goes with the level that it held: the next screen would otherwise open stopped and hushed.
        if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->SetPaused(false);
        SetSoundsPaused(false);
        if (const auto router = Pavo::SApplication::guiManager()) router->GotoScreen(next);
    };
    AddPopup(std::move(confirm));
}

void GuiPopupPause::OnPress(const std::string& name) {
    if (name == "mcGuiBtnPlay") {
        OnResumeScreen();
    } else if (name == "mcGuiBtnTryagain") {
        Confirm("mcGuiPopupConfirm", "GuiGame");
    } else if (name == "mcGuiBtnMainmenu") {
        Confirm("mcGuiPopupQuit", "GuiMainMenu");
    } else if (name == "mcGuiBtnSound") {
        Pavo::SApplication::ToggleMuteAll();
    }
}

void GuiPopupPause::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    SetSoundsPaused(false);
    // The sounds are released however the popup finishes, but only Play drops it and lets the
    // level continue.
    if (m_lastControlClicked != "mcGuiBtnPlay") return;
    // Fetched into a local before the drop, so that the last step touches nothing of the freed
    // popup.
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (parentScreen) parentScreen->DropPopup();  // Frees this popup.
    if (game) game->SetPaused(false);
}

}  // namespace Kz9Tower
