/*
 * Checks the app's moving parts by running the engine for set times and reading the results: a
 * shader value driven by a curve, a tile that pops and shrinks, idle variations of characters, and
 * the loading picture that follows the current brand. Components get their fields in the callback
 * of AddComponent, as some of them act on creation. The idle test calls the state hooks itself
 * instead of leaving that to the animator, and the brand test works through the state of one
 * shared App.
 */
#include <gmock/gmock.h>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/flow/LoadingBrands.h"
#include "frameworks/appshell/motion/PopAnimation.h"
#include "frameworks/appshell/motion/ShaderAnim.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "testing/fixture/TestEngine.h"

namespace Quillstep {
namespace {

using namespace engine;

TEST(ShaderAnimation, DrivesTheImagesMaterialFromItsCurves) {
    rig::TestEngine test{Register};
    SceneObject& object = SceneObject::Create("Glow");
    Image& image = object.AddComponent<Image>();
    image.material = Material::Create(Shader::kSprite);
    ShaderAnim& anim = object.AddComponent<ShaderAnim>([](ShaderAnim& made) {
        // With a scale of 2, one second of engine time is 2 on the curve. The curve runs from 0 at
        // time 0 to 8 at time 4, so halfway along it "_Shine" is 4.
        made.m_timeScale = 2;
        made.m_controls = {
            {engine::FromJson<Curve>(Json::Array({Json::Array({0, 0}), Json::Array({4, 8})})), "_Shine"}};
    });
    test.RunFor(1);
    EXPECT_NEAR(anim.shaderTime(), 2, 0.05f);
    EXPECT_NEAR(image.material->GetFloat("_Shine"), 4, 0.1f);
}

TEST(CarouselPop, GrowsAndShrinksItsTargetAlongItsCurves) {
    rig::TestEngine test{Register};
    SceneObject& tile = SceneObject::Create("Tile");
    SceneObject& picture = SceneObject::Create("Picture");
    PopAnimation& pop = tile.AddComponent<PopAnimation>([&](PopAnimation& made) {
        made.m_popInTime = 1;
        // The animation scales the picture, not the object that it sits on, so the tile has to
        // stay at 1.
        made.m_rectTransform = &picture;
    });
    const auto scale = [&] { return picture.transform().localScale().x; };
    EXPECT_FLOAT_EQ(scale(), 0.8f);  // at rest from creation
    EXPECT_FLOAT_EQ(tile.transform().localScale().x, 1);

    pop.Pop();
    test.RunFor(0.25f);
    // The sizes run from 0.8 to 1.1, so after a quarter of the second the scale is 0.8 + 0.25 *
    // 0.3 = 0.875.
    EXPECT_NEAR(scale(), 0.875f, 0.01f);  // a quarter of the way along the straight curve
    // Together with the quarter second before, this makes 1.1 seconds, just past the pop's end,
    // where the scale has to stop at exactly 1.1.
    test.RunFor(0.85f);
    EXPECT_FLOAT_EQ(scale(), 1.1f);

    pop.Shrink();  // from the popped size, whatever the scale is now
    test.RunFor(0.6f);
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    // Takes the popped size at once: no frame runs before the check.
    pop.SetPopped();
    EXPECT_FLOAT_EQ(scale(), 1.1f);
}

/// Enters the state of a character, and counts the frames until the first idle variation.
struct Idle {
    explicit Idle(int layer) : object(SceneObject::Create("Character")) {
        object.SetLayer(layer);
        AnimatorGraph& graph = MakeAsset<AnimatorGraph>();
        // The smallest graph that will do: the parameter that the behaviour sets, and a single
        // state to be in.
        ReadJson(graph, {{"parameters", Json::Array({{{"name", TimeoutTransition::kParameter}, {"kind", 1}}})},
                         {"layers", Json::Array({{{"name", "Base"}, {"states", Json::Array({{{"name", "Idle"}}})}}})}});
        graph.FinishLoading();
        animator = &object.AddComponent<Animator>();
        animator->SetGraph(graph);
    }
    SceneObject& object;
    Animator* animator = nullptr;
    // Belongs to no state of the graph, so the test has to call its hooks itself. It is declared
    // before the reference below, which is bound to it in order of declaration.
    Owned<TimeoutTransition> behaviour = MakeOwned<TimeoutTransition>();
    StateBehaviour& hooks = *behaviour;  ///< As the animator calls them.
};

TEST(IdleVariations, ComeAfterTheDrawnTimeOnlyForCharactersOffTheBoard) {
    rig::TestEngine test{Register};
    for (const auto& [layer, varies] :
         {std::pair{TimeoutTransition::SCENE_CHARACTER_LAYER, true}, std::pair{0, false}}) {
        Idle idle(layer);
        // The time is drawn between these two. The 120 frames expected below mean that the draw
        // gives the lower bound, 2.
        idle.behaviour->TimeoutDurationMin = 2;
        idle.behaviour->TimeoutDurationMax = 3;
        idle.hooks.OnStateEnter(*idle.animator, {});
        int frames = 0;
        // The parameter stays 0 until a variation is chosen. The cap of 300 frames is five
        // seconds, well past the longest draw, and it ends the loop for the character on layer 0,
        // which never varies.
        while (idle.animator->GetInteger(TimeoutTransition::kParameter) == 0 && frames < 300) {
            test.Step();
            idle.hooks.OnStateUpdate(*idle.animator, {});
            ++frames;
        }
        if (varies) {
            EXPECT_NEAR(frames, 120, 2) << "two seconds at sixty frames";
            // A chosen variation is a number from 1 to 4; 0 is kept for none.
            EXPECT_THAT(idle.animator->GetInteger(TimeoutTransition::kParameter),
                        testing::AllOf(testing::Ge(1), testing::Le(4)));
        } else {
            EXPECT_EQ(frames, 300);
        }
    }
}

}  // namespace
}  // namespace Quillstep

