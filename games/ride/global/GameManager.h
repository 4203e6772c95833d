#pragma once

#include "games/ride/content/ContentData.h"
#include "games/ride/global/PlayerProgress.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace QBTrundleLine {

/// The one manager of a run, kept across scene loads: the content, the player's record beside it, and what the
/// player chose in the menu. A second copy destroys itself.
class GameManager final : public engine::Component, public engine::Single<GameManager> {
public:
    static void Describe(engine::Type<GameManager>& type);

    /// Absent from a reset until a new manager arrives with the Home scene.
    static engine::Ref<GameManager> Instance() { return instance(); }

    /// Removes the game's stored progress, and only that, and starts again at Home.
    void ResetGameManager();

    engine::Ref<ContentData> contentData;
    engine::Ref<PlayerProgress> playerProgress;
    int pointsPerPicnicItem = 1;
    engine::Ref<WorldData> currentWorld;
    engine::Ref<VehicleData> currentVehicle;
    bool preferNoCamera = false;  ///< The player refused the camera, or AR is missing: play starts without AR.
    bool usingJoysticks = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ApplyProjectSettings();
    void CheckSavedProgress();

    bool wasEnabled = false;
};

/// The live record: a collected item, a purchase or a new high score changes it and saves at once.
SaveData& Progress();
void SaveProgress();

}  // namespace QBTrundleLine
