#include <gtest/gtest.h>

#include "frameworks/selfievariables/ChildObjects.h"
#include "frameworks/selfievariables/Register.h"
#include "frameworks/selfievariables/TextureScroll.h"
#include "frameworks/variables/states/StateManager.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "testing/fixture/TestEngine.h"

namespace Variables {
namespace {

struct SelfieCopy : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, RegisterSelfieCopy}};
};

TEST_F(SelfieCopy, ItsOwnComponentsAndItsNameMatchingManagerLoadFromScenes) {
    test.Load(engine::Json::Parse(R"({"objects": [{"name": "Flow", "components": [
        {"type": "Com.Quillstep.ARSelfieApp.StateManager"}, {"type": "Com.Quillstep.ARSelfieApp.ClickHandler"},
        {"type": "Com.Quillstep.ARSelfieApp.CopyCameraArray"}, {"type": "Com.Quillstep.ARSelfieApp.PreserveLayer"}]}]})"));
    EXPECT_TRUE(test.Find<StateManager>("Flow").matchesByName);
}

TEST_F(SelfieCopy, DisablingDestroysEveryChild) {
    engine::SceneObject& shelf = engine::SceneObject::Create("Shelf");
    for (int i = 0; i < 5; ++i) shelf.AddChild("Jar");
    shelf.AddComponent<DestroyChildObjectsOnDisable>();
    shelf.SetActive(false);
    test.Step();
    EXPECT_EQ(shelf.transform().ChildCount(), 0);
}

TEST_F(SelfieCopy, TwoTextureLayersScrollWithGameTimeTheSecondAtAFractionOfTheSpeed) {
    engine::SceneObject& water = engine::SceneObject::Create("Water");
    auto& renderer = water.AddComponent<engine::SpriteRenderer>();
    const engine::Ref<engine::Material> shared = engine::Material::Create("Sprites/Default");
    renderer.sharedMaterials = {shared};
    water.AddComponent<TextureScroll2UV>([](auto& c) { c.scrollSpeedX = 0.1f; });
    test.RunFor(10);
    const engine::Ref<engine::Material> own = renderer.materials().at(0);
    EXPECT_NEAR(own->TextureOffset("_AlphaTex1").x, 1, 0.01f);
    EXPECT_NEAR(own->TextureOffset("_AlphaTex2").x, 0.5f, 0.01f);
    EXPECT_EQ(shared->TextureOffset("_AlphaTex1").x, 0) << "the shared asset keeps still";
}

}  // namespace
}  // namespace Variables
