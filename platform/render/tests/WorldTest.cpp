/*
 * Checks rendering by building small scenes, drawing them and reading pixels back, and checks mesh
 * data and glTF reading directly. A typical World test adds nodes to `scene` and materials or
 * shaders to `art`, then calls LoadContent, which reads both, so what is added afterwards would
 * not appear. From there it changes live objects, calls Shoot and reads At, which sees the picture
 * of the last Shoot. Probed points lie on the front faces of objects, since At projects a world
 * point to a pixel without regard to what hides it.
 */
#include <random>

#include "platform/assets/BundleLoad.h"
#include "platform/assets/ContentMemory.h"
#include "platform/assets/Register.h"
#include "platform/core/Screen.h"
#include "platform/render/Environment.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Register.h"
#include "platform/render/RenderCommands.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/internal/Gltf.h"
#include "platform/render/internal/ShaderReaders.h"
#include "platform/render/tests/Studio.h"
#include "testing/fixture/HeapGrowth.h"
#include "tools/content/Model.h"
#include "tools/content/Scenery.h"

namespace engine {
namespace {

using namespace content;
using World = Studio;

TEST_F(World, ConvertsBetweenWorldAndScreenAsItDraws) {
    // The camera draws into the right three quarters of the screen, so a conversion that forgot
    // the rect's offset or size would miss the ball.
    scene.Add(Camera3D({3, 4, -8}, {0, 0, 0}, {{"rect", Rect{0.25f, 0, 0.75f, 1}}}));
    scene.Add(Sphere("Ball", Color::Red, 0.6f, {{"material", AddMaterial(art, "flat", "Unlit")}})).At(2, 1, 1);
    LoadContent();
    const Camera& camera = *Camera::Main();
    const Vec3 ball{2, 1, 1};
    const Vec3 onScreen = camera.WorldToScreenPoint(ball);
    Shoot();

    EXPECT_THAT(At(ball), Shows(Color::Red));
    // The screen point keeps its depth in z, which is what lets it be turned back into the same
    // world point. The ray below has only x and y, so the distance to the ball is supplied
    // instead.
    EXPECT_NEAR(Distance(camera.ScreenToWorldPoint(onScreen), ball), 0, 1e-3f);
    const Ray ray = camera.ScreenPointToRay(onScreen.xy());
    EXPECT_NEAR(Distance(ray.PointAt(Distance(ray.origin, ball)), ball), 0, 1e-3f);

    EXPECT_TRUE(Find<Renderer>("Ball").IsVisible());
    // Twice as far from the origin as the eye, on the same line, is behind the camera. Visibility
    // follows the move without another Shoot.
    Find("Ball").transform().SetPosition({6, 8, -16});
    EXPECT_FALSE(Find<Renderer>("Ball").IsVisible());
}

// A spare that copies a live camera sees what it sees, from where it stands.
TEST_F(World, ACameraThatCopiesAnotherSeesTheSame) {
    scene.Add(Camera3D({3, 4, -8}, {0, 0, 0}, {{"rect", Rect{0.25f, 0, 0.75f, 1}}, {"fieldOfView", 40}}));
    scene.Add(Sphere("Ball", Color::Red, 0.6f, {{"material", AddMaterial(art, "flat", "Unlit")}})).At(2, 1, 1);
    LoadContent();
    Camera& live = *Camera::Main();
    Camera& spare = SceneObject::Create("Spare").AddComponent<Camera>();
    // The spare starts at its own default place, so the position and the projected point below
    // match only if the copy carries the pose along with the lens and rect.
    spare.CopyFrom(live);
    EXPECT_EQ(spare.fieldOfView, 40);
    EXPECT_EQ(spare.rect, live.rect);
    EXPECT_NEAR(Distance(spare.transform().position(), live.transform().position()), 0, 1e-5f);
    EXPECT_NEAR(Distance(spare.WorldToScreenPoint({2, 1, 1}), live.WorldToScreenPoint({2, 1, 1})), 0, 1e-3f);
    EXPECT_FALSE(live.targetTexture);
}

// Balls near the left and right edges of what it sees at 2:1, and one above that view.
TEST_F(World, APerspectiveCameraThatKeepsItsWidthSeesMoreHeightOnANarrowerScreen) {
    const Json unlit = {{"material", AddMaterial(art, "flat", "Unlit")}};
    scene.Add(Camera3D({0, 0, -10}, {}, {{"fieldOfView", 30}, {"keepsWidthBelowAspect", 2}}));
    scene.Add(Sphere("Left", Color::Red, 0.6f, unlit)).At(-4.5f, 0, 0);
    scene.Add(Sphere("Right", Color::Green, 0.6f, unlit)).At(4.5f, 0, 0);
    scene.Add(Sphere("Top", Color::Blue, 0.6f, unlit)).At(0, 3.5f, 0);
    LoadContent();
    const Camera& camera = *Camera::Main();
    const auto place = [&](std::string_view name) { return Find(name).transform().position(); };
    const float left = camera.WorldToViewportPoint(place("Left")).x;
    // At distance 10, a field of 30 degrees sees 10 * tan(15°) = 2.68 units up, and at 2:1 5.36 to
    // each side. So the balls at 4.5 are inside and the one at 3.5 is above the view.
    EXPECT_GT(camera.WorldToViewportPoint(place("Top")).y, 1);

    Screen::Resize(100, 100);
    Shoot();
    EXPECT_NEAR(camera.WorldToViewportPoint(place("Left")).x, left, 1e-4f);
    EXPECT_THAT(At(place("Left")), Shows(Color::Red));
    EXPECT_THAT(At(place("Right")), Shows(Color::Green));
    EXPECT_THAT(At(place("Top")), Shows(Color::Blue));
    // A square screen keeps the 5.36 to each side and so sees 5.36 up as well: 2 * atan(0.536) is
    // 56.4 degrees. The camera's own `fieldOfView` must stay as it was set; only the drawn one
    // changes.
    EXPECT_NEAR(camera.drawnFieldOfView(), 56.4f, 0.1f) << "twice as much height";
    EXPECT_EQ(camera.fieldOfView, 30);

    // Wider, it keeps its height, and the balls at the sides move in.
    Screen::Resize(300, 100);
    // An aspect of 3 is above the threshold of 2, so the set field of view applies again and the
    // sides gain room: the left ball moves from about 0.08 to 0.22 of the width.
    EXPECT_EQ(camera.drawnFieldOfView(), 30);
    EXPECT_GT(camera.WorldToViewportPoint(place("Left")).x, left);
}

// A view that keeps its width stands what it keeps at a height above the screen's foot, and the sky still fills the
// whole screen: above the view moved down, below the view moved up.
TEST_F(World, TheSkyFillsTheScreenOfAViewKeptAboveTheBottom) {
    scene.Add(Camera3D({0, 0, -5}, {}, {{"backgroundColor", Color::Black}, {"keepsWidthBelowAspect", 2}}));
    scene.Add(Sky(art, Color::Blue, Color::White));
    LoadContent();
    Screen::Resize(100, 100);
    for (const float fromBottom : {0.f, 0.5f}) {
        Camera::Main()->keptViewFromBottom = fromBottom;
        Shoot();
        // The corners, the edges and the middle, one pixel in from the screen's border.
        for (const int y : {1, 50, 98}) {
            for (const int x : {1, 50, 98}) {
                const Color32 seen = At(x, y);
                // Blue alone sums to 255 and white to 765, while the black background gives 0, so
                // the sum tells sky from background at any point of the gradient.
                EXPECT_GT(seen.r + seen.g + seen.b, 200)
                    << "the background shows at " << x << "," << y << " with the view kept " << fromBottom << " up";
            }
        }
    }
}

// A panorama sky of only a band of degrees: its picture spans the band, and beyond it the sky keeps the colour of the
// picture's edge rows. The whole sky's picture, without a band, lays the same rows from straight down to straight up.
TEST_F(World, APanoramaSkyOfABandKeepsItsEdgeRowsAboveAndBelow) {
    constexpr float kView = 120;  // Degrees up and down: from 60 below the horizon to 60 above.
    scene.Add(Camera3D({0, 0, 0}, {0, 0, 1}, {{"fieldOfView", kView}}));
    // Blue in its lowest quarter, red across its middle, green in its highest quarter.
    art.Add("rows",
            content::Picture(8, 8, Color::Blue).Box({0, 0}, {8, 4}, Color::Red).Box({0, 3}, {8, 2}, Color::Green));
    AddMaterial(art, "band", Shader::kSkyPanorama, {{"_Band", Vec4{0, 20, 0, 0}}}, {{"_MainTex", "rows"}});
    scene.Add(content::Node("Sky").With("Environment", {{"skybox", "band"}}));
    LoadContent();
    Screen::Resize(100, 100);
    // A point one unit ahead and tan(a) up lies a degrees above the horizon as seen from the
    // origin; the factor of 5 changes its distance but not its direction.
    const auto seen = [&](float degreesUp) { return At(Vec3{0, std::tan(degreesUp * Math::kDegToRad), 1} * 5); };
    Shoot();
    EXPECT_THAT(seen(-40), Shows(Color::Blue)) << "below the band";
    // In a band from 0 to 20, 10 degrees is halfway up the picture, in the red. Both other
    // directions fall outside the band and take the bottom and top rows.
    EXPECT_THAT(seen(10), Shows(Color::Red)) << "the band's middle";
    EXPECT_THAT(seen(50), Shows(Color::Green)) << "above the band";

    // Setting the value on the live material is enough, without loading again. Over -90 to 90, -30
    // degrees is a third of the way up and 10 is 0.56, both within the red from 0.25 to 0.75,
    // while 60 is 0.83, in the green.
    Environment::Current().skybox->SetVector("_Band", {-90, 90, 0, 0});
    Shoot();
    EXPECT_THAT(seen(-30), Shows(Color::Red)) << "the whole sky's picture, below the horizon";
    EXPECT_THAT(seen(10), Shows(Color::Red)) << "the whole sky's picture, above the horizon";
    EXPECT_THAT(seen(60), Shows(Color::Green)) << "the whole sky's picture, high up";
}

TEST_F(World, LightsHidesAndFogsMeshesUnderASky) {
    scene.Add(Camera3D({0, 0, -5}, {}, {{"backgroundColor", Color::Black}}));
    scene.Add(Sun({{"intensity", 0.5f}})).Rotated(0, 0, 0);
    scene.Add(Sky(art, Color::Blue, Color::White, {{"ambientLight", Color{0.25f, 0.25f, 0.25f}}}));
    // A negative scale on one axis turns the winding of the triangles round. Were that not allowed
    // for, culling would remove the outside and show the inside.
    scene.Add(Box("Near", Color::Red, {-1, 1, 1}));
    scene.Add(Box("Far", Color::Green, {4, 2, 1})).At(0, 0, 3);
    // Between the two boxes and behind the near one, so it would spoil the pixel in the middle if
    // text ignored depth.
    scene.Add(WorldText("Hidden", "■", 1)).At(0, 0, 1);
    // Opaque by its queue, but it adds to what lies behind it, so the sky must be there first.
    const std::string glow = AddShader(art, "Glow",
                                       "#pragma opaque\n#pragma blend additive\n"
                                       "vec4 Shade(Surface s) { return vec4(1.0, 0.0, 0.0, 1.0); }");
    const Vec3 glowing{-2, 2.3f, 0};
    scene.Add(Box("Glow", Color::Red, Vec3::One * 0.5f, {{"material", AddMaterial(art, "glow", glow)}})).At(glowing);
    LoadContent();
    Shoot();
    // The sun shines straight at the face with 0.5 and the ambient light adds 0.25, which makes
    // 0.75 of the box's red.
    EXPECT_THAT(At(100, 50), Shows(Color{0.75f, 0, 0})) << "a mirrored box still shows its outside";
    EXPECT_THAT(At({1.7f, 0, 2.5f}), Shows(Color{0, 0.75f, 0}));
    EXPECT_LT(At(100, 99).r, 20);
    EXPECT_GT(At(5, 50).r, 240);
    EXPECT_GT(At(glowing).r, 240);
    // The glow itself has no blue, so blue here can only be the sky it was added to.
    EXPECT_GT(At(glowing).b, 200);

    Environment::Current().fog = true;
    Environment::Current().fogEnd = 9;
    Shoot();
    // The near face is 4.5 units from the eye, half of the fog's end at 9. Half of 0.75 plus half
    // of white gives 0.875, and the channels at zero rise to 0.5.
    EXPECT_THAT(At(100, 50), Shows(Color{0.875f, 0.5f, 0.5f}));
}

TEST_F(World, LeavesOutADeformedMeshOnlyWhereItsShaderCannotReachTheView) {
    scene.Add(Camera3D({0, 0, -10}, {}, {{"backgroundColor", Color::Black}}));
    // Each box lies 14 units left of the view, and its shader moves it 22 units into it.
    const struct {
        std::string_view reach;
        // Without a stated reach the mesh has to be drawn, since its shader might move it
        // anywhere. A stated one is trusted: 22 along x is just enough, 4 is too little, and 0
        // along x rules the move out whatever the other axes allow.
        bool shows;
    } cases[] = {{"", true},
                 {"#pragma deform_reach 22 0 0", true},
                 {"#pragma deform_reach 4", false},
                 {"#pragma deform_reach 0 4 4", false}};
    for (int i = 0; i < std::ssize(cases); ++i) {
        const std::string source = fmt::format(R"(
            #pragma opaque
            {}
            void Deform(inout Surface s) {{ s.position.x += 22.0; }}
            vec4 Shade(Surface s) {{ return vec4(1.0, 0.0, 0.0, 1.0); }})",
                                               cases[i].reach);
        const std::string shader = AddShader(art, fmt::format("Shifted{}", i), source);
        const std::string material = AddMaterial(art, fmt::format("shifted{}", i), shader);
        // The boxes stand in rows at heights 3, 1, -1 and -3, so that each case has its own pixel
        // to probe at x = -30 + 22 = -8.
        scene.Add(Box(fmt::format("Box{}", i), Color::Red, {1, 1, 1}, {{"material", material}})).At(-30, 3 - 2 * i, 0);
    }
    LoadContent();
    Shoot();
    for (int i = 0; i < std::ssize(cases); ++i) {
        EXPECT_EQ(At({-8, 3 - 2.f * i, 0}).r > 200, cases[i].shows) << cases[i].reach;
    }
    // A reach has to be finite numbers that are not negative; a word, a negative part and infinity
    // are each refused when the shader is created.
    EXPECT_THROW(Shader::Create("Endless", "#pragma deform_reach far"), FormatError);
    EXPECT_THROW(Shader::Create("Backwards", "#pragma deform_reach 1 -1 1"), FormatError);
    EXPECT_THROW(Shader::Create("Boundless", "#pragma deform_reach inf"), FormatError);
}

// An effect that leaves the picture as it is. Its presence still sends the camera's picture
// through an effect, which is what the test below needs.
class Copying final : public Component, public ImageEffect {
    void OnRenderImage(Texture& source, RenderTarget& destination) override { Graphics::Blit(source, destination); }
};

/// A small red box at the origin, in front of a large green one, both unlit.
void AddNearAndFarBoxes(content::Scene& scene, content::Bundle& art) {
    const std::string flat = AddMaterial(art, "flat", "Unlit");
    scene.Add(Box("Near", Color::Red, Vec3::One * 2, {{"material", flat}}));
    scene.Add(Box("Far", Color::Green, Vec3::One * 6, {{"material", flat}})).At(0, 0, 5);
}

TEST_F(World, ACameraThatDrawsOverOneWithEffectsIsHiddenByItsDepth) {
    const Vec3 eye{0, 0, -10};
    scene.Add(Camera3D(eye, {}, {{"backgroundColor", Color::Black}, {"cullingMask", Layers::Bit(8)}}));
    AddNearAndFarBoxes(scene, art);
    LoadContent();
    Find("Near").SetLayer(8);
    Find("Far").SetLayer(9);
    Camera& main = *Camera::Main();
    main.object().AddComponent<Copying>();
    Camera& over = SceneObject::Create("Over").AddComponent<Camera>();
    over.transform().SetPosition(eye);
    // Both cameras must look from the same place in the same direction, or the depth that one
    // leaves would not fit what the other draws.
    over.transform().SetRotation(main.transform().rotation());
    over.depth = 1;
    // With nothing cleared, the second camera draws over the first one's colour and is tested
    // against its depth.
    over.clearMode = ClearMode::Nothing;
    over.cullingMask = Layers::Bit(9);
    Shoot();
    // The green box is drawn later but lies behind the red one, so it may show only beside it. If
    // the effect lost the first camera's depth, green would cover this pixel.
    EXPECT_THAT(At({0, 0, -1}), Shows(Color::Red));
    EXPECT_THAT(At({2, 2, 2}), Shows(Color::Green));
}

/// The depth buffer's value that a camera's depth picture holds at a pixel.
float DepthAt(const Camera& camera, Vec3 world) {
    const Vec3 pixel = camera.WorldToScreenPoint(world);
    const Color32 held = camera.depthTexture()->bitmap().GetPixel(Math::ToInt(pixel.x), Math::ToInt(pixel.y));
    return (float(held.r) + float(held.g) / 255) / 255;
}

/// A shader that shows the camera's depth picture, so that the camera draws it.
constexpr std::string_view kShowsDepth = R"(
    uniform sampler2D _CameraDepthTexture;
    vec4 Shade(Surface s) { return texture(_CameraDepthTexture, s.uv); })";

