/*
 * Builds a one-scene game whose skeleton has a bone moved by a clip, launches it, and takes the
 * element through frozen, running and disposed states. Bone positions show where the clip stands,
 * and completed entries add their names to a string.
 */
#include "frameworks/qzv/world/SkeletalAnimatedElement.h"

#include <gtest/gtest.h>

#include "frameworks/qzv/Register.h"
#include "testing/rig/Rig.h"
#include "tools/content/Game.h"
#include "tools/content/Skeleton.h"

namespace QZV {

TEST(SkeletalAnimatedElement, PosesAFrozenMeterAndReportsCompletions) {
    content::Game game("meter");
    game.MainScene()
        .Add(content::Skeleton("Meter")
                 .Bone(content::Node("needle"))
                 .Animation("fill", content::Clip().On("Bones/needle").Keys("localPosition.x", {{0, 2}, {0.5f, 10}}))
                 .ToNode(game.bundle()))
        .With("QZV.World.SkeletalAnimatedElement");
    rig::Rig rig([](engine::TypeRegistry& types) { Register(types); });
    rig.Launch(game);
    auto& meter = rig.Find<SkeletalAnimatedElement>();
    std::string completed;
    meter.animationCompleteDelegate.Add(meter, [&](const engine::Skeleton::Entry& entry) { completed += entry.name; });

    // The percent given before the animation doesn't carry over to it: the bone stands at its
    // first key, 2.
    meter.SetAnimationPercent(0, 1).SetAnimation(0, "fill", 0, false, true);
    EXPECT_EQ(meter.GetBonePosition("needle").x, 2);
    // Half of the way between the keys, 2 + (10 - 2) * 0.5 = 6. A second of running, twice the
    // clip's length, must not move it on.
    meter.SetAnimationPercent(0, 0.5f);
    rig.RunFor(1);
    EXPECT_EQ(meter.GetBonePosition("needle").x, 6);
    EXPECT_EQ(meter.animationName(), "fill");

    meter.SetTimeScale(1);
    rig.RunFor(1);
    meter.Dispose();
    // After Dispose a new animation reports no completion, so the name is there once.
    meter.SetAnimation(0, "fill");
    rig.RunFor(1);
    EXPECT_EQ(completed, "fill");
}

}  // namespace QZV
