/*
 * Drives the selfie app's components in a test engine and checks the names under which they are
 * registered. The `SelfieCopy` tests load a scene or build objects by hand, set the components'
 * fields, let the engine step or run where a check needs it, and read the outcome from the
 * renderer, the skin or the hierarchy. The last two tests need no engine: they fill two bare type
 * registries, one per registration function, and compare what each can find.
 */
#include <gtest/gtest.h>

#include "frameworks/selfievariables/ChildObjects.h"
#include "frameworks/selfievariables/Register.h"
#include "frameworks/selfievariables/SpriteMeshes.h"
#include "frameworks/selfievariables/TextureScroll.h"
#include "frameworks/variables/Register.h"
#include "frameworks/variables/states/StateManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig2d/Register.h"
#include "platform/rig2d/SpriteSkin.h"
#include "platform/ui/Button.h"
#include "testing/fixture/TestEngine.h"

namespace Variables {
namespace {

// Google Test builds this fixture anew for each test, so each one starts with its own
// `TestEngine`.
struct SelfieCopy : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterRig2D, RegisterSelfieCopy}};
};

TEST_F(SelfieCopy, ItsOwnComponentsAndItsNameMatchingManagerLoadFromScenes) {
    test.Load(engine::Json::Parse(R"({"objects": [{"name": "Flow", "components": [
        {"type": "Com.Quillstep.ARSelfieApp.StateManager"}, {"type": "Com.Quillstep.ARSelfieApp.ClickHandler"},
        {"type": "Com.Quillstep.ARSelfieApp.CopyCameraArray"}, {"type": "Com.Quillstep.ARSelfieApp.PreserveLayer"}]}]})"));
    // The scene sets no fields, so the flag must come from the type name alone.
    EXPECT_TRUE(test.Find<StateManager>("Flow").matchesByName);
}

TEST_F(SelfieCopy, DisablingDestroysEveryChild) {
    engine::SceneObject& shelf = engine::SceneObject::Create("Shelf");
    for (int i = 0; i < 5; ++i) shelf.AddChild("Jar");
    shelf.AddComponent<DestroyChildObjectsOnDisable>();
    shelf.SetActive(false);
    // The count is taken after a step, so the children need not be gone by the time `SetActive`
    // returns.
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
    // The moved offsets are on the renderer's own material, not on the one that was put in
    // `sharedMaterials`.
    const engine::Ref<engine::Material> own = renderer.materials().at(0);
    // At 0.1 a second, 10 seconds move the first layer by 1. The second is expected at half of
    // that, though the test sets no speed for it.
    EXPECT_NEAR(own->TextureOffset("_AlphaTex1").x, 1, 0.01f);
    EXPECT_NEAR(own->TextureOffset("_AlphaTex2").x, 0.5f, 0.01f);
    EXPECT_EQ(shared->TextureOffset("_AlphaTex1").x, 0) << "the shared asset keeps still";
}

/// A look with `corners` vertices, fanned into triangles.
engine::SpriteMesh& Look(int corners) {
    engine::SpriteMesh& mesh = engine::MakeAsset<engine::SpriteMesh>();
    mesh.sprite = engine::Sprite::Create(*engine::Texture::Create(4, 4));
    for (int i = 0; i < corners; ++i) mesh.vertices.push_back({float(i), float(i % 2)});
    // Every triangle starts at corner 0, so n corners give n - 2 triangles. For 5, `i` runs from 1
    // to 3 and adds {0,1,2}, {0,2,3} and {0,3,4}: nine indices. Fewer than 3 corners add none.
    for (int i = 1; i + 1 < corners; ++i) mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
    return mesh;
}