namespace Quillstep {
namespace {

TEST(LoadingBrands, ShowTheCurrentBrandsLookOrTheAuthoredOne) {
    rig::TestEngine test{Register};
    const Ref<Sprite> authored = Sprite::Create(*Texture::Create(4, 4));
    const Ref<Sprite> sunny = Sprite::Create(*Texture::Create(4, 4));
    LoadingIconCollection& looks = MakeAsset<LoadingIconCollection>();
    // Both looks belong to brand 3, and the first has to win: the checks below expect the sunny
    // sprite and yellow, not blue.
    looks.m_brandIcons = {{sunny, Color::Yellow, 3}, {authored, Color::Blue, 3}};
    looks.FinishLoading();
    EXPECT_EQ(looks.count(), 2);

    SceneObject& picture = SceneObject::Create("LoadingPicture");
    Image& background = picture.AddComponent<Image>();
    // Set before ChangeLoadingByBrand is added, as this is the sprite that it goes back to when a
    // brand has no look.
    background.sprite = authored;
    Image& face = SceneObject::Create("Face").AddComponent<Image>();
    ChangeLoadingByBrand& brands = picture.AddComponent<ChangeLoadingByBrand>([&](ChangeLoadingByBrand& made) {
        made.app = "ARSelfieApp";
        made.m_backgroundImage = background;
        made.m_faceGraphic = face;
    });
    // The brand component holds no reference to the collection. The two meet through the app, so
    // both have to name the same one.
    SceneObject::Create("Hub").AddComponent<SetLoadingIcons>([&](SetLoadingIcons& made) {
        made.app = "ARSelfieApp";
        made.m_iconCollection = looks;
    });

    // The brand is read when the method is called, so it has to be set first.
    App::Of("ARSelfieApp").currentBrand = 3;
    brands.SetNewBackgroundForAccessory();
    EXPECT_EQ(background.sprite.Get(), sunny.Get());
    EXPECT_EQ(face.color, Color::Yellow);

    // No look has brand 9. The yellow look of the brand before must not linger, so the authored
    // sprite and white come back, with a warning in the log.
    App::Of("ARSelfieApp").currentBrand = 9;
    brands.SetNewBackgroundForAccessory();
    EXPECT_TRUE(test.log.Has("Warning: could not find brand"));
    EXPECT_EQ(background.sprite.Get(), authored.Get());
    EXPECT_EQ(face.color, Color::White);
}

}  // namespace
}  // namespace Quillstep
