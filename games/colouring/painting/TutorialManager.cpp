/*
 * Leads the player through a tutorial step by step, moving an animated hand over the controls and
 * saving how each tutorial ended. CheckForTutorial starts a tutorial that has no state yet or was
 * aborted; emitters then report "tutorial,step" events to ProgressTutorial, which advances,
 * completes or aborts it. Activate shows the hand for a step, and most hand movement runs on
 * through tween and timer callbacks. Those callbacks share toolIntroStepCount and the tap hand, so
 * a step that takes over must first stop what is pending. PrepareToExit releases the states and
 * blocks later writes.
 */
#include "games/colouring/painting/TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "container/Debug.h"
#include "games/colouring/painting/PaintingScene.h"
#include "platform/animation/Animator.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

constexpr std::string_view kStoreKey = "TutorialSaveData";
constexpr std::string_view kFirstPage = "FirstPage";
constexpr std::string_view kMagicWand = "MagicWand";
/// The book has two tutorials: a record of more states than this, or of one that is no "name,state", is none that
/// the game wrote.
constexpr std::size_t kMostTutorialStates = 8;
constexpr std::size_t kOversizedStates = 10'000;  ///< For the checks over every sample.
constexpr float kHandMoveSeconds = 1;
constexpr float kDrawHandLingers = 2.5f;
constexpr Vec3 kPickColorSpot{-55, -285, 0};
constexpr Vec3 kOpenPaletteSpot{5, -200, 0};

PerLaunch<Ref<TutorialManager>> instance;

}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Field("paintingScene", &TutorialManager::paintingScene)
        .Field("tapHand", &TutorialManager::tapHand)
        .Field("drawHand", &TutorialManager::drawHand)
        .Field("pinchHand", &TutorialManager::pinchHand)
        .Field("pinchText", &TutorialManager::pinchText)
        .Field("toolButton", &TutorialManager::toolButton)
        .Field("brushButtonTarget", &TutorialManager::brushButtonTarget)
        .Field("bucketButtonTarget", &TutorialManager::bucketButtonTarget)
        .Field("stampButtonTarget", &TutorialManager::stampButtonTarget)
        .Field("toolButtonSparkle", &TutorialManager::toolButtonSparkle)
        .Field("ignoreInput", &TutorialManager::ignoreInput)
        .Method("CheckForTutorial", &TutorialManager::CheckForTutorial)
        .Method("StartTutorial", &TutorialManager::StartTutorial)
        .Method("ProgressTutorial", &TutorialManager::ProgressTutorial)
        .Method("ToolButtonPressed", &TutorialManager::ToolButtonPressed)
        .Method("BrushButtonPressed", &TutorialManager::BrushButtonPressed)
        .Method("StampButtonPressed", &TutorialManager::StampButtonPressed);
}

Ref<TutorialManager> TutorialManager::Instance() { return *instance; }

// Publishes this manager as the instance and loads the stored states into the map. A record that
// fails the check leaves the map empty, so its tutorials count as not yet seen.
void TutorialManager::OnCreate() {
    *instance = this;
    abortedInCurrentScene = false;
    tutorialStates.clear();
    // The next state written would replace a record that is none of the book's.
    if (KeepAsideARecordThatIsNoneOfTheBooks()) return;
    const std::string stored = StoredSettings::GetString(kStoreKey);
    if (stored.empty()) return;
    for (const std::string& entry : Strings::Split(stored, '#')) {
        const std::vector<std::string> parts = Strings::Split(entry, ',');
        // parts[1] is there because the check above has accepted only records whose entries all
        // have at least two parts.
        tutorialStates[parts[0]] = parts[1];
    }
}

// Returns true when the stored record was set aside. "FirstPage,complete#MagicWand,aborted"
// passes; nine entries, or an entry "FirstPage" with no comma, do not. An empty record is normal
// and returns false.
bool TutorialManager::KeepAsideARecordThatIsNoneOfTheBooks() {
    const std::string stored = StoredSettings::GetString(kStoreKey);
    if (stored.empty()) return false;
    const std::vector<std::string> entries = Strings::Split(stored, '#');
    const auto isState = [](const std::string& entry) { return Strings::Split(entry, ',').size() >= 2; };
    if (entries.size() <= kMostTutorialStates && std::ranges::all_of(entries, isState)) return false;
    StoredSettings::SetAside(kStoreKey,
                             fmt::format("it is no list of at most {} tutorial states", kMostTutorialStates));
    return true;
}

