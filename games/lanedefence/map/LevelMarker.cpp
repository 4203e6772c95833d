/*
 * Runs the saga map from handing out levels to starting the one the player taps.
 * LevelMarkerController gives the markers their levels and has them check the stored progress; the
 * next level opens at once or unlocks through a timer and then a countdown in OnUpdate.
 * LevelPointerSelector turns touches into Press and Release on the object under the finger and
 * raises EventObjectSelected, on which LevelSelectController stores the level in the session
 * set-up and loads the game scene. That controller ignores selections while its active flag is
 * off, and the markers are what turn it on here.
 */
#include "games/lanedefence/map/LevelMarker.h"

#include "frameworks/common/TextLabels.h"
#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/map/ScrollHandler.h"
#include "games/lanedefence/map/SplineDecorator.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "games/lanedefence/session/Timer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

namespace Wobbletons {
namespace {

constexpr float kLabelDarkening = 0.35f;
constexpr engine::Color kBossLabel{1, 0, 0, 1};
constexpr engine::Color kPressedTint{0.75f, 0.75f, 0.75f, 1};
constexpr float kPressedDrop = 0.05f;

// Every level number has an entry of its own, so an unlock effect already seen for level 7 says
// nothing about level 8.
std::string UnlockedKey(int level) { return StoredProgress::Key("LevelUnlocked" + engine::Strings::Of(level)); }
// Only the exact value 1 counts as the cheat for markers.
bool CheatOn() { return engine::StoredSettings::GetInt(StoredProgress::Key("CHEAT")) == 1; }

// Gives null when the list has no entry for the hero kind, so a marker with a short list keeps the
// colour or icon it has. The pointer aims into the list and holds only while the list is
// unchanged.
template <class T>
const T* ByHero(const std::vector<T>& list, WobbletonType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

void LevelMarker::Describe(engine::Type<LevelMarker>& type) {
    type.Field("_level", &LevelMarker::_level)
        .Field("_markerLabel", &LevelMarker::_markerLabel)
        .Field("_markerGlow", &LevelMarker::_markerGlow)
        .Field("_delay", &LevelMarker::_delay)
        .Field("_clickableDelay", &LevelMarker::_clickableDelay)
        .Field("_markerUnlocked", &LevelMarker::_markerUnlocked)
        .Field("_sfxUnlock", &LevelMarker::_sfxUnlock)
        .Field("_starsObject", &LevelMarker::_starsObject)
        .Field("_bossMarkerParts", &LevelMarker::_bossMarkerParts)
        .Field("_bossMarkerPartsOnPress", &LevelMarker::_bossMarkerPartsOnPress)
        .Field("_characterIconList", &LevelMarker::_characterIconList)
        .Field("_characterIconRenderer", &LevelMarker::_characterIconRenderer)
        .Field("_characterIconRendererShadow", &LevelMarker::_characterIconRendererShadow)
        .Field("_characterColorList", &LevelMarker::_characterColorList)
        .Field("_markerRenderer", &LevelMarker::_markerRenderer)
        .Field("_markerRendererMask", &LevelMarker::_markerRendererMask)
        .Field("_normalMarker", &LevelMarker::_normalMarker)
        .Field("_bossMarker", &LevelMarker::_bossMarker)
        .Field("_disabledMarker", &LevelMarker::_disabledMarker)
        .Method("CheckProgress", &LevelMarker::CheckProgress)
        .Method("UnlockLevel", &LevelMarker::UnlockLevel);
}

// Must run before CheckProgress, which needs the level and may then open what this leaves
// disabled. A null level changes nothing. Without GameData the name, label and colours are still
// set, but the enabled state stays as it was.
void LevelMarker::SetLevel(engine::Ref<LevelData> level) {
    if (!level) return;
    _level = level;
    object().SetName("LevelMarker - " + engine::Strings::Of(level->_levelNumber));
    Common::SetText(_markerLabel, engine::Strings::Of(level->_levelNumber));
    SetColor();
    EnableBossMarker(level->_isBossLevel);
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    if (!data) return;
    // The cheat opens the marker whatever the progress is, and does not need the level's unlock
    // entry.
    if (CheatOn()) {
        _isEnabled = true;
        EnableMarker(true);
        return;
    }
    // With a progress of 5, levels 1 to 5 can be chosen, while level 6 stays disabled until
    // CheckProgress deals with it.
    _isEnabled = data->progress() >= level->_levelNumber;
    EnableMarker(_isEnabled);
    if (_markerGlow) _markerGlow->SetActive(false);
}

// Tints the mask first, because a normal level's label takes its colour from the mask.
void LevelMarker::SetColor() {
    if (!_level) return;
    if (const engine::Color* tint = ByHero(_characterColorList, _level->_wobbletonType); tint && _markerRendererMask)
        _markerRendererMask->color = *tint;
    if (!_markerLabel) return;
    if (_level->_isBossLevel) {
        _markerLabel->color = kBossLabel;
    } else if (_markerRendererMask) {
        // Reads the mask rather than the colour list, so the label still matches when the list has
        // no entry for the hero. A mask of 0.8, 0.6, 0.5 gives a label of 0.45, 0.25, 0.15 with
        // the same alpha.
        const engine::Color tint = _markerRendererMask->color;
        _markerLabel->color = {tint.r - kLabelDarkening, tint.g - kLabelDarkening, tint.b - kLabelDarkening, tint.a};
    }
}

// Boss markers swap the tinted mask for their own parts. The sprite depends on the boss flag too,
// so it is picked again at the end.
void LevelMarker::EnableBossMarker(bool boss) {
    _isBossMarker = boss;
    if (_markerRendererMask) _markerRendererMask->SetEnabled(!boss);
    for (const engine::Ref<engine::SceneObject>& part : _bossMarkerParts)
        if (part) part->SetActive(boss);
    EnableMarker(_isEnabled);
}

// Being disabled outranks being a boss: a locked boss level shows the disabled sprite, not the
// boss one.
void LevelMarker::EnableMarker(bool enabled) {
    if (!_markerRenderer) return;
    _markerRenderer->sprite = !enabled ? _disabledMarker : _isBossMarker ? _bossMarker : _normalMarker;
}

// Sets fixed local positions instead of shifting the present ones, so repeated calls never add up
// and a release always returns to the rest position. The mask keeps its depth of -1 and the marker
// 0 in both states.
void LevelMarker::EnablePressedState(bool pressed) {
    const float drop = pressed ? -kPressedDrop : 0;
    if (_markerRendererMask) _markerRendererMask->transform().SetLocalPosition({0, drop, -1});
    if (_markerRenderer) {
        _markerRenderer->transform().SetLocalPosition({0, drop, 0});
        _markerRenderer->color = pressed ? kPressedTint : engine::Color::White;
    }
    for (const engine::Ref<engine::SceneObject>& part : _bossMarkerPartsOnPress)
        if (part) part->SetActive(pressed && _isBossMarker);
}

void LevelMarker::ShowIcon(bool shown) {
    for (const engine::Ref<engine::SpriteRenderer>& icon : {_characterIconRenderer, _characterIconRendererShadow})
        if (icon) icon->SetEnabled(shown);
}

// Only the next level gets the icon, the scroll and the unlock; the stars are set for any marker
// that has a level and finds GameData.
void LevelMarker::CheckProgress() {
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    if (!_level || !data) return;
    ShowIcon(false);
    // With a progress of 5 this is level 6, and with none won yet it is level 1.
    if (_level->_levelNumber == data->progress() + 1) {
        ScrollTo();
        if (const auto* icon = ByHero(_characterIconList, _level->_wobbletonType))
            for (const engine::Ref<engine::SpriteRenderer>& view :
                 {_characterIconRenderer, _characterIconRendererShadow})
                if (view) view->sprite = *icon;
        // The entry is written by UnlockLevel, so a level whose effect has already played opens at
        // once, with no wait and no sound.
        if (engine::StoredSettings::GetInt(UnlockedKey(_level->_levelNumber)) != 0) {
            ShowIcon(true);
            _isEnabled = true;
            EnableMarker(true);
            if (_markerGlow) _markerGlow->SetActive(true);
            ScrollTo();
        } else {
            // The handler is attached before the timer starts, so even a very short wait cannot
            // end unheard.
            Timer& wait = object().AddComponent<Timer>();
            wait.EventTimerEnd.Add(this, &LevelMarker::UnlockLevel);
            wait.StartTimer(_delay, true);
        }
    }
    // A loaded score of 2 lights the first two star objects and hides the rest.
    SetStars(StoredProgress::LoadScore(_level->ToString()));
}

// Passes on the marker's world height, which the scroll handler holds within its bounds. A marker
// without a handler above it leaves the view alone.
void LevelMarker::ScrollTo() {
    if (const engine::Ref<ScrollHandler> scroll = object().GetComponentInParent<ScrollHandler>())
        scroll->GoTo(transform().position().y);
}

// Plays the effect and shows the icon, but does not make the marker choosable: it only starts the
// countdown that OnUpdate finishes.
void LevelMarker::UnlockLevel() {
    if (!_level) return;
    // The search already returns nested particle systems, so each is played without its children;
    // otherwise nested ones would be started more than once.
    if (_markerUnlocked)
        for (const engine::Ref<engine::ParticleSystem>& sparkle :
             _markerUnlocked->GetComponentsInChildren<engine::ParticleSystem>())
            sparkle->Play(engine::WithChildren::No);
    // The first level opens as the saga starts, in silence.
    if (_sfxUnlock && _level->_levelNumber != 1) {
        if (const engine::Ref<engine::AudioSource> player = engine::FindComponent<engine::AudioSource>())
            player->PlayOneShot(_sfxUnlock);
    }
    // Stored and flushed before the countdown ends, so leaving the map during it does not bring
    // the effect back: the next CheckProgress finds the entry and opens the level directly.
    engine::StoredSettings::SetInt(UnlockedKey(_level->_levelNumber), 1);
    engine::StoredSettings::Flush();
    ShowIcon(true);
    if (_markerGlow) _markerGlow->SetActive(true);
    _isClickableDelayActive = true;
    clickableLeft = _clickableDelay;
}

// Counts down the delay set by UnlockLevel and opens the marker when it runs out. With 0.5 seconds
// at 60 frames a second, that takes about 30 frames. The flag is then cleared, so the opening
// happens once for an unlock.
void LevelMarker::OnUpdate() {
    if (!_isClickableDelayActive || clickableLeft < 0) return;
    clickableLeft -= engine::Time::Delta();
    if (clickableLeft > 0) return;
    _isEnabled = true;
    EnableMarker(true);
    _isClickableDelayActive = false;
    if (const engine::Ref<LevelSelectController> select = engine::FindComponent<LevelSelectController>())
        select->SetActive(true);
}

// Zero or less hides all the stars, and a number above the list's size shows them all.
void LevelMarker::SetStars(int starsVisible) {
    for (int index = 0; index < static_cast<int>(_starsObject.size()); ++index)
        if (_starsObject[index]) _starsObject[index]->SetActive(index < starsVisible);
}

// A disabled marker ignores the finger altogether and shows no pressed look.
void LevelMarker::Press() {
    if (!_isEnabled) return;
    CheckLevelSelector();
    EnablePressedState(true);
}

// OnPointerUp calls this before it raises the selection, so the select controller is already
// active when it checks its flag. If the countdown ends while the finger is down, this runs
// without an earlier Press and merely sets the rest look.
void LevelMarker::Release() {
    if (!_isEnabled) return;
    CheckLevelSelector();
    EnablePressedState(false);
}

// A finger on an enabled marker opens the selection again, whatever closed it meanwhile.
void LevelMarker::CheckLevelSelector() {
    if (const engine::Ref<LevelSelectController> select = object().GetComponentInParent<LevelSelectController>();
        select && !select->isActive())
        select->SetActive(true);
}

void LevelMarkerController::Describe(engine::Type<LevelMarkerController>& type) {
    type.Field("_markerDesign", &LevelMarkerController::_markerDesign)
        .Field("_levelSet", &LevelMarkerController::_levelSet)
        .Field("EventMarkersInitialized", &LevelMarkerController::EventMarkersInitialized)
        .Method("InitializeMarkers", &LevelMarkerController::InitializeMarkers)
        .Method("MoveToCurrentProgress", &LevelMarkerController::MoveToCurrentProgress);
}

// Pairs markers and levels by position, so the order of the markers below this object decides
// which level each one gets. Inactive markers are included and take up a place too.
void LevelMarkerController::InitializeMarkers() {
    const std::vector<engine::Ref<LevelMarker>> markers =
        object().GetComponentsInChildren<LevelMarker>(engine::Inactive::Include);
    // Stops at the shorter list: 5 markers and 8 levels fill 5 markers. Without a level set no
    // marker is touched, yet the design and the event below still follow.
    const std::size_t count = _levelSet ? std::min(markers.size(), _levelSet->levelList.size()) : 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (!markers[index]) continue;
        // This order matters, as SetLevel switches the glow off and resets the enabled state,
        // which would undo what CheckProgress has just opened.
        markers[index]->SetLevel(_levelSet->levelList[index]);
        markers[index]->CheckProgress();
    }
    // The design is known only by its interface, so the components are tried one by one and the
    // first match alone gets the progress, or 0 without GameData.
    if (_markerDesign)
        for (const engine::Ref<engine::Component>& found : _markerDesign->GetComponents<engine::Component>())
            if (auto* design = found ? dynamic_cast<IMarkerDesign*>(found.Get()) : nullptr) {
                const engine::Ref<GameData> data = engine::FindComponent<GameData>();
                design->SetCurrentProgress(data ? data->progress() : 0);
                break;
            }
    EventMarkersInitialized.Raise();
}

// Once the last level is won no marker carries the next number, and the view stays where it is.
void LevelMarkerController::MoveToCurrentProgress() {
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    const int next = (data ? data->progress() : 0) + 1;
    const engine::Ref<ScrollHandler> scroll = object().GetComponentInParent<ScrollHandler>();
    if (!scroll) return;
    for (const engine::Ref<LevelMarker>& marker :
         object().GetComponentsInChildren<LevelMarker>(engine::Inactive::Include))
        if (marker && marker->levelNumber() == next) scroll->GoTo(marker->transform().position().y);
}

void LevelPointerSelector::Describe(engine::Type<LevelPointerSelector>& type) {
    type.Field("EventObjectSelected", &LevelPointerSelector::EventObjectSelected);
}

// Touches are read only while the map stands still. The last position is therefore frozen once the
// map moves, and a finger that lands during a glide starts no press unless it is still in its
// first phase when the map stops.
void LevelPointerSelector::OnUpdate() {
    const engine::Ref<ScrollHandler> scroll = object().GetComponentInParent<ScrollHandler>();
    const bool gliding = scroll && scroll->isMoving();
    if (engine::Input::TouchCount() > 0 && !gliding) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        lastTouch = touch.position;
        if (touch.phase == engine::TouchPhase::Began) {
            _isTouchPressed = true;
            OnPointerDown({touch.position.x, touch.position.y, 0});
        }
    }
    // A finger lifted while the map still glides lets go where it was, once the map stands.
    if (_isTouchPressed && engine::Input::TouchCount() == 0 && !gliding) {
        _isTouchPressed = false;
        OnPointerUp({lastTouch.x, lastTouch.y, 0});
    }
}

// Gives an empty reference when there is no main camera or the ray hits nothing, so callers need
// just one check.
engine::Ref<engine::SceneObject> LevelPointerSelector::HitAt(engine::Vec3 point) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return {};
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(camera->ScreenPointToRay({point.x, point.y}));
    if (!hit) return {};
    return hit->object();
}