TEST_F(World, ACameraThatRendersDepthHoldsThatOfWhatItDrewOpaqueInATextureForShaders) {
    scene.Add(Camera3D({0, 0, -10}, {}, {{"backgroundColor", Color::Black}, {"rendersDepthTexture", true}}));
    AddNearAndFarBoxes(scene, art);
    LoadContent();
    // Its existence is enough: no material here uses the shader, yet a shader that reads the depth
    // is what makes the camera draw it.
    Shader::Create("ShowsDepth", kShowsDepth);
    Camera& camera = *Camera::Main();
    EXPECT_FALSE(camera.depthTexture());
    Shoot();

    ASSERT_TRUE(camera.depthTexture());
    EXPECT_EQ(Shader::Globals().GetTexture("_CameraDepthTexture"), camera.depthTexture());
    EXPECT_EQ(camera.depthTexture()->size(), Vec2(200, 100));
    const Mat4 toClip = camera.projection() * camera.worldToView();
    // The front faces of the near and the far box: 0 - 1 and 5 - 3 along z.
    for (const Vec3 face : {Vec3{0, 0, -1}, Vec3{2.5f, 2.5f, 2}}) {
        const Vec4 clip = toClip * Vec4{face.x, face.y, face.z, 1};
        // Dividing by w gives a depth from -1 to 1, and the buffer stores it as 0 to 1, hence the
        // half and the offset.
        EXPECT_NEAR(DepthAt(camera, face), clip.z / clip.w / 2 + 0.5f, 1e-4f) << face.z;
    }
    // Where nothing is drawn, the cleared value stays, which is the far end of the range.
    EXPECT_EQ(DepthAt(camera, {-12, 7, 5}), 1) << "nothing drawn there";
    EXPECT_THAT(At({0, 0, -1}), Shows(Color::Red)) << "the picture itself is as before";
}

