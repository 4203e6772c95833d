/*
 * Turns a trigger volume into a one-time lesson that holds the game until the taught gesture
 * arrives. OnStart listens for swipes and shuts the hero's controls; OnTriggerEnter stops time and
 * lets ShowPrompt open what the lesson needs; the swipe handler, or OnUpdate for tap lessons, sets
 * play going again. isTutoStarted and isTutoCompleted carry the state between these entry points:
 * the first opens the input handlers, the second shuts them and the trigger for good. ToggleRun is
 * called once on entry and once at the finish, so a new way out of a lesson has to keep that pair.
 * A second, separate trigger plays a spoken hint.
 */
#include "games/herorunner/tutorial/TutorialTrigger.h"

#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/hero/KestroAnimation.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/ui/TutorialWindow.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace Kestro {
namespace {

using Direction = InputUtils::Direction;
constexpr int kHintPriority = 100;
constexpr int kObstacleHintLevel = 1;

// Looks the hero up anew on each call instead of keeping a reference. The result is null without a
// LevelManager, so callers test it.
engine::Ref<Player::Kestro> Hero() { return LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr; }

engine::Ref<Player::KestroMovement> Movement() {
    const engine::Ref<Player::Kestro> hero = Hero();
    return hero ? hero->MovementModule : nullptr;
}

void SetInTutorial(bool inTutorial) {
    if (GameplayManager::Exists()) GameplayManager::Instance()->inTutorial = inTutorial;
}

bool IsSide(Direction direction) {
    return direction == Direction::right || direction == Direction::left || direction == Direction::leftRight;
}

// A leftRight lesson takes either side, the others just their own direction: taught leftRight with
// a swipe left gives true, taught up with a swipe left gives false.
bool Accepts(Direction taught, Direction swiped) {
    if (taught == Direction::leftRight) return swiped == Direction::right || swiped == Direction::left;
    return taught == swiped;
}

// The collider may sit on a child object of the hero, so the search goes up through the parents,
// inactive ones included, and must end at the level's own hero. Without a hero the answer is
// false.
bool IsHero(const engine::Collider& other) {
    const engine::Ref<Player::Kestro> hero = Hero();
    return hero && other.object().GetComponentInParent<Player::Kestro>(engine::Inactive::Include) == hero;
}

}  // namespace

void TutorialTrigger::Describe(engine::Type<TutorialTrigger>& type) {
    type.Field("inputDirection", &TutorialTrigger::inputDirection)
        .Field("isDoubleJumpTutorial", &TutorialTrigger::isDoubleJumpTutorial)
        .Field("isCanisterTutorial", &TutorialTrigger::isCanisterTutorial)
        .Field("isZaptorSorberTutorial", &TutorialTrigger::isZaptorSorberTutorial)
        .Field("isCaseTutorial", &TutorialTrigger::isCaseTutorial)
        .Field("isCoinTutorial", &TutorialTrigger::isCoinTutorial)
        .Field("isEnemyTutorial", &TutorialTrigger::isEnemyTutorial);
}

void TutorialTrigger::OnStart() {
    if (!InputsManager::Exists()) return;
    InputsManager::Instance()->OnPrimaryTouchSwipe.Add(this, &TutorialTrigger::OnPrimaryTouchSwipe);
    if (LevelManager::Exists()) tutorialWindow = LevelManager::Instance()->tutorialWindow;
    CloseAllPermissions();
}

void TutorialTrigger::OnDestroy() {
    if (InputsManager::Exists()) {
        InputsManager::Instance()->OnPrimaryTouchSwipe.Remove(this, &TutorialTrigger::OnPrimaryTouchSwipe);
    }
}

void TutorialTrigger::ToggleRun() {
    if (const engine::Ref<Player::KestroMovement> movement = Movement()) movement->ToogleMovement(0);
}

// End runs this too, so a finished swipe lesson leaves the controls shut until something opens
// them again, such as the next lesson's ShowPrompt.
void TutorialTrigger::CloseAllPermissions() {
    const engine::Ref<Player::KestroMovement> movement = Movement();
    if (!movement) return;
    movement->CanJumpTutorial = movement->CanSlideTutorial = false;
    movement->CanMove = movement->CanMoveLeft = movement->CanMoveRight = false;
}

void TutorialTrigger::OnTriggerEnter(engine::Collider& other) {
    // Only the hero, and only once: a lesson that nothing can answer would freeze the game for good.
    if (!IsHero(other) || isTutoStarted || isTutoCompleted) return;
    ToggleRun();
    engine::Time::SetScale(0);
    // For a tap lesson this is the lasting state, as ShowPrompt then returns before it opens a
    // control.
    CloseAllPermissions();
    isTutoStarted = true;
    SetInTutorial(true);
    ShowPrompt();
}

