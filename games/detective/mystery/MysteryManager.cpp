/*
 * Builds a list of places, random or authored, and walks it with an index, opening the loading
 * screen before each change of scene. Both ways of building go through `Begin`, which clears the
 * progress of the previous mystery, so one of them has to run before `LaunchMystery`. A stage then
 * reports through `CurrentSceneLoaded`, and `NextScene` moves the index on.
 */
#include "games/detective/mystery/MysteryManager.h"

#include "frameworks/common/ListExtension.h"
#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/random/Random.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/mystery/RunMemory.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/Scenes.h"

namespace NivraOstrell {
namespace {

using StageKit::ScreenManager;

constexpr int kRandomStages = 3;

engine::PerLaunch<MysteryManager> manager;

std::vector<MYSTERY_WORLDS> RandomPool() {
    std::vector<MYSTERY_WORLDS> pool;
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        // The row number doubles as the enum value, so the cast holds only while `kPlaces` follows
        // the enum's order.
        if (kPlaces[i].isInRandomPool) pool.push_back(static_cast<MYSTERY_WORLDS>(i));
    }
    return pool;
}

void Travel(const Place& from, const Place& to) {
    // The loading screen's template is in the scene that is being left, so it opens first.
    ScreenManager::OpenScreen(SCREEN::LOADING, false, true);
    if (QZV::Cloud::GetBool(CLOUD::BOOL_IS_DEBUG)) engine::Scenes::UnloadAsync(engine::Scenes::Find(from.scene));
    Events().DispatchNewScene(to.scene, to.bundle);
}

}  // namespace

MysteryManager& Mystery() { return *manager; }

void MysteryManager::Init() {
    const auto shelf = engine::SceneObject::Find("Main/Mysteries");
    if (shelf) mysteryScripts = shelf->GetComponentsInChildren<MysteryScript>();
    // Callers choose by position in this sorted list, not by the authored number: with numbers 10
    // and 20, position 1 is the mystery numbered 20. Equal numbers keep the order in which they
    // were found.
    std::ranges::stable_sort(mysteryScripts, {}, [](const auto& script) { return script->mysteryIndex; });
}

void MysteryManager::Begin(engine::Ref<MysteryScript> script) {
    curMysteryScript = script;
    mysteryStages.clear();
    didRewardScreen = false;
    index = 0;
}

void MysteryManager::GenerateRandomMystery() {
    Begin(nullptr);
    const std::vector<MYSTERY_WORLDS> pool = RandomPool();
    // Repeated draws do not lengthen the list, so the loop draws again until it has three; the
    // pool must hold at least that many different places or it would never end.
    while (std::ssize(mysteryStages) < kRandomStages) {
        ListExtension::PushWithoutDuplicate(mysteryStages, QZV::Random::RandomObject(pool));
    }
    snackSceneIndex = QZV::Random::RandomInt(0, kRandomStages - 1);
}

void MysteryManager::LoadTargetMystery(int mysteryIndex) {
    // `at` throws on a bad position before `Begin` runs, so the mystery in play is left as it was.
    Begin(mysteryScripts.at(mysteryIndex));
    for (const LevelScript& level : curMysteryScript->levels) mysteryStages.push_back(level.levelType);
}

void MysteryManager::LaunchMystery() { Travel(kMenu, PlaceOf(currentStage())); }

void MysteryManager::NextScene() {
    // The flag is touched on the last stage alone. With three stages and index 2, the first call
    // opens the reward; the second finds the flag set, moves to index 3, gets OFFICE from
    // `currentStage`, and so travels to the menu.
    if (isLastScene() && !std::exchange(didRewardScreen, true))
        return ScreenManager::OpenScreen(SCREEN::REWARD, false, true);
    const Place& left = PlaceOf(currentStage());
    ++index;
    Travel(left, PlaceOf(currentStage()));
}

void MysteryManager::QuitToMenu() { Travel(PlaceOf(currentStage()), kMenu); }

void MysteryManager::CurrentSceneLoaded(Sprites objectsToFind, Sprites snacksToFind) {
    // Closing comes first, or the narration would be closed along with the loading screen.
    ScreenManager::CloseAllScreens();
    ScreenManager::OpenScreen(SCREEN::NARRATION, true, true);
    currentHiddenObjects = std::move(objectsToFind);
    currentHiddenSnacks = std::move(snacksToFind);
    if (index != snackSceneIndex) Events().eventHideSnacks.Raise();
}

MYSTERY_WORLDS MysteryManager::currentStage() const {
    return index < std::ssize(mysteryStages) ? mysteryStages[index] : MYSTERY_WORLDS::OFFICE;
}

const LevelScript* MysteryManager::currentLevel() const {
    return curMysteryScript && index < std::ssize(curMysteryScript->levels) ? &curMysteryScript->levels[index]
                                                                            : nullptr;
}

// Kept in `RunMemory` rather than in a member, so that the choice outlives this launch's manager.
INPUT_TYPE MysteryManager::inputType() const { return engine::Use<RunMemory>().inputType; }

void MysteryManager::SetInputType(INPUT_TYPE type) { engine::Use<RunMemory>().inputType = type; }

}  // namespace NivraOstrell
