/*
 * Carries one stage from its setup to the next scene. OnStart builds the interface, hides the
 * things and, a second later, starts the spoken intro. From there the progress field decides what
 * each event means: the end of a voice line moves the intro along or, once everything is found,
 * ends the stage. The search opens with the tutorial or the clue screen, and looking around is
 * allowed only when that screen's transition has finished. Input mode changes travel as events,
 * which both this class and the camera hear.
 */
#include "games/detective/stage/MysteryWorld.h"

#include "frameworks/common/ListExtension.h"
#include "frameworks/qzv/random/Random.h"
#include "frameworks/stagekit/app/MainBase.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/mystery/RunMemory.h"
#include "games/detective/narration/ScreenNarration.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "games/detective/stage/GyroControlCamera.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/devices/Handset.h"
#include "platform/devices/MotionSensors.h"
#include "platform/ui/Button.h"

namespace NivraOstrell {
namespace {

using engine::SceneObject;
using engine::Timer;
using StageKit::ScreenManager;

constexpr int kFewestThings = 4;
constexpr int kMostThings = 8;
constexpr int kSpareSpots = 2;
constexpr float kSecondsBeforeIntro = 1;
constexpr float kSecondsBetweenLines = 0.5f;
constexpr float kSecondsWithoutTaps = 2;

SceneObject& Spawn(const SceneObject& original) {
    // The scene must hold an object named SpawnParent, as the result is dereferenced unchecked.
    SceneObject& copy = engine::Clone(original, SceneObject::Find("SpawnParent")->transform());
    copy.SetName(original.name());
    return copy;
}

void OnClick(SceneObject& button, engine::Callback<> handler) {
    button.RequireComponent<engine::Button>().onClick.Add(std::move(handler));
}

void AskForDragging() { Events().eventChangeInput.Raise(INPUT_TYPE::DRAG); }
void AskForGyroscope() { Events().eventChangeInput.Raise(INPUT_TYPE::GYRO); }
void AskForPause() { Hub().eventFlow.Raise(FLOW_EVENT::GAMEPLAY_PAUSE); }

bool HasUsableGyroscope() {
    using namespace engine;
    // The model name is lowercased first, so the match ignores case.
    return Gyroscope::IsSupported() && !Gyroscope::IsTurnedByMouse() &&
           !Strings::Contains(Strings::Lower(Handset::Model()), "amazon");
}

}  // namespace

void MysteryWorld::Describe(engine::Type<MysteryWorld>& type) {
    type.Field("sceneType", &MysteryWorld::sceneType)
        .Field("spawnLocations", &MysteryWorld::spawnLocations)
        .Field("specialLocations", &MysteryWorld::specialLocations)
        .Field("pathLocations", &MysteryWorld::pathLocations)
        .Field("spawnableItems", &MysteryWorld::spawnableItems)
        .Field("spawnableSnacks", &MysteryWorld::spawnableSnacks)
        .Field("screensPrefabs", &MysteryWorld::screensPrefabs)
        .Field("snackPrefab", &MysteryWorld::snackPrefab)
        .Field("secondaryCanvasPrefab", &MysteryWorld::secondaryCanvasPrefab)
        .Field("backgroundImage", &MysteryWorld::backgroundImage)
        .Field("snackParent", &MysteryWorld::snackParent)
        .Field("snackPosition", &MysteryWorld::snackPosition)
        .Field("snacksPrefabs", &MysteryWorld::snacksPrefabs)
        .Method("onClickRecenter", [](MysteryWorld&) { Events().eventRecenter.Raise(); });
}

// The order matters: SetInputState needs the buttons that BuildInterface makes, and the intro
// speaks the count that HideThings chooses.
void MysteryWorld::OnStart() {
    BuildInterface();
    PlaceCompanions();
    Subscribe();
    HideThings();
    SetInputState(Mystery().inputType());
    Timer::After(kSecondsBeforeIntro, {this, &MysteryWorld::BeginIntro});
}

void MysteryWorld::BuildInterface() {
    SceneObject& screens = Spawn(*screensPrefabs);
    // Inactive children are included, so the narration screen is found even if it starts out
    // hidden.
    screens.GetComponentInChildren<ScreenNarration>(engine::Inactive::Include)->SetBackgroundImage(backgroundImage);

    secondaryUI = Spawn(*secondaryCanvasPrefab).RequireComponent<SecondaryCanvas>();
    // The button that shows stands for the mode in force, and asks for the other.
    OnClick(*secondaryUI->gyroButton, AskForDragging);
    OnClick(*secondaryUI->dragButton, AskForGyroscope);
    OnClick(*secondaryUI->pauseButton, AskForPause);
    // The camera ignores every tap until it has this raycaster.
    RequireComponent<GyroControlCamera>().graphicRaycaster = secondaryUI->GetComponent<engine::GraphicRaycaster>();
    // While this canvas is hidden its raycaster is inactive too, so the camera takes no taps on
    // the scene.
    secondaryUI->object().SetActive(false);

    Spawn(*snackPrefab);
}

void MysteryWorld::PlaceCompanions() {
    // The companions are optional, but a stage that has them must also set snackPosition.
    if (!snacksPrefabs) return;
    engine::Transform& copy = engine::Clone(*snacksPrefabs, snackPosition->transform()).transform();
    copy.SetLocalPosition({0, 0, -4});
    copy.SetLocalRotation(engine::Quat::Identity);
    copy.SetLocalScale(engine::Vec3::One * (engine::Strings::Contains(copy.name(), "Mango") ? 0.25f : 0.3f));
}

void MysteryWorld::Subscribe() {
    Hub().eventTap.Add(this, &MysteryWorld::OnTap);
    Hub().eventFlow.Add(this, &MysteryWorld::HandleFlowEvent);
    NivraSoundManager::OnVOEnd().Add(this, &MysteryWorld::OnVOEnd);

    ConstantsEvent& events = Events();
    events.eventAllItemsFound.Add(this, &MysteryWorld::OnItemsFound);
    // The camera listens to the same event, so the buttons and the actual control change together.
    events.eventChangeInput.Add(this, &MysteryWorld::SetInputState);
    events.eventCloseChooseScreen.Add(this, [this] { secondaryUI->object().SetActive(true); });
    events.eventTutorialFinished.Add(this, [this] { secondaryUI->pauseButton->SetActive(true); });
    events.eventQuizComplete.Add(this, [] { Mystery().NextScene(); });
    events.eventHideSnacks.Add(this, [this] {
        if (snackParent) snackParent->SetActive(false);
    });
}

void MysteryWorld::HideThings() {
    const Hideouts hideouts{spawnLocations, specialLocations, pathLocations};
    // Must come before placing, which tells free spots from taken ones by whether they are active.
    hideouts.HideAll();
    if (const LevelScript* level = Mystery().currentLevel()) {
        hideouts.PlaceLevel(*level);
        // An authored level hands over empty lists, since its script already names its things.
        return Mystery().CurrentSceneLoaded({}, {});
    }
    // Two spots are held back, one of which the snack takes. With 8 spots a draw of 7 becomes 6.
    // The cap also beats the minimum: 5 spots allow only 3 things, and at least 3 spots are needed
    // to hide even one.
    requiredObjectCount = std::min(QZV::Random::RandomInt(kFewestThings, kMostThings),
                                   static_cast<int>(spawnLocations.size()) - kSpareSpots);
    Sprites things = hideouts.PlaceRandomItems(spawnableItems, requiredObjectCount);
    Mystery().CurrentSceneLoaded(std::move(things), {hideouts.PlaceRandomSnack(spawnableSnacks)});
}

void MysteryWorld::OnUpdate() {
    // Acts only on the frame where the pause state flips, so it does not fight the other places
    // that show or hide this canvas.
    if (isPaused == StageKit::MainBase::PAUSED()) return;
    isPaused = !isPaused;
    secondaryUI->object().SetActive(!isPaused);
}

void MysteryWorld::BeginIntro() {
    const LevelScript* level = Mystery().currentLevel();
    // A copy, because DequeueVOLine uses the list up while the script must keep its lines.
    queuedLines = level ? level->entryVOLines : RandomStageLines();
    DequeueVOLine();
}

VOLines MysteryWorld::RandomStageLines() const {
    const auto& texts = RequireComponent<SwappableTextHolder>();
    // One flip chooses both the recording and the text, so the subtitle matches the voice. For 6
    // things the first variant pairs "Nivra_Need_Six_Things_v1" with the text at index 5.
    const bool firstVariant = CoinFlip();
    const auto& counts = firstVariant ? texts.itemCountVOText_v1 : texts.itemCountVOText_v2;
    return {
        {"Nivra_Mystery_Intro", texts.levelIntro},
        {NivraSoundManager::GetObjectCountVO(requiredObjectCount, firstVariant), counts.at(requiredObjectCount - 1)},
        {"Nivra_Look_For_Snacks", texts.lookForSnacks}};
}

void MysteryWorld::DequeueVOLine() {
    // From here on, the end of a voice line counts as the end of an intro line. Before this,
    // OnVOEnd would take someone else's line for one of ours.
    narrationLaunched = true;
    const VOLine line = ListExtension::Shift(queuedLines);
    NivraSoundManager::Say(line.voFile);
    // Has to follow Say, because it checks whether something is playing. Without it a missing
    // recording would leave the stage stuck in the intro.
    NivraSoundManager::StandInForSilence({this, &MysteryWorld::OnVOEnd});
    Events().eventLeftMessage.Raise(CHARACTERS::NIVRA, line.voText);
    Events().eventStartLipFlap.Raise();
}

// Runs whenever the voice falls silent, so lines spoken during the search arrive here too and only
// stop the lips. In a random stage's intro, the first two ends each bring the next line after half
// a second, and the third finds the queue empty and begins the search.
void MysteryWorld::OnVOEnd() {
    Events().eventStopLipFlap.Raise();
    if (progress == Step::Found) return End();
    if (progress != Step::Intro || !narrationLaunched) return;
    if (queuedLines.empty()) return BeginSearch();
    Timer::After(kSecondsBetweenLines, {this, &MysteryWorld::DequeueVOLine});
}

void MysteryWorld::BeginSearch() {
    progress = Step::Search;
    Events().eventHideMessage.Raise();
    secondaryUI->object().SetActive(true);
    // Added before a screen is opened, so that the end of its transition cannot be missed.
    Hub().eventTransitionFinished.Add(this, &MysteryWorld::OnTransitionFinished);
    // Reads and clears the flag in one step, so later stages sharing this RunMemory go straight to
    // the clues.
    if (std::exchange(engine::Use<RunMemory>().isFirstSession, false)) return BeginTutorial();
    ScreenManager::OpenScreen(SCREEN::CLUES, true, true);
}

void MysteryWorld::BeginTutorial() {
    // Hidden until eventTutorialFinished brings it back.
    secondaryUI->pauseButton->SetActive(false);
    // Asked for before the tutorial opens, so dragging is already in force when it starts.
    if (!HasUsableGyroscope()) AskForDragging();
    ScreenManager::OpenScreen(SCREEN::TUTORIAL, true, true);
}

void MysteryWorld::OnTransitionFinished() {
    // Listens once only. Otherwise a later transition, such as the one to the quiz, would allow
    // looking again after OnItemsFound had stopped it.
    Hub().eventTransitionFinished.RemoveAll(*this);
    Events().eventAllowRaycast.Raise(true);
}

void MysteryWorld::OnItemsFound() {
    // Ignores a repeated or late report, so the stage is not finished twice.
    if (progress != Step::Search) return;
    progress = Step::Found;
    Events().eventAllowRaycast.Raise(false);
    secondaryUI->dragButton->SetActive(false);
    secondaryUI->gyroButton->SetActive(false);
    secondaryUI->object().SetActive(false);
    // The last scene skips the celebration and goes straight on.
    Mystery().isLastScene() ? End() : Celebrate();
}

void MysteryWorld::Celebrate() {
    if (const LevelScript* level = Mystery().currentLevel()) {
        NivraSoundManager::Say(level->completionVOLines);
    } else {
        NivraSoundManager::PlayFoundEverythingVO();
        // The delay keeps taps left over from the search from cutting the praise short. Authored
        // levels never set this flag, so their closing lines play to the end.
        Timer::After(kSecondsWithoutTaps, {this, [this] { tapSkipsAhead = true; }});
    }
    // If no line is playing, OnVOEnd still comes a second later and ends the stage.
    NivraSoundManager::StandInForSilence({this, &MysteryWorld::OnVOEnd});
}

void MysteryWorld::OnTap() {
    if (progress == Step::Found && tapSkipsAhead) End();
}

void MysteryWorld::End() {
    // Set before anything else, so a second trigger does nothing. When a tap skips ahead, for
    // example, the end of the line still being spoken finds Ending and not Found.
    progress = Step::Ending;
    const LevelScript* level = Mystery().currentLevel();
    if (level && level->endingType == LevelEndType::QUIZ) return ScreenManager::OpenScreen(SCREEN::QUIZ, true, true);
    Mystery().NextScene();
}

void MysteryWorld::HandleFlowEvent(FLOW_EVENT event) {
    if (event != FLOW_EVENT::PAUSE_EXIT_GAME) return;
    // Once the player leaves the game, a line that ends later starts neither the next line nor the
    // search.
    progress = Step::Ending;
    for (const auto& button : {secondaryUI->dragButton, secondaryUI->gyroButton, secondaryUI->pauseButton})
        button->SetActive(false);
}

void MysteryWorld::SetInputState(INPUT_TYPE type) {
    Mystery().SetInputType(type);
    secondaryUI->dragButton->SetActive(type == INPUT_TYPE::DRAG);
    // NONE also shows the gyroscope button, though the camera ignores that value and keeps its
    // mode.
    secondaryUI->gyroButton->SetActive(type != INPUT_TYPE::DRAG);
}

}  // namespace NivraOstrell
