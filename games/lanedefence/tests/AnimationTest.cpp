/*
 * Checks when an animation controller reports that its clip is over, and which timeline clips a
 * directional map swaps. The first test counts the reports while the fixture's clock runs. The
 * second builds small scenes, calls the map by hand and compares clips by identity, which works
 * because each call of Clip makes an asset of its own.
 */
#include <gtest/gtest.h>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/animation/AnimationController.h"
#include "games/lanedefence/animation/DirectionalAnimationMap.h"
#include "games/lanedefence/cutscenes/PlayableSequence.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

struct Animations : testing::Test, rig::TestEngine {
    Animations() : TestEngine({Register}) {}

    static engine::AnimationClip& Clip(float seconds, bool loops = false) {
        engine::AnimationClip& clip = engine::MakeAsset<engine::AnimationClip>();
        clip.length = seconds;
        clip.loop = loops;
        return clip;
    }
};

TEST_F(Animations, AControllerTellsOnceThatItsClipHasStopped) {
    engine::SceneObject& actor = engine::SceneObject::Create("Actor");
    AnimationController& controller = actor.AddComponent<AnimationController>();
    int ends = 0;
    controller._eventAnimationEnded.Add(actor, [&] { ++ends; });

    // The actor has no clip player yet, so the call must neither mark a clip as played nor report
    // an end later.
    controller.PlayAnimation(Clip(0.5f));
    RunFor(1);
    EXPECT_EQ(ends, 0) << "without a clip player nothing plays";
    EXPECT_FALSE(controller._isPlayed);

    engine::ClipPlayer& player = actor.AddComponent<engine::ClipPlayer>();
    controller.PlayAnimation(Clip(0.5f));
    EXPECT_TRUE(player.IsPlaying());
    // 0.4 s is inside the 0.5 s clip and 0.2 s more is past it, so the one end falls between the
    // two checks.
    RunFor(0.4f);
    EXPECT_EQ(ends, 0);
    RunFor(0.2f);
    EXPECT_EQ(ends, 1);
    RunFor(1);
    EXPECT_EQ(ends, 1) << "an end is told once";

    controller.PlayAnimation(Clip(1, true));
    RunFor(3);
    EXPECT_EQ(ends, 1) << "a loop plays on";
    // The stop is made on the player, behind the controller's back; the step after it gives the
    // controller an update in which to notice.
    player.Stop();
    Step();
    EXPECT_EQ(ends, 2) << "a stop ends it too";
}

// A special's scene whose hero track holds two swings and a bow; another track holds a swing of its own.
TEST_F(Animations, ADirectionalMapSwapsOnlyTheClipsOfItsTrackAndNameForTheScenesDirection) {
    engine::AnimationClip &swing = Clip(1), &bow = Clip(1), &up = Clip(1), &down = Clip(1), &left = Clip(1),
                          &right = Clip(1);
    const auto clipOf = [](const char* name, engine::AnimationClip& animation) {
        engine::Timeline::Clip clip;
        clip.name = name;
        clip.animation = animation;
        return clip;
    };
    // Each case gets a timeline of its own, so a swap made for one direction cannot pass for the
    // next one's result.
    const auto make = [&] {
        engine::Timeline& timeline = engine::MakeAsset<engine::Timeline>();
        timeline.tracks = {
            {.name = "Hero", .clips = {clipOf("Swing", swing), clipOf("Bow", bow), clipOf("Swing", swing)}},
            {.name = "Crowd", .clips = {clipOf("Swing", swing)}}};
        return engine::Ref(timeline);
    };
    // Only the hero track's swings match both track and name; the bow fails by name and the
    // crowd's swing by track.
    ClipDirectionalMap map{"Hero", "Swing", up, down, left, right};

    // The last case is a value outside the four directions, for which the swing must stay as it
    // was.
    const struct {
        Direction direction;
        engine::AnimationClip* expected;
    } cases[] = {{Direction::Up, &up},
                 {Direction::Down, &down},
                 {Direction::Left, &left},
                 {Direction::Right, &right},
                 {static_cast<Direction>(7), &swing}};
    for (const auto& each : cases) {
        engine::SceneObject& scene = engine::SceneObject::Create("Scene");
        scene.AddComponent<engine::TimelinePlayer>().SetTimeline(make());
        scene.AddComponent<PlayableSequence>().SetDirection(each.direction);
        DirectionalAnimationMap& mapper =
            scene.AddComponent<DirectionalAnimationMap>([&](DirectionalAnimationMap& made) { made._maps = {map}; });
        mapper.MapDirectionAnimation();

        const auto& tracks = mapper._director->timeline()->tracks;
        const int direction = static_cast<int>(each.direction);
        // Clips 0 and 2 are both swings, so a map that stopped at its first match would fail the
        // second check.
        EXPECT_EQ(tracks[0].clips[0].animation.Get(), each.expected) << direction;
        EXPECT_EQ(tracks[0].clips[2].animation.Get(), each.expected) << direction;
        EXPECT_EQ(tracks[0].clips[1].animation.Get(), &bow) << direction;
        EXPECT_EQ(tracks[1].clips[0].animation.Get(), &swing) << direction;
        engine::DestroyNow(scene);
    }

    // Without a PlayableSequence nothing gives the mapper a direction, and it must leave the swing
    // alone.
    engine::SceneObject& undirected = engine::SceneObject::Create("Undirected");
    undirected.AddComponent<engine::TimelinePlayer>().SetTimeline(make());
    DirectionalAnimationMap& mapper =
        undirected.AddComponent<DirectionalAnimationMap>([&](DirectionalAnimationMap& made) { made._maps = {map}; });
    mapper.MapDirectionAnimation();
    EXPECT_EQ(mapper._director->timeline()->tracks[0].clips[0].animation.Get(), &swing) << "a scene with no direction";
}

}  // namespace
}  // namespace Wobbletons
