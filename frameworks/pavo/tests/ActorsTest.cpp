/*
 * Calls Update by hand on actors, characters and effects inside a running sample game, and checks
 * which clip frame, state and callbacks result. An update of kFrame moves a clip on by one frame,
 * so expected values can be counted in updates. Several callbacks change the state, add an effect
 * or free their owner while an update is still under way, which brings out the order of work
 * within it.
 */
#include "frameworks/pavo/actors/SActorCharacter.h"
#include "frameworks/pavo/actors/SCharacter.h"
#include "frameworks/pavo/actors/SEffectManager.h"
#include "frameworks/pavo/tests/AppRig.h"
#include "frameworks/pavo/tests/TestProfiles.h"

namespace Pavo::test {
namespace {

using engine::MakeOwned;
using engine::Owned;
using testing::ElementsAre;

// Slightly more than the 40 ms of a frame at 25 per second, so that rounding cannot leave an
// update just short of the next frame.
constexpr float kFrame = 40.01f;

/// The clips "walk" and "jump", of four frames of `kFrame`, and a parent for them.
struct Stage : AppRig {
    explicit Stage(const Profile& profile) : AppRig(profile) {
        // Content has to be in the sample before Start, because Boot finishes the sample.
        for (const char* name : {"walk", "jump"})
            sample.screens.clips().AddClip(name, 4, 25).Add("art", content::Disc(8, content::kRed));
        sample.screens.Add("banner").Panel({}, {64, 64});
        Start();
        canvas = MakeOwned<DisplayObject>("Stage");
    }

    Owned<DisplayObject> canvas;
};

TEST(PavoActors, MoveAndTurnByTheMillisecond) {
    for (const Profile& profile : {test::QEL(), test::Kz9Tower()}) {
        Stage stage(profile);
        const bool isRaw = profile.app.actorsDriveTransform;
        const Owned<SActor> actor = MakeOwned<SActor>("walk", 10, 20);
        actor->speed = {1, 2, 3};
        actor->angularSpeed = 3;
        actor->Update(10);
        const engine::Transform& place = actor->clip()->gameObject()->transform();
        // Ten ms at speed (1, 2, 3) lead from (10, 20) to (20, 40, 30). A profile that does not
        // drive the transform negates y and leaves z at 0, and its 30 degrees read as 360 - 30 =
        // 330.
        EXPECT_EQ(place.localPosition(), (isRaw ? engine::Vec3(20, 40, 30) : engine::Vec3(20, -40, 0)));
        EXPECT_NEAR(place.localEulerAngles().z, isRaw ? 30 : 330, 0.01f);
        if (isRaw) EXPECT_THROW(MakeOwned<SActor>("ghost", 0, 0), AssertionFailure);
    }
}

TEST(PavoActors, ACharacterChangesStateFromItsOwnCallback) {
    Stage stage(test::QEL());
    const Owned<SCharacter> fox = MakeOwned<SCharacter>(*stage.canvas);
    fox->AddState("up", "jump");
    fox->AddState("along", "walk");
    std::vector<std::string> seen;
    fox->OnEndAnimation = {*fox, [&] { fox->GoToState("along"); }};
    fox->OnUpdateAnimation = {
        *fox, [&](const std::string& state, int frame) { seen.push_back(state + std::to_string(frame)); }};
    fox->GoToState("up", false);
    for (int i = 0; i < 4; ++i) fox->Update(kFrame);
    // The third update reaches the end of "up", and the callback changes the state before the
    // frame is reported, so "along0" appears in place of "up3".
    EXPECT_THAT(seen, ElementsAre("up1", "up2", "along0", "along1"));
    EXPECT_EQ(fox->oldState(), "up");
}

TEST(PavoActors, FrameFunctionsRunInListOrderUntilTheStateChanges) {
    Stage stage(test::Zipwick());
    const Owned<SActorCharacter> robot = MakeOwned<SActorCharacter>(0, 0, stage.canvas->gameObject());
    std::string heard;
    const auto says = [&](char letter, int frame) {
        return FunctionFrame{{*robot, [&heard, letter] { heard += letter; }}, frame};
    };
    robot->AddState(1, "walk",
                    {says('0', 0),
                     says('b', 2),
                     says('a', 1),
                     {{*robot, [&] { robot->GotoState(2, true, false); }}, 2},
                     says('x', 2)});
    robot->AddState(2, "walk", {{{*robot, [&] { robot->Free(); }}, 3}, says('y', 3)});
    robot->GotoState(1);
    const engine::Ref<SActor> actor = robot->actor();

    robot->Update(kFrame);
    robot->Update(kFrame);
    EXPECT_EQ(robot->actor(), actor);
    EXPECT_EQ(actor->clip()->currentFrame(), 2);
    EXPECT_THROW(robot->GotoState(3), AssertionFailure);
    robot->Update(kFrame);
    // The first update already lands on frame 1, so 0 is not heard. Frame 1 gives a; frame 2 gives
    // b and then changes the state, which cuts off x. In state 2, Free cuts off y in the same way.
    EXPECT_EQ(heard, "ab");
    EXPECT_FALSE(robot->actor());
}

TEST(PavoEffects, PlayTheirCyclesAndGoInTheNextPass) {
    Stage stage(test::QEL());
    const Owned<SEffectManager> effects = MakeOwned<SEffectManager>(stage.canvas->gameObject());
    int pass = 0;
    std::vector<int> endings;
    engine::Ref<SEffect> follower;
    const SEffect::CallbackEnd note{*effects, [&] { endings.push_back(pass); }};
    const engine::Ref<SEffect> once = effects->Add(
        "walk", 0, 0, nullptr, 0, {*effects, [&] { follower = effects->Add("jump", 0, 0, nullptr, 1, note); }});
    effects->Add("walk", 0, 0, nullptr, 3, note);

    for (pass = 1; pass <= 3; ++pass) effects->Update(kFrame);
    EXPECT_TRUE(once->isAwaitingDelete && once->actor());
    EXPECT_EQ(follower->actor()->clip()->currentFrame(), 0);
    for (; pass <= 12; ++pass) effects->Update(kFrame);
    EXPECT_FALSE(once->actor());
    // From frame 0 a clip needs three updates to reach its last frame. The follower, added in pass
    // 3 for one cycle, ends in pass 6, and the effect with three cycles ends in pass 9.
    EXPECT_THAT(endings, ElementsAre(6, 9));

    const engine::Ref<SEffect> banner = effects->Add("walk", 0, 0);
    banner->SetGui("banner");
    // This frees the manager from within its own Update, and the loop below goes on updating it
    // afterwards.
    banner->onEndAnimationGui = {*effects, [&] { effects->Free(); }};
    EXPECT_FALSE(banner->actor()->clip()->visible());
    for (int i = 0; i < 5; ++i) effects->Update(kFrame);
    EXPECT_FALSE(banner->gui);
}

}  // namespace
}  // namespace Pavo::test