TEST_F(SelfieCopy, ABendingPartTakesTheLookItsVariableHoldsFromAnArrayOrAClick) {
    SpriteMeshVariable& worn = engine::MakeAsset<SpriteMeshVariable>();
    SpriteMeshArrayVariable& looks = engine::MakeAsset<SpriteMeshArrayVariable>();
    IntVariable& chosen = engine::MakeAsset<IntVariable>();
    looks.SetLength(2);
    // The looks differ in size so that a count tells which one is worn: 3, 4 and 5 corners give 3,
    // 6 and 9 indices.
    looks.SetItem(0, Look(3));
    looks.SetItem(1, Look(4));
    engine::SpriteMesh& hat = Look(5);

    engine::SceneObject& arm = engine::SceneObject::Create("Arm");
    const auto& skin = arm.AddComponent<engine::SpriteSkin>();
    auto& instance = arm.AddComponent<engine::SpriteMeshInstance>();
    // `worn` links the two sides: the picker and the button write it, and this component carries
    // it to the instance on the arm. The test puts nothing in `worn` itself, so the 3 indices
    // checked below have to come through the picker.
    arm.AddComponent<SetSpriteMeshFromVariable>([&](auto& c) {
        c.m_target = instance;
        c.m_source.m_variable = worn;
    });
    arm.AddComponent<SetSpriteMeshFromArray>([&](auto& c) {
        c.m_target.m_variable = worn;
        c.m_arrayIndex.m_variable = chosen;
        c.m_array = looks;
    });
    EXPECT_EQ(skin.triangles.size(), 3u) << "the first look is worn as the picker starts";
    // No step follows, so the change has to pass from `chosen` through `worn` to the skin within
    // this call.
    chosen.SetValue(1);
    EXPECT_EQ(instance.spriteMesh().Get(), looks.Item(1).Get());
    EXPECT_EQ(skin.vertices.size(), 4u);
    EXPECT_EQ(skin.sprite.Get(), looks.Item(1)->sprite.Get());

    engine::SceneObject& button = engine::SceneObject::Create("HatButton");
    auto& click = button.AddComponent<engine::Button>();
    button.AddComponent<SetSpriteMeshOnClick>([&](auto& c) {
        c.m_value = SpriteMeshReference(engine::Ref<engine::SpriteMesh>(hat));
        c.m_target.m_variable = worn;
    });
    click.Click();
    // Nine indices mean the 5-cornered hat. `chosen` still holds 1, so the click reaches `worn`
    // without going through the array.
    EXPECT_EQ(skin.triangles.size(), 9u);
}

TEST(SpriteMeshes, OnlyTheSelfieCopyNamesTheirClasses) {
    // Separate registries, so that a name added by one function cannot satisfy a lookup meant for
    // the other.
    engine::TypeRegistry selfie, varnel;
    RegisterSelfieCopy(selfie);
    RegisterVarnelCopy(varnel);
    for (const char* stem : {"SpriteMeshVariable", "SpriteMeshArrayVariable", "SetSpriteMeshFromArray",
                             "SetSpriteMeshOnClick", "SetSpriteMeshFromVariable"}) {
        EXPECT_TRUE(selfie.Find(std::string("Com.Quillstep.ARSelfieApp.") + stem)) << stem;
        EXPECT_FALSE(varnel.Find(std::string("Com.Quillstep.Varnel.") + stem)) << stem;
    }
}

// What both copies have is one class under two names; what only the selfie app's copy has, the match-3 game's lacks.
TEST(Copies, ShareTheirCommonClassesUnderTwoNamesAndOnlyTheSelfieCopyHasItsOwn) {
    engine::TypeRegistry selfie, varnel;
    RegisterSelfieCopy(selfie);
    RegisterVarnelCopy(varnel);
    const std::string selfiePrefix = "Com.Quillstep.ARSelfieApp.", varnelPrefix = "Com.Quillstep.Varnel.";
    for (const char* shared :
         {"IntVariable", "Vector4ArrayVariable", "InstanceVariables", "GameEvent", "GameState", "StateManager",
          "KeepIndexWithinStringArray", "SetGameObjectParent", "SetStickerSprite"}) {
        const engine::TypeRegistry::Entry* inSelfie = selfie.Find(selfiePrefix + shared);
        const engine::TypeRegistry::Entry* inVarnel = varnel.Find(varnelPrefix + shared);
        // An `ASSERT` rather than an `EXPECT`: it leaves the test on a missing entry, before the
        // next line dereferences both pointers.
        ASSERT_TRUE(inSelfie && inVarnel) << shared;
        // Comparing addresses demands the very same type object; two classes that merely look
        // alike would fail.
        EXPECT_EQ(&inSelfie->type(), &inVarnel->type()) << shared;
        EXPECT_FALSE(varnel.Find(selfiePrefix + shared)) << shared;
    }
    for (const char* own :
         {"CopyCameraArray", "SetColorFromArray", "PreserveLayer", "DestroyChildObjectsOnDisable",
          "SetGameObjectOnEnable", "ClickHandler", "PlayAudioEvent", "TextureScroll2UV", "TextureScroll2UVsModular",
          "SendEventOnStateEnter", "SendEventOnStateExit", "SendGlobalEventOnEnable", "CheckGameObjectVariable",
          "OnGameStateVariableChanged", "GetGameObjectForGameState", "IncrementInterval", "SetPositionOnDrag"}) {
        EXPECT_TRUE(selfie.Find(selfiePrefix + own)) << own;
        EXPECT_FALSE(varnel.Find(varnelPrefix + own)) << own;
    }
}

}  // namespace
}  // namespace Variables