TEST_F(World, ACameraDrawsNoDepthPictureWhileNoShaderReadsIt) {
    scene.Add(Camera3D({0, 0, -10}, {}, {{"backgroundColor", Color::Black}, {"rendersDepthTexture", true}}));
    AddNearAndFarBoxes(scene, art);
    LoadContent();
    Camera& camera = *Camera::Main();
    Shoot();
    // Asking for the texture on the camera is not enough by itself; without a reader the extra
    // drawing is left out.
    EXPECT_FALSE(camera.depthTexture());
    EXPECT_THAT(At({0, 0, -1}), Shows(Color::Red));

    // A reader made later, in code, has it drawn from the next picture on; a comment is no reader.
    const Ref<Shader> reader = Shader::Create("ShowsDepth", kShowsDepth);
    Shoot();
    ASSERT_TRUE(camera.depthTexture());
    EXPECT_LT(DepthAt(camera, {0, 0, -1}), 1);
    // The name now stands only in a comment, so the shader must stop counting as a reader once its
    // source is replaced.
    reader->SetSource("// _CameraDepthTexture\nvec4 Shade(Surface s) { return vec4(1.0); }");
    EXPECT_FALSE(AnyShaderReadsCameraDepth());
}

TEST_F(World, ACameraCullsByTheProjectionItIsGiven) {
    scene.Add(Camera3D({0, 0, -10}, {}, {{"backgroundColor", Color::Black}}));
    // The box lies 30 units left of the view, and its shader moves it 22 units into it.
    const std::string shader = AddShader(art, "Shifted", R"(
        #pragma opaque
        #pragma deform_reach 0
        void Deform(inout Surface s) { s.position.x += 22.0; }
        vec4 Shade(Surface s) { return vec4(1.0, 0.0, 0.0, 1.0); })");
    scene.Add(Box("Box", Color::Red, {1, 1, 1}, {{"material", AddMaterial(art, "shifted", shader)}})).At(-30, 0, 0);
    LoadContent();
    Camera& camera = *Camera::Main();
    const Bounds box = Find<MeshRenderer>("Box").bounds();

    const struct {
        std::optional<Mat4> culling;
        // The wide projection reaches 150 units to each side and so takes in the box at -30, while
        // the camera's own does not. The last case is empty like the first, and checks that the
        // given projection can be taken back.
        bool shows;
    } cases[] = {{std::nullopt, false}, {Mat4::Orthographic(-150, 150, -150, 150, 0.001f, 99999), true}, {{}, false}};
    for (const auto& [culling, shows] : cases) {
        camera.SetCullingProjection(culling);
        Shoot();
        // The culling projection decides only whether the box is drawn. Its pixel is still found
        // through the camera's usual projection, at -30 + 22 = -8.
        EXPECT_EQ(At({-8, 0, 0}).r > 200, shows);
        EXPECT_EQ(camera.Sees(box), shows);
    }
}

