/*
 * Plays the shooting range through a simulated phone and checks its rules: aim and shots, score,
 * clock, spawning and the photo target. Most tests open a round as one hero with no targets of its
 * own, place the targets they need, then step simulated time and read the score, the scene or the
 * labels. Because time moves only when the rig runs, the order of spawning, aiming and waiting
 * decides what each check sees. The later tests also call the voice player, the size helpers and
 * the photo frame directly, and the last one reads back the drawn pixels.
 */
#include <algorithm>

#include "games/herosar/session/SharedUtilities.h"
#include "games/herosar/tests/Player.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace com::lantermoss::kestroar {
namespace {

using namespace engine;

// One simulated step, about 0.0167 s. Timing checks allow a few of these, since an event is seen
// only at the end of a step.
constexpr float kFrame = 1 / 60.f;
/// Long enough for a shot at the farthest board to land: 15 metres a second, over the range's eight or so.
constexpr float kShotAcrossTheRange = 0.6f;

TEST_F(Herosar, ShootsAfterTheLockTimeAndThenAtTheSlowerRate) {
    StartEmptyRoundAs("Kestro");
    const Ref crown = Spawn(control().spawner->bonusTargets[0]);
    AimAt(*crown);
    // The look lasts a quarter of a second, less than the first shot's 0.3 s, and the second spent
    // looking away shows that no late shot follows.
    rig.RunFor(0.25f);
    phone().pitch = -80;
    rig.RunFor(1);
    EXPECT_EQ(crown->GetCurHits(), 0) << "a glance does not shoot";

    AimAt(*crown);
    rig.RunUntil([&] { return control().aim.lockedTarget() == crown; });
    const float lockedAt = Time::Now();
    const Transform& reticle = control().reticleAim->transform();
    // Both times count from the lock, so the gaps are 0.3 s and then 0.6 s. The reticle swelling
    // past 1.2 marks a shot, and the score is still 0 because that shot has not landed. The 0.3 s
    // run at the end lets the reticle shrink again; otherwise the next wait would end at once on
    // the same swelling.
    for (const float due : {0.3f, 0.9f}) {
        rig.RunUntil([&] { return reticle.localScale().x > 1.2f; });
        EXPECT_NEAR(Time::Now() - lockedAt, due, 2.5f * kFrame);
        EXPECT_EQ(control().scoring.score(), 0);
        rig.RunFor(0.3f);
    }
    // The reference turns false once its target is destroyed, so this waits for the hit itself.
    rig.RunUntil([&] { return !crown; }, 1);
    EXPECT_EQ(control().scoring.score(), 500);
}

TEST_F(Herosar, AButtonHiddenWhileItIsHeldIsAtRestWhenItComesBack) {
    phone().supportsAr = false;
    OpenRangeAs("Kestro");
    rig.RunUntil([&] { return control().playButton->interactable() && rig.IsShown("Go"); });
    const Transform& go = rig.Find("Go").transform();
    rig.RunFor(1);  // It has come in, and pulses.
    rig.Press("Go");
    rig.RunFor(0.3f);
    EXPECT_FLOAT_EQ(go.localScale().x, SharedUtilities::kDefaultButtonScaleDown);

    // Another finger pauses, which hides the button that the first still holds.
    rig.Press("Pause", 1);
    // The pausing finger lifts first, then the one that held Go, which is hidden by now. Go
    // therefore gets its release while out of sight and must still come back at full scale.
    rig.Release(1);
    rig.Release();
    rig.Tap("Resume");
    rig.RunUntilShown("Go");
    EXPECT_EQ(go.localScale(), Vec3::One);
}

TEST_F(Herosar, AFriendCostsPointsAndTakesTheRecordBack) {
    StartEmptyRoundAs("Kestro");
    control().scoring.GrantPoints(300);
    // The hit is applied directly, with no shot to wait for: 300 - 50 leaves 250.
    Spawn(control().spawner->rounds[0].friendlyTargets[0]).HitTarget(true);
    EXPECT_EQ(rig.TextOf("Popup1"), "-50");
    EXPECT_EQ(rig.TextOf("Score"), "250");
    EXPECT_EQ(control().highScore, 250);
    EXPECT_EQ(rig.TextOf("Best"), "300");
}

TEST_F(Herosar, TheClockRunsPausesWarnsAndTakesGrantedTime) {
    StartEmptyRoundAs("Kestro");
    const TargetRangeTimer& face = *control().timerDisplay;
    // Half of the 15 s round. At exactly 0.5 the ring is still normal; 0.75 s later 6.75 s remain,
    // a share of 0.45, and it is red.
    rig.RunFor(7.5f);
    EXPECT_NEAR(control().GetRemainingTimePercent(), 0.5f, 1e-4f);
    EXPECT_EQ(face.timerRing->sprite, face.timerRingNormal);
    rig.RunFor(0.75f);
    EXPECT_EQ(face.timerRing->sprite, face.timerRingRed);
    // 6.75 + 2.5 gives 9.25 s, less the one step run before the checks. That share, about 0.62,
    // turns the ring back to normal, and the popup shows the grant in whole seconds.
    control().scoring.GrantTime(2.5f);
    rig.Step();
    EXPECT_EQ(rig.TextOf("Popup"), "+2 s");
    EXPECT_EQ(face.timerRing->sprite, face.timerRingNormal);
    EXPECT_NEAR(control().clock.secondsLeft(), 9.25f - kFrame, 1e-3f);

    rig.Tap("Pause");
    const float left = control().clock.secondsLeft();
    rig.RunFor(3);
    EXPECT_EQ(control().clock.secondsLeft(), left);
    control().DoPause(false);
    // The 3 s spent paused must not count: from here the round lasts just what was left on the
    // clock. Points granted after its end leave the score at 0.
    const float resumedAt = Time::Now();
    rig.RunUntil([&] { return !control().rounds.IsActive(); });
    EXPECT_NEAR(Time::Now() - resumedAt, left, 1.1f * kFrame);
    control().scoring.GrantPoints(100);
    EXPECT_EQ(control().scoring.score(), 0);
}

TEST_F(Herosar, WyndesSecondShotTakesTwoNeighboursAndNoFriend) {
    StartEmptyRoundAs("Wynde");
    const TargetRound& round = control().spawner->rounds[0];
    const Ref crown = Spawn(control().spawner->bonusTargets[0]);
    for (int bats = 0; bats < 3; ++bats) Spawn(round.targets[2]);
    EXPECT_FALSE(control().spawner->SpawnTarget(round.targets[2])) << "all three hooks are taken";
    Spawn(round.friendlyTargets[0]);
    AimAt(*crown);
    rig.RunUntil([&] { return !crown; }, 3);
    // The crown goes first; its neighbours are hit by shots that may still be in flight, so the
    // score is read only after they can have landed.
    rig.RunFor(kShotAcrossTheRange);
    // The crown's 500 and two bats at 200 make 900. A third bat would give 1100, and a hit friend
    // would take 50 off.
    EXPECT_EQ(control().scoring.score(), 500 + 2 * 200);
}

TEST_F(Herosar, TheStringPullsItsTargetInAndIsNotShotAtOneThatHasGone) {
    StartEmptyRoundAs("Ruvik");
    TargetRangeHandManager& hand = *control().handManager;
    TargetRangeTarget& gone = Spawn(control().spawner->bonusTargets[0]);
    // The target is destroyed straight after the call, before any step runs, so the string must
    // never appear and the hand must be back at depth 0.
    hand.Fire(ShotType::specialRuvik, gone);
    Destroy(gone.object());
    EXPECT_FALSE(rig.TryRunUntil([] { return static_cast<bool>(FindComponent<StringWeb>()); }, 0.5f));
    EXPECT_EQ(hand.transform().localPosition().z, 0);

    const Ref crown = Spawn(control().spawner->bonusTargets[0]);
    // Fired at a target that stands up, as the aim fires it once a first shot has landed.
    hand.Fire(ShotType::specialRuvik, *crown);
    // Starts from the distance at rest, then keeps the smallest one seen. The callback tests the
    // reference before using it, because the target may vanish between two steps; the last
    // distance before that still counts.
    float nearest = Distance(crown->transform().position(), hand.transform().position());
    EXPECT_TRUE(rig.TryRunUntil(
        [&] {
            if (!crown) return true;
            nearest = std::min(nearest, Distance(crown->transform().position(), hand.transform().position()));
            return false;
        },
        1))
        << "the string never let its target go";
    EXPECT_LT(nearest, 1.5f) << "the string let its target go before it reached the hand";
}

TEST_F(Herosar, LaterRoundsBringThePhotoTheTimeTargetAndTheCarrierOnSchedule) {
    StartEmptyRoundAs("Kestro");
    TargetRangeSpawner& spawner = *control().spawner;
    // A chance below zero rules out random photo and time targets, so those awaited below come by
    // the schedule.
    spawner.specialTargetChance = spawner.timeTargetChance = -1;
    spawner.SetRound(2);
    EXPECT_TRUE(rig.log.Has("invalid round number 2 given to spawner"));
    spawner.SetRound(1);
    spawner.SetSpawnerActive(true);
    // Runs the round until an object of that name exists and returns the share of time left. Each
    // call moves the clock on, so the calls must follow the order of the schedule; a name already
    // in the scene returns at once.
    const auto timeLeftWhen = [&](const char* name) {
        rig.RunUntil([&] { return static_cast<bool>(SceneObject::Find(name)); });
        return control().GetRemainingTimePercent();
    };
    EXPECT_GT(timeLeftWhen("Carrier"), 0.99f);
    spawner.rounds[1].targets.clear();  // Leaves the spots free.
    EXPECT_NEAR(timeLeftWhen("Portrait(Clone)"), 0.66f, 0.003f);
    EXPECT_EQ(rig.Find<TargetRangePhoto>().photoDisplay->sprite, control().GetSavedPhotoSprite());
    // The bat comes 5.775 s into the 15 s round, a share of 0.615. The tolerance of 0.003 is 0.045
    // s, under three steps.
    EXPECT_NEAR(timeLeftWhen("Bat(Clone)"), 1 - 5.775f / 15, 0.003f);
    EXPECT_FALSE(SceneObject::Find("Carrier"));
    EXPECT_NEAR(timeLeftWhen("Watch(Clone)"), 0.33f, 0.003f);

    rig.RunUntil([&] { return !control().rounds.IsActive(); });
    rig.RunFor(1.1f);
    EXPECT_TRUE(FindComponents<TargetRangeTarget>().empty());
}

TEST_F(Herosar, TheCarrierBringsTheRoundsOwnVillain) {
    // With no villain met in the selfie, each hero faces its own.
    const struct {
        const char* hero;
        const char* villain;
    } cases[] = {{"Kestro", "Zan"}, {"Wynde", "Wraxle"}, {"Ruvik", "Tuskor"}};
    for (const auto [hero, villain] : cases) {
        StartEmptyRoundAs(hero);
        TargetRangeSpawner& spawner = *control().spawner;
        spawner.specialTargetChance = spawner.timeTargetChance = -1;
        spawner.SetRound(1);
        spawner.SetSpawnerActive(true);
        rig.RunUntil([] { return static_cast<bool>(SceneObject::Find("Carrier")); });
        EXPECT_EQ(rig.Find<SpriteRenderer>("Carrier/Rider").sprite->name(), villain) << "the carrier of " << hero;
        // Leaves the game so that the next hero starts afresh, without this round's carrier, which
        // the wait above would find at once.
        rig.Exit();
    }
}

TEST_F(Herosar, FromTheFourthRoundSomeTargetsSwayOrLeanOver) {
    StartEmptyRoundAs("Kestro");
    TargetRangeSpawner& spawner = *control().spawner;
    // Indices count from 0, so the fourth round is 3. The long round time outlasts the twelve
    // attempts, which take 6.1 s each, about 73 s together.
    spawner.rounds.resize(4, TargetRound{.roundTime = 1000});
    spawner.SetRound(3);
    for (const Ref<TargetRangeSpot>& spot : FindComponents<TargetRangeSpot>()) {
        spot->zVariance = 15;
        spot->maxVarianceOnly = spot->allowSwingToOtherSide = true;
    }
    bool swayed = false, leaned = false;
    // Not every target moves, so one sway and one lean among the attempts are enough.
    for (int attempt = 0; attempt < 12; ++attempt) {
        const Ref bat = spawner.SpawnTarget(spawner.rounds[0].targets[2], 4);
        const Ref crown = spawner.SpawnTarget(spawner.bonusTargets[0], 4);
        rig.RunFor(1);
        const Vec3 hung = bat->transform().position();
        const float tilt = crown->transform().localEulerAngles().z;
        rig.RunFor(1);
        swayed |= std::abs(Distance(hung, bat->transform().position()) - 0.15f) < 0.01f;
        rig.RunFor(1);
        // A lean ends at the mirrored tilt, say from 15 to -15 degrees. The difference is taken
        // round the circle, so 345 also counts as -15. A tilt of 0 would equal its own mirror and
        // prove nothing, hence the variance set on every spot.
        leaned |= std::abs(Math::DeltaAngle(-tilt, crown->transform().localEulerAngles().z)) < 0.1f;
        rig.RunFor(3.1f);
        ASSERT_FALSE(bat || crown);
    }
    EXPECT_TRUE(swayed);
    EXPECT_TRUE(leaned);
}

TEST_F(Herosar, AVoiceCallsBackOnlyIfItIsHeardOut) {
    StartEmptyRoundAs("Kestro");
    AudioPlayer& audio = control().audio();
    std::string heard;
    audio.PlayVO(control().voGame().timeUp, {audio, [&] { heard += "first"; }});
    // Replaces the first voice before it ends, so the first callback must never run.
    audio.PlayVO(control().voGame().roundEnd, {audio, [&] { heard += "second"; }});
    rig.RunFor(0.2f);
    audio.PauseVO();
    // Longer than the 0.6 s in which the voice finishes once resumed, so an empty string here
    // shows that the pause held it.
    rig.RunFor(2);
    EXPECT_EQ(heard, "");
    audio.UnpauseVO();
    rig.RunFor(0.6f);
    EXPECT_EQ(heard, "second");
}

TEST(HerosarSizes, FitPhotosAndReticles) {
    // The width is kept and the height follows the picture's shape: 500 * 1080 / 1920 = 281.25. In
    // the next case the height grows past the given 500 to 1000.
    EXPECT_EQ(SharedUtilities::GetDisplayDeltaRatio({500, 1000}, {1920, 1080}), (Vec2{500, 281.25f}));
    EXPECT_EQ(SharedUtilities::GetDisplayDeltaRatio({1000, 500}, {1000, 1000}), (Vec2{1000, 1000}));
    // Each pair is a distance and the size expected there, for a range of 8: full size up to 4,
    // half size from 8 on, and 0.75 midway at 6.
    for (const auto [distance, size] : {Vec2{1, 1}, Vec2{4, 1}, Vec2{6, 0.75f}, Vec2{8, 0.5f}, Vec2{20, 0.5f}})
        EXPECT_EQ(TargetRangeReticle::SizeAt(distance, 8), size);
}

TEST_F(Herosar, APhotoTargetFitsEachPhotoToItsOwnFrameAndNotToTheLastPhoto) {
    StartEmptyRoundAs("Kestro");
    TargetRangePhoto& frame =
        *Spawn(control().spawner->specialTarget).object().GetComponentInChildren<TargetRangePhoto>();
    const Ref<Sprite> wide = Sprite::Create(*Texture::Create(200, 100));
    const Ref<Sprite> tall = Sprite::Create(*Texture::Create(100, 300));
    frame.SetPhoto(wide);
    const Vec2 fitted = frame.photoDisplay->size();
    // The wide photo comes back after a tall one. A fit that started from the size left by the
    // previous photo could drift from the first result.
    for (const Ref<Sprite>& photo : {wide, tall, wide}) frame.SetPhoto(photo);
    EXPECT_EQ(frame.photoDisplay->size(), fitted);
}

TEST_F(Herosar, ThePhotoTargetShowsThePhotoOnlyInsideItsDisc) {
    StartEmptyRoundAs("Kestro");
    // A wide photo of a colour that nothing else on the range has.
    constexpr Color32 kMagenta{255, 0, 255, 255};
    Texture& photo = *Texture::Create(200, 100);
    photo.SetBitmap(Bitmap(200, 100, kMagenta));
    control().session()->UpdateStoredPhoto(photo);

    TargetRangeTarget& target = Spawn(control().spawner->specialTarget);
    // Tweens and facing would move the target again after it is placed by hand below.
    target.ClearAllTweens();
    target.SetTrackFacingPoint(false);
    phone().pitch = 0;
    rig.RunFor(0.5f);
    const Transform& eye = control().GetActiveCamera().transform();
    target.transform().SetPosition(eye.position() + eye.forward() * 1.1f + eye.right() * 0.5f);
    target.transform().SetRotation(Quat::LookRotation(-eye.forward(), eye.up()));
    rig.Step(2);
    rig.Screenshot("photo-target");

    const Camera& camera = control().GetActiveCamera();
    const Transform& face = rig.Find<TargetRangePhoto>().photoDisplay->transform();  // The plane of the photo.
    const Vec2 centre = camera.WorldToScreenPoint(face.position()).xy();
    // Projects a point that many units to the right of the photo's middle and returns its distance
    // from the centre in pixels, so the disc is measured at the size it is drawn.
    const auto onScreen = [&](float units) {
        return Distance(camera.WorldToScreenPoint(face.position() + face.right() * units).xy(), centre);
    };
    // The white of the face, 53 of its 128 pixels, and two of those pixels more for its soft edge.
    const float radius = onScreen(53 / 210.f), edge = onScreen(55 / 210.f);
    const Bitmap shot = rig.Pixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const Color32 pixel = shot.GetPixel(x, y);
            // Accepts near magenta as well as the exact colour, as drawing may shift it slightly.
            if (pixel.r < 230 || pixel.g > 40 || pixel.b < 230) continue;
            const float away = Distance(Vec2(float(x), float(y)), centre);
            inside += away < radius;
            outside += away > edge;
        }
    }
    // Compares the count with the disc's area: for a radius of 100 pixels, more than 28274 of
    // about 31416 must show the photo.
    EXPECT_GT(inside, 0.9f * Math::kPi * radius * radius) << "the photo fills the disc";
    EXPECT_EQ(outside, 0) << "pixels of the photo beyond the disc, whose radius is " << radius;
}

}  // namespace
}  // namespace com::lantermoss::kestroar