// Registers the setting together with a writer of an oversized sample. Its 10,000 entries
// "T0,complete", "T1,complete" and so on are well formed, so it is the limit on the number of
// states that rejects them.
void TutorialManager::DeclareStoredRecords() {
    StoredRecords::Declare({.kind = StoredRecord::Kind::Setting, .name = std::string(kStoreKey), .writeOversized = [] {
                                std::vector<std::string> entries;
                                for (std::size_t i = 0; i < kOversizedStates; ++i)
                                    entries.push_back(fmt::format("T{},complete", i));
                                StoredSettings::SetString(kStoreKey, Strings::Join(entries, "#"));
                            }});
}

// Builds the text that OnCreate reads back, with a comma inside an entry and # between entries.
// Names and states must therefore contain neither character.
std::string TutorialManager::StoredStates() const {
    std::vector<std::string> entries;
    for (const auto& [name, state] : tutorialStates) entries.push_back(name + "," + state);
    return Strings::Join(entries, "#");
}

bool TutorialManager::IsTutorialComplete(const std::string& tutorialName) const {
    return tutorialStates.contains(tutorialName) && tutorialStates.at(tutorialName) == "complete";
}

void TutorialManager::CheckForTutorial(const std::string& tutorialName) {
    // After PrepareToExit the map is empty, so without the second test every tutorial would look
    // new and start again.
    if (tutorialInProgress || statesReleased) return;
    // An aborted tutorial gets another chance; a complete one does not start from here.
    if (!tutorialStates.contains(tutorialName) || tutorialStates.at(tutorialName) == "aborted") {
        StartTutorial(tutorialName);
    }
}

// Does not look at the saved states, so a direct call can replay a completed tutorial.
void TutorialManager::StartTutorial(const std::string& tutorialName) {
    Debug::Log("StartTutorial: " + engine::Strings::Excerpt(tutorialName));
    stepCount = 0;
    currentTutorial = tutorialName;
    tutorialInProgress = true;
    if (tutorialName == kFirstPage)
        tutorialSteps = colorSteps;
    else if (tutorialName == kMagicWand)
        tutorialSteps = wandSteps;
    if (tutorialSteps.empty()) return;
    currentStep = tutorialSteps.front();
    Activate(currentStep);
}

// Takes an event of the form "tutorial,step". A match with the current step advances; any other
// event counts as the player going their own way. The first time that saves "aborted" and stops.
// If the tutorial is started again in a later scene, the next such event saves "complete", so it
// is not offered a third time.
void TutorialManager::ProgressTutorial(const std::string& tutorialEvent) {
    Debug::Log("ProgressTutorial: " + engine::Strings::Excerpt(tutorialEvent));
    if (!tutorialInProgress || ignoreInput) return;
    // Drawing reports this event during other tutorials too. Without this line it would count as a
    // wrong step and abort them.
    if (tutorialEvent == "Brushes,draw" && currentTutorial != "Brushes") return;
    const std::vector<std::string> parts = Strings::Split(tutorialEvent, ',');
    // During "FirstPage" at step "pickcolor", only "FirstPage,pickcolor" matches.
    if (parts.size() == 2 && parts[0] == currentTutorial && parts[1] == currentStep) {
        Debug::Log("ProgressTutorial: " + engine::Strings::Excerpt(tutorialEvent));
        // stepCount is the index of the current step. With three steps, the third match raises it
        // to 3, which is no longer below the size, and the tutorial is complete.
        if (++stepCount < static_cast<int>(tutorialSteps.size())) {
            currentStep = tutorialSteps[stepCount];
            Debug::Log("ProgressTutorial advancce to: " + engine::Strings::Excerpt(currentStep));
            Activate(currentStep);
            return;
        }
        Debug::Log("Tutorial complete: " + engine::Strings::Excerpt(currentTutorial));
        UpdateTutorialState("complete");
        tutorialInProgress = false;
        // The draw hand is left out here because the timer below hides it later.
        for (const Ref<SceneObject>& shown : {tapHand, pinchHand, pinchText}) {
            if (shown) shown->SetActive(false);
        }
        Timer::After(kDrawHandLingers, {this, &TutorialManager::HideDrawHand});
        return;
    }
    // With released states the lookup below would find nothing and take the tutorial for a new
    // one.
    if (statesReleased) return;
    if (!tutorialStates.contains(currentTutorial)) {
        UpdateTutorialState("aborted");
        abortedInCurrentScene = true;
        Stop();
    } else if (tutorialStates.at(currentTutorial) == "aborted" && !abortedInCurrentScene) {
        // abortedInCurrentScene keeps one scene from using up both chances: after an abort here,
        // further wrong events in a restarted tutorial are ignored and it goes on.
        UpdateTutorialState("complete");
        Stop();
    }
}

void TutorialManager::Stop() {
    HideHands();
    tutorialInProgress = false;
}