// Presses the first component that can be pressed and notes the time for the hold check. While one
// press is held, another is ignored.
void LevelPointerSelector::OnPointerDown(engine::Vec3 point) {
    const engine::Ref<engine::SceneObject> hit = HitAt(point);
    if (!hit || _isPressed) return;
    _currentSelected = hit;
    for (const engine::Ref<engine::Component>& found : hit->GetComponents<engine::Component>()) {
        if (auto* pressable = dynamic_cast<IPressable*>(found.Get())) {
            pressable->Press();
            _isPressed = true;
            _timePressed = engine::Time::Now();
            return;
        }
    }
}

// Releases the pressed object before any check, so a marker springs back even when the finger has
// slid off it or the tap was too short.
void LevelPointerSelector::OnPointerUp(engine::Vec3 point) {
    if (!_currentSelected) return;
    _isPressed = false;
    for (const engine::Ref<engine::Component>& found : _currentSelected->GetComponents<engine::Component>())
        if (auto* pressable = dynamic_cast<IPressable*>(found.Get())) pressable->Release();
    // The hit is tested again at the lifting point: a selection needs the same object under the
    // finger at both ends.
    const engine::Ref<engine::SceneObject> hit = HitAt(point);
    if (!hit || hit != _currentSelected) return;
    // A press at 10.00 released at 10.03 is dropped; released at 10.08 it counts.
    if (engine::Time::Now() - _timePressed < kLeastHoldSeconds) return;
    const engine::Ref<LevelMarker> marker = hit->GetComponent<LevelMarker>();
    if (marker && marker->isEnabled()) EventObjectSelected.Raise(*hit);
}

