/*
 * Packs two sprites and a sprite library into a bundle, loads it from memory, and checks that a
 * resolver in a separately loaded scene puts the chosen sprite on its renderer.
 */
#include <gmock/gmock.h>

#include "platform/assets/BundleLoad.h"
#include "platform/assets/Register.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig2d/Register.h"
#include "platform/rig2d/SpriteLibrary.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Bundle.h"
#include "tools/content/Picture.h"
#include "tools/content/Rig2D.h"

namespace content {
namespace {

TEST(Rig2D, PacksALibraryThatAResolverInTheSceneReads) {
    rig::TestEngine test({engine::RegisterAssets, engine::RegisterRender, engine::RegisterRig2D});
    Bundle bundle("pim");
    bundle.Add("crown", Emoji("👑")).Add("cap", Emoji("🧢"));
    AddSpriteLibrary(bundle, "Hats", {{"Hat", "crown", "crown"}, {"Hat", "cap", "cap"}});
    const auto load = engine::BundleLoad::FromMemory(bundle.Pack());
    test.RunUntil([&] { return load->IsDone(); });

    Scene scene;
    // The renderer is given no sprite here, so the one found below can only come from the
    // resolver.
    Resolved(scene.Add("Hat").With("SpriteRenderer"), "Hats", "Hat", "cap");
    // The bundle goes in with the scene, which refers to the library by name alone.
    test.Load(scene.ToJson(), load->bundle());
    const engine::SpriteRenderer& hat = test.Find<engine::SpriteRenderer>("Hat");
    ASSERT_TRUE(hat.sprite);
    EXPECT_EQ(hat.sprite->name(), "cap");
    // The labels keep the order they were added in; sorted by name, cap would come first.
    EXPECT_THAT(load->bundle()->Load<engine::SpriteLibrary>("Hats")->LabelsOf("Hat"),
                testing::ElementsAre("crown", "cap"));
}

}  // namespace
}  // namespace content
