/*
 * Plays a lesson that scrolls to a ready-made tower, explains it, then scrolls to a bush and asks
 * for a tap. Start places the tower and prepares the bush, then NextTutorial builds a step for
 * each id, from 1 to 5. Several events can end the lesson early by completing the active step and
 * writing the finished index.
 */
#include "games/towerdefence/tutorials/SecondTutorial.h"

#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/TutorialSteps.h"

namespace Kz9Tower {

SecondTutorial::SecondTutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas)
    : Tutorial(showTutorials, std::move(canvas)) {
    for (int id = TUT_SHOW_CANNON_DIALOG; id <= TUT_WAIT_SCAN; ++id) sequence.emplace_back(id);
}

bool SecondTutorial::Start() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    // The tower is placed before the index is checked, so it is there even when Start then returns
    // false. With a challenge set, none is placed.
    if (Global::Current().challenge == 0 && game && game->world())
        if (const engine::Ref<TowerPoint> point = TowerPointNamed(kCannonPoint))
            game->world()->CreateTower(*point, kCannonTower, "");
    if (tutorialIndex != TUT_STARTING) return false;
    // The bush of the lesson holds a sheep, and no energy.
    if (const engine::Ref<Hotspot> bush = HotspotNamed(kBush)) bush->SetSheep();
    NextTutorial(TUT_SCROLL_TO_SHOW, sequence);
    return true;
}

void SecondTutorial::NextTutorial(int id, std::vector<SequenceData>& next) {
    if (id <= tutorialIndex) return;
    tutorialIndex = id;
    const engine::Ref<Pavo::DisplayObject> canvas = m_canvas;
    switch (id) {
        // Ids 1 and 3 wait for the same rail frame, 100, so the second brings the view back if it
        // was scrolled away during the dialog.
        case TUT_SCROLL_TO_SHOW:
        case TUT_SCROLL_TO_SCAN:
            m_activeTutorial = std::make_unique<WaitRailScrollTutorialStep>(next, canvas, id, kRailFrame);
            break;
        case TUT_SHOW_CANNON_DIALOG: m_activeTutorial = std::make_unique<ShowCannonTower>(next, canvas, id); break;
        case TUT_SCAN:
            if (const engine::Ref<Hotspot> bush = HotspotNamed(kBush))
                m_activeTutorial = std::make_unique<HotspotTapTutorialStep>(next, canvas, id, *bush);
            break;
        case TUT_WAIT_SCAN: m_activeTutorial = std::make_unique<WaitSheepRescuedTutorialStep>(next, canvas, id); break;
        default: break;
    }
}

// The spot itself is not looked at, so a tap on a bush other than kBush ends the lesson as well.
bool SecondTutorial::ProcessHotspotTap(Hotspot&) {
    // Not passed to the step: the first bush tapped ends the lesson, and the robot goes to scan it.
    CompleteActiveStep();
    tutorialIndex = TUT_FINISHED;
    return true;
}

void SecondTutorial::OnSheepRescued() {
    Tutorial::OnSheepRescued();
    const int active = ActiveSequenceId();
    // A sheep brought home outside the two scan steps leaves them nothing to teach, so both are
    // marked done.
    if (active != TUT_SCAN && active != TUT_WAIT_SCAN) MarkDone({TUT_SCAN, TUT_WAIT_SCAN});
}

// Zooming out gives up the tap step, id 4; during other steps it has no effect on the lesson.
void SecondTutorial::OnZoomedOut() {
    if (ActiveSequenceId() == TUT_SCAN) CompleteActiveStep();
}

void SecondTutorial::OnStartedWave() {
    CompleteActiveStep();
    tutorialIndex = TUT_FINISHED;
}

// Reached with id 5 when the lesson runs its full course; other ids leave the index as it is.
void SecondTutorial::OnTutorialFinished(int id) {
    if (id == TUT_WAIT_SCAN) tutorialIndex = TUT_FINISHED;
}

}  // namespace Kz9Tower
