/*
 * Gets the title screen's sound ready and then handles its buttons. When the window starts, a
 * routine waits a frame, passes the music bank and the general bank from their loaded bundles to
 * the audio manager, waits again and starts the menu music. A flag kept per launch lets a later
 * title window skip the banks, while a flag in the window itself makes the play button count once.
 * Sound is optional: without an audio manager the window still opens and leads on.
 */
#include "games/herorunner/ui/TitleWindow.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "platform/core/Application.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace Kestro {
namespace {

using OrvantContainer::AssetBundles::AssetBundleManagement;

constexpr const char* kMusicBundle = "kestros2_soundbankmusic";
constexpr const char* kGeneralBundle = "kestros2_soundbankgeneral";

/// Whether this launch has put the banks in; the next launch starts without them.
struct Banks {
    bool SoundbankLoaded = false;
};
engine::PerLaunch<Banks> banks;

VYK::AudioManager* Audio() { return VYK::AudioManager::Exists() ? VYK::AudioManager::Instance().Get() : nullptr; }

void PlayMenuMusic() {
    if (VYK::AudioManager* audio = Audio()) audio->PlayMusic({&AudioEnum::Music_Menu});
    AudioUtils::PlayVO(AudioEnum::VO_TitleScreen_AllKestros, 0);
}

/// The bank template of that name from a bundle that the launcher loaded.
void LoadBank(const engine::Ref<engine::Bundle>& bundle, const char* bundleName, const VYK::SoundbankValue& bank) {
    VYK::AudioManager* audio = Audio();
    if (!bundle || !audio) return TitleWindow::SoundBankError(bundleName, "the bundle is not loaded");
    // The template is looked up by the bank's own name, so the object in the bundle has to bear
    // that name.
    if (const engine::Ref<engine::SceneObject> root = bundle->Load<engine::SceneObject>(bank.Name())) {
        audio->Load(bank, *root);
    } else {
        TitleWindow::SoundBankError(bundleName, "it has no " + bank.Name());
    }
}

}  // namespace

void TitleWindow::Describe(engine::Type<TitleWindow>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("eventToggle", &TitleWindow::eventToggle)
        .Method("OnClickPlay", &TitleWindow::OnClickPlay)
        .Method("OnClickMusic", &TitleWindow::OnClickMusic);
}

void TitleWindow::SoundBankError(const std::string& bundleName, const std::string& error) {
    Debug::LogError("Could not load assetbundle " + engine::Strings::Excerpt(bundleName) + " " + error);
}

void TitleWindow::OnStart() {
    // Shows the current music setting, so that the toggle and the application manager start out
    // agreed.
    if (eventToggle && ApplicationManager::Exists())
        eventToggle->SetToggled(ApplicationManager::Instance()->MusicVolumeOn());
    StartRoutine(StartMusic());
}

void TitleWindow::OnSoundbankLoaded(const engine::Ref<engine::Bundle>& bundle) {
    LoadBank(bundle, kMusicBundle, SoundbankEnum::Soundbank_Music);
    banks->SoundbankLoaded = true;
    if (ApplicationManager::Exists()) ApplicationManager::Instance()->SetMusicVolume();
    OnSoundbankGeneralLoaded(AssetBundleManagement::GetLoadedAssetBundle(kGeneralBundle));
}

void TitleWindow::OnSoundbankGeneralLoaded(const engine::Ref<engine::Bundle>& bundle) {
    LoadBank(bundle, kGeneralBundle, SoundbankEnum::Soundbank_General);
}

engine::Routine TitleWindow::StartMusic() {
    co_await engine::NextFrame();
    if (!banks->SoundbankLoaded) {
        // Asks only for a bundle that is already loaded; a null one ends as a logged error in
        // LoadBank, and the routine goes on to the music.
        OnSoundbankLoaded(AssetBundleManagement::GetLoadedAssetBundle(kMusicBundle));
        // A bank's sequences play from the frame after it is loaded.
        co_await engine::NextFrame();
    }
    PlayMenuMusic();
}

void TitleWindow::OnClickPlay() {
    if (VYK::AudioManager* audio = Audio()) {
        // PlayMenuMusic starts the AllKestros line, which could otherwise talk on after the title
        // has closed.
        for (const VYK::AudioValue* line :
             {&AudioEnum::VO_TitleScreen_Kestro, &AudioEnum::VO_TitleScreen_Torvel, &AudioEnum::VO_TitleScreen_Nimbra,
              &AudioEnum::VO_TitleScreen_Quorrin, &AudioEnum::VO_TitleScreen_AllKestros}) {
            audio->Stop(*line, -1);
        }
        audio->Play(AudioEnum::UI_Menu_Button);
    }
    // std::exchange returns the old value: the first press gets false and goes on, a second gets
    // true and stops here, so LoadIntro is called at most once per window though the click sounds
    // on each press.
    if (std::exchange(m_HasClick, true)) return;
    Close(false);
    if (ApplicationManager::Exists()) {
        if (const engine::Ref<GameData> data = ApplicationManager::Instance()->GameData()) data->LoadIntro();
    }
}

void TitleWindow::OnClickMusic() {
    if (VYK::AudioManager* audio = Audio()) audio->Play(AudioEnum::UI_Menu_Button);
    if (ApplicationManager::Exists()) ApplicationManager::Instance()->ToggleMusicVolume();
}

bool TitleWindow::OnBackButton() {
    // The host decides whether the game ends.
    engine::Application::Quit();
    return true;
}

}  // namespace Kestro
