/*
 * Drives a chain of fourteen steps that teach the camera, two tower builds and the call of a wave.
 * Start plays id 1 and the constructor queues the rest; NextTutorial builds the step for each id
 * it accepts. The second build reuses the step ids of the first, so tutorialIndex, not the step's
 * id, tells the two builds apart. The event handlers let the base class react first, then look at
 * the active step: if the event is not the one being taught, they mark the matching ids done.
 */
#include "games/towerdefence/tutorials/FirstTutorial.h"

#include <algorithm>

#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/TutorialSteps.h"

namespace Kz9Tower {
namespace {

// The first build's tap points here. The second build's tap does too if this point is still free,
// and otherwise goes to kSecondPoint.
constexpr const char* kFirstPoint = "Tower_A_167_459";
constexpr const char* kSecondPoint = "Tower_B_263_549";
constexpr float kConfirmDelay = 100;

/// Whether a tower stands on the point, or the robot is on its way to build one there: a build confirmed before the
/// lesson asked for it skips to the second build while the robot still flies to the first.
bool IsTaken(const TowerPoint& point) {
    if (point.CurrentTower()) return true;
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<GorvikActor> robot = game && game->world() ? game->world()->gorvik() : nullptr;
    // With no tower standing, the robot's refusal to open this point's menu counts as taken. If
    // there is no game, world or robot to ask, the point counts as free.
    return robot && !robot->CanOpenTowerMenu(point);
}

}  // namespace

FirstTutorial::FirstTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas)
    : Tutorial(showTutorials, std::move(canvas)) {
    for (int id = TUT_ZOOM_IN; id <= TUT_START_WAVE; ++id) sequence.emplace_back(id);
}

bool FirstTutorial::Start() {
    if (tutorialIndex != TUT_STARTING) return false;
    NextTutorial(TUT_SWIPE, sequence);
    return true;
}

void FirstTutorial::NextTutorial(int id, std::vector<SequenceData>& next) {
    // Gaps are fine but steps back are not: from index 1 a request for 5 is taken, and a later one
    // for 3 is dropped.
    if (id <= tutorialIndex) return;
    tutorialIndex = id;
    const engine::Ref<Pavo::DisplayObject> canvas = m_canvas;
    // Without a point this returns null, and assigning that to m_activeTutorial leaves the lesson
    // with no active step. Both builds share it, so the caller passes the step id.
    const auto tapStep = [&](int sequenceId, engine::Ref<TowerPoint> point) -> std::unique_ptr<TutorialStep> {
        if (!point) return nullptr;
        return std::make_unique<TowerTapTutorialStep>(next, canvas, sequenceId, *point);
    };
    // Gives both confirm steps the same delay; only the message differs between the builds.
    const auto confirmStep = [&](int sequenceId, const char* message) {
        auto step = std::make_unique<TowerBuildConfirmTutorialStep>(next, canvas, sequenceId, message);
        step->SetDelay(kConfirmDelay);
        return step;
    };
    switch (id) {
        case TUT_SWIPE: m_activeTutorial = std::make_unique<WorldSwipeTutorialStep>(next, canvas, id); break;
        case TUT_ZOOM_IN: m_activeTutorial = std::make_unique<ZoomInTutorialStep>(next, canvas, id); break;
        case TUT_WAIT_ZOOM_IN: m_activeTutorial = std::make_unique<WaitZoomInTutorialStep>(next, canvas, id); break;
        case TUT_SWIPE_ZOOMED: m_activeTutorial = std::make_unique<RailSwipeTutorialStep>(next, canvas, id); break;
        case TUT_BUILD_TAP: m_activeTutorial = tapStep(TUT_BUILD_TAP, TowerPointNamed(kFirstPoint)); break;
        case TUT_BUILD_CONFIRM: m_activeTutorial = confirmStep(TUT_BUILD_CONFIRM, "STR_HINT_3_1"); break;
        case TUT_WAIT_BUILD:
        case TUT_WAIT_BUILD2:
            // Both builds' waits carry the first's id, as do the second build's other steps.
            m_activeTutorial = std::make_unique<WaitTowerBuildTutorialStep>(next, canvas, TUT_WAIT_BUILD);
            break;
        // After a normal first build the first point is taken, so the tap goes to kSecondPoint. If
        // the first build's steps were passed over and nothing stands or is on its way there, the
        // first point is used. The step carries id 5 while tutorialIndex is 8.
        case TUT_BUILD_TAP2: {
            const engine::Ref<TowerPoint> first = TowerPointNamed(kFirstPoint);
            m_activeTutorial =
                tapStep(TUT_BUILD_TAP, first && !IsTaken(*first) ? first : TowerPointNamed(kSecondPoint));
            break;
        }
        case TUT_BUILD_CONFIRM2: m_activeTutorial = confirmStep(TUT_BUILD_CONFIRM, "STR_HINT_3_3"); break;
        case TUT_ZOOM_OUT: m_activeTutorial = std::make_unique<ZoomOutTutorialStep>(next, canvas, id); break;
        case TUT_WAIT_ZOOM_OUT: m_activeTutorial = std::make_unique<WaitZoomOutTutorialStep>(next, canvas, id); break;
        // The camera may be out of WORLD mode when this id comes up, for instance after the
        // zoom-out steps were marked done early, so it is sent back before the dialogue is made.
        case TUT_DIALOGUE: {
            const engine::Ref<GameKZ9> game = GameKZ9::instance();
            const engine::Ref<CameraController> camera = game && game->world() ? game->world()->camera() : nullptr;
            if (camera && camera->CurrentMode() != CameraController::Mode::WORLD) camera->ZoomOut();
            m_activeTutorial =
                std::make_unique<DialogueTutorialStep>(next, canvas, id, "mcGuiMessageUpgrade", "STR_HINT_4_1");
            break;
        }
        case TUT_START_WAVE: m_activeTutorial = std::make_unique<NextWaveTutorialStep>(next, canvas, id); break;
        default: break;
    }
}

