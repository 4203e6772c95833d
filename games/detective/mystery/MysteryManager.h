#pragma once

#include "games/detective/mystery/MysteryScript.h"

namespace NivraOstrell {

/// The mystery in play: a list of places, gone through one scene at a time.
///
///     Mystery().LoadTargetMystery(0);
///     Mystery().LaunchMystery();
class MysteryManager {
public:
    /// Collects the authored mysteries of the first scene.
    void Init();
    int AuthoredCount() const { return static_cast<int>(mysteryScripts.size()); }

    /// Three different places, with things drawn anew in each.
    void GenerateRandomMystery();
    void LoadTargetMystery(int index);

    void LaunchMystery();
    /// After the last stage it first opens the reward, and the next time goes to the menu.
    void NextScene();
    void QuitToMenu();
    /// A stage reports that it is ready. The lists are empty in an authored mystery.
    void CurrentSceneLoaded(Sprites objectsToFind, Sprites snacksToFind);

    /// OFFICE once the last stage is over.
    MYSTERY_WORLDS currentStage() const;
    const std::vector<MYSTERY_WORLDS>& stages() const { return mysteryStages; }
    int stageIndex() const { return index; }
    bool isLastScene() const { return index == std::ssize(mysteryStages) - 1; }
    /// The record of the stage in play, for use at once. Null in a random mystery.
    const LevelScript* currentLevel() const;

    INPUT_TYPE inputType() const;
    void SetInputType(INPUT_TYPE type);

    bool isRandomMystery = false;
    engine::Ref<MysteryScript> curMysteryScript;  ///< Absent in a random mystery.
    Sprites currentHiddenObjects;
    Sprites currentHiddenSnacks;

private:
    void Begin(engine::Ref<MysteryScript> script);

    std::vector<engine::Ref<MysteryScript>> mysteryScripts;
    std::vector<MYSTERY_WORLDS> mysteryStages;
    int index = 0;
    int snackSceneIndex = 0;  ///< An authored mystery keeps that of the last random one.
    bool didRewardScreen = false;
};

/// This launch's manager.
MysteryManager& Mystery();

}  // namespace NivraOstrell
