/*
 * Runs a lesson that waits for the next-wave button and then plays a scripted flier attack in
 * place of a real wave. Start only parks the lesson at TUT_WAIT; the first press in
 * ProcessNextWave swaps in the attack's ids, and NextTutorial builds their steps. When the last
 * dialogue finishes, OnTutorialFinished closes the lesson and starts the real wave.
 */
#include "games/towerdefence/tutorials/SeventhTutorial.h"

#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/tutorials/AttackTutorialSteps.h"
#include "games/towerdefence/tutorials/TutorialSteps.h"
#include "games/towerdefence/waves/WaveManager.h"

namespace Kz9Tower {

SeventhTutorial::SeventhTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas)
    : ScriptedAttackTutorial(showTutorials, std::move(canvas), TUT_DIALOGUE_1, TUT_SELECT_A2A, TUT_DIALOGUE_3) {
    // Written out rather than counted, because the ids jump from 2 to 4.
    for (const int id : {TUT_WAIT, TUT_DIALOGUE_1, TUT_DIALOGUE_2, TUT_SELECT_A2A, TUT_WAIT_A2A, TUT_DIALOGUE_3})
        sequence.emplace_back(id);
}

bool SeventhTutorial::Start() {
    if (tutorialIndex != TUT_STARTING) return false;
    NextTutorial(TUT_WAIT, sequence);
    return true;
}

void SeventhTutorial::NextTutorial(int id, std::vector<SequenceData>& next) {
    if (id <= tutorialIndex) return;
    tutorialIndex = id;
    const engine::Ref<Pavo::DisplayObject> canvas = m_canvas;
    switch (id) {
        case TUT_WAIT: break;  // No step: the next-wave button brings the attack.
        // Despite the id's name this is the fake wave step, not a DialogueTutorialStep.
        case TUT_DIALOGUE_1: m_activeTutorial = std::make_unique<FakeFlierWaveTutorialStep>(next, canvas, id); break;
        // The camera is set to the field angle, 333, at once and the robot is shown before the
        // dialogue is made, so the text comes up over the right view.
        case TUT_DIALOGUE_2: {
            if (const engine::Ref<CameraController> camera = LessonCamera()) camera->SetImmediateAngle(kFieldAngle);
            const engine::Ref<GameKZ9> game = GameKZ9::instance();
            if (const engine::Ref<GorvikActor> hero = game && game->world() ? game->world()->gorvik() : nullptr)
                hero->Show(true);
            m_activeTutorial =
                std::make_unique<DialogueTutorialStep>(next, canvas, id, "mcGuiMessageUploading", "STR_HINT_13_2");
            break;
        }
        case TUT_SELECT_A2A: m_activeTutorial = std::make_unique<A2ASelectTutorialStep>(next, canvas, id); break;
        case TUT_WAIT_A2A: m_activeTutorial = std::make_unique<WaitA2AFinishedTutorialStep>(next, canvas, id); break;
        case TUT_DIALOGUE_3:
            m_activeTutorial =
                std::make_unique<DialogueTutorialStep>(next, canvas, id, "mcGuiMessageUpgrade", "STR_HINT_13_4");
            break;
        default: break;
    }
}

// At index 1 a press stops the camera's automatic movement and passes id 2 as the next step, with
// 4, 5, 6 and 7 to follow. Once the index is 2 or more, further presses leave the script alone.
// The result stays false until the lesson is finished.
bool SeventhTutorial::ProcessNextWave() {
    if (tutorialIndex <= TUT_WAIT) {
        if (const engine::Ref<CameraController> camera = LessonCamera()) camera->CancelAuto();
        ReplaceSequence(TUT_DIALOGUE_1, {TUT_DIALOGUE_2, TUT_SELECT_A2A, TUT_WAIT_A2A, TUT_DIALOGUE_3});
    }
    return IsFinished();
}

void SeventhTutorial::OnTutorialFinished(int id) {
    if (id != TUT_DIALOGUE_3) return;
    // Set before StartWave, so whatever the wave sets off finds the lesson already finished.
    tutorialIndex = TUT_FINISHED;
    if (WaveManager* waves = LevelWaves()) waves->StartWave();
}

}  // namespace Kz9Tower
