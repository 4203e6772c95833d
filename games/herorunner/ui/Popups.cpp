/*
 * Runs the popups that interrupt play, and places world points on a canvas. Pausing mutes the
 * mixers and sets the time scale to 0; resuming hands over to the count-down, which gives time and
 * music back, while quitting restores both itself before it asks for the map. Time scale and
 * volumes belong to the whole game, so the last popup of either path has to restore them.
 * Confirmation and message popups are requested through a static call: the caller's callback waits
 * in a slot until the popup starts, and then fills it in.
 */
#include "games/herorunner/ui/Popups.h"

#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/ui/ReturnToMap.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"

#include "frameworks/common/TextLabels.h"
#include "games/herorunner/cameras/KestroCamera.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/level/LevelManager.h"

namespace Kestro {
namespace {

// Decibels, as the mixers' Volume takes them: 0 leaves a sound unchanged, -80 makes it inaudible.
constexpr float kSilent = -80, kFull = 0;
constexpr float kCountdownSeconds = 3;
constexpr float kTutorialPopupSeconds = 3;

VYK::AudioManager* Audio() { return VYK::AudioManager::Exists() ? VYK::AudioManager::Instance().Get() : nullptr; }

void PlaySound(const VYK::AudioValue& sound) {
    if (VYK::AudioManager* audio = Audio()) audio->Play(sound);
}

void SetVolume(engine::Ref<engine::AudioMixer> mixer, float decibels) {
    if (mixer) mixer->SetValue("Volume", decibels);
}

/// The sounds of play, and with `music` the music too.
void SetPlayVolume(float decibels, bool music) {
    VYK::AudioManager* audio = Audio();
    if (!audio) return;
    for (const auto& mixer : {audio->m_ObjectsMixer, audio->m_AmbianceMixer, audio->m_VoiceMixer})
        SetVolume(mixer, decibels);
    // Kept apart because the end of a pause frees the other mixers first, while the music stays
    // silent through the count-down.
    if (music) SetVolume(audio->m_MusicMixer, decibels);
}

void SetPause(bool paused) {
    if (GameplayManager::Exists()) GameplayManager::Instance()->inPause = paused;
}

/// One request at a time for each kind of popup.
template <class Popup>
struct Pending {
    // Empty means free: Request fills the slot and Deliver empties it.
    std::function<void(Popup&)> callback;
};
engine::PerLaunch<Pending<ConfirmationPopup>> pendingConfirmation;
engine::PerLaunch<Pending<MessagePopup>> pendingMessage;

template <class Popup>
bool Request(Pending<Popup>& pending, std::function<void(Popup&)> callback, const VYK::WindowValue& window) {
    // A filled slot refuses a second request rather than replacing the first, so no popup starts
    // with another caller's callback.
    if (pending.callback || VYK::WindowManager::IsDestroyed()) return false;
    // Stored before the window opens, so that a popup that starts during Open already finds it.
    pending.callback = std::move(callback);
    window.Open();
    return true;
}

template <class Popup>
void Deliver(Pending<Popup>& pending, Popup& popup) {
    // The slot is emptied before the call, so the callback may itself request another popup of the
    // same kind.
    if (const auto callback = std::exchange(pending.callback, nullptr)) callback(popup);
}

void Fill(engine::Ref<engine::Text> title, engine::Ref<engine::Text> message, const std::string& t,
          const std::string& m) {
    Common::SetText(title, t);
    Common::SetText(message, m);
}

}  // namespace

engine::Vec3 UiUtils::WorldToUISpace(const engine::Canvas& i_ParentCanvas, engine::Vec3 i_WorldPos) {
    const engine::Ref<Player::Kestro> hero = LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr;
    // Without a hero, or a camera on the hero, the main camera is used; with no camera at all the
    // result is the zero vector.
    const engine::Ref<engine::Camera> heroCamera =
        hero && hero->KestroCamera ? hero->KestroCamera->Cam() : engine::Camera::Main();
    if (!heroCamera) return {};
    const engine::Vec3 screen = heroCamera->WorldToScreenPoint(i_WorldPos);
    const engine::Transform& plane = i_ParentCanvas.transform();
    const engine::Ref<engine::Camera> uiCamera = i_ParentCanvas.worldCamera();
    // An overlay canvas measures its world in screen pixels.
    engine::Vec3 onCanvas{screen.x, screen.y, plane.position().z};
    if (uiCamera) {
        const engine::Ray ray = uiCamera->ScreenPointToRay({screen.x, screen.y});
        const engine::Vec3 normal = plane.forward();
        const float facing = engine::Dot(ray.direction, normal);
        // The ray's distance to the canvas plane is (plane position - origin)·normal divided by
        // direction·normal: for a plane 10 units straight ahead, 10 / 1 = 10. A ray along the
        // plane would divide by almost 0, so the screen position is kept instead.
        if (std::abs(facing) > 1e-6f) {
            onCanvas = ray.PointAt(engine::Dot(plane.position() - ray.origin, normal) / facing);
        }
    }
    // Depth is removed in the canvas's own space, so that the point lies in its plane however the
    // canvas is turned.
    engine::Vec3 local = plane.InverseTransformPoint(onCanvas);
    local.z = 0;
    return plane.TransformPoint(local);
}

void PausePopup::Describe(engine::Type<PausePopup>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("eventToggle", &PausePopup::eventToggle)
        .Method("OnClick_Resume", &PausePopup::OnClick_Resume)
        .Method("OnClickQuit", &PausePopup::OnClickQuit)
        .Method("OnClickMusic", &PausePopup::OnClickMusic);
}

void PausePopup::OnStart() {
    SetPlayVolume(kSilent, true);
    if (eventToggle && ApplicationManager::Exists()) {
        eventToggle->SetToggled(ApplicationManager::Instance()->MusicVolumeOn());
    }
    SetPause(true);
    // From here scaled time stands still, so anything that has to go on during the pause needs the
    // unscaled clock.
    engine::Time::SetScale(0);
    const engine::Ref<Player::Kestro> hero = LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr;
    if (hero && hero->KestroHudCamera) hero->KestroHudCamera->EndShake();
    AudioUtils::PauseLastVO();
}

void PausePopup::OnClick_Resume() {
    // The flag is never cleared: after the first press of resume or quit, a later press of either
    // does nothing.
    if (std::exchange(closing, true)) return;
    PlaySound(AudioEnum::UI_Menu_Confirm);
    Close(false);
}

void PausePopup::OnClickQuit() {
    if (std::exchange(closing, true)) return;
    Close(false);
    PlaySound(AudioEnum::UI_Menu_Cancel);
    quitting = true;
}

void PausePopup::OnClickMusic() {
    // Only tests the flag, since the music can be toggled again and again while the popup stays
    // open.
    if (closing) return;
    PlaySound(AudioEnum::UI_Menu_Button);
    if (ApplicationManager::Exists()) ApplicationManager::Instance()->ToggleMusicVolume();
}

bool PausePopup::OnBackButton() {
    OnClickQuit();
    return true;
}

// The outro's clip event ends the outro, at time scale 0 too; a popup without an outro animation ends it at once.
void PausePopup::WindowClosed() { OnPausedOutroDone(); }

void PausePopup::OnPausedOutroDone() {
    // A second run would open another count-down or ask for the map again.
    if (std::exchange(finished, true)) return;
    SetPlayVolume(kFull, false);
    // Quitting skips the count-down, so the music and the time scale that it would restore are
    // restored here.
    if (quitting) {
        SetVolume(Audio() ? Audio()->m_MusicMixer : nullptr, kFull);
        engine::Time::SetScale(1);
        ReturnToMap();
        return;
    }
    if (const engine::Ref<CountdownPopup> countdown = WindowEnum::CountdownPopup.Open<CountdownPopup>()) {
        countdown->SetupCountdown(kCountdownSeconds);
    }
}

void PausePopup::ReturnToMap() {
    // The child is not left frozen in the level: the pause comes back, to try again or to go on playing.
    Kestro::ReturnToMap({}, [] { WindowEnum::PausePopup.Open(); });
}

void CountdownPopup::Describe(engine::Type<CountdownPopup>& type) {
    type.Base<VYK::BaseWindow>()
        .Method("Three", &CountdownPopup::Three)
        .Method("Two", &CountdownPopup::Two)
        .Method("One", &CountdownPopup::One)
        .Method("Go", &CountdownPopup::Go);
}

void CountdownPopup::SetupCountdown(float startingValue) {
    startingCount = startingValue;
    // The time scale is 0 during the count, so the start is taken from the unscaled clock that
    // OnUpdate reads.
    startingTime = engine::Time::UnscaledNow();
}

void CountdownPopup::Three() { PlaySound(AudioEnum::VO_countdown_Quorrin_Three); }
void CountdownPopup::Two() { PlaySound(AudioEnum::VO_countdown_Quorrin_Two); }
void CountdownPopup::One() { PlaySound(AudioEnum::VO_countdown_Quorrin_One); }
void CountdownPopup::Go() { PlaySound(AudioEnum::VO_countdown_Quorrin_GO); }

void CountdownPopup::OnUpdate() {
    BaseWindow::OnUpdate();
    const float elapsed = engine::Time::UnscaledNow() - startingTime;
    // Closes one second after the count reaches 0: from 3, at 3.5 s the rounded count is 0 and the
    // popup stays, at 4 s it is -1 and the popup closes. While the window is in any state but Idle
    // the close waits.
    if (CurrentState() == Idle && std::ceil(startingCount - elapsed) <= -1) Close(false);
}

void CountdownPopup::WindowClosed() {
    BaseWindow::WindowClosed();
    // Undoes what PausePopup::OnStart set and its resume path left in place: the pause flag, the
    // time scale, the music and the paused voice-over.
    SetPause(false);
    engine::Time::SetScale(1);
    SetVolume(Audio() ? Audio()->m_MusicMixer : nullptr, kFull);
    AudioUtils::ResumeLastVO();
}

void TutorialBeginningPopup::Describe(engine::Type<TutorialBeginningPopup>& type) { type.Base<VYK::BaseWindow>(); }

void TutorialBeginningPopup::OnStart() { StartRoutine(CloseLater()); }

engine::Routine TutorialBeginningPopup::CloseLater() {
    // Real seconds pass at time scale 0 too; a wait in scaled time would never end in a frozen
    // game.
    co_await engine::RealSeconds(kTutorialPopupSeconds);
    engine::Time::SetScale(1);
    Close(false);
}

void ConfirmationPopup::Describe(engine::Type<ConfirmationPopup>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("m_TitleLabel", &ConfirmationPopup::m_TitleLabel)
        .Field("m_MessageLabel", &ConfirmationPopup::m_MessageLabel)
        .Method("OnClick_Accept", &ConfirmationPopup::OnClick_Accept)
        .Method("OnClick_Cancel", &ConfirmationPopup::OnClick_Cancel);
}

bool ConfirmationPopup::LoadPopup(std::function<void(ConfirmationPopup&)> callback) {
    return Request(*pendingConfirmation, std::move(callback), WindowEnum::ConfirmationPopup);
}

void ConfirmationPopup::SetInfoPopup(const std::string& title, const std::string& message) {
    Fill(m_TitleLabel, m_MessageLabel, title, message);
}

void ConfirmationPopup::OnStart() { Deliver(*pendingConfirmation, *this); }

void ConfirmationPopup::OnClick_Accept() {
    // The answer is only noted here; OnDestroy runs it, so the callback can open another window
    // without this one in the way.
    m_CallbackEnd = m_CallbackAccept;
    WindowEnum::ConfirmationPopup.Close();
}

void ConfirmationPopup::OnClick_Cancel() {
    m_CallbackEnd = m_CallbackCancel;
    WindowEnum::ConfirmationPopup.Close();
}

void ConfirmationPopup::OnDestroy() {
    // Without a press of either button this runs what the caller put in m_CallbackEnd, or nothing
    // if it is empty.
    if (const auto end = std::exchange(m_CallbackEnd, nullptr)) end();
}

void MessagePopup::Describe(engine::Type<MessagePopup>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("m_TitleLabel", &MessagePopup::m_TitleLabel)
        .Field("m_MessageLabel", &MessagePopup::m_MessageLabel)
        .Method("OnClick_Resume", &MessagePopup::OnClick_Resume);
}

bool MessagePopup::LoadPopup(std::function<void(MessagePopup&)> callback) {
    return Request(*pendingMessage, std::move(callback), WindowEnum::MessagePopup);
}

void MessagePopup::SetInfoPopup(const std::string& title, const std::string& message) {
    Fill(m_TitleLabel, m_MessageLabel, title, message);
}

void MessagePopup::OnStart() { Deliver(*pendingMessage, *this); }

void MessagePopup::OnDestroy() {
    // With a single button there is no answer to choose between, so the caller sets m_CallbackEnd
    // directly, for example in the callback given to LoadPopup.
    if (const auto end = std::exchange(m_CallbackEnd, nullptr)) end();
}

}  // namespace Kestro