// Judges by tutorialIndex because both builds' steps carry ids 5 and 6. At index 6 only the laser
// button is on, at 9 only the bullet button; at the waits, 7 and 10, every button is on.
bool FirstTutorial::TowerButtonIsEnabled(TowerButton button) const {
    // The first build offers only the laser tower, the second only the bullet tower.
    if (tutorialIndex >= TUT_SWIPE && tutorialIndex <= TUT_BUILD_CONFIRM) return button == TowerButton::BUILD_LASER;
    if (tutorialIndex == TUT_BUILD_TAP2 || tutorialIndex == TUT_BUILD_CONFIRM2)
        return button == TowerButton::BUILD_BULLET;
    return true;
}

// A swipe made while another step is active shows that the camera lesson is known, so ids 1 to 4
// are marked together, the zoom-in included.
void FirstTutorial::OnRailSwipe(float frames) {
    Tutorial::OnRailSwipe(frames);
    if (ActiveSequenceId() != TUT_SWIPE_ZOOMED) MarkDone({TUT_SWIPE, TUT_ZOOM_IN, TUT_WAIT_ZOOM_IN, TUT_SWIPE_ZOOMED});
}

// Leaves the swipes, ids 1 and 4, alone: zooming in early proves only ids 2 and 3.
void FirstTutorial::OnZoomedIn() {
    Tutorial::OnZoomedIn();
    const int active = ActiveSequenceId();
    if (active != TUT_ZOOM_IN && active != TUT_WAIT_ZOOM_IN) MarkDone({TUT_ZOOM_IN, TUT_WAIT_ZOOM_IN});
}

// Marks the zoomed swipe as well as the zoom-out ids, since that swipe belongs to the zoomed view
// just left.
void FirstTutorial::OnZoomedOut() {
    Tutorial::OnZoomedOut();
    const int active = ActiveSequenceId();
    if (active != TUT_ZOOM_OUT && active != TUT_WAIT_ZOOM_OUT)
        MarkDone({TUT_SWIPE_ZOOMED, TUT_ZOOM_OUT, TUT_WAIT_ZOOM_OUT});
}

// Either build's confirm step has id 6, so a build confirmed when asked for returns here.
// Otherwise the queue decides which build came early: with id 6 still queued it was the first, and
// ids 2 to 7 are marked; without it, it was the second, and 8 to 10 are marked.
void FirstTutorial::OnTowerBuildConfirmed() {
    Tutorial::OnTowerBuildConfirmed();
    if (ActiveSequenceId() == TUT_BUILD_CONFIRM) return;
    if (IsQueued(TUT_BUILD_CONFIRM))
        MarkDone({TUT_ZOOM_IN, TUT_WAIT_ZOOM_IN, TUT_SWIPE_ZOOMED, TUT_BUILD_TAP, TUT_BUILD_CONFIRM, TUT_WAIT_BUILD});
    else
        MarkDone({TUT_BUILD_TAP2, TUT_BUILD_CONFIRM2, TUT_WAIT_BUILD2});
}

void FirstTutorial::OnStartedWave() {
    // Not passed to the step: the first wave ends the lesson, whatever step is on.
    CompleteActiveStep();
    if (const engine::Ref<SaveManager> save = SaveManager::instance()) save->PassedTutorialLevel1();
    tutorialIndex = TUT_FINISHED;
}

}  // namespace Kz9Tower
