/*
 * Runs the saga-map scene's menus: which screen opens first, and what the title, intro and map
 * panels do as they come and go. The controller picks a state; the base class then hides the old
 * panels and shows the matching ones through their `OnShow` and `OnHide`, which must call the
 * completion they are given or the change never finishes. The title and the map start a repeating
 * timer on show, because their music may have to wait or be started again. The small widgets at
 * the end work alone, on clicks, values or their panel's reveal.
 */
#include "games/lanedefence/screens/MenuScreens.h"

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/audio/GameAudio.h"
#include "games/lanedefence/cutscenes/Cutscenes.h"
#include "games/lanedefence/session/GameTime.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/Timer.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Wobbletons {
namespace {

// A check is started and cancelled under the same name; if the two differed, the cancel would miss
// it and the check would go on.
constexpr std::string_view kAudioCheck = "AudioCheck";
constexpr std::string_view kMusicCheck = "MusicCheck";
// Counted from the show: the title is checked at about 0.5, 0.7 and 0.9 seconds, the map at 0.5,
// 0.8 and 1.1.
constexpr float kFirstCheckSeconds = 0.5f;
constexpr float kAudioCheckSeconds = 0.2f;
constexpr float kMusicCheckSeconds = 0.3f;

}  // namespace

void UIMenuScreenController::Describe(engine::Type<UIMenuScreenController>& type) { type.Base<UIScreenController>(); }

// Exact match, so panels that share a state number show together, and a state without a panel
// matches none.
bool UIMenuScreenController::CheckStateID(int screenStateID, int currentStateID) const {
    return screenStateID == currentStateID;
}

void UIMenuScreenController::OnStart() {
    // The time scale is global, so a value set before this scene opened would otherwise carry over
    // into the menus.
    engine::Time::SetScale(GameTime::kRunningScale);
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    // Without game data the map opens, as on an ordinary visit.
    if (data && (data->isFirstTimeRun() || data->isGameComplete())) {
        Debug::Log("Cinematic here");
        ChangeScreen(MenuState::NONE);
        // Cleared after the screen change, so whatever the change runs at once still reads a first
        // visit.
        data->SetFirstTimeRun(false);
        return;
    }
    Debug::Log("Saga Map here");
    ChangeScreen(MenuState::SAGAMAP);
}

void UIMenuStateButton::Describe(engine::Type<UIMenuStateButton>& type) {
    type.Field("_targetState", &UIMenuStateButton::_targetState)
        .Field("_menuController", &UIMenuStateButton::_menuController)
        .Method("OnClick", &UIMenuStateButton::OnClick);
}

void UIMenuStateButton::OnStart() {
    if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) button->SetInteractable(true);
}

void UIMenuStateButton::OnClick() {
    if (_menuController) _menuController->ChangeScreen(_targetState);
}

void UITitleScreen::Describe(engine::Type<UITitleScreen>& type) {
    type.Base<UIScreenPanel>()
        .Field("_audioOnShow", &UITitleScreen::_audioOnShow)
        .Field("_super", &UITitleScreen::_super)
        .Field("_rumbolt", &UITitleScreen::_rumbolt)
        .Field("_wobbletonSprigs", &UITitleScreen::_wobbletonSprigs)
        .Method("PlayAudio", &UITitleScreen::PlayAudio)
        .Method("StopAudio", &UITitleScreen::StopAudio)
        .Method("AudioCheck", &UITitleScreen::AudioCheck);
}

// The order matters. `PlayAudio` cancels the check, so the timer has to start after it, and
// `DisableSoundsWhilePlaying` silences by stopping, so it has to follow the start. If the music
// was left playing, the first check sees `isPlaying` and ends the timer; if it was held back, the
// checks repeat until it may start.
void UITitleScreen::OnShow(engine::Callback<> onShowComplete) {
    PlayAudio();
    DisableSoundsWhilePlaying();
    onShowComplete();
    engine::Timer::Repeat(kFirstCheckSeconds, kAudioCheckSeconds, {this, &UITitleScreen::AudioCheck}, kAudioCheck);
    FixSuperRumboltScaleAndAlpha();
}

