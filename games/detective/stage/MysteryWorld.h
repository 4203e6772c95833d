#pragma once

#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/stage/Hideouts.h"
#include "games/detective/stage/StageFittings.h"

namespace NivraOstrell {

/// Runs one stage: hides its things, and leads from the opening lines through the search to the quiz or the next scene.
/// It lies on "Main Camera", beside the `GyroControlCamera` and the `SwappableTextHolder`.
class MysteryWorld final : public engine::Component {
public:
    enum class Step { Intro, Search, Found, Ending };

    static void Describe(engine::Type<MysteryWorld>& type);

    Step step() const { return progress; }

    std::string sceneType;  ///< Scenes may set it; nothing reads it.
    std::vector<Spot> spawnLocations;
    std::vector<Spot> specialLocations;
    std::vector<Spot> pathLocations;  ///< In the order of the trail.
    Sprites spawnableItems;
    Sprites spawnableSnacks;
    engine::Ref<engine::Sprite> backgroundImage;  ///< Behind the opening lines.

    // Templates, which are copied under "SpawnParent".
    engine::Ref<engine::SceneObject> screensPrefabs;
    engine::Ref<engine::SceneObject> snackPrefab;
    engine::Ref<engine::SceneObject> secondaryCanvasPrefab;

    engine::Ref<engine::SceneObject> snackParent;  ///< Shown on one stage of a mystery only.
    engine::Ref<engine::SceneObject> snackPosition;
    engine::Ref<engine::SceneObject> snacksPrefabs;  ///< Copied under `snackPosition`. May be absent.

private:
    void OnStart() override;
    void OnUpdate() override;

    void BuildInterface();
    void PlaceCompanions();
    void Subscribe();
    void HideThings();

    void BeginIntro();
    void BeginSearch();
    void BeginTutorial();
    void Celebrate();
    void End();

    VOLines RandomStageLines() const;
    void DequeueVOLine();
    void OnVOEnd();
    void OnTap();
    void OnItemsFound();
    void OnTransitionFinished();
    void HandleFlowEvent(FLOW_EVENT event);
    void SetInputState(INPUT_TYPE type);

    engine::Ref<SecondaryCanvas> secondaryUI;
    Step progress = Step::Intro;
    VOLines queuedLines;
    int requiredObjectCount = 0;
    bool narrationLaunched = false;
    bool tapSkipsAhead = false;
    bool isPaused = false;
};

}  // namespace NivraOstrell
