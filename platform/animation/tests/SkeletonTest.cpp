/*
 * Checks a skeleton's animation queue, its fades and its skins on a single bone with a sprite. The
 * fixture builds the skeleton in code, loads it, and reads results from the scene: the bone's
 * height for motion, and the renderer's sprite for skins and attachments.
 */
#include "tools/content/Skeleton.h"

#include "platform/animation/Skeleton.h"
#include "platform/animation/tests/Stage.h"
#include "platform/render/SpriteRenderer.h"

namespace stage {
namespace {

struct Skeletons : Stage {
    Skeletons() {
        const auto lift = [](float from, float to) {
            return Clip().On("Bones/bar").Keys("localPosition.y", {{0, from}, {1, to}});
        };
        for (const char* sprite : {"green", "gold", "spark"}) bundle.Add(sprite, content::Picture(2, 2));
        scene.Add(content::Skeleton("Meter")
                      .Bone(content::Skeleton::SpriteSlot("bar", "fill"))
                      .Skin("default", {{"fill", "green"}, {"flash", "spark"}})
                      .Skin("bonus", {{"fill", "gold"}})
                      .Animation("in", lift(0, 10))
                      .Animation("idle", lift(20, 30))
                      .Animation("flash", Clip::Still().On("Bones/bar").Set("attachment", "flash"))
                      .ToNode(bundle));
        Open();
        meter = Find<Skeleton>("Meter");
    }

    float height() const { return meter->FindBone("bar")->position().y; }
    std::string shown() { return Find<SpriteRenderer>("bar").sprite->name(); }

    Ref<Skeleton> meter;
};

TEST_F(Skeletons, PlayTheirQueueAndReportEachPass) {
    meter->completed.Add(*diary, [this](const Skeleton::Entry& entry) { diary->Note(entry.name); });
    meter->SetAnimation(0, "in", false);
    meter->AddAnimation(0, "idle", true);
    RunFor(3.5f);
    // "in" ends at 1 s and the loop completes passes at 2 and 3 s. The remaining half second puts
    // the bone at 20 + 0.5 * 10 = 25.
    EXPECT_THAT(diary->Take(), ElementsAre("in", "idle", "idle"));
    EXPECT_NEAR(height(), 25, 0.01);

    meter->SetAnimation(0, "in", false);
    meter->AddAnimation(0, "idle", true);
    meter->Update(3.5f);
    EXPECT_THAT(diary->Take(), ElementsAre("in", "idle", "idle")) << "in one long frame";

    // At speed 0 the entry stays at the time set by hand, so a second of updates still shows 0.3 *
    // 10 = 3.
    meter->speed = 0;
    meter->SetAnimation(0, "in", false)->time = 0.3f;
    RunFor(1);
    EXPECT_FLOAT_EQ(height(), 3);
    meter->SetToSetupPose();
    EXPECT_EQ(height(), 0);
}

TEST_F(Skeletons, FadeFromOneAnimationToTheNext) {
    meter->defaultMix = 1;
    meter->SetAnimation(0, "in", false);
    RunFor(1);
    meter->SetAnimation(0, "idle", false);
    RunFor(0.5f);
    // "in" holds its last value of 10, "idle" has reached 25, and the fade of 1 s is half done:
    // 17.5.
    EXPECT_NEAR(height(), (10 + 25) / 2.0, 0.01);
}

TEST_F(Skeletons, ShowTheSkinAndFallBackToTheDefault) {
    EXPECT_EQ(shown(), "green");
    meter->SetSkin("bonus");
    EXPECT_EQ(shown(), "gold");
    // The bonus skin has no "flash", so the sprite comes from the default skin. Animations change
    // the picture in the next update, hence the Step, whereas SetSkin shows at once.
    meter->SetAnimation(1, "flash", false);
    Step();
    EXPECT_EQ(shown(), "spark");
    meter->ClearTrack(1);
    Step();
    EXPECT_EQ(shown(), "gold");
    meter->SetAttachment("bar", "");
    EXPECT_FALSE(Find<SpriteRenderer>("bar").enabled());

    log.ExpectError("no animation \"dance\"");
    EXPECT_EQ(meter->SetAnimation(0, "dance", true), nullptr);
}

}  // namespace
}  // namespace stage
