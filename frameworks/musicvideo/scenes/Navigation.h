#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "frameworks/musicvideo/scenes/SceneLoader.h"
#include "platform/scene/Single.h"

namespace MusicVideo {

/// Beside a button: opens a scene.
class GoToScene final : public CopyComponent {
public:
    static void Describe(engine::Type<GoToScene>& type);

    void GoToSceneNow() { SceneLoader::LoadScene(copy(), target); }

    SceneNames target = SceneNames::Preload;
    bool urgent = false;  ///< The button's click opens it; otherwise the scene binds `GoToSceneNow`.

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// Lets its scene show once on a device, for all songs together, and afterwards passes on to `target`.
class Redirect final : public CopyComponent {
public:
    static void Describe(engine::Type<Redirect>& type);
    /// The how-to-play mark, to the checks over every sample.
    static void DeclareStoredRecords();

    SceneNames target = SceneNames::Preload;

private:
    void OnCreate() override;
};

/// Shows the scene's fade-in, unless the child came from one certain scene.
class LastScene final : public CopyComponent {
public:
    static void Describe(engine::Type<LastScene>& type);

    engine::Ref<engine::SceneObject> faderGO;
    engine::Color faderColor;
    SceneNames sceneNames = SceneNames::Preload;  ///< The scene after which there is no fade-in.

private:
    void OnStart() override;
};

/// Keeps its object across the song's scenes. A second one destroys its own object.
class GameSettings final : public engine::Component, public engine::Single<GameSettings> {
private:
    void OnCreate() override;
};

}  // namespace MusicVideo