// The flat camera needs no depth; the boxes that the next camera draws into the same picture test it.
TEST_F(World, HidesWhatLiesBehindInAPictureThatWasFirstDrawnFlat) {
    Camera& flat = Camera2D();
    flat.depth = -1;
    // The two masks share no layer, so each object is drawn by just one of the cameras.
    flat.cullingMask = ~Layers::Bit(8);
    Square({10, 10, 0}, 10, Color::Blue);
    scene.Add(Camera3D({0, 0, -10}, {},
                       {{"depth", 1}, {"clearMode", int(ClearMode::Nothing)}, {"cullingMask", Layers::Bit(8)}}));
    AddNearAndFarBoxes(scene, art);
    LoadContent();
    Find("Near").SetLayer(8);
    Find("Far").SetLayer(8);
    Shoot();
    const auto seen = [&](Vec3 world) {
        // The flat camera is first in the list, and Studio's own At would project through it, so
        // the point goes through the last camera here.
        const Vec3 pixel = Camera::All().back()->WorldToScreenPoint(world);
        return At(Math::ToInt(pixel.x), Math::ToInt(pixel.y));
    };
    // The square survives only if the second camera clears no colour, though it needs a depth
    // buffer that starts out empty.
    EXPECT_THAT(At(10, 10), Shows(Color::Blue));
    EXPECT_THAT(seen({0, 0, -1}), Shows(Color::Red));
    EXPECT_THAT(seen({2, 2, 2}), Shows(Color::Green));
}