// The coin and enemy flags win over the tap flags, and those over the plain direction: a coin
// lesson with inputDirection left calls PlayCoin, not PlayLeftAvoid. A missing window costs just
// the picture; the permissions below are still set.
void TutorialTrigger::ShowPrompt() {
    if (tutorialWindow) {
        if (isCoinTutorial) {
            tutorialWindow->PlayCoin(inputDirection);
        } else if (isEnemyTutorial) {
            tutorialWindow->PlayEnemy(inputDirection);
        } else if (IsTapLesson()) {
            tutorialWindow->PlayTap();
        } else {
            switch (inputDirection) {
                case Direction::leftRight: tutorialWindow->PlayAvoid(); break;
                case Direction::right: tutorialWindow->PlayRightAvoid(); break;
                case Direction::left: tutorialWindow->PlayLeftAvoid(); break;
                case Direction::up: tutorialWindow->PlayJump(); break;
                case Direction::down: tutorialWindow->PlayDuck(); break;
                case Direction::none: break;
            }
        }
    }
    const engine::Ref<Player::KestroMovement> movement = Movement();
    if (!movement || IsTapLesson()) return;
    // Only the control that the lesson teaches.
    movement->CanMove = IsSide(inputDirection);
    // With leftRight, CanMove, CanMoveLeft and CanMoveRight become true and jump and slide stay
    // false; with up, CanJumpTutorial alone is true.
    movement->CanMoveLeft = inputDirection == Direction::left || inputDirection == Direction::leftRight;
    movement->CanMoveRight = inputDirection == Direction::right || inputDirection == Direction::leftRight;
    movement->CanJumpTutorial = inputDirection == Direction::up;
    movement->CanSlideTutorial = inputDirection == Direction::down;
}

void TutorialTrigger::OnPrimaryTouchSwipe(Direction direction, bool) {
    // Each trigger subscribes to the same swipe event, so isTutoStarted picks out the one whose
    // lesson is running.
    if (!isTutoStarted || isTutoCompleted || !Accepts(inputDirection, direction)) return;
    if (IsSide(inputDirection)) {
        ToggleRun();
        if (tutorialWindow) tutorialWindow->StopAvoid();
        isTutoCompleted = true;
        return End();
    }
    if (inputDirection != Direction::up) {
        ToggleRun();
        isTutoCompleted = true;
        if (tutorialWindow) tutorialWindow->StopDuck();
        return End();
    }
    const engine::Ref<Player::Kestro> hero = Hero();
    // A double jump takes two upward swipes. The first finds the hero on the ground and hands over
    // to WaitForEndAnim with the lesson still open; the second, in the air, goes on to the finish
    // below. A plain jump lesson gets there with its first swipe.
    if (isDoubleJumpTutorial && hero && hero->IsGrounded()) {
        animCoroutine = StartRoutine(WaitForEndAnim());
        return;
    }
    ToggleRun();
    // The second swipe may come while the routine still waits for the fall. Stopping it keeps it
    // from setting the time scale back to 0 after End has set it to 1.
    animCoroutine.Stop();
    if (tutorialWindow) tutorialWindow->StopJump();
    isTutoCompleted = true;
    End();
}

// Callers set isTutoCompleted themselves before this. Without that flag the hero's next entry
// would start the lesson again.
void TutorialTrigger::End() {
    CloseAllPermissions();
    engine::Time::SetScale(1);
    isTutoStarted = false;
    SetInTutorial(false);
}

// Lets the first jump play in normal time, then freezes the game in mid-air and asks for the
// second. CanJumpTutorial is left out of the controls shut here, because the second swipe still
// needs it.
engine::Routine TutorialTrigger::WaitForEndAnim() {
    engine::Time::SetScale(1);
    if (tutorialWindow) tutorialWindow->StopJump();
    if (const engine::Ref<Player::KestroMovement> movement = Movement()) {
        movement->CanSlideTutorial = movement->CanMove = movement->CanMoveLeft = movement->CanMoveRight = false;
    }
    // The wait also ends when the hero is gone, as there is then no fall to wait for.
    co_await engine::Until([] {
        const engine::Ref<Player::Kestro> hero = Hero();
        return !hero || (hero->AnimationModule && hero->AnimationModule->IsFalling());
    });
    engine::Time::SetScale(0);
    if (tutorialWindow) tutorialWindow->PlayJump();
}

void TutorialTrigger::OnUpdate() {
    if (!isTutoStarted || isTutoCompleted || !IsTapLesson()) return;
    // A held button or finger is enough; no fresh press is asked for.
    if (!engine::Input::MouseHeld(0) && engine::Input::TouchCount() == 0) return;
    ToggleRun();
    if (tutorialWindow) tutorialWindow->StopTap();
    isTutoCompleted = true;
    // Unlike End, which shuts the controls, a tap finish leaves jump and slide open.
    if (const engine::Ref<Player::KestroMovement> movement = Movement()) {
        movement->CanSlideTutorial = movement->CanJumpTutorial = true;
    }
    engine::Time::SetScale(1);
    isTutoStarted = false;
}

// The collider itself is not examined: the level's order index and the progression's record decide
// whether the line is spoken.
void ObstacleTutorialTrigger::OnTriggerEnter(engine::Collider&) {
    const GameData::Level* level =
        ApplicationManager::Exists() ? ApplicationManager::Instance()->LevelLoaded() : nullptr;
    if (!level || level->levelOrderIndex != kObstacleHintLevel || !ProgressionManager::Exists()) return;
    const engine::Ref<ProgressionManager> progression = ProgressionManager::Instance();
    if (progression->IsObstacleTutorialDone()) return;
    AudioUtils::PlayVO(AudioEnum::VO_Level1_Quorrin_02, kHintPriority);
    progression->CompleteObstacleTutorial();
}

}  // namespace Kestro
