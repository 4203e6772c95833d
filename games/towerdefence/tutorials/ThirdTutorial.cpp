/*
 * Runs a lesson in two halves: upgrading a tower that is already in place, then answering a
 * scripted attack with a bombardment. Start places the tower and scrolls to it, and NextTutorial
 * builds the steps up to TUT_WAIT. There the lesson rests until the next-wave button.
 * ProcessNextWave replaces the queue with the attack's ids, and the end of the last dialogue
 * starts the real wave.
 */
#include "games/towerdefence/tutorials/ThirdTutorial.h"

#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/AttackTutorialSteps.h"
#include "games/towerdefence/tutorials/TowerTutorialSteps.h"
#include "games/towerdefence/tutorials/TutorialSteps.h"
#include "games/towerdefence/waves/WaveManager.h"

namespace Kz9Tower {

ThirdTutorial::ThirdTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas)
    : ScriptedAttackTutorial(showTutorials, std::move(canvas), TUT_DIALOGUE_1, TUT_SELECT_BOMBARD, TUT_DIALOGUE_3) {
    // Counts through the id constants, so they must stay consecutive and in playing order.
    // TUT_SCROLL_TO_SHOW is left out because Start asks for it directly.
    for (int id = TUT_SHOW_UPGRADE_POPUP; id <= TUT_DIALOGUE_3; ++id) sequence.emplace_back(id);
}

bool ThirdTutorial::Start() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    // Placed ahead of the index check, so the tower stands even if the lesson does not start; the
    // upgrade steps below need it on kUpgradePoint. A level played as a challenge gets none.
    if (Global::Current().challenge == 0 && game && game->world())
        if (const engine::Ref<TowerPoint> point = TowerPointNamed(kUpgradePoint))
            game->world()->CreateTower(*point, kBulletTower, "");
    if (tutorialIndex != TUT_STARTING) return false;
    NextTutorial(TUT_SCROLL_TO_SHOW, sequence);
    return true;
}

void ThirdTutorial::NextTutorial(int id, std::vector<SequenceData>& next) {
    // Also keeps the upgrade from coming back: once the attack has raised the index, a late
    // request for an upgrade id is refused.
    if (id <= tutorialIndex) return;
    tutorialIndex = id;
    const engine::Ref<Pavo::DisplayObject> canvas = m_canvas;
    // Looked up afresh on each call; only the tap and confirm steps use it, and each checks it
    // first.
    const engine::Ref<TowerPoint> point = TowerPointNamed(kUpgradePoint);
    switch (id) {
        case TUT_SCROLL_TO_SHOW:
            m_activeTutorial = std::make_unique<WaitRailScrollTutorialStep>(next, canvas, id, kRailFrame);
            break;
        case TUT_SHOW_UPGRADE_POPUP: m_activeTutorial = std::make_unique<ShowUpgradeStep>(next, canvas, id); break;
        case TUT_UPGRADE_TAP:
            if (point) m_activeTutorial = std::make_unique<UpgradeTapTutorialStep>(next, canvas, id, *point);
            break;
        case TUT_UPGRADE_CONFIRM:
            if (point) m_activeTutorial = std::make_unique<TowerUpgradeConfirmTutorialStep>(next, canvas, id, *point);
            break;
        case TUT_WAIT_UPGRADE:
            m_activeTutorial = std::make_unique<WaitTowerUpgradeTutorialStep>(next, canvas, id);
            break;
        case TUT_WAIT: break;  // No step: the next-wave button moves the lesson on.
        // The attack opens with the fake wave step, although its id is named as a dialogue.
        case TUT_DIALOGUE_1: m_activeTutorial = std::make_unique<FakeWaveTutorialStep>(next, canvas, id); break;
        case TUT_WAIT_BOOMER: m_activeTutorial = std::make_unique<WaitBoomerTutorialStep>(next, canvas, id); break;
        case TUT_DIALOGUE_2: m_activeTutorial = std::make_unique<FreezeDialogueTutorialStep>(next, canvas, id); break;
        case TUT_SELECT_BOMBARD:
            m_activeTutorial = std::make_unique<BombardSelectTutorialStep>(next, canvas, id);
            break;
        // The target is the fixed kBombardPoint, handed to the step here.
        case TUT_TAP_BOMBARD:
            m_activeTutorial = std::make_unique<BombardConfirmTutorialStep>(next, canvas, id, kBombardPoint);
            break;
        case TUT_WAIT_BOMBARD:
            m_activeTutorial = std::make_unique<WaitBombardFinishedTutorialStep>(next, canvas, id);
            break;
        case TUT_DIALOGUE_3:
            m_activeTutorial =
                std::make_unique<DialogueTutorialStep>(next, canvas, id, "mcGuiMessageUpgrade", "STR_HINT_7_4");
            break;
        default: break;
    }
}

bool ThirdTutorial::ProcessNextWave() {
    // The first press leaves whatever is left of the upgrade for the attack; no press calls a wave meanwhile.
    if (tutorialIndex <= TUT_WAIT) {
        if (const engine::Ref<CameraController> camera = LessonCamera()) camera->CancelAuto();
        // The new list holds no upgrade id, so a press in the middle of the upgrade, say at
        // TUT_UPGRADE_TAP, goes straight to the attack and the remaining upgrade steps are not
        // played. Later presses find the index past TUT_WAIT and do not restart the attack.
        ReplaceSequence(TUT_DIALOGUE_1, {TUT_WAIT_BOOMER, TUT_DIALOGUE_2, TUT_SELECT_BOMBARD, TUT_TAP_BOMBARD,
                                         TUT_WAIT_BOMBARD, TUT_DIALOGUE_3});
    }
    // Stays false through the attack and turns true only after the last dialogue has closed the
    // lesson.
    return IsFinished();
}

// Finishing any earlier step changes nothing here; only the last dialogue closes the lesson. The
// index is written before the wave starts, and the lesson counts as finished even if there is no
// wave manager.
void ThirdTutorial::OnTutorialFinished(int id) {
    if (id != TUT_DIALOGUE_3) return;
    tutorialIndex = TUT_FINISHED;
    if (WaveManager* waves = LevelWaves()) waves->StartWave();
}

}  // namespace Kz9Tower