// Overlapping balls of one mesh and one material, one of them mirrored, and the same balls each with a mesh of its
// own that holds the same data, which the device draws alone.
TEST_F(World, DrawsMeshesThatReadTheSameInOneCallWithTheSamePixels) {
    scene.Add(Camera3D({0, 3, -10}, {}, {{"backgroundColor", Color::Black}}));
    scene.Add(Sun());
    constexpr int kBalls = 24;
    for (int i = 0; i < kBalls; ++i) {
        // Six columns and four rows, 0.9 apart, of balls 1.2 across: neighbours overlap, and the
        // four depths make the picture depend on the depth test.
        const Vec3 place{0.9f * float(i % 6) - 2.25f, 0.9f * float(i / 6) - 1.35f, 0.4f * float(i % 4)};
        scene.Add(Sphere(fmt::format("Ball{}", i), Color::Red, 1.2f)).At(place);
    }
    // The nearest, so that it splits the run at its start.
    scene.Add(Sphere("Mirrored", Color::Red, 1.2f)).At(0, 0, -3).Scaled(-1.2f, 1.2f, 1.2f);
    LoadContent();
    Shoot();
    // A copy, because the next Shoot overwrites `shot`.
    const Bitmap together = shot;
    // One call for the 24 balls and one for the mirrored ball, whose triangles wind the other way
    // and so need another culling state.
    EXPECT_EQ(Graphics::drawCalls(), 2);

    for (int i = 0; i < kBalls; ++i) {
        MeshRenderer& ball = Find<MeshRenderer>(fmt::format("Ball{}", i));
        // The new mesh holds equal data but is another object, and sharing a call goes by the
        // object. This forces 24 separate calls, plus the mirrored one.
        ball.mesh = Mesh::Create(ball.mesh->data());
    }
    Shoot();
    EXPECT_EQ(Graphics::drawCalls(), kBalls + 1);
    EXPECT_TRUE(std::ranges::equal(shot.pixels(), together.pixels())) << "the same picture, pixel for pixel";
}