void LevelSelectController::Describe(engine::Type<LevelSelectController>& type) {
    type.Field("_isActive", &LevelSelectController::_isActive)
        .Field("EventLevelSelected", &LevelSelectController::EventLevelSelected);
}

void LevelSelectController::OnStart() {
    _isLevelSelected = false;
    _controller = engine::FindComponent<GameController>();
    if (const engine::Ref<LevelPointerSelector> selector = GetComponent<LevelPointerSelector>())
        selector->EventObjectSelected.Add(this, &LevelSelectController::OnObjectSelected);
    // A failed load clears the selected flag, so that the player can choose a level again.
    if (_controller) {
        if (const engine::Ref<AssetBundleSceneLoader> loader = _controller->GetComponent<AssetBundleSceneLoader>())
            loader->EventLoadFailed.Add(this, &LevelSelectController::OnLoadFailed);
    }
}

void LevelSelectController::OnDestroy() {
    if (const engine::Ref<LevelPointerSelector> selector = GetComponent<LevelPointerSelector>())
        selector->EventObjectSelected.Remove(this, &LevelSelectController::OnObjectSelected);
}

// The selected flag blocks further choices while the game scene loads.
void LevelSelectController::OnObjectSelected(engine::SceneObject& selected) {
    if (_isLevelSelected || !_isActive) return;
    if (!_controller) _controller = engine::FindComponent<GameController>();
    const engine::Ref<IGameSessionSetup> setup =
        _controller ? _controller->GetComponent<IGameSessionSetup>() : engine::Ref<IGameSessionSetup>();
    const engine::Ref<ILevelGetter> stand = selected.GetComponent<ILevelGetter>();
    const engine::Ref<LevelData> level = stand ? stand->GetLevel() : engine::Ref<LevelData>();
    if (setup && level) {
        // The level goes into the set-up before the scene is asked for, so it is in place when the
        // load begins. A set-up can only come from a controller, so the controller needs no check
        // of its own here.
        setup->SetLevelData(*level);
        _isLevelSelected = true;
        _controller->LoadScene(GameScene::GAME);
    }
    // Listeners also hear of a selection that started nothing, for lack of a set-up or a level.
    EventLevelSelected.Raise(selected);
}

void SagaMapController::Describe(engine::Type<SagaMapController>&) {}

// The reference stays empty when the search finds no set-up.
void SagaMapController::OnStart() { _gameController = engine::FindComponent<GameSessionSetup>(); }

}  // namespace Wobbletons
