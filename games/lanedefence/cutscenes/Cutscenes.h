#pragma once

#include <vector>

#include "games/lanedefence/cutscenes/PlayableSequence.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

namespace Wobbletons {

class GameController;
class GameData;
class LevelData;
class LevelSelectController;

/// The intro: its scenes one after another, with its music. When the map's scene opens it decides whether the intro
/// plays at all; skipped, the menus move on to the title or the map. The scene binds each scene's end to
/// `PlayNextScene` and the buttons to `PlayNextScene`, `EndCutscene` or `StopCurrentScene`.
class CutsceneController final : public engine::Component {
public:
    static void Describe(engine::Type<CutsceneController>& type);

    /// Plays the intro from its first scene, or skips it: once it has been skipped, and once the saga is complete but
    /// for the first visit of a run.
    void PlayScene();
    void PlayScene(PlayableSequence& sequence);
    /// The last scene's next is the end.
    void PlayNextScene();
    void EndCutscene();
    void StopCurrentScene();
    void DisableAllIntroCutscenes();

    bool isPlaying() const { return _isPlaying; }
    engine::Ref<PlayableSequence> currentScene() const { return _currentScene; }

    engine::Ref<engine::Text> _debugText;  ///< May be absent; it shows the scene that plays and its time.
    engine::Ref<engine::AudioClip> _bgm;
    engine::Ref<engine::AudioSource> _bgmPlayer;
    std::vector<engine::Ref<PlayableSequence>> _scenes;
    engine::Ref<PlayableSequence> _currentScene;
    engine::Ref<engine::SceneObject> _controls;  ///< The cut-scene's buttons; hidden when it is made.
    engine::Event<> EventCutsceneEnd;
    engine::Event<> EventCutsceneComplete;

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<GameData> data;
    bool _isPlaying = false;
};

/// Starts the intro as the map's scene opens, and keeps the map's levels out of reach while it plays.
class IntroCutscene final : public engine::Component {
public:
    static void Describe(engine::Type<IntroCutscene>& type);

    /// Only on the very first play of the installation.
    void PlayCutscene();
    void OnCutSceneEnd();

    engine::Ref<CutsceneController> _introCutscene;
    engine::Ref<LevelSelectController> _levelSelectController;
    engine::Ref<LevelData> _firstLevel;  ///< Carried; nothing reads it.

private:
    void OnStart() override;

    engine::Ref<GameController> _controller;
};

/// The ending, played once per installation as the map's scene opens after the last level is won. The title follows it.
class EndingCutsceneController final : public engine::Component {
public:
    static void Describe(engine::Type<EndingCutsceneController>& type);

    void StartEndingCutscene();
    void OnSequenceEnd();
    bool isPlaying() const { return _isPlaying; }

    engine::Ref<engine::SceneObject> _templateEndingCutscene;  ///< Carries an `ISequencePlayer`.
    bool _testEnding = false;                                  ///< Plays it before the saga is complete.
    engine::Event<> EventCutsceneEnd;
    engine::Event<> EventCutsceneFinish;

private:
    void OnStart() override;

    bool _isPlaying = false;
};

/// Carried from the loading scene; it does nothing.
class CutsceneChecker final : public engine::Component {
public:
    static void Describe(engine::Type<CutsceneChecker>& type);

    void CheckLoadingScreen() {}
};

}  // namespace Wobbletons