// Side by side, at one distance, the opaque balls are drawn in their order, each next to one that reads another
// value. Far to near, the two red panes of glass have a green one between them, so they cannot go together.
TEST_F(World, DrawsApartWhatReadsOtherValuesAndKeepsTheOrderOfWhatIsBlended) {
    scene.Add(Camera3D({0, 0, -10}, {}, {{"backgroundColor", Color::Black}}));
    const std::string flat = AddMaterial(art, "flat", "Unlit");
    const std::string blue = AddMaterial(art, "blue", "Unlit", {{"_Color", Color::Blue}});
    const std::string glass = AddMaterial(
        art, "glass",
        AddShader(art, "Glass", "#pragma cull back\nvec4 Shade(Surface s) { return vec4(s.color.rgb, 0.5); }"));
    const struct {
        const char* name;
        std::string material;
        Color tint, shows;
    } balls[] = {{"Red", flat, Color::Red, Color::Red},
                 {"OtherMaterial", blue, Color::White, Color::Blue},
                 {"OwnValue", flat, Color::White, Color::Green},
                 {"Tinted", flat, Color::Yellow, Color::Yellow}};
    for (int i = 0; i < std::ssize(balls); ++i) {
        // The balls stand at x = -3, -1, 1 and 3, all at one depth, so that distance gives no
        // reason to reorder them.
        scene.Add(Sphere(balls[i].name, balls[i].tint, 1.5f, {{"material", balls[i].material}}))
            .At(2.f * float(i) - 3, 2, 0);
    }
    const struct {
        const char* name;
        Color tint;
        float z;
    } panes[] = {{"Far", Color::Red, 3}, {"Middle", Color::Green, 2}, {"Near", Color::Red, 1}};
    for (const auto& [name, tint, z] : panes) {
        scene.Add(Box(name, tint, {1.5f, 1.5f, 0.01f}, {{"material", glass}})).At(0, -2, z);
    }
    LoadContent();
    // An override belongs to this one renderer, so its ball turns green while the others with the
    // flat material keep their colours.
    Find<MeshRenderer>("OwnValue").overrides.SetColor("_Color", Color::Green);
    Shoot();

    for (int i = 0; i < std::ssize(balls); ++i) {
        // Just inside the front of a ball of radius 0.75, in its middle on the screen.
        EXPECT_THAT(At({2.f * float(i) - 3, 2, -0.7f}), Shows(balls[i].shows)) << balls[i].name;
    }
    // Black under red, then green, then red, each at half.
    EXPECT_THAT(At({0, -2, 1}), Shows(Color{0.625f, 0.25f, 0}));
    // Nothing may share a call, so four balls and three panes make seven.
    EXPECT_EQ(Graphics::drawCalls(), std::ssize(balls) + std::ssize(panes));
}

TEST(Primitives, AreWoundAsTheirNormalsSay) {
    std::vector<std::pair<std::string, MeshData>> shapes;
    // Cone is the bound of the loop: a shape listed after it is not checked until the bound moves.
    for (int shape = 0; shape <= int(Primitive::Cone); ++shape) {
        shapes.emplace_back(std::to_string(shape), MeshData::Of(Primitive(shape)));
    }
    shapes.emplace_back("disc", MeshData::Disc(5));
    shapes.emplace_back("ball", MeshData::Ball(12));
    for (const auto& [name, given] : shapes) {
        MeshData wound = given;
        wound.RecalculateNormals();
        float agreement = 0;
        for (std::size_t i = 0; i < given.normals.size(); ++i) agreement += Dot(given.normals[i], wound.normals[i]);
        // Normals computed from the winding are compared with the given ones. A shape wound inside
        // out would average near -1. The average leaves room for single corners where smoothing
        // differs.
        EXPECT_GT(agreement / given.normals.size(), 0.9f) << name;
    }
}

TEST(Primitives, ADiscIsAFlatRoundFanOfTheTrianglesAskedFor) {
    for (int segments : {3, 24}) {
        const MeshData disc = MeshData::Disc(segments);
        EXPECT_NO_THROW(disc.Validate());
        // A triangle for each segment, all sharing the centre at index 0, and a rim whose first
        // point also closes the fan: 3 segments give 9 indices over 4 positions.
        EXPECT_EQ(disc.IndexCount(), 3u * segments);
        ASSERT_EQ(disc.positions.size(), segments + 1u);
        EXPECT_EQ(disc.positions.front(), Vec3{});
        for (std::size_t i = 1; i < disc.positions.size(); ++i) {
            EXPECT_EQ(disc.positions[i].y, 0) << i;
            EXPECT_NEAR(disc.positions[i].Length(), 0.5f, 1e-6f) << i;
        }
    }
    // Fewer than three segments enclose no area, so they are refused rather than drawn as nothing.
    EXPECT_THROW(MeshData::Disc(2), std::invalid_argument);
}

TEST(Primitives, ABallIsTheSphereTurnedInTheSegmentsAskedFor) {
    for (int segments : {4, 12, 32}) {
        const MeshData ball = MeshData::Ball(segments);
        EXPECT_NO_THROW(ball.Validate());
        // Half as many bands from pole to pole as segments around, each cell two triangles: 12
        // segments give 12 * 6 * 6 = 432 indices.
        EXPECT_EQ(ball.IndexCount(), 6u * segments * (segments / 2)) << segments;
        for (const Vec3 position : ball.positions) EXPECT_NEAR(position.Length(), 0.5f, 1e-6f) << segments;
    }
    const MeshData sphere = MeshData::Of(Primitive::Sphere);
    // The built-in sphere is the ball of 32 segments, compared exactly, so a change to how either
    // is made has to keep both the same.
    EXPECT_EQ(MeshData::Ball(32).positions, sphere.positions);
    EXPECT_EQ(MeshData::Ball(32).submeshes, sphere.submeshes);
    EXPECT_THROW(MeshData::Ball(3), std::invalid_argument);
}

TEST(Primitives, CountTheIndicesOfEveryPart) {
    EXPECT_EQ(MeshData::Of(Primitive::Box).IndexCount(), 36u);  // six faces of two triangles
    EXPECT_EQ(MeshData::Of(Primitive::Quad).IndexCount(), 6u);
    MeshData two = MeshData::Of(Primitive::Quad);
    two.submeshes.push_back(two.submeshes.front());
    // The count sums over the submeshes, so listing the same six indices twice gives 12. A mesh
    // without submeshes gives 0.
    EXPECT_EQ(two.IndexCount(), 12u);
    EXPECT_EQ(MeshData{}.IndexCount(), 0u);
}

