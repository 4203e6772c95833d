#pragma once

#include <vector>

#include "games/lanedefence/levels/LevelContainer.h"
#include "platform/core/Event.h"
#include "platform/core/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Wobbletons {

class GameData;
class IGameSessionSetup;
class GameController;
class GameSessionSetup;

/// What a finger presses and lets go.
class IPressable {
public:
    virtual ~IPressable() = default;
    virtual void Press() = 0;
    virtual void Release() = 0;
};

/// A level on the saga map. Levels up to the progress can be chosen; the next one unlocks, once, after a short
/// wait, with its effect, and can be chosen a moment later; later ones stay grey.
class LevelMarker final : public engine::Component, public IPressable, public ILevelSetter, public ILevelGetter {
public:
    static void Describe(engine::Type<LevelMarker>& type);

    void SetLevel(engine::Ref<LevelData> level) override;
    engine::Ref<LevelData> GetLevel() const override { return _level; }
    /// Applies the next level's look, its unlock and the stars won.
    void CheckProgress();
    void UnlockLevel();
    void SetStars(int starsVisible);
    void Press() override;
    void Release() override;

    bool isEnabled() const { return _isEnabled; }
    int levelNumber() const { return _level ? _level->_levelNumber : 0; }

    engine::Ref<LevelData> _level;
    engine::Ref<engine::TextMesh> _markerLabel;
    engine::Ref<engine::SceneObject> _markerGlow;
    float _delay = 0.5f;
    float _clickableDelay = 0.5f;
    engine::Ref<engine::SceneObject> _markerUnlocked;  ///< May be absent: its particle effects play as it unlocks.
    engine::Ref<engine::AudioClip> _sfxUnlock;         ///< May be absent; never heard for the first level.
    std::vector<engine::Ref<engine::SceneObject>> _starsObject;
    std::vector<engine::Ref<engine::SceneObject>> _bossMarkerParts;
    std::vector<engine::Ref<engine::SceneObject>> _bossMarkerPartsOnPress;  ///< Shown while a boss marker is held.
    std::vector<engine::Ref<engine::Sprite>> _characterIconList;            ///< By hero kind.
    engine::Ref<engine::SpriteRenderer> _characterIconRenderer;
    engine::Ref<engine::SpriteRenderer> _characterIconRendererShadow;
    std::vector<engine::Color> _characterColorList;  ///< By hero kind.
    engine::Ref<engine::SpriteRenderer> _markerRenderer;
    engine::Ref<engine::SpriteRenderer> _markerRendererMask;
    engine::Ref<engine::Sprite> _normalMarker;
    engine::Ref<engine::Sprite> _bossMarker;
    engine::Ref<engine::Sprite> _disabledMarker;

private:
    void OnUpdate() override;
    void CheckLevelSelector();
    void EnableMarker(bool enabled);
    void EnableBossMarker(bool boss);
    void EnablePressedState(bool pressed);
    void SetColor();
    void ShowIcon(bool shown);
    void ScrollTo();

    bool _isEnabled = false;
    bool _isBossMarker = false;
    bool _isClickableDelayActive = false;
    float clickableLeft = 0;
};

/// The parent of the markers: gives them the saga's levels in order.
class LevelMarkerController final : public engine::Component {
public:
    static void Describe(engine::Type<LevelMarkerController>& type);

    void InitializeMarkers();
    /// Centres the view on the next level to play.
    void MoveToCurrentProgress();

    engine::Ref<engine::SceneObject> _markerDesign;  ///< May be absent: carries an `IMarkerDesign`.
    engine::Ref<LevelSet> _levelSet;
    engine::Event<> EventMarkersInitialized;

private:
    void OnEnable() override { InitializeMarkers(); }
};

/// Turns a press and release on the same enabled marker, held long enough, into its selection.
class LevelPointerSelector final : public engine::Component {
public:
    static void Describe(engine::Type<LevelPointerSelector>& type);

    void OnPointerDown(engine::Vec3 point);
    void OnPointerUp(engine::Vec3 point);

    static constexpr float kLeastHoldSeconds = 0.05f;
    engine::Event<engine::SceneObject&> EventObjectSelected;

private:
    void OnUpdate() override;
    static engine::Ref<engine::SceneObject> HitAt(engine::Vec3 point);

    engine::Ref<engine::SceneObject> _currentSelected;
    engine::Vec2 lastTouch;
    float _timePressed = 0;
    bool _isTouchPressed = false;
    bool _isPressed = false;
};

/// Starts the chosen level, once a scene.
class LevelSelectController final : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectController>& type);

    void OnObjectSelected(engine::SceneObject& selected);
    bool isActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }

    bool _isActive = false;
    engine::Event<engine::SceneObject&> EventLevelSelected;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLoadFailed() { _isLevelSelected = false; }

    engine::Ref<GameController> _controller;
    bool _isLevelSelected = false;
};

/// The saga map's hold on the game's session set-up, which it finds as it starts; the map's other pieces do the work.
class SagaMapController final : public engine::Component {
public:
    static void Describe(engine::Type<SagaMapController>& type);

    engine::Ref<GameSessionSetup> gameController() const { return _gameController; }

private:
    void OnStart() override;

    engine::Ref<GameSessionSetup> _gameController;
};

}  // namespace Wobbletons
