/*
 * Plays the lesson about turning a platform: a card, a rail scroll, a tap on the platform and a
 * confirmation. The constructor queues the steps after the card, Start launches the card itself,
 * and each step receives the queue from which the lesson continues. The index only moves forward,
 * which keeps a step from being started twice.
 */
#include "games/towerdefence/tutorials/EighthTutorial.h"

#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/TowerTutorialSteps.h"
#include "games/towerdefence/tutorials/TutorialSteps.h"

namespace Kz9Tower {

EighthTutorial::EighthTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas)
    : Tutorial(showTutorials, std::move(canvas)) {
    // The loop relies on the ids being consecutive and in playing order; an id added between these
    // two is queued as well.
    for (int id = TUT_SHOW_ROTATE_PLATFORM; id <= TUT_ROTATE_CONFIRM; ++id) sequence.emplace_back(id);
}

bool EighthTutorial::Start() {
    // Start works once: launching the card moves the index on, so a second call returns false.
    if (tutorialIndex != TUT_STARTING) return false;
    NextTutorial(TUT_DIALOGUE_1, sequence);
    return true;
}

void EighthTutorial::NextTutorial(int id, std::vector<SequenceData>& next) {
    if (id <= tutorialIndex) return;
    tutorialIndex = id;
    const engine::Ref<Pavo::DisplayObject> canvas = m_canvas;
    const engine::Ref<TowerPoint> point = TowerPointNamed(kPlatform);
    switch (id) {
        case TUT_DIALOGUE_1:
            m_activeTutorial =
                std::make_unique<DialogueTutorialStep>(next, canvas, id, "mcGuiMessageUploading", "STR_HINT_14_1");
            break;
        case TUT_SHOW_ROTATE_PLATFORM:
            m_activeTutorial = std::make_unique<WaitRailScrollTutorialStep>(next, canvas, id, kRailFrame);
            break;
        case TUT_ROTATE_PLATFORM:
            if (point) m_activeTutorial = std::make_unique<DualTowerTapTutorialStep>(next, canvas, id, *point);
            break;
        case TUT_ROTATE_CONFIRM:
            if (!point) break;
            m_activeTutorial = std::make_unique<DualTowerConfirmTutorialStep>(next, canvas, id, *point);
            m_activeTutorial->SetDelay(kConfirmDelay);
            break;
        default: break;
    }
}

void EighthTutorial::OnTowerRotate() {
    // The step hears it as a move, which it ignores: the marking below completes the confirm step, after its hint
    // has played out.
    if (m_activeTutorial) m_activeTutorial->OnTowerMove();
    // All three are marked because the child may turn the platform early; the steps still queued
    // then have nothing left to ask for.
    MarkDone({TUT_SHOW_ROTATE_PLATFORM, TUT_ROTATE_PLATFORM, TUT_ROTATE_CONFIRM});
}

void EighthTutorial::OnStartedWave() {
    CompleteActiveStep();
    // Set after the active step is completed, so it replaces whatever index that left behind.
    tutorialIndex = TUT_FINISHED;
}

}  // namespace Kz9Tower
