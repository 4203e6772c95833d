/*
 * Checks that recorded commands are replayed when their camera draws, into targets of their own,
 * and that later shaders can read the result. GreenMapOf records a list that draws one renderer in
 * green into a temporary target and publishes that as a global texture. MapOverPicture then adds
 * the texture to the camera's picture, so a pixel's colour tells whether the scene, the map or
 * both reached it.
 */
#include "platform/render/Material.h"
#include "platform/render/RenderCommands.h"
#include "platform/render/tests/Studio.h"

namespace engine {
namespace {

using Commands = Studio;

/// Adds the map that recorded commands drew to the camera's picture.
class MapOverPicture final : public Component, public ImageEffect {
public:
    void OnRenderImage(Texture& source, RenderTarget& destination) override {
        if (!material) {
            // Made at the first picture and kept, so later frames do not create the shader again.
            material = Material::Create(*Shader::Create("Test/MapOverPicture", R"(
                #pragma blend opaque
                uniform sampler2D _Map;
                vec4 Shade(Surface s) { return texture(_MainTex, s.uv) + texture(_Map, s.uv); })"));
        }
        Graphics::Blit(source, destination, *material);
    }

private:
    Ref<Material> material;
};

/// Draws the renderer in flat green into "_Temp", which shaders then see as "_Map".
std::shared_ptr<RenderCommands> GreenMapOf(Renderer& renderer) {
    static constexpr std::string_view kGreen = R"(
        #pragma blend opaque
        vec4 Shade(Surface s) { return vec4(0.0, 1.0, 0.0, 1.0); })";
    // The second test records two lists, and the second of them finds the shader that the first
    // one made.
    Ref<Shader> shader = Shader::Find("Test/Green");
    if (!shader) shader = Shader::Create("Test/Green", kGreen);
    auto commands = std::make_shared<RenderCommands>("Map");
    // The order matters on replay: the target must exist before it is chosen, be cleared of the
    // last frame before the renderer is drawn, and be complete before shaders see it as "_Map".
    commands->GetTemporaryTarget("_Temp");
    commands->SetRenderTarget("_Temp");
    commands->ClearRenderTarget(Color::Clear);
    commands->DrawRenderer(renderer, *Material::Create(*shader));
    commands->SetGlobalTexture("_Map", "_Temp");
    return commands;
}

TEST_F(Commands, AreReplayedAtTheirStageIntoTheirOwnTargetWhichShadersThenSee) {
    Camera& camera = Camera2D();
    camera.object().AddComponent<MapOverPicture>();
    SpriteRenderer& red = Square({50, 50, 0}, 20, Color::Red);
    Square({150, 50, 0}, 20, Color::Blue);
    const std::shared_ptr<RenderCommands> map = GreenMapOf(red);
    camera.AddCommands(CameraStage::BeforeOpaque, map);
    // Recording alone makes no target; the first replay does.
    EXPECT_FALSE(map->TemporaryTarget("_Temp"));
    Shoot();

    ASSERT_TRUE(map->TemporaryTarget("_Temp"));
    EXPECT_EQ(map->TemporaryTarget("_Temp")->size(), Vec2(200, 100)) << "the camera's size";
    EXPECT_EQ(Shader::Globals().GetTexture("_Map"), map->TemporaryTarget("_Temp"));
    // The effect adds (1, 0, 0) from the picture and (0, 1, 0) from the map, which gives yellow.
    EXPECT_THAT(At(50, 50), Shows(Color::Yellow)) << "its own red, and green in the map";
    EXPECT_THAT(At(150, 50), Shows(Color::Blue)) << "left out of the map";
    EXPECT_THAT(At(100, 50), Shows(Color::Black)) << "the map is cleared to nothing";

    // Once removed, the list is not replayed: the map keeps the square where it was.
    camera.RemoveCommands(CameraStage::BeforeOpaque, *map);
    EXPECT_TRUE(camera.CommandsAt(CameraStage::BeforeOpaque).empty());
    red.transform().SetPosition({100, 50, 0});
    Shoot();
    // The picture is black here now, so the green can come only from the map of the first shot. At
    // 100 the moved square is red alone, as a replay would have added green to it.
    EXPECT_THAT(At(50, 50), Shows(Color::Green));
    EXPECT_THAT(At(100, 50), Shows(Color::Red));
}

// Both lists use the names "_Temp" and "_Map", so this shows that a temporary target belongs to
// its list and not to its name.
TEST_F(Commands, GiveEachCameraItsOwnTargetsAndSkipARendererThatHasGone) {
    Camera& left = Camera2D();
    left.rect = {0, 0, 0.5f, 1};
    Camera& right = Camera2D();
    right.rect = {0.5f, 0, 0.5f, 1};
    right.depth = 1;
    SpriteRenderer& square = Square({100, 50, 0}, 20, Color::Red);
    const std::shared_ptr<RenderCommands> leftMap = GreenMapOf(square);
    const std::shared_ptr<RenderCommands> rightMap = GreenMapOf(square);
    left.AddCommands(CameraStage::BeforeOpaque, leftMap);
    right.AddCommands(CameraStage::BeforeOpaque, rightMap);
    Shoot();
    ASSERT_TRUE(leftMap->TemporaryTarget("_Temp") && rightMap->TemporaryTarget("_Temp"));
    EXPECT_NE(leftMap->TemporaryTarget("_Temp"), rightMap->TemporaryTarget("_Temp"));
    // Half of the 200 pixel screen: the target takes the size of the camera's viewport, not the
    // screen's.
    EXPECT_EQ(leftMap->TemporaryTarget("_Temp")->size(), Vec2(100, 100));

    // Both lists still hold the draw of this renderer. Replay must pass over that one command and
    // still carry out the clear before it.
    DestroyNow(square.object());
    Shoot();
    EXPECT_EQ(rightMap->TemporaryTarget("_Temp")->GetPixel(50, 50).a, 0) << "cleared, and nothing drawn";
}

}  // namespace
}  // namespace engine
