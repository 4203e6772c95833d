/*
 * Plays the intro and the ending and hands over to the menus around them. When the intro's starter
 * wakes, it asks the cutscene controller to play, which either skips to a menu or runs its list
 * scene by scene until the end events are raised; the starter answers by hiding the intro and
 * showing the level selection. The ending is checked separately against stored settings and saga
 * progress, ends any intro first, plays a cloned sequence and returns to the title. Game data
 * holds the flags that decide whether the intro runs.
 */
#include "games/lanedefence/cutscenes/Cutscenes.h"

#include <algorithm>

#include <fmt/format.h>

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/screens/MenuScreens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace Wobbletons {
namespace {

constexpr std::string_view kFirstPlayKey = "isFirstPlay";
constexpr std::string_view kEndingPlayedKey = "EndingPlayed";

void ChangeMenu(MenuState state) {
    if (const engine::Ref<UIMenuScreenController> menus = engine::FindComponent<UIMenuScreenController>())
        menus->ChangeScreen(state);
}

}  // namespace

void CutsceneController::Describe(engine::Type<CutsceneController>& type) {
    // The cast picks the overload without parameters; the bare name would be ambiguous, as
    // `PlayScene` has two forms.
    type.Field("_debugText", &CutsceneController::_debugText)
        .Field("_bgm", &CutsceneController::_bgm)
        .Field("_bgmPlayer", &CutsceneController::_bgmPlayer)
        .Field("_scenes", &CutsceneController::_scenes)
        .Field("_currentScene", &CutsceneController::_currentScene)
        .Field("_controls", &CutsceneController::_controls)
        .Field("EventCutsceneEnd", &CutsceneController::EventCutsceneEnd)
        .Field("EventCutsceneComplete", &CutsceneController::EventCutsceneComplete)
        .Method("PlayScene", static_cast<void (CutsceneController::*)()>(&CutsceneController::PlayScene))
        .Method("PlayNextScene", &CutsceneController::PlayNextScene)
        .Method("EndCutscene", &CutsceneController::EndCutscene)
        .Method("StopCurrentScene", &CutsceneController::StopCurrentScene)
        .Method("DisableAllIntroCutscenes", &CutsceneController::DisableAllIntroCutscenes);
}

void CutsceneController::OnCreate() {
    // May find nothing; `PlayScene` then takes all three flags as false and plays the intro.
    data = engine::FindComponent<GameData>();
    // All scenes start hidden, since `PlayScene` shows the new scene and hides only the one before
    // it.
    for (const engine::Ref<PlayableSequence>& scene : _scenes)
        if (scene) scene->object().SetActive(false);
    if (_controls) _controls->SetActive(false);
}

void CutsceneController::PlayScene() {
    const bool played = data && data->hasPlayedIntro();
    const bool complete = data && data->isGameComplete();
    const bool firstTime = data && data->isFirstTimeRun();
    Debug::Log("Has Player Intro: " + engine::Strings::Of(played) + ", Is Game Complete: " +
               engine::Strings::Of(complete) + ", Is First Time Run: " + engine::Strings::Of(firstTime));
    // A complete saga still shows the intro on the first run if the played flag is not set. The
    // played flag skips it in every case.
    if ((complete && !firstTime) || played) {
        MenuState next = MenuState::TITLE;
        // A skip moves on to the map until the saga is complete, and only once.
        if (played && !complete) {
            // `data` cannot be null here, because `played` is only true when it exists. Played and
            // not complete leads to the map and clears the flag; with a complete saga the title is
            // kept and the flag stays as it was.
            data->SetPlayedIntro(false);
            next = MenuState::SAGAMAP;
        }
        DisableAllIntroCutscenes();
        ChangeMenu(next);
        return;
    }
    // Started here and not in the overload below, so that moving on to the next scene does not
    // start the track again.
    if (_bgmPlayer && _bgm) _bgmPlayer->PlayOneShot(_bgm);
    if (!_scenes.empty() && _scenes.front()) PlayScene(*_scenes.front());
    // Cleared only after the decision above has read it. With a complete saga, the next call then
    // skips the intro.
    if (data) data->SetFirstTimeRun(false);
}

void CutsceneController::PlayScene(PlayableSequence& sequence) {
    if (_scenes.empty()) return;
    // The old scene is hidden before the new one is shown, so replaying the current scene switches
    // it off and on again. The new object is made active before its sequence starts.
    if (_currentScene) _currentScene->object().SetActive(false);
    _currentScene = sequence;
    sequence.object().SetActive(true);
    sequence.PlaySequence();
    Common::SetText(_debugText, sequence.object().name());
    _isPlaying = true;
}

// With no scene of the list under way, the next one is the first.
void CutsceneController::PlayNextScene() {
    // With three scenes and the third current, `next` is the end of the list and the cutscene
    // ends. An empty entry ends it too; it is not stepped over.
    const auto at = std::ranges::find(_scenes, _currentScene);
    const auto next = at == _scenes.end() ? _scenes.begin() : at + 1;
    if (next != _scenes.end() && *next) {
        PlayScene(**next);
        return;
    }
    EndCutscene();
}

// Stops the current scene but neither hides nor forgets it; hiding is left to a listener such as
// `IntroCutscene`. Listeners for completion are told before those for the end.
void CutsceneController::EndCutscene() {
    _isPlaying = false;
    if (_currentScene) _currentScene->StopSequence();
    EventCutsceneComplete.Raise();
    EventCutsceneEnd.Raise();
}

// Hides the scene and raises no event, unlike `EndCutscene`, so listeners are not told that the
// cutscene is over.
void CutsceneController::StopCurrentScene() {
    _isPlaying = false;
    if (!_currentScene) return;
    _currentScene->StopSequence();
    _currentScene->object().SetActive(false);
}

void CutsceneController::DisableAllIntroCutscenes() {
    // Goes through the direct children and not `_scenes`, so anything else placed under this
    // object is hidden as well.
    for (int child = 0; child < transform().ChildCount(); ++child) transform().Child(child).object().SetActive(false);
}

void CutsceneController::OnUpdate() {
    if (!_currentScene || !_debugText) return;
    // A scene object named Opening at 2.5 seconds reads "Opening::2.50". The text goes on after
    // the end, because the current scene is kept.
    _debugText->text = _currentScene->object().name() + "::" + fmt::format("{:.2f}", _currentScene->currentTime());
}

void IntroCutscene::Describe(engine::Type<IntroCutscene>& type) {
    type.Field("_introCutscene", &IntroCutscene::_introCutscene)
        .Field("_levelSelectController", &IntroCutscene::_levelSelectController)
        .Field("_firstLevel", &IntroCutscene::_firstLevel)
        .Method("PlayCutscene", &IntroCutscene::PlayCutscene)
        .Method("OnCutSceneEnd", &IntroCutscene::OnCutSceneEnd);
}

void IntroCutscene::OnStart() {
    if (!_introCutscene) return;
    // Subscribed before playing, so that an end raised while the scene starts is not missed.
    _introCutscene->EventCutsceneEnd.Add(this, &IntroCutscene::OnCutSceneEnd);
    _introCutscene->PlayScene();
}

void IntroCutscene::PlayCutscene() {
    const std::string key = StoredProgress::Key(kFirstPlayKey);
    // A missing key counts as 1, a first play. Writing 0 below makes later calls return here;
    // without an intro to play the key is left untouched, so the first play is not used up.
    if (engine::StoredSettings::GetInt(key, 1) != 1 || !_introCutscene) return;
    engine::StoredSettings::SetInt(key, 0);
    _controller = engine::FindComponent<GameController>();
    _introCutscene->EventCutsceneEnd.Add(this, &IntroCutscene::OnCutSceneEnd);
    _introCutscene->PlayScene();
    if (_levelSelectController) _levelSelectController->SetActive(false);
}

void IntroCutscene::OnCutSceneEnd() {
    if (!_introCutscene) return;
    // Has to come before `EndCutscene`, which raises this same event and would otherwise call back
    // into this method again and again.
    _introCutscene->EventCutsceneEnd.Remove(this, &IntroCutscene::OnCutSceneEnd);
    _introCutscene->EndCutscene();
    _introCutscene->object().SetActive(false);
    if (_levelSelectController) _levelSelectController->SetActive(true);
}

void EndingCutsceneController::Describe(engine::Type<EndingCutsceneController>& type) {
    type.Field("_templateEndingCutscene", &EndingCutsceneController::_templateEndingCutscene)
        .Field("_testEnding", &EndingCutsceneController::_testEnding)
        .Field("EventCutsceneEnd", &EndingCutsceneController::EventCutsceneEnd)
        .Field("EventCutsceneFinish", &EndingCutsceneController::EventCutsceneFinish)
        .Method("StartEndingCutscene", &EndingCutsceneController::StartEndingCutscene)
        .Method("OnSequenceEnd", &EndingCutsceneController::OnSequenceEnd);
}

// The key is written before the ending starts, so that leaving during it does not play it again.
void EndingCutsceneController::OnStart() {
    _isPlaying = false;
    const std::string key = StoredProgress::Key(kEndingPlayedKey);
    if (engine::StoredSettings::GetInt(key, 0) == 1) return;
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    // `_testEnding` replaces only the completed saga: game data must still be found, and a stored
    // key of 1 has already stopped the method above.
    if (!data || !(data->isGameComplete() || _testEnding)) return;
    engine::StoredSettings::SetInt(key, 1);
    StartEndingCutscene();
}

void EndingCutsceneController::StartEndingCutscene() {
    // Ends a running intro first, so that the two do not play over each other. This raises the
    // intro's end events, and its listeners react before the ending is made.
    if (const engine::Ref<CutsceneController> intro = engine::FindComponent<CutsceneController>()) intro->EndCutscene();
    if (!_templateEndingCutscene) return;
    engine::SceneObject& made = engine::Clone(*_templateEndingCutscene, transform());
    // `ISequencePlayer` is an interface, so the components are tested one by one. The loop stops
    // at the first match, which leaves a single player to report the end.
    for (const engine::Ref<engine::Component>& found : made.GetComponents<engine::Component>()) {
        if (auto* player = dynamic_cast<ISequencePlayer*>(found.Get())) {
            player->PlaySequence({this, &EndingCutsceneController::OnSequenceEnd});
            break;
        }
    }
    _isPlaying = true;
}

// Listeners of both events still see `isPlaying` as true, since it is cleared after them.
// Destroying this object comes last, once the menu has been changed.
void EndingCutsceneController::OnSequenceEnd() {
    EventCutsceneFinish.Raise();
    EventCutsceneEnd.Raise();
    _isPlaying = false;
    ChangeMenu(MenuState::TITLE);
    engine::Destroy(object());
}

void CutsceneChecker::Describe(engine::Type<CutsceneChecker>& type) {
    type.Method("CheckLoadingScreen", &CutsceneChecker::CheckLoadingScreen);
}

}  // namespace Wobbletons