void TutorialManager::HideHands() {
    for (const Ref<SceneObject>& shown : {tapHand, drawHand, pinchText, pinchHand}) {
        if (shown) shown->SetActive(false);
    }
}

// Stores the hand's place for the wand step, shifted left and up from the region: (100, 200, 0)
// becomes (70, 250, 0). It has to run before "usewand" is activated, which reads magicSpot once.
void TutorialManager::WandRegionActivated(Vec3 position) { magicSpot = {position.x - 30, position.y + 50, position.z}; }

void TutorialManager::UpdateTutorialState(const std::string& state) {
    Debug::Log("UpdateTutorialState " + engine::Strings::Excerpt(currentTutorial) + ", " +
               engine::Strings::Excerpt(state));
    // Writing after the release would replace the stored record with one holding just this state.
    if (statesReleased) return;
    tutorialStates[currentTutorial] = state;
    StoredSettings::SetString(kStoreKey, StoredStates());
}

void TutorialManager::PrepareToExit() {
    tutorialStates.clear();
    // Tells the other methods that the empty map means released, not that no tutorial was seen.
    statesReleased = true;
    paintingScene = nullptr;
    tapHand = drawHand = pinchHand = pinchText = nullptr;
    toolButton = brushButtonTarget = bucketButtonTarget = stampButtonTarget = toolButtonSparkle = nullptr;
}

// Only the pinch state plays on the pinch hand; each other state goes to the tap hand. The
// spelling of the state names matters, since a name the animator does not have is skipped
// silently.
void TutorialManager::PlayHand(const std::string& state) {
    const Ref<SceneObject> hand = state == "tutorialhandpincchin" ? pinchHand : tapHand;
    if (!hand) return;
    if (const Ref<Animator> animator = hand->GetComponent<Animator>(); animator && animator->HasState(state)) {
        animator->Play(state);
    }
}

// Converts a target's position to the local space of the tap hand's parent, because MoveHand
// tweens the local position.
Vec3 TutorialManager::HandPlaceOf(const Transform& target) const {
    Vec3 place = target.position();
    // A target outside a canvas has a world position, which must go through the camera to be
    // comparable with the canvas the hand is on.
    if (!Canvas::Of(target.object()) && paintingScene && paintingScene->canvasCamera) {
        const Vec3 screen = paintingScene->canvasCamera->WorldToScreenPoint(place);
        place = {screen.x, screen.y, 0};  // An overlay canvas measures in screen pixels.
    }
    const Ref<Transform> space = tapHand ? tapHand->transform().parent() : nullptr;
    if (space) place = space->InverseTransformPoint(place);
    // Depth is dropped so that the hand stays in its parent's plane.
    return {place.x, place.y, 0};
}

// Calls the given method when the one-second move ends. Without a tap hand neither the move nor
// the call happens, so a chain of moves stops there.
void TutorialManager::MoveHand(Vec3 to, void (TutorialManager::*then)()) {
    if (!tapHand) return;
    Tween move = Tween::LocalMove(tapHand->transform(), to, kHandMoveSeconds);
    if (then) move.OnComplete({this, then});
}

// Sets the scene for one step. Unknown step names do nothing, so a step can exist without a hint.
void TutorialManager::Activate(const std::string& step) {
    if (currentTutorial == kMagicWand) {
        if (step != "usewand" || !tapHand) return;
        tapHand->transform().SetLocalPosition(magicSpot);
        tapHand->SetActive(true);
        Timer::After(1, {this, &TutorialManager::PlayTap});
        return;
    }
    if (step == "pickcolor") {
        if (!tapHand) return;
        tapHand->transform().SetLocalPosition(kPickColorSpot);
        tapHand->SetActive(true);
        Timer::After(1, {this, &TutorialManager::PlayTap});
    } else if (step == "fillshape") {
        PlayHand("tutorialhandidle");
        MoveHand({0, 0, 0}, &TutorialManager::PlayTap);
    } else if (step == "choosepaint") {
        PlayHand("tutorialhandidle");
        // The hand needs one second to arrive, so the sparkle starts 0.3 seconds after it reaches
        // the button.
        Timer::After(1.3f, {this, &TutorialManager::ShowSparkle});
        if (toolButton) MoveHand(HandPlaceOf(toolButton->transform()), &TutorialManager::PlayTap);
    } else if (step == "closetools") {
        PlayHand("tutorialhandidle");
        // Starts the tool demonstration; DemonstrationTap raises this to 2 at the bucket, 3 at the
        // brush and 4 at the stamp.
        toolIntroStepCount = 1;
        if (bucketButtonTarget)
            MoveHand(HandPlaceOf(bucketButtonTarget->transform()), &TutorialManager::DemonstrationTap);
    } else if (step == "zoomin") {
        // The player may get here while the demonstration is still running. Its timers would go on
        // pressing tools, so they are cancelled before the pinch timer below is set, which would
        // otherwise be cancelled too.
        Timer::CancelAll(*this);
        if (tapHand) Tween::KillAll(tapHand->transform());
        // Any value above 5 makes DemonstrationTap return at once, should a finished move still
        // call it.
        toolIntroStepCount = 6;
        if (pinchHand) pinchHand->SetActive(true);
        if (tapHand) tapHand->SetActive(false);
        Timer::After(1, {this, [this] { PlayHand("tutorialhandpincchin"); }});
        if (pinchText) pinchText->SetActive(true);
    } else if (step == "openpalette") {
        // Drops the pinch animation if it is still waiting for its second to pass.
        Timer::CancelAll(*this);
        if (pinchHand) pinchHand->SetActive(false);
        if (pinchText) pinchText->SetActive(false);
        Timer::After(0.5f, {this, &TutorialManager::ShowOpenPalette});
    }
}