// The checks stop before the completion, which may show this panel again at once.
void UITitleScreen::OnHide(engine::Callback<> onHideComplete) {
    StopAudio();
    StopChecks();
    onHideComplete();
}

void UITitleScreen::PlayAudio() {
    // With no sources neither the flag nor the timer is touched, so the checks then last until the
    // panel hides.
    if (_audioOnShow.empty()) return;
    SetPlaying(true);
    StopChecks();
}

void UITitleScreen::StopAudio() {
    if (!_audioOnShow.empty()) SetPlaying(false);
}

void UITitleScreen::SetPlaying(bool playing) {
    for (const engine::Ref<engine::AudioSource>& source : _audioOnShow) {
        if (!source) continue;
        if (playing)
            source->Play();
        else
            source->Stop();
    }
    // Records the last order given, not what the sources report: a clip that runs out by itself
    // leaves this true.
    isPlaying = playing;
}

void UITitleScreen::StopChecks() { engine::Timer::Cancel(*this, kAudioCheck); }

namespace {

/// The ending plays over the title of a finished saga, with sounds of its own.
engine::Ref<EndingCutsceneController> EndingOverFinishedSaga() {
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    if (!data || !data->isGameComplete()) return {};
    return engine::FindComponent<EndingCutsceneController>();
}

}  // namespace

// Does nothing until the intro has been played. After that the music returns by whichever comes
// first: the ending's finish event, or an `AudioCheck` that finds no cut-scene playing.
void UITitleScreen::DisableSoundsWhilePlaying() {
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    if (!data || !data->hasPlayedIntro()) return;
    const engine::Ref<EndingCutsceneController> ending = EndingOverFinishedSaga();
    if (!ending) return;
    StopAudio();
    ending->EventCutsceneFinish.Add(this, &UITitleScreen::PlayAudio);
}

void UITitleScreen::AudioCheck() {
    // Tested first, so music that is already on ends the polling whatever the cut-scenes do.
    if (isPlaying) {
        StopChecks();
        return;
    }
    if (const engine::Ref<CutsceneController> intro = engine::FindComponent<CutsceneController>();
        intro && intro->isPlaying()) {
        // The flag is already false here, but `StopAudio` still stops the sources themselves.
        // Returning without a cancel keeps the timer alive for another try.
        StopAudio();
        return;
    }
    if (const engine::Ref<EndingCutsceneController> ending = engine::FindComponent<EndingCutsceneController>();
        ending && ending->isPlaying())
        return;
    // Ends the polling too, since `PlayAudio` cancels the check once it has sources to play.
    PlayAudio();
}

void UITitleScreen::FixSuperRumboltScaleAndAlpha() {
    for (const engine::Ref<engine::SceneObject>& logo : {_super, _rumbolt, _wobbletonSprigs}) {
        if (!logo) continue;
        // A logo part without an image still gets its scale back.
        if (const engine::Ref<engine::Image> image = logo->GetComponent<engine::Image>()) image->SetAlpha(1);
        logo->transform().SetLocalScale(engine::Vec3::One);
    }
}

void UIIntroCutscene::Describe(engine::Type<UIIntroCutscene>& type) {
    type.Base<UIScreenPanel>()
        .Field("_audioOnShow", &UIIntroCutscene::_audioOnShow)
        .Method("PlayAudio", &UIIntroCutscene::PlayAudio)
        .Method("StopAudio", &UIIntroCutscene::StopAudio)
        .Method("DisableSoundsWhilePlaying", &UIIntroCutscene::DisableSoundsWhilePlaying);
}

void UIIntroCutscene::OnStart() { data = engine::FindComponent<GameData>(); }