TEST_F(World, PosesASkinnedMeshByBonesAndBlendShapes) {
    Screen::Resize(640, 360);
    scene.Add(Camera3D({0, 1.6f, -4.5f}, {0, 1, 0}));
    scene.Add(Sun());
    scene.Add(Sky(art));
    scene.Add(Ground("Lawn", kGreen, {40, 40}));
    // Turned half round so that the face looks at the camera, which stands at negative z.
    scene.Add(Puppet(art, "Pip", kRed)).Rotated(0, 180, 0);
    scene.Add(Torus(art, "Gate", kYellow, 0.9f, 0.12f)).At(-2.5f, 1.2f, 1);
    scene.Add(Shape("Tree", Primitive::Cone, kTeal, {1, 2, 1})).At(3, 1, 2);
    scene.Add(Box("Crate", kBrown)).At(2, 0.5f, 0).Rotated(0, 20, 0);
    scene.Add(WorldText("Title", "Hello, Pip!", 0.5f)).At(0, 2.6f, 0);
    LoadContent();
    // Where the hand will be once the arm is lifted; until then the sky shows through there.
    const Vec3 raisedHand{-0.68f, 1.34f, 0};
    const Vec3 eyelid{0.15f, 1.715f, -0.38f};
    Shoot();
    EXPECT_GT(At(raisedHand).b, 200);
    EXPECT_LT(At(eyelid).r, 80);

    // Each change alone poses it again.
    SkinnedMeshRenderer& body = Find<SkinnedMeshRenderer>("Pip/Body");
    // A weight of 100 is the full shape. The lid then covers the dark eye, which raises the red at
    // that point.
    body.SetBlendShapeWeight(body.mesh->BlendShapeIndex("Blink"), 100);
    Shoot();
    EXPECT_GT(At(eyelid).r, 120);
    EXPECT_GT(At(raisedHand).b, 200);
    Find("RightArm").transform().SetLocalEulerAngles({0, 0, 90});
    Shoot();
    EXPECT_GT(At(raisedHand).r, At(raisedHand).b * 2);
    // The blink has to outlast the new pose, since bones and blend shapes are applied together.
    EXPECT_GT(At(eyelid).r, 120);
    // The bounds follow the lifted arm. Bounds left at the old pose could cull the body while its
    // hand is still in view.
    EXPECT_LT(body.bounds().min().x, -0.7f);
}

TEST_F(World, KeepsTheNormalsOfASkinSquareToItsSurfaceUnderAnyScale) {
    MeshData slope;
    slope.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The normal stands for a surface sloping at 45 degrees. Bake is checked for the normals
    // alone, so the triangle itself need not have that slope.
    slope.normals.assign(3, Vec3{1, 1, 0}.Normalized());
    slope.submeshes = {{0, 1, 2}};
    slope.skin.assign(3, {.weights = {1, 0, 0, 0}});
    // The name is all that ties the mesh to the object "Bone" made below, which shares a parent
    // with the body.
    slope.boneNames = {"Bone"};
    slope.bindPoses = {Mat4::Identity};
    SceneObject& root = SceneObject::Create("Root");
    SkinnedMeshRenderer& body = SceneObject::Create("Body").AddComponent<SkinnedMeshRenderer>();
    body.transform().SetParent(root.transform(), Keep::Local);
    body.mesh = Mesh::Create(slope);
    Transform& bone = SceneObject::Create("Bone").transform();
    bone.SetParent(root.transform(), Keep::Local);

    // A normal scales by the inverse on each axis: under {1, 3, 1}, (1, 1, 0) becomes (1, 1/3, 0),
    // which points along (3, 1, 0). At a scale of 0 there is no inverse; the slope is pressed flat
    // into y = 0, so its normal has to point up instead of turning into NaN.
    const std::pair<Vec3, Vec3> cases[] = {
        {{1, 1, 1}, {1, 1, 0}}, {{1, 3, 1}, {3, 1, 0}}, {{-1, 1, 1}, {-1, 1, 0}}, {{1, 0, 1}, {0, 1, 0}}};
    for (const auto& [scale, normal] : cases) {
        bone.SetLocalScale(scale);
        EXPECT_NEAR(Distance(body.Bake().normals.at(0), normal.Normalized()), 0, 1e-4f) << scale.y;
    }
}

TEST(Gltf, SurvivesAnyDamage) {
    const Bytes file =
        Model().Bone("Root", {}).Add(Primitive::Quad, kRed, {1, 0, 0}, Vec3::One).Morph("Wide", {2, 1, 1}).ToGlb();
    EXPECT_EQ(ReadGlb(file).bounds().center, Vec3::Right);

    // The fixed seed damages the file in the same way on every run, so a failure can be repeated.
    std::mt19937 random(1);
    int refused = 0;
    for (int i = 0; i < 1500; ++i) {
        Bytes damaged = file;
        // Odd rounds write a digit, which often leaves the JSON readable but changes a count, an
        // offset or an index in it. Even rounds write any byte.
        damaged[random() % file.size()] = i % 2 ? '0' + random() % 10 : random();
        if (i % 10 == 0) damaged.resize(random() % file.size());
        try {
            // Reading may succeed or throw a std::exception; both are fine. Validate also counts,
            // so that bad indices which get past the reader are still found.
            ReadGlb(damaged).Validate();
        } catch (const std::exception&) {
            ++refused;
        }
    }
    // Guards the test itself: if nearly all the damage went unnoticed, it would prove little about
    // the error paths.
    EXPECT_GT(refused, 500);
}