void TutorialManager::ShowOpenPalette() {
    if (!tapHand) return;
    tapHand->transform().SetLocalPosition(kOpenPaletteSpot);
    tapHand->SetActive(true);
    Timer::After(1, {this, &TutorialManager::PlayTap});
}

void TutorialManager::ShowSparkle() {
    if (toolButtonSparkle) toolButtonSparkle->SetActive(true);
    Timer::After(1, {this, &TutorialManager::HideSparkle});
}

void TutorialManager::HideSparkle() {
    if (toolButtonSparkle) toolButtonSparkle->SetActive(false);
}

void TutorialManager::HideTapHand() {
    PlayHand("tutorialhandidle");
    if (tapHand) tapHand->SetActive(false);
}

void TutorialManager::HideDrawHand() {
    if (drawHand) drawHand->SetActive(false);
}

// Runs each time the hand reaches a tool. It taps, presses the tool after 0.25 seconds and moves
// on after 0.5; the move then calls this method again. At count 4, the stamp, MoveOn has no
// further target and the hand is hidden after 1.3 seconds.
void TutorialManager::DemonstrationTap() {
    if (toolIntroStepCount > 5) return;
    PlayTap();
    ++toolIntroStepCount;
    Debug::Log(fmt::format("toolIntroStepCount = {}", toolIntroStepCount));
    if (toolIntroStepCount > 4) return;
    Timer::After(0.25f, {this, &TutorialManager::PressTool});
    Timer::After(0.5f, {this, &TutorialManager::MoveOn});
    if (toolIntroStepCount == 4) Timer::After(1.3f, {this, &TutorialManager::HideTapHand});
}

// The count was already raised by DemonstrationTap, so 2 means the bucket the hand has just
// tapped. An inactive hand means the demonstration was stopped in the meantime, and the tool is
// then left alone.
void TutorialManager::PressTool() {
    if (!paintingScene || !tapHand || !tapHand->IsActive()) return;
    if (toolIntroStepCount == 2)
        paintingScene->BucketButtonPressed();
    else if (toolIntroStepCount == 3)
        paintingScene->BrushButtonPressed();
    else if (toolIntroStepCount == 4)
        paintingScene->StampButtonPressed();
}

// Chooses the next target from the same count: from the bucket (2) to the brush, from the brush
// (3) to the stamp.
void TutorialManager::MoveOn() {
    PlayHand("tutorialhandidle");
    if (toolIntroStepCount == 2 && brushButtonTarget) {
        MoveHand(HandPlaceOf(brushButtonTarget->transform()), &TutorialManager::DemonstrationTap);
    } else if (toolIntroStepCount == 3 && stampButtonTarget) {
        MoveHand(HandPlaceOf(stampButtonTarget->transform()), &TutorialManager::DemonstrationTap);
    }
}

void TutorialEventEmitter::Describe(Type<TutorialEventEmitter>& type) {
    type.Field("tutorialEvents", &TutorialEventEmitter::tutorialEvents)
        .Method("EmitTutorialEvent", &TutorialEventEmitter::EmitTutorialEvent);
}

// Sends the events in list order, one call for each. A match changes the current step before the
// next event is compared, so the order of the list matters.
void TutorialEventEmitter::EmitTutorialEvent() {
    for (const std::string& event : tutorialEvents) {
        Debug::Log("Event emit: " + engine::Strings::Excerpt(event) + ", " + engine::Strings::Excerpt(object().name()));
        if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) tutorial->ProgressTutorial(event);
    }
}

}  // namespace VelmoraColoring