void UIIntroCutscene::OnShow(engine::Callback<> onShowComplete) {
    PlayAudio();
    DisableSoundsWhilePlaying();
    onShowComplete();
}

void UIIntroCutscene::OnHide(engine::Callback<> onHideComplete) {
    StopAudio();
    onHideComplete();
}

// Has to run after `PlayAudio`, as it works by stopping what that started. It asks whether the
// ending is in the scene, not whether it is playing, and unlike the title it arranges no restart:
// the sounds stay off until the next `PlayAudio`.
void UIIntroCutscene::DisableSoundsWhilePlaying() {
    // The controller shows its first screen from its own `OnCreate`, so this panel can be shown
    // before its `OnStart` has fetched the data.
    if (!data) data = engine::FindComponent<GameData>();
    if (data && data->isGameComplete() && engine::FindComponent<EndingCutsceneController>()) StopAudio();
}

void UIIntroCutscene::PlayAudio() {
    for (const engine::Ref<engine::AudioSource>& source : _audioOnShow)
        if (source) source->Play();
}

void UIIntroCutscene::StopAudio() {
    for (const engine::Ref<engine::AudioSource>& source : _audioOnShow)
        if (source) source->Stop();
}

void UISagaMap::Describe(engine::Type<UISagaMap>& type) {
    type.Base<UIScreenPanel>()
        .Field("_sagaMapProper", &UISagaMap::_sagaMapProper)
        .Method("MusicCheck", &UISagaMap::MusicCheck);
}

void UISagaMap::OnShow(engine::Callback<> onShowComplete) {
    if (_sagaMapProper) _sagaMapProper->SetActive(true);
    onShowComplete();
    engine::Timer::Repeat(kFirstCheckSeconds, kMusicCheckSeconds, {this, &UISagaMap::MusicCheck}, kMusicCheck);
}

// The music's check goes on after a hide, and starts the music again if something stopped it.
void UISagaMap::OnHide(engine::Callback<> onHideComplete) {
    if (_sagaMapProper) _sagaMapProper->SetActive(false);
    onHideComplete();
}

// The check that starts the music does not end the timer; a later one that finds it playing does.
// Started at 0.5 seconds, it is confirmed at 0.8, and a start that did not take is simply
// repeated.
void UISagaMap::MusicCheck() {
    const engine::Ref<SceneAudioPlayer> music = object().GetComponentInChildren<SceneAudioPlayer>();
    if (!music) return;
    if (music->isPlaying()) {
        engine::Timer::Cancel(*this, kMusicCheck);
        return;
    }
    music->PlayBGM();
}

void UIRevealableImage::OnStart() { Enable(false); }
void UIRevealableImage::Hide() { Enable(false); }
void UIRevealableImage::Reveal() { Enable(true); }

// Switches the image and not its object, so the object's other components are left as they are.
void UIRevealableImage::Enable(bool enabled) {
    if (const engine::Ref<engine::Image> image = GetComponent<engine::Image>()) image->SetEnabled(enabled);
}

void UIButtonToggle::Describe(engine::Type<UIButtonToggle>& type) {
    type.Field("_target", &UIButtonToggle::_target)
        .Field("_isActive", &UIButtonToggle::_isActive)
        .Method("OnClick", &UIButtonToggle::OnClick);
}

// Flips its own flag and never asks the target, so `_isActive` has to agree with the target's
// state at the start. If something else hid the target while the flag is true, the next click
// sends false again and nothing visibly changes.
void UIButtonToggle::OnClick() {
    _isActive = !_isActive;
    if (_target) _target->SetActive(_isActive);
}

void UILabelNumber::Describe(engine::Type<UILabelNumber>& type) {
    type.Field("_textValue", &UILabelNumber::_textValue).Method("UpdateValue", &UILabelNumber::UpdateValue);
}

void UILabelNumber::UpdateValue(float value) { Common::SetText(_textValue, engine::Strings::Of(value)); }

}  // namespace Wobbletons
