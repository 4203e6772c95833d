#pragma once

#include <string>

#include "games/portals/content/WorldData.h"
#include "games/portals/editions/Edition.h"
#include "games/portals/global/PlayerProgress.h"
#include "games/portals/global/SceneController.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace Portals {

class PlayController;

/// The edition's manager, made by the Landing scene and kept across scene loads: the save record beside it, the world
/// chosen and the one being played, and the flags of play that every part reads. A second copy destroys itself.
class GameManager final : public engine::Component, public engine::Single<GameManager> {
public:
    static void Describe(engine::Type<GameManager>& type);

    /// Absent from a reset until the Landing scene makes a new one.
    static engine::Ref<GameManager> Instance() { return instance(); }

    /// Removes this edition's stored progress, and only that, and starts again at Landing.
    void ResetGameManager();
    void DumpSave() { ResetGameManager(); }
    void SetProjectSettings();

    /// The edition whose name the scene gave the manager's class.
    const Edition& edition() const { return EditionNamed(editionName); }
    /// What the edition's content holds, by which its save record is judged. Play never reads `contentData`, so an
    /// edition's scene may leave it unset: such an edition is judged by `kUnnamedContent`, far beyond any edition's
    /// things, rather than having every child's record set aside for what its scene left out.
    ContentCounts Holds() const { return contentData ? contentData->Counts() : kUnnamedContent; }
    static constexpr ContentCounts kUnnamedContent{.collectibles = 2048, .worlds = 2048};

    std::string editionName;  ///< Set by the name under which the scene made the manager.
    /// Every world of the edition. Play reads none of them through it; it bounds what the save record may list.
    engine::Ref<ContentData> contentData;
    engine::Ref<PlayerProgress> playerProgress;
    engine::Ref<PlayController> playController;
    engine::Ref<WorldData> currentWorld;  ///< The world whose door the hub shows first and whose pin AR shows.
    engine::Ref<WorldData> activeWorld;   ///< The world behind the door, once made.
    bool preferNoCamera = false;          ///< AR is missing or the camera refused: play starts without AR.
    engine::Ref<engine::SceneObject> worldSceneObjectReference;  ///< The root of the world behind the door.
    bool isPaused = false;
    bool isAR = false;
    bool isLobby = false;
    bool isTrophyRoom = false;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// The live manager's edition, or the reference edition before there is one.
const Edition& CurrentEdition();
/// The live record: every change is followed by `SaveProgress()`.
SaveData& Progress();
void SaveProgress();
/// Shows or hides an object that may be absent.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);

/// Goes to the play scene when the camera is allowed, else asks for it first.
class HomeController final : public engine::Component {
public:
    static void Describe(engine::Type<HomeController>& type);

    static bool IsCameraPermissionGranted();

    SceneName playScene = SceneName::Lobby;

private:
    void OnStart() override;
};

/// Lets a scene react to the mode of play at its start.
class CheckDeviceMode final : public engine::Component {
public:
    static void Describe(engine::Type<CheckDeviceMode>& type);

    engine::Event<> OnIsNotAR;
    engine::Event<> OnIsAR;

private:
    void OnStart() override;
};

}  // namespace Portals