/// A binary glTF file of one triangle list whose attributes and indices `accessors` describes, over `data`.
Bytes Glb(const Json& accessors, const Json& views, Bytes data) {
    const Json primitive = {{"attributes", {{"POSITION", 0}}}, {"indices", 1}};
    const Json root = {{"nodes", Json::Array({{{"mesh", 0}}})},
                       {"meshes", Json::Array({{{"primitives", Json::Array({primitive})}}})},
                       {"accessors", accessors},
                       {"bufferViews", views},
                       {"buffers", Json::Array({{{"byteLength", int(data.size())}}})}};
    std::string text = root.Dump();
    // Chunks have to end on a multiple of four bytes: a text of 201 becomes 204, filled with
    // spaces so that it stays valid JSON. The buffer's length above was taken before the data is
    // padded.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    data.resize((data.size() + 3) / 4 * 4);
    Bytes file;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) file.push_back(std::uint8_t(value >> 8 * i));
    };
    // The total covers this header of 12 bytes, two chunk headers of 8 and both chunks at their
    // padded sizes, so it can be written only after the padding.
    word(0x46546C67), word(2), word(std::uint32_t(12 + 8 + text.size() + 8 + data.size()));
    word(std::uint32_t(text.size())), word(0x4E4F534A);
    file.insert(file.end(), text.begin(), text.end());
    word(std::uint32_t(data.size())), word(0x004E4942);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

TEST(Gltf, RefusesWhatItsDataCannotBackInItsOwnWordsAndBeforeItTakesTheMemory) {
    constexpr std::size_t kMB = 1 << 20;
    // An engine of its own instead of the fixture's, to set a small limit for content memory.
    rig::TestEngine test({RegisterAssets, RegisterRender}, {.contentMemoryBytes = 64 * kMB});
    const Json positions = {{"type", "VEC3"}, {"componentType", 5126}, {"count", 3}};
    const Json view = {{"buffer", 0}, {"byteLength", 12}};
    const Json sparse = {{"count", 1},
                         {"indices", {{"bufferView", 0}, {"componentType", 5121}}},
                         {"values", {{"bufferView", 0}, {"byteOffset", 0}}}};
    Json changedBeyond = positions;
    changedBeyond.Set("sparse", sparse);
    const struct {
        const char* name;
        Json indices;
        const char* error;
    } cases[] = {
        {"huge", {{"type", "SCALAR"}, {"componentType", 5125}, {"count", 31'000'000}}, " would take 473.0 MB"},
        {"claiming",
         {{"type", "SCALAR"}, {"componentType", 5125}, {"count", 1'000'000}, {"bufferView", 0}},
         ": an accessor claims 1000000 elements, which its data cannot hold"},
    };
    content::Bundle art{"art"};
    for (const auto& [name, indices, error] : cases) {
        art.AddFile(
            {std::string(name) + ".glb", Glb(Json::Array({positions, indices}), Json::Array({view}), Bytes(12))});
        // Expected errors are registered before the loading that logs them.
        test.log.ExpectError(std::string(name) + ".glb" + error);
    }
    Bytes beyond(12);
    beyond[0] = 9;  // The sparse accessor changes element 9 of 3.
    art.AddFile(
        {"sparse.glb", Glb(Json::Array({changedBeyond, {{"type", "SCALAR"}, {"componentType", 5125}, {"count", 3}}}),
                           Json::Array({view}), beyond)});
    test.log.ExpectError("sparse.glb: a sparse accessor changes element 9 of 3");
    const auto load = BundleLoad::FromMemory(art.Pack());
    test.RunUntil([&] { return load->IsDone(); });
    Bundle& bundle = *load->bundle();

    // Measured around the loading of the meshes alone, so that packing the bundle does not count.
    // Growth below the limit shows that the sizes were checked before memory was taken for them.
    const std::size_t peak = rig::HeapGrowthDuring([&] {
        for (const char* name : {"huge", "claiming", "sparse"}) EXPECT_FALSE(bundle.Load<Mesh>(name)) << name;
    });
    EXPECT_LT(peak, 64 * kMB);
    bundle.Unload(true);
}

TEST_F(World, DrawsLinesAndTrailsThatFade) {
    Camera2D();
    LineRenderer& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    // The first point is doubled on purpose: a segment without length has no direction, and must
    // not spoil the line's width.
    line.positions = {{10, 80, 0}, {10, 80, 0}, {190, 80, 0}};
    line.startWidth = 20;
    line.endWidth = 0;
    TrailRenderer& trail = SceneObject::Create("Trail").AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.widthMultiplier = 10;
    for (int frame = 0; frame < 60; ++frame) {
        // The trail's head ends at 59 * 3 = 177, so its tail, half a second behind, has to lie
        // between the points probed at 70 and 100.
        trail.transform().SetPosition({frame * 3.f, 20, 0});
        Step();
    }
    Shoot();

    // The width falls from 20 at x = 10 to 0 at x = 190. At 20 it is 18.9, reaching 9.4 above the
    // middle at 80 and so past 87; at 150 it is 4.4 and reaches only 2.2.
    EXPECT_THAT(At(20, 87), Shows(Color::White));
    EXPECT_THAT(At(150, 87), Shows(Color::Black));
    EXPECT_THAT(At(100, 20), Shows(Color::White));
    EXPECT_THAT(At(70, 20), Shows(Color::Black));
}

}  // namespace
}  // namespace engine
