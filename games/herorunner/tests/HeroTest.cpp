/*
 * Plays the sample's levels through touches and direct calls, and checks how the hero, its camera,
 * the pick-ups, the lesson and the boss behave. A test builds a rig, reaches a level by way of the
 * map or the title screen, reads or changes the live objects, and lets time pass between an action
 * and its result. Progression is stored before the launch, since it decides which nodes are open.
 * Tests that need a fixed place stop the hero first; the lesson and boss tests do not. Listeners
 * write into locals of the test, and Exit comes last, while those still exist.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/Register.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/cameras/KestroCamera.h"
#include "games/herorunner/effects/GameCutscene.h"
#include "games/herorunner/gameplay/Breakables.h"
#include "games/herorunner/hero/KestroAnimation.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/hero/KestroMagnet.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/hero/KestroWebSling.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/tests/Levels.h"
#include "games/herorunner/tutorial/TutorialTrigger.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace Kestro {
namespace {

using namespace Levels;
using Direction = InputUtils::Direction;
using Lane = Player::KestroMovement::Lane;
using Hurt = Player::KestroHealth::HurtType;

/// Level 1, with the hero past its greeting and standing still at its start.
void StandInLevel1(rig::Rig& rig) {
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    rig.RunUntil([] { return Hero().AnimationModule->IsGreetingFinished() && Hero().MovementModule->CanMove; });
    // Stopping the run keeps the position that later steps read valid: pieces are placed on or
    // beside the hero and must still be there when time passes.
    Hero().MovementModule->ForceStop();
    rig.RunFor(0.2f);
}

TEST(Hero, JumpsTwiceBetweenLandingsSlidesOnTheGroundAndObeysItsLocks) {
    rig::Rig rig(Register);
    StandInLevel1(rig);
    Player::KestroMovement& movement = *Hero().MovementModule;
    int landings = 0;
    std::vector<int> dashes;
    Hero().OnLanded.Add(Hero(), [&] { ++landings; });
    movement.OnDashing.Add(movement, [&](int side) { dashes.push_back(side); });

    // The last argument tells the game's own swipes, true, from the child's, false; BlockInput
    // further down stops the latter.
    movement.OnPrimaryTouchSwipe(Direction::up, false);
    EXPECT_FLOAT_EQ(Hero().Rigidbody->velocity().y, 10);
    rig.RunFor(0.1f);
    movement.OnPrimaryTouchSwipe(Direction::up, false);
    // The speed is set anew, not added to: what was left of the first jump would otherwise push it
    // past 10.
    EXPECT_FLOAT_EQ(Hero().Rigidbody->velocity().y, 10);
    EXPECT_EQ(movement.JumpCount(), 2);
    rig.RunFor(0.1f);
    // Sampled with no time passing before the next swipe, so gravity cannot account for a
    // difference.
    const float rising = Hero().Rigidbody->velocity().y;
    movement.OnPrimaryTouchSwipe(Direction::up, false);  // No third jump ...
    EXPECT_EQ(movement.JumpCount(), 2);
    EXPECT_FLOAT_EQ(Hero().Rigidbody->velocity().y, rising);
    movement.OnPrimaryTouchSwipe(Direction::down, false);  // ... and no slide in the air ...
    EXPECT_FALSE(movement.IsSliding);
    movement.ForceJump();  // ... but the game's own jump.
    EXPECT_EQ(movement.JumpCount(), 3);
    rig.RunUntil([] { return Hero().IsGrounded(); });
    // A little longer than the touch-down, so that a second landing from a bounce would show up in
    // the count.
    rig.RunFor(0.2f);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(movement.JumpCount(), 0);

    movement.OnPrimaryTouchSwipe(Direction::down, false);
    EXPECT_TRUE(movement.IsSliding);
    movement.OnPrimaryTouchSwipe(Direction::up, false);  // A jump ends the slide.
    EXPECT_FALSE(movement.IsSliding);
    EXPECT_EQ(movement.JumpCount(), 1);
    movement.OnPrimaryTouchSwipe(Direction::down, false);  // Within the cooldown, and in the air.
    EXPECT_FALSE(movement.IsSliding);
    rig.RunUntil([] { return Hero().IsGrounded(); });

    // From the centre, the first swipe changes lane and the second only dashes: 1, 1. The forced
    // move from right to left crosses two lanes and reports each: -1, -1.
    movement.OnPrimaryTouchSwipe(Direction::right, false);
    movement.OnPrimaryTouchSwipe(Direction::right, false);  // Already right: the lane stays, the dash shows.
    EXPECT_EQ(movement.CurrentLane(), Lane::right);
    movement.ForceLane(Lane::left);
    EXPECT_EQ(movement.CurrentLane(), Lane::left);
    EXPECT_THAT(dashes, testing::ElementsAre(1, 1, -1, -1));
    // A closed side holds for forced moves too, unlike BlockInput, which lets the game's moves
    // through.
    movement.CanMoveRight = false;
    movement.ForceLane(Lane::right);
    EXPECT_EQ(movement.CurrentLane(), Lane::left);
    movement.CanMoveRight = true;

    movement.BlockInput = true;  // As in the end room: the child's swipes do nothing, the game's still work.
    movement.OnPrimaryTouchSwipe(Direction::right, false);
    EXPECT_EQ(movement.CurrentLane(), Lane::left);
    movement.OnPrimaryTouchSwipe(Direction::right, true);
    EXPECT_EQ(movement.CurrentLane(), Lane::center);
    // The body lands exactly on the lane's centre.
    rig.RunUntil([] { return !Hero().MovementModule->IsInLaneTransition(); });
    rig.RunFor(0.1f);
    // Compared exactly: the move has to end by setting the centre's x, not by coming close to it.
    EXPECT_EQ(Hero().Rigidbody->position().x, 0);
    rig.Exit();
}

TEST(Hero, AHurtTakesBoltsThenProtectsAndOnlyTheNextWithNoneLeftKillsOnce) {
    rig::Rig rig(Register);
    StandInLevel1(rig);
    Player::KestroHealth& health = *Hero().HealthModule;
    std::vector<Hurt> hurts;
    int deaths = 0;
    health.OnHurt.Add(health, [&](Hurt hurt) { hurts.push_back(hurt); });
    health.OnDeath.Add(health, [&] { ++deaths; });

    health.GiveBolts(30);  // The meter holds 20; the level counts all.
    EXPECT_EQ(health.Bolts, 20);
    EXPECT_EQ(health.TotalCollectedBolts, 30);
    EXPECT_FLOAT_EQ(health.GlowAlpha(), 1);
    // 20 - 17 leaves 3, fewer than a hurt takes, so the count has to stop at 0 and not go to -2.
    health.RemoveBolts(17);
    health.StartHurt(Hurt::obstacle);  // 3 bolts, 5 lost: none left, but alive.
    EXPECT_EQ(health.Bolts, 0);
    EXPECT_FALSE(health.IsRealDead());
    EXPECT_TRUE(health.IsHurt());
    EXPECT_FLOAT_EQ(health.GlowAlpha(), 0);
    health.StartHurt(Hurt::orb);  // Protected.
    EXPECT_THAT(hurts, testing::ElementsAre(Hurt::obstacle));
    // Long enough for the protection to run out, so the next hurt counts again. The visual has to
    // be left switched on when it ends.
    rig.RunFor(5.1f);
    EXPECT_FALSE(health.IsHurt());
    EXPECT_TRUE(Hero().visual->enabled());

    // With no bolts left this hurt kills. OnDeath is raised in place of OnHurt, so the list of
    // hurts keeps its one entry, and bolts given afterwards are not counted.
    health.StartHurt(Hurt::wall);
    health.StartHurt(Hurt::zaptor);  // Dying twice is dying once.
    EXPECT_TRUE(health.IsRealDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(hurts, testing::ElementsAre(Hurt::obstacle));
    health.GiveBolts(1);
    EXPECT_EQ(health.TotalCollectedBolts, 30);
    EXPECT_TRUE(GameplayManager::Instance()->HasEnded());
    EXPECT_FALSE(GameplayManager::Instance()->HasWon());
    rig.RunUntilShown("TryAgainPopup/Retry");
    rig.Exit();
}

TEST(Hero, SwingsOnItsWebsBetweenTheBobsLimitsUntilTheSwingStops) {
    rig::Rig rig(Register);
    StandInLevel1(rig);
    Player::KestroWebSling& sling = *Hero().WebSlingModule;
    sling.StartWebSling();
    sling.StartWebSling();  // Once.
    EXPECT_FALSE(Hero().MovementModule->CanJump());
    rig.RunFor(3);
    EXPECT_TRUE(sling.IsActive);
    EXPECT_FALSE(Hero().Rigidbody->useGravity);
    float low = 100, high = -100;
    for (int i = 0; i < 120; ++i) {
        rig.Step();
        low = std::min(low, Hero().transform().position().y);
        high = std::max(high, Hero().transform().position().y);
    }
    // The sample's bob reaches half a unit above and below the swing's height.
    EXPECT_GE(low, 1.5f - 0.5f - 0.01f);
    EXPECT_LE(high, 1.5f + 0.5f + 0.01f);
    // The limits alone would also hold for a hero hanging still at 1.5; the spread proves that it
    // swings.
    EXPECT_GT(high - low, 0.3f);
    sling.StopWebSling(0.25f);
    rig.RunUntil([&] { return !sling.IsActive; });
    // The end of the sling is not the landing, so the fall is awaited on its own before gravity is
    // checked.
    rig.RunUntil([] { return Hero().IsGrounded(); });
    EXPECT_TRUE(Hero().Rigidbody->useGravity);
    rig.Exit();
}

TEST(Camera, FollowsSidewaysOnlyWithinItsBoxAndHoldsItsHeightThroughAJump) {
    rig::Rig rig(Register);
    StandInLevel1(rig);
    KestroCamera& camera = *Hero().KestroCamera;
    camera.data->limitX = 0.5f;
    Hero().MovementModule->OnPrimaryTouchSwipe(Direction::right, false);
    rig.RunFor(2);
    EXPECT_NEAR(camera.transform().position().x, 0.5f, 0.01f);  // The hero at 4, the box half a unit wide.
    const float height = camera.WantedCameraHeight();
    Hero().MovementModule->OnPrimaryTouchSwipe(Direction::up, false);
    rig.RunFor(0.3f);
    // Proves that the hero is well off the ground, without which an unchanged camera height would
    // mean nothing.
    EXPECT_GT(Hero().transform().position().y, 2);
    EXPECT_FALSE(camera.LockHeightToTarget());
    EXPECT_EQ(camera.WantedCameraHeight(), height);
    rig.Exit();
}

/// A pick-up or a breakable of the hero's layer, made in play.
engine::SceneObject& Piece(const std::string& name, engine::Vec3 at) {
    engine::SceneObject& piece = engine::SceneObject::Create(name);
    piece.SetLayer(engine::Layers::Named("Interactable"));
    piece.transform().SetPosition(at);
    piece.AddComponent<engine::SphereCollider>().radius = 0.5f;
    return piece;
}

engine::SceneObject& Pickup(const std::string& kind, engine::Vec3 at) {
    engine::SceneObject& pickup = Piece(kind, at);
    pickup.SetTag("Collectible");
    pickup.AddComponent<Collectible>([&](Collectible& made) { made.type = kind; });
    pickup.SetActive(true);  // Made after the level's end room, it switched itself off.
    return pickup;
}

TEST(Hero, AZaptorOrberTurnsOnAMagnetThatPullsInNearbyCoinsAndAnOrbHurts) {
    rig::Rig rig(Register);
    StandInLevel1(rig);
    LevelManager::Instance()->LevelData->zaptorSorberMeterMax = 2;  // The sample's rooms show the first.
    const engine::Vec3 at = Hero().transform().position();
    Pickup("ZaptorOrber", at);
    rig.RunFor(0.1f);
    EXPECT_EQ(Hero().ZaptorOrbers, 1);
    EXPECT_TRUE(Hero().KestroMagnet->IsEnable());
    EXPECT_TRUE(ProgressionManager::Instance()->IsZaptorzorberTutorialDone());
    // Within the magnet's 3 units but out of the hero's reach: it flies in and is taken.
    engine::SceneObject& coin = Pickup("Coin", at + engine::Vec3{2.5f, 0, 0});
    rig.RunFor(1);
    EXPECT_FALSE(coin.IsActive());
    EXPECT_EQ(Hero().HealthModule->TotalCollectedBolts, 1);

    // One from the coin and 9 here make 10, and the orb takes 5. It still overlaps the hero
    // afterwards, but the protection after a hurt keeps the loss at 5.
    Hero().HealthModule->GiveBolts(9);
    EXPECT_EQ(Hero().HealthModule->Bolts, 10);
    engine::SceneObject& orb = Piece("Orb", at);
    orb.AddComponent<Destructible>();  // An orb by default: the hero is hurt, the orb stays.
    orb.SetActive(true);
    rig.RunFor(0.1f);
    EXPECT_EQ(Hero().HealthModule->Bolts, 5);
    EXPECT_TRUE(orb.IsActive());
    rig.Exit();
}

TEST(Hero, ALevelShowsNoMoreZaptorOrbersThanItsMeterHolds) {
    rig::Rig rig(Register);
    StandInLevel1(rig);
    LevelManager& level = *LevelManager::Instance();
    const int placed = level.ZaptorOrberSpawnedAmount;  // By the sample's rooms.
    level.LevelData->zaptorSorberMeterMax = placed + 2;
    std::vector<bool> shown;
    // The state is read as soon as a pick-up is made, with no time passing, so the limit has to
    // apply when the piece is switched on. With placed + 2 as the limit, the first two fit and the
    // other two stay off without being counted.
    for (int i = 0; i < 4; ++i) shown.push_back(Pickup("ZaptorOrber", {-4, 0, 200.f + float(i)}).IsActive());
    EXPECT_THAT(shown, testing::ElementsAre(true, true, false, false));
    EXPECT_EQ(level.ZaptorOrberSpawnedAmount, placed + 2);
    EXPECT_FALSE(level.CanSpawnZaptorOrber());
    rig.Exit();
}

/// A target for the web ball that does nothing when hit.
class Dummy final : public engine::Component, public ITargetable {
public:
    static void Describe(engine::Type<Dummy>&) {}
    void Hit(const std::string&, bool) override {}
};

TEST(Hero, AimsAtTheNearestTargetAheadWithinAHundredUnits) {
    rig::Rig rig(Register);
    StandInLevel1(rig);
    const float z = HeroZ();
    // The return type has to be spelled out: a deduced one would drop the reference, and the test
    // needs the registered dummy itself, not a copy.
    const auto target = [&](float ahead) -> Dummy& {
        engine::SceneObject& made = engine::SceneObject::Create("Target");
        made.transform().SetPosition({0, 1, z + ahead});
        Dummy& dummy = made.AddComponent<Dummy>();
        dummy.Register();
        return dummy;
    };
    // Level with the hero is not ahead: at distance 0 this one would win if it counted. The one at
    // 120 is past the reach of 100, which leaves 50.
    target(0);
    Dummy& near = target(50);
    target(120);
    EXPECT_EQ(LevelManager::Instance()->GetClosestTargetable().Get(), &near.transform());
    near.UnRegister();
    // The level's crate, nearer than 100 units, and not the one at 120.
    const engine::Ref<engine::Transform> next = LevelManager::Instance()->GetClosestTargetable();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->object().name(), "Crate");
    rig.Exit();
}

TEST(Tutorial, OnlyTheHeroStartsALessonAndOnlyOnce) {
    rig::Rig rig(Register);
    // No progression is stored here, so Play leads straight to the lesson instead of the map. This
    // needs a data folder without an earlier save.
    rig.Launch("herorunner");
    rig.Tap("TitleWindow/Play");
    rig.RunUntil([] {
        return LevelManager::Exists() && LevelManager::Instance()->Kestro && GameplayManager::Instance()->IsPlaying;
    });
    TutorialTrigger& lesson = rig.Find<TutorialTrigger>();
    // Something else that passes through the lesson's gate starts nothing.
    engine::SceneObject& stray = engine::SceneObject::Create("Stray");
    stray.SetLayer(engine::Layers::Named("Interactable"));
    stray.AddComponent<engine::Rigidbody>().isKinematic = true;
    stray.AddComponent<engine::SphereCollider>().isTrigger = true;
    stray.transform().SetPosition(lesson.transform().position());
    rig.RunFor(0.2f);
    EXPECT_FALSE(lesson.IsTutoStarted());
    EXPECT_EQ(engine::Time::Scale(), 1);
    // Taken away before the hero arrives, so that the start of the lesson can be put down to the
    // hero.
    engine::Destroy(stray);

    rig.RunUntil([&] { return lesson.IsTutoStarted(); });
    Swipe(rig, kRight);
    EXPECT_TRUE(lesson.IsTutoCompleted());
    EXPECT_EQ(Hero().MovementModule->CurrentLane(), Lane::right);
    // After the lesson every control is closed again, and a second pass freezes nothing.
    EXPECT_FALSE(Hero().MovementModule->CanMove);
    EXPECT_FALSE(Hero().MovementModule->CanJumpTutorial);
    rig.RunFor(0.5f);
    const engine::Vec3 at = Hero().transform().position();
    // Back to three units before the gate, so that the hero runs through it a second time within
    // the next second.
    Hero().Rigidbody->SetPosition({at.x, at.y, lesson.transform().position().z - 3});
    rig.RunFor(1);
    EXPECT_FALSE(lesson.IsTutoStarted());
    EXPECT_EQ(engine::Time::Scale(), 1);
    rig.Exit();
}

TEST(Boss, TakesTenHitsThenTheFinalBlowAndIgnoresWhatComesAfter) {
    rig::Rig rig(Register);
    StoreProgression(2);
    PlayFromTheMap(rig, "Level2");
    rig.RunUntilShown("HudWindow/BossGauge");
    Zaptor& boss = *LevelManager::Instance()->Zaptor;
    // Ten a hit from a full 100: nine hits leave 10, and the tenth brings 0 and the final blow.
    boss.data->damageReceivePerAttack = 10;
    std::vector<float> healths;
    int finalBlows = 0;
    boss.OnHurt.Add(boss, [&](float health) { healths.push_back(health); });
    boss.FinalBlowStarted.Add(boss, [&] { ++finalBlows; });
    for (int i = 0; i < 9; ++i) {
        boss.Hit("Projectile", false);
        rig.Step(2);
        EXPECT_EQ(boss.CurrentState(), Zaptor::attack) << i;  // Each hurt leads straight to a new attack.
    }
    EXPECT_EQ(boss.WEBWRAP_COUNT, 9);
    boss.Hit("Player", true);
    rig.Step(2);
    EXPECT_EQ(boss.CurrentState(), Zaptor::finalBlow);
    // Neither call may count now: the list of healths would get an eleventh entry or the final
    // blow a second start.
    boss.Hit("Projectile", false);
    boss.ForceDeath();
    rig.Step(2);
    EXPECT_THAT(healths, testing::ElementsAre(90, 80, 70, 60, 50, 40, 30, 20, 10, 0));
    EXPECT_EQ(finalBlows, 1);
    EXPECT_TRUE(rig.IsShown("HudWindow/MeterTap"));
    rig.Exit();
}

TEST(Boss, AHeroThatDiesDuringTheWinCutsceneGetsATryAgainPopupAndNoResult) {
    rig::Rig rig(Register);
    StoreProgression(2);
    PlayFromTheMap(rig, "Level2");
    rig.RunUntilShown("HudWindow/BossGauge");
    Zaptor& boss = *LevelManager::Instance()->Zaptor;
    boss.ForceDeath();
    rig.RunUntilShown("HudWindow/MeterTap");
    rig.Tap("HudWindow/MeterTap");
    rig.RunUntil([&] { return boss.CurrentState() == Zaptor::outro; });
    rig.RunFor(1);
    // The case depends on dying while the cutscene still plays, so the test stops here if it has
    // already ended.
    ASSERT_FALSE(boss.winCutscene->IsCompleted());
    // A ball thrown before the blow still reaches the hero, who has no bolt left.
    Player::KestroHealth& health = *Hero().HealthModule;
    // Both are needed for the hurt to kill: under protection it would be ignored, and with bolts
    // left it would only cost some.
    health.StopHurt();
    health.Bolts = 0;
    health.StartHurt(Player::KestroHealth::HurtType::zaptor);
    ASSERT_TRUE(health.IsRealDead());
    rig.RunUntilShown("TryAgainPopup/Retry");
    ASSERT_TRUE(boss.winCutscene->IsCompleted());  // It ended before the popup came.
    EXPECT_FALSE(GameplayManager::Instance()->HasWon());
    EXPECT_TRUE(VYK::WindowManager::Instance()->GetWindows(WindowEnum::ResultScreenWindow).empty());
    EXPECT_EQ(VYK::WindowManager::Instance()->GetWindows(WindowEnum::TryAgainPopup).size(), 1u);
    rig.Exit();
}

}  // namespace
}  // namespace Kestro
