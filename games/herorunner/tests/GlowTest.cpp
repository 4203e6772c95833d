/*
 * Renders small scenes on a 200 by 100 screen and checks the pixels, camera settings and recorded
 * command lists that the effects leave behind. The fixture holds one camera, a shader that fills a
 * surface with its _Glow colour, and a carrier whose renderer fills the global _GlowMap. Tests
 * place glowing quads, run a Step so that the components start, and then read the map or the
 * screen. The order matters, since a camera's list keeps what glowed when it was recorded.
 */
#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/effects/Glow.h"
#include "games/herorunner/effects/SceneUtilities.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

using engine::Color;
using engine::Vec3;

/// An orthographic camera over quads, some of which glow in a flat colour.
struct Glow : testing::Test, rig::TestEngine {
    Glow() : rig::TestEngine({Register}, {.screenWidth = 200, .screenHeight = 100}) {
        camera = Camera("Camera");
        glow = engine::Shader::Create("Test/Glow", R"(
            #pragma blend opaque
            uniform vec4 _Glow;
            vec4 Shade(Surface s) { return _Glow; })");
        carrier = Quad("Carrier", {0, 0, 0}).object().AddComponent<CustomGlowRenderer>();
    }

    static engine::Ref<engine::Camera> Camera(std::string name) {
        engine::Camera& made = engine::SceneObject::Create(std::move(name)).AddComponent<engine::Camera>();
        made.orthographic = true;
        made.backgroundColor = Color::Black;
        made.transform().SetPosition({0, 0, -10});
        return made;
    }

    static engine::MeshRenderer& Quad(std::string name, Vec3 at) {
        engine::MeshRenderer& quad = engine::SceneObject::Create(std::move(name)).AddComponent<engine::MeshRenderer>();
        quad.mesh = engine::Mesh::Of(engine::Primitive::Quad);
        quad.transform().SetPosition(at);
        quad.transform().SetLocalScale({2, 2, 1});
        return quad;
    }

    CustomGlowObj& Glowing(std::string name, Vec3 at, Color color) {
        engine::Ref<engine::Material> material = engine::Material::Create(*glow);
        material->SetColor("_Glow", color);
        // The material is handed over in the callback, which captures by reference and so has to
        // run before AddComponent returns.
        return Quad(std::move(name), at).object().AddComponent<CustomGlowObj>([&](CustomGlowObj& made) {
            made.glowMaterial = material;
        });
    }

    /// What the camera's glow map holds where a world point shows.
    engine::Color32 MapAt(Vec3 world) {
        // The screen is read first, because the first test calls this straight after the carrier
        // is enabled again, with no Step between, and expects the new map.
        engine::Graphics::ReadScreen();
        const engine::Ref<engine::Texture> map = engine::Shader::Globals().GetTexture("_GlowMap");
        if (!map) return {};
        const Vec3 pixel = camera->WorldToScreenPoint(world);
        return map->bitmap().GetPixel(engine::Math::ToInt(pixel.x), engine::Math::ToInt(pixel.y));
    }

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Shader> glow;
    engine::Ref<CustomGlowRenderer> carrier;
};

TEST_F(Glow, TheMapHoldsWhatGlowedWhenTheCameraFirstDrewItUntilItsRendererIsEnabledAgain) {
    Glowing("Canister", {-3, 0, 0}, Color::Red);
    Step();
    EXPECT_EQ(MapAt({-3, 0, 0}), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(MapAt({3, 0, 0}).a, 0) << "cleared to nothing";
    ASSERT_EQ(camera->CommandsAt(engine::CameraStage::BeforeOpaque).size(), 1u);
    EXPECT_EQ(camera->CommandsAt(engine::CameraStage::BeforeOpaque)[0]->name(), "Glow map buffer");

    CustomGlowObj& late = Glowing("Late", {3, 0, 0}, Color::Blue);
    Step();
    EXPECT_EQ(MapAt({3, 0, 0}).a, 0) << "the list was recorded before it glowed";
    carrier->SetEnabled(false);
    EXPECT_TRUE(camera->CommandsAt(engine::CameraStage::BeforeOpaque).empty());
    // Disabling dropped the recorded list, so the next drawing records a new one, and this time
    // the blue quad is in it.
    carrier->SetEnabled(true);
    EXPECT_EQ(MapAt({3, 0, 0}), engine::Color32(0, 0, 255, 255));

    late.SetEnabled(false);  // Gone from the registry, but still in the recorded list.
    EXPECT_EQ(MapAt({3, 0, 0}).b, 255);
    EXPECT_EQ(camera->CommandsAt(engine::CameraStage::BeforeOpaque).size(), 1u) << "recorded once";
}

TEST_F(Glow, EachCameraGetsItsOwnListAndOneThatWentIsSkippedAtTheCleanUp) {
    engine::Ref<engine::Camera> second = Camera("Second");
    second->depth = 1;
    Step();
    engine::Graphics::ReadScreen();
    const auto first = camera->CommandsAt(engine::CameraStage::BeforeOpaque);
    const auto other = second->CommandsAt(engine::CameraStage::BeforeOpaque);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(first[0], other[0]);
    // The same name must lead to two targets, or one camera could draw over the other's.
    EXPECT_NE(first[0]->TemporaryTarget("_Temp1"), other[0]->TemporaryTarget("_Temp1"));

    // Gone before the carrier switches off, so the clean-up meets a camera that no longer exists
    // and must still empty the list of the first one.
    engine::DestroyNow(second->object());
    carrier->object().SetActive(false);
    EXPECT_TRUE(camera->CommandsAt(engine::CameraStage::BeforeOpaque).empty());
}

TEST_F(Glow, ACameraWithAPostProcessRendersDepthAndShowsItsPictureThroughTheMaterial) {
    const engine::Ref<engine::Shader> inverted = engine::Shader::Create("Test/Inverted", R"(
        #pragma blend opaque
        vec4 Shade(Surface s) { return vec4(1.0) - texture(_MainTex, s.uv); })");
    camera->object().AddComponent<PostProcess>(
        [&](PostProcess& made) { made.material = engine::Material::Create(*inverted); });
    Step();
    EXPECT_TRUE(camera->rendersDepthTexture);
    // Pixel (5, 5) lies near a corner, away from the quad in the middle, so it shows the
    // background: 1 - 0 gives 255 in red, green and blue.
    EXPECT_EQ(engine::Graphics::ReadScreen().GetPixel(5, 5), engine::Color32(255, 255, 255, 255)) << "black, inverted";
}

TEST_F(Glow, AWiderCullingBoxKeepsWhatLiesOutsideTheViewUntilItIsDisabled) {
    const engine::Bounds aside{{40, 0, 0}, {1, 1, 1}};
    EXPECT_FALSE(camera->Sees(aside));
    DisableFrustrumCulling& wider = camera->object().AddComponent<DisableFrustrumCulling>();
    Step();
    EXPECT_EQ(wider.cam, camera);
    EXPECT_TRUE(camera->Sees(aside));
    // Seen at x 40 and unseen at x 151: the two checks bracket how far the wider box reaches.
    EXPECT_FALSE(camera->Sees({{151, 0, 0}, {1, 1, 1}})) << "beyond the box";
    // Neither switch is followed by a Step, so the culling box has to change within SetEnabled
    // itself.
    wider.SetEnabled(false);
    EXPECT_FALSE(camera->Sees(aside));
    wider.SetEnabled(true);
    EXPECT_TRUE(camera->Sees(aside));
}

}  // namespace
}  // namespace Kestro
