/*
 * Plays a lesson in which a tower is moved to its other spot and then back. The constructor queues
 * ids 2 to 6, and Start opens with id 1, which is why that one is not queued. NextTutorial turns
 * an id into the step object that plays it and hands the step the queue. The move and wave
 * handlers cut across this chain, marking ids done or closing the lesson.
 */
#include "games/towerdefence/tutorials/FifthTutorial.h"

#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/TowerTutorialSteps.h"
#include "games/towerdefence/tutorials/TutorialSteps.h"

namespace Kz9Tower {

FifthTutorial::FifthTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas)
    : Tutorial(showTutorials, std::move(canvas)) {
    for (int id = TUT_SHOW_MOVE_PLATFORM; id <= TUT_MOVE_DOWN_CONFIRM; ++id) sequence.emplace_back(id);
}

bool FifthTutorial::Start() {
    if (tutorialIndex != TUT_STARTING) return false;
    NextTutorial(TUT_DIALOGUE_1, sequence);
    return true;
}

void FifthTutorial::NextTutorial(int id, std::vector<SequenceData>& next) {
    // Steps never go back: with tutorialIndex at 4, a request for 3, or for 4 again, returns
    // before it touches the active step.
    if (id <= tutorialIndex) return;
    tutorialIndex = id;
    const engine::Ref<Pavo::DisplayObject> canvas = m_canvas;
    const engine::Ref<TowerPoint> point = TowerPointNamed(kPlatform);
    const engine::Ref<MobileTowerPoint> mobile = point.As<MobileTowerPoint>();
    switch (id) {
        case TUT_DIALOGUE_1:
            m_activeTutorial =
                std::make_unique<DialogueTutorialStep>(next, canvas, id, "mcGuiMessageUploading", "STR_HINT_12_1");
            break;
        case TUT_SHOW_MOVE_PLATFORM:
            m_activeTutorial = std::make_unique<WaitRailScrollTutorialStep>(next, canvas, id, kRailFrame);
            break;
        case TUT_MOVE_PLATFORM:
            if (!point) break;
            m_activeTutorial = std::make_unique<TowerTapMoveTutorialStep>(next, canvas, id, *point);
            m_activeTutorial->SetDelay(kTapDelay);
            break;
        case TUT_MOVE_CONFIRM:
            if (point) m_activeTutorial = std::make_unique<TowerConfirmMoveTutorialStep>(next, canvas, id, *point);
            break;
        case TUT_MOVE_DOWN_PLATFORM:
            // The way back carries the first move's ids.
            if (mobile)
                m_activeTutorial =
                    std::make_unique<TowerTapMoveDownTutorialStep>(next, canvas, TUT_MOVE_PLATFORM, *mobile);
            break;
        // The step is built with id 4 while tutorialIndex holds 6, so the two numbers differ on
        // the way back.
        case TUT_MOVE_DOWN_CONFIRM:
            if (point)
                m_activeTutorial =
                    std::make_unique<TowerConfirmMoveDownTutorialStep>(next, canvas, TUT_MOVE_CONFIRM, *point);
            break;
        default: break;
    }
}

// Names ids 2 to 4 alone, so an early move leaves the steps of the way back to be played.
void FifthTutorial::OnTowerMove() {
    Tutorial::OnTowerMove();
    MarkDone({TUT_SHOW_MOVE_PLATFORM, TUT_MOVE_PLATFORM, TUT_MOVE_CONFIRM});
}

// The finished value is written last, so it stands whatever completing the step does to
// tutorialIndex.
void FifthTutorial::OnStartedWave() {
    CompleteActiveStep();
    tutorialIndex = TUT_FINISHED;
}

}  // namespace Kz9Tower
