#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <sanitizer/allocator_interface.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/assets/BundleLoad.h"
#include "platform/assets/ContentMemory.h"
#include "platform/assets/Register.h"
#include "platform/core/Screen.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/Quality.h"
#include "platform/render/Register.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UprightFields.h"
#include "platform/render/UprightView.h"
#include "platform/render/tests/Studio.h"
#include "testing/fixture/HeapGrowth.h"
#include "tools/content/Scenery.h"

namespace engine {
namespace {

struct Drawing : Studio {
    /// A camera that keeps the width that it sees at 2:1, a red square at `square` and an upright view beside it.
    UprightView& UprightViewOverASquare(Vec3 square) {
        Camera& camera = Camera2D();
        camera.keepsWidthBelowAspect = 2;
        Square(square, 10, Color::Red);
        return camera.object().AddComponent<UprightView>();
    }
};
constexpr Rect kWhole{0, 0, 1, 1};
constexpr Rect kScreen{0, 0, 200, 100};

class Sketch final : public Drawable {
public:
    static Sketch& Overlay(std::function<void(Painter&)> paint) {
        Sketch& sketch = SceneObject::Create("Sketch").AddComponent<Sketch>();
        sketch.paint = std::move(paint);
        return sketch;
    }

    bool IsOverlay() const override { return true; }
    void Draw(Painter& painter) override { paint(painter); }

    std::function<void(Painter&)> paint;
};

class Negative final : public Component, public ImageEffect {
    void OnRenderImage(Texture& source, RenderTarget& destination) override {
        Graphics::Blit(source, destination, *Material::Create("Negative"));
    }
};

class Failing final : public Component, public ImageEffect {
    void OnRenderImage(Texture&, RenderTarget& destination) override {
        Graphics::Clear(destination, Color::Blue);
        throw std::runtime_error("out of film");
    }
};

TEST_F(Drawing, SortsByLayerThenOrderThenDistanceAndBatchesWhatSharesATexture) {
    Camera2D();
    Square({20, 50, 0}, 20, Color::Green).sortingLayer = 1;
    Square({20, 50, -1}, 20, Color::Red).sortingOrder = 9;
    Square({60, 50, 5}, 20, Color::Green).sortingOrder = 1;
    Square({60, 50, 0}, 20, Color::Red);
    Square({100, 50, 0}, 20, Color::Green);
    Square({100, 50, 1}, 20, Color::Red);
    Square({140, 50, 0}, 20, Color::Red);
    Square({140, 50, 0}, 20, Color::Green);
    Square({180, 50, 0}, 20, Color::Red).SetEnabled(false);
    Shoot();

    for (int x : {20, 60, 100, 140}) EXPECT_THAT(At(x, 50), Shows(Color::Green)) << x;
    EXPECT_THAT(At(180, 50), Shows(Color::Black));
    EXPECT_EQ(Graphics::drawCalls(), 1);
}

TEST_F(Drawing, Blends) {
    Camera2D().backgroundColor = {0.4f, 0.4f, 0.4f};
    SpriteRenderer& square = Square({100, 50, 0}, 20, {1, 0, 0, 0.5f});
    const std::pair<std::string_view, Color> cases[] = {{Shader::kSprite, {0.7f, 0.2f, 0.2f}},
                                                        {Shader::kAdditive, {0.9f, 0.4f, 0.4f}},
                                                        {Shader::kMultiply, {0.4f, 0.2f, 0.2f}}};
    for (const auto& [shader, expected] : cases) {
        square.SetSharedMaterial(Material::Create(shader));
        Shoot();
        EXPECT_THAT(At(100, 50), Shows(expected)) << shader;
    }
}

TEST_F(Drawing, CullsOnlyTheBackOfAMirroredOrFlippedSprite) {
    Camera2D();
    Material& oneSided = *Material::Create(Shader::kSprite);
    oneSided.cull = Cull::Back;
    const struct {
        Vec3 scale;
        bool flipX, flipY;
        Color shown;
    } cases[] = {{{20, 20, 1}, false, false, Color::Red}, {{-20, 20, 1}, false, false, Color::Red},
                 {{20, 20, 1}, true, false, Color::Red},  {{20, 20, 1}, true, true, Color::Red},
                 {{-20, 20, 1}, true, false, Color::Red}, {{20, 20, -1}, false, false, Color::Black}};
    for (const auto& [scale, flipX, flipY, shown] : cases) {
        SpriteRenderer& square = Square({100, 50, 0}, 1, Color::Red);
        square.SetSharedMaterial(oneSided);
        square.transform().SetLocalScale(scale);
        square.flipX = flipX;
        square.flipY = flipY;
        Shoot();
        // Mirrored in z, a flat sprite faces away.
        EXPECT_THAT(At(100, 50), Shows(shown)) << scale.x << " " << scale.z << " " << flipX << flipY;
        Destroy(square.object());
        Step();
    }
    SpriteRenderer& turned = Square({100, 50, 0}, 20, Color::Red);
    turned.SetSharedMaterial(oneSided);
    turned.transform().SetLocalEulerAngles({0, 180, 0});
    Shoot();
    EXPECT_THAT(At(100, 50), Shows(Color::Black)) << "its back is turned";
}

TEST_F(Drawing, ShowsABundlesPictureUprightCutAndFlipped) {
    const Json corner = {{"rect", Rect{0, 20, 20, 20}}, {"pivot", Vec2{}}, {"pixelsPerUnit", 1}};
    art.Add("flag", content::Picture(40, 40, Color::Blue).Box({-10, 10}, {20, 20}, Color::Red),
            {{"pixelsPerUnit", 1}, {"sprites", {{"corner", corner}}}});
    scene.Add(content::WorldSprite("Plain", "flag")).At(30, 50);
    scene.Add(content::WorldSprite("Flipped", "flag", 0, {{"flipX", true}})).At(90, 50);
    scene.Add(content::WorldSprite("Cut", "flag/corner")).At(150, 50);
    LoadContent();
    Camera2D();
    Shoot();

    EXPECT_THAT(At(20, 60), Shows(Color::Red));
    EXPECT_THAT(At(20, 40), Shows(Color::Blue));
    EXPECT_THAT(At(100, 60), Shows(Color::Red));
    EXPECT_THAT(At(165, 55), Shows(Color::Red));
    EXPECT_THAT(At(145, 55), Shows(Color::Black));

    Find<SpriteRenderer>("Plain").sprite->texture->Paste(Bitmap(10, 10, {0, 255, 0, 255}), 5, 5);
    Shoot();
    EXPECT_THAT(At(20, 40), Shows(Color::Green));
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(shot.EncodePng()).pixels(), shot.pixels()));
}

TEST_F(Drawing, NestsClipsAndMasksAndInvertsThem) {
    Texture& leftHalf = *Texture::Create(2, 1);
    leftHalf.SetPixel(1, 0, Color::Clear);
    leftHalf.filter = TextureFilter::Point;
    Material& outside = *Material::Create(Shader::kSprite);
    outside.SetInt("_StencilComp", int(Compare::NotEqual));
    const Vertex shape[] = {{{0, 0}, {0, 0}}, {{0, 100}, {0, 1}}, {{100, 100}, {1, 1}}, {{100, 0}, {1, 0}}};

    Sketch::Overlay([&](Painter& painter) {
        painter.PushClip({0, 0, 100, 50}, {});
        painter.PushMask(shape, Sprite::kTriangles, {}, &leftHalf);
        painter.DrawRect(kScreen, kWhole, {}, {.tint = Color::Red});
        painter.DrawRect(kScreen, kWhole, {}, {.material = &outside, .tint = Color::Blue});
        painter.PopMask();
        painter.PopClip();

        painter.PushClip({-20, -20, 40, 40}, Mat4::Trs({150, 50, 0}, Quat::Euler(0, 0, 45), Vec3::One));
        painter.DrawRect(kScreen, kWhole, {}, {.tint = Color::Green});
        painter.PopClip();
    });
    Shoot();

    EXPECT_THAT(At(25, 25), Shows(Color::Red));
    EXPECT_THAT(At(75, 25), Shows(Color::Blue));
    EXPECT_THAT(At(25, 75), Shows(Color::Black));
    EXPECT_THAT(At(174, 50), Shows(Color::Green));
    EXPECT_THAT(At(168, 68), Shows(Color::Black));
}

TEST_F(Drawing, ClipsASpriteToTheShapeOfItsSpriteMask) {
    Camera2D();
    Texture& leftHalf = *Texture::Create(2, 1);
    leftHalf.SetPixel(1, 0, Color::Clear);
    leftHalf.filter = TextureFilter::Point;
    SpriteMask& mask = SceneObject::Create("Mask").AddComponent<SpriteMask>();
    mask.sprite = Sprite::Create(leftHalf, {0, 0, 2, 1}, {0.5f, 0.5f}, 1);
    mask.transform().SetPosition({100, 50, 0});
    mask.transform().SetLocalScale({40, 40, 1});  // 80 by 40, its left half opaque.
    SpriteRenderer& photo = Square({100, 50, 0}, 60, Color::Red);
    photo.mask = mask;
    Square({170, 50, 0}, 20, Color::Green);
    Shoot();

    EXPECT_THAT(At(80, 50), Shows(Color::Red));
    for (const auto [x, y] : {std::pair{120, 50}, {80, 25}, {65, 50}}) EXPECT_THAT(At(x, y), Shows(Color::Black)) << x;
    EXPECT_THAT(At(170, 50), Shows(Color::Green)) << "what is not masked";

    mask.SetEnabled(false);
    Shoot();
    EXPECT_THAT(At(120, 50), Shows(Color::Red)) << "a mask that is off clips nothing";
}

TEST_F(Drawing, LetsMaterialsWriteAndTestTheStencil) {
    Camera2D();
    Material& stamp = *Material::Create(Shader::kSprite);
    stamp.SetInt("_Stencil", 1);
    stamp.SetInt("_StencilComp", int(Compare::Always));
    stamp.SetInt("_StencilOp", int(StencilOp::Replace));
    Material& stamped = *Material::Create(Shader::kSprite);
    stamped.SetInt("_Stencil", 1);
    stamped.SetInt("_StencilComp", int(Compare::Equal));
    Square({50, 50, 0}, 40, Color::Red).SetSharedMaterial(stamp);
    SpriteRenderer& over = Square({70, 50, 0}, 40, Color::Green);
    over.SetSharedMaterial(stamped);
    over.sortingOrder = 1;
    Shoot();

    EXPECT_THAT(At(40, 50), Shows(Color::Red));
    EXPECT_THAT(At(60, 50), Shows(Color::Green));
    EXPECT_THAT(At(85, 50), Shows(Color::Black)) << "nothing was stamped there";
}

TEST_F(Drawing, GoesOnAfterADrawableThrowsInsideAClip) {
    log.ExpectError("out of paint");
    Sketch::Overlay([](Painter& painter) {
        painter.PushClip({0, 0, 1, 1}, {});
        throw std::runtime_error("out of paint");
    });
    Sketch::Overlay([](Painter& painter) { painter.DrawRect(kScreen, kWhole, {}, {.tint = Color::Green}); });
    Shoot();
    EXPECT_THAT(At(100, 50), Shows(Color::Green));
}

TEST_F(Drawing, StacksCamerasByDepthWithTheirViewportsAndLayers) {
    Camera& inset = Camera2D();
    inset.depth = 1;
    inset.rect = {0.5f, 0, 0.5f, 1};
    inset.clearMode = ClearMode::DepthOnly;
    inset.cullingMask = Layers::Bit(7);
    Camera& back = Camera2D();
    back.backgroundColor = Color::Blue;
    back.cullingMask = ~Layers::Bit(7);
    Square({100, 50, 0}, 20, Color::Red).object().SetLayer(7);
    Shoot();

    EXPECT_THAT(At(150, 50), Shows(Color::Red));
    EXPECT_THAT(At(95, 50), Shows(Color::Blue));
    EXPECT_THAT(At(190, 90), Shows(Color::Blue));

    Screen::Resize(300, 120);
    Shoot();
    EXPECT_EQ(shot.width(), 300);
    EXPECT_THAT(At(225, 60), Shows(Color::Red));
}

TEST_F(Drawing, LeavesNothingOfTheLastPictureWhereTheFirstCameraDoesNotClearTheScreen) {
    const struct {
        Rect rect;
        ClearMode clear;
        Color left, right;
    } cases[] = {
        {{0, 0, 0.5f, 1}, ClearMode::SolidColor, Color::Green, Color::Black},
        {{0, 0, 1, 1}, ClearMode::DepthOnly, Color::Black, Color::Black},
        {{0, 0, 1, 1}, ClearMode::Nothing, Color::Black, Color::Black},
        {{0, 0, 1, 1}, ClearMode::SolidColor, Color::Green, Color::Green},
    };
    Camera& camera = Camera2D();
    for (const auto& [rect, clear, left, right] : cases) {
        camera.rect = {0, 0, 1, 1};
        camera.clearMode = ClearMode::SolidColor;
        camera.backgroundColor = Color::Blue;
        Shoot();
        camera.rect = rect;
        camera.clearMode = clear;
        camera.backgroundColor = Color::Green;
        Shoot();
        EXPECT_THAT(At(50, 50), Shows(left)) << rect.width << " " << int(clear);
        EXPECT_THAT(At(150, 50), Shows(right)) << rect.width << " " << int(clear);
    }
}

// A square over the bottom-left corner of the view, where a unit is a pixel, keeps the pixels that it covers inside
// the view, whether the viewport is the screen, a part of it, or a part with odd sides.
TEST_F(Drawing, CutsWhatCrossesTheEdgeOfAViewportWhereTheEdgeLies) {
    for (const Rect rect : {kWhole, Rect{0.5f, 0.2f, 0.5f, 0.6f}, Rect{0.5f, 0.2f, 0.505f, 0.61f}}) {
        Camera& camera = Camera2D();
        camera.rect = rect;
        const Rect view = camera.pixelRect();
        camera.orthographicSize = view.height / 2;
        camera.transform().SetPosition(view.center().WithZ(-10));
        SpriteRenderer& square = Square(view.min().WithZ(), 20, Color::Red);
        Shoot();

        const int x = Math::ToInt(view.x), y = Math::ToInt(view.y);
        const std::string seen = fmt::format("viewport {}x{}", view.width, view.height);
        EXPECT_THAT(At(x, y), Shows(Color::Red)) << seen;
        EXPECT_THAT(At(x + 9, y + 9), Shows(Color::Red)) << seen;
        EXPECT_THAT(At(x + 10, y + 5), Shows(Color::Black)) << seen;
        EXPECT_THAT(At(x + 5, y + 10), Shows(Color::Black)) << seen;
        if (x > 0) EXPECT_THAT(At(x - 1, y + 5), Shows(Color::Black)) << seen;
        if (y > 0) EXPECT_THAT(At(x + 5, y - 1), Shows(Color::Black)) << seen;
        DestroyNow(camera.object());
        DestroyNow(square.object());
    }
}

// Squares on the left and right edges of what it sees at 2:1, and one above it.
TEST_F(Drawing, ACameraThatKeepsItsWidthSeesMoreHeightOnANarrowerOrUprightScreen) {
    Camera& camera = Camera2D();
    camera.keepsWidthBelowAspect = 2;
    Square({5, 50, 0}, 10, Color::Red);
    Square({195, 50, 0}, 10, Color::Green);
    Square({100, 125, 0}, 10, Color::Blue);
    Shoot();
    EXPECT_THAT(At(5, 50), Shows(Color::Red));
    EXPECT_THAT(At(195, 50), Shows(Color::Green));
    EXPECT_THAT(At(100, 98), Shows(Color::Black));

    // A unit is half a pixel now, from y = -50 to 150.
    Screen::Resize(100, 100);
    Shoot();
    EXPECT_THAT(At(2, 50), Shows(Color::Red));
    EXPECT_THAT(At(97, 50), Shows(Color::Green));
    EXPECT_THAT(At(50, 87), Shows(Color::Blue));
    EXPECT_NEAR(Distance(camera.ScreenToWorldPoint({50, 87, 10}), {100, 124, 0}), 0, 1);

    // Wider, it keeps its height: from x = -50 to 250.
    Screen::Resize(300, 100);
    Shoot();
    EXPECT_THAT(At(55, 50), Shows(Color::Red));
    EXPECT_THAT(At(150, 98), Shows(Color::Black));

    // Held upright, an upright view can keep a square's width instead: from x = 50 to 150 and y = -50 to 150, a unit
    // a pixel, with the edges of 2:1 out of sight; turned back, the camera keeps 2:1 again.
    camera.object().AddComponent<UprightView>().keepsWidthBelowAspect = 1;
    Screen::Resize(100, 200);
    Shoot();
    EXPECT_THAT(At(2, 100), Shows(Color::Black));
    EXPECT_THAT(At(46, 175), Shows(Color::Blue));
    EXPECT_THAT(At(56, 175), Shows(Color::Black));
    EXPECT_NEAR(Distance(camera.ScreenToWorldPoint({50, 175, 10}), {100, 125, 0}), 0, 1);
    Screen::Resize(100, 100);
    Shoot();
    EXPECT_THAT(At(2, 50), Shows(Color::Red));
    EXPECT_THAT(At(97, 50), Shows(Color::Green));
}

// A view that leaves room beside what it shows for a screen's other parts, held sideways, moves aside upright so that
// it shows it in the middle, and gives the room back when the screen turns again. A mark that the camera is moved to
// moves aside with it, though it has no camera of its own.
TEST_F(Drawing, AnUprightViewMovesItsCameraAsideOnlyWhileTheScreenStandsUpright) {
    Camera& camera = Camera2D();
    const Vec3 sideways = camera.transform().position();
    Square({50, 50, 0}, 10, Color::Red);
    camera.object().AddComponent<UprightView>().movesBy = {-50, 0, 0};
    SceneObject& mark = SceneObject::Create("Mark");
    mark.transform().SetLocalPosition({10, 20, 0});
    mark.AddComponent<UprightView>().movesBy = {-50, 0, 0};
    Shoot();
    EXPECT_THAT(At(50, 50), Shows(Color::Red));

    Screen::Resize(100, 200);
    Shoot();
    EXPECT_NEAR(Distance(camera.transform().position(), sideways + Vec3{-50, 0, 0}), 0, 1e-4f);
    EXPECT_NEAR(Distance(mark.transform().localPosition(), {-40, 20, 0}), 0, 1e-4f) << "the mark stays behind";
    EXPECT_THAT(At(Vec3{50, 50, 0}), Shows(Color::Red));
    EXPECT_NEAR(Distance(camera.ScreenToWorldPoint({50, 100, 10}), {50, 50, 0}), 0, 1) << "not in the middle";

    Screen::Resize(200, 100);
    Shoot();
    EXPECT_NEAR(Distance(camera.transform().position(), sideways), 0, 1e-4f);
    EXPECT_NEAR(Distance(mark.transform().localPosition(), {10, 20, 0}), 0, 1e-4f);
    EXPECT_THAT(At(50, 50), Shows(Color::Red));
}

// With a slim shape named, an upright phone's screen moves the view by the slim move and gives it the slim lens, and a
// squatter upright screen, as a tablet's, the upright ones; turning from one to the other, or back sideways, puts each
// where its shape asks, with the lens that the scene gave it sideways.
TEST_F(Drawing, AnUprightViewGivesASlimScreensViewItsOwnMoveAndLens) {
    Camera& camera = Camera2D();
    camera.keepsWidthBelowAspect = 1.5f;  // The scene's own, which a 2:1 screen does not reach.
    const Vec3 sideways = camera.transform().position();
    Square({50, 50, 0}, 10, Color::Red);
    UprightView& view = camera.object().AddComponent<UprightView>();
    view.movesBy = {-20, 0, 0};
    view.keepsWidthBelowAspect = 1;
    view.keptViewFromBottom = 0.3f;
    view.slimmerThan = 0.6f;
    view.slimMovesBy = {-50, 0, 0};
    view.slimKeepsWidthBelowAspect = 0.7f;
    view.slimKeptViewFromBottom = 0.1f;
    const struct {
        Vec2 screen;
        Vec3 moved;
        float keeps, fromBottom;
    } cases[] = {{{150, 200}, {-20, 0, 0}, 1, 0.3f},    {{100, 300}, {-50, 0, 0}, 0.7f, 0.1f},
                 {{150, 200}, {-20, 0, 0}, 1, 0.3f},    {{200, 100}, {}, 1.5f, -1},
                 {{100, 300}, {-50, 0, 0}, 0.7f, 0.1f}, {{200, 100}, {}, 1.5f, -1}};
    for (const auto& [screen, moved, keeps, fromBottom] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Shoot();
        EXPECT_NEAR(Distance(camera.transform().position(), sideways + moved), 0, 1e-4f);
        EXPECT_EQ(camera.keepsWidthBelowAspect, keeps);
        EXPECT_EQ(camera.keptViewFromBottom, fromBottom);
    }
    EXPECT_THAT(At(50, 50), Shows(Color::Red));
}

// Held upright, a view that keeps its width over controls sized by the screen's width lowers what it keeps to a height
// above the screen's bottom that follows the width alone, and sees the height gained above it, on a phone of any
// length; what the projection draws, the screen's points and the rays agree, and sideways it stands in the middle
// again.
TEST_F(Drawing, AnUprightViewKeepsItsViewAtAHeightAboveTheBottomAndSeesTheRestAbove) {
    UprightView& view = UprightViewOverASquare({100, 5, 0});
    Camera& camera = view.object().RequireComponent<Camera>();
    view.keepsWidthBelowAspect = 1;
    view.keptViewFromBottom = 0.25f;
    // Upright, a unit is a pixel from x = 50 to 150, and the kept square's lower edge stands a quarter of the width up.
    const struct {
        Vec2 screen, square;
    } cases[] = {{{100, 200}, {50, 30}}, {{100, 300}, {50, 30}}, {{200, 400}, {100, 60}}, {{200, 100}, {100, 5}}};
    for (const bool perspective : {false, true}) {
        camera.orthographic = !perspective;
        if (perspective) camera.transform().SetPosition({100, 8, -10});  // Ten units away, the square in sight.
        for (const auto& [screen, square] : cases) {
            Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            Shoot();
            const std::string seen = fmt::format("{}x{}{}", screen.x, screen.y, perspective ? " in perspective" : "");
            if (!perspective)
                EXPECT_THAT(At(static_cast<int>(square.x), static_cast<int>(square.y)), Shows(Color::Red)) << seen;
            EXPECT_THAT(At(Vec3{100, 5, 0}), Shows(Color::Red)) << seen;
            const Vec3 onScreen = camera.WorldToScreenPoint({100, 5, 0});
            EXPECT_NEAR(Distance(camera.ScreenToWorldPoint(onScreen), {100, 5, 0}), 0, 0.01f) << seen;
            const Ray ray = camera.ScreenPointToRay(onScreen.xy());
            const Vec3 met = ray.origin + ray.direction * ((0 - ray.origin.z) / ray.direction.z);
            EXPECT_NEAR(Distance(met, {100, 5, 0}), 0, 0.01f) << seen;
        }
    }
}

// On a screen narrower than it names, an upright view gives its camera a viewport of its own, here the right three
// quarters of the screen, and the screen's other shapes give it the scene's again.
TEST_F(Drawing, AnUprightViewGivesANarrowScreenItsOwnViewport) {
    UprightView& view = UprightViewOverASquare({100, 50, 0});
    Camera& camera = view.object().RequireComponent<Camera>();
    view.narrowerThan = 1.8f;
    view.narrowRect = {0.25f, 0, 0.75f, 1};
    const struct {
        Vec2 screen, middle;  ///< Where the middle of what the camera sees is drawn.
        float left;           ///< Of its viewport, in pixels.
    } cases[] = {{{200, 100}, {100, 50}, 0},
                 {{160, 100}, {100, 50}, 40},
                 {{100, 200}, {50, 100}, 0},
                 {{160, 100}, {100, 50}, 40},
                 {{200, 100}, {100, 50}, 0}};
    for (const auto& [screen, middle, left] : cases) {
        Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Shoot();
        EXPECT_THAT(At(static_cast<int>(middle.x), static_cast<int>(middle.y)), Shows(Color::Red))
            << screen.x << "x" << screen.y;
        EXPECT_NEAR(camera.pixelRect().x, left, 0.5f) << screen.x << "x" << screen.y;
        EXPECT_NEAR(Distance(camera.ScreenToWorldPoint(middle.WithZ(10)), {100, 50, 0}), 0, 1) << screen.x;
    }
}

// A view whose code places its camera every frame, from offsets of its own, takes other offsets upright from its
// scene, and its own back as the screen turns sideways again; a field that the component lacks is named in the log.
// Values for slim screens only are given to a phone held upright and not to a tablet.
TEST_F(Drawing, UprightFieldsGiveAComponentOtherValuesOnlyWhileTheScreenStandsUpright) {
    Camera& camera = Camera2D();
    const Vec3 sideways = camera.transform().localPosition();
    const float size = camera.orthographicSize;
    Square({50, 50, 0}, 10, Color::Red);
    UprightFields& view = camera.object().AddComponent<UprightFields>();
    view.target = camera.transform();
    view.values = Json{{"localPosition", sideways + Vec3{-50, 0, 0}}, {"lens", 2}};
    UprightFields& zoom = camera.object().AddComponent<UprightFields>();
    zoom.target = camera;
    zoom.values = Json{{"orthographicSize", 2 * size}};
    Shoot();
    EXPECT_THAT(At(50, 50), Shows(Color::Red));

    log.ExpectError("Transform has no field \"lens\" to change upright");
    Screen::Resize(100, 200);
    Shoot();
    EXPECT_NEAR(Distance(camera.transform().localPosition(), sideways + Vec3{-50, 0, 0}), 0, 1e-4f);
    EXPECT_EQ(camera.orthographicSize, 2 * size);
    EXPECT_NEAR(Distance(camera.ScreenToWorldPoint({50, 100, 10}), {50, 50, 0}), 0, 2) << "not in the middle";

    // Slimmer than 0.6, as a phone held upright: a tablet held upright keeps the scene's own value.
    zoom.slimmerThan = 0.6f;
    Screen::Resize(150, 200);
    EXPECT_EQ(camera.orthographicSize, size);
    EXPECT_NEAR(Distance(camera.transform().localPosition(), sideways + Vec3{-50, 0, 0}), 0, 1e-4f);
    Screen::Resize(100, 200);
    EXPECT_EQ(camera.orthographicSize, 2 * size);

    Screen::Resize(200, 100);
    Shoot();
    EXPECT_NEAR(Distance(camera.transform().localPosition(), sideways), 0, 1e-4f);
    EXPECT_EQ(camera.orthographicSize, size);
    EXPECT_THAT(At(50, 50), Shows(Color::Red));
}

TEST_F(Drawing, ShowsARenderTargetAndReadsItBack) {
    const Ref<RenderTarget> target = RenderTarget::Create(40, 40);
    Camera& side = Camera2D();
    side.targetTexture = target;
    side.transform().SetPosition({1000, 0, -10});
    Square({1000, 25, 0}, 50, Color::Red);
    Camera2D().depth = -1;
    Square({100, 50, 0}, 2, Color::White).sprite = Sprite::Create(*target, {}, {0.5f, 0.5f}, 1);

    EXPECT_THAT(Graphics::Read(*target).GetPixel(20, 30), Shows(Color::Red));
    Shoot();
    EXPECT_THAT(At(100, 70), Shows(Color::Red));
    EXPECT_THAT(At(100, 30), Shows(Color::Black));

    target->Release();
    EXPECT_FALSE(target->IsCreated());
    EXPECT_EQ(target->GetPixel(20, 30), Color::Clear);

    side.SetEnabled(false);
    EXPECT_EQ(Graphics::Read(*target).GetPixel(20, 30).a, 0) << "no enabled camera aims at it";
    side.Render();
    EXPECT_TRUE(target->IsCreated());
    EXPECT_THAT(target->bitmap().GetPixel(20, 30), Shows(Color::Red)) << "drawn on demand";
}

TEST_F(Drawing, PaintsIntoATargetAndErasesFromIt) {
    RenderTarget& card = *RenderTarget::Create(40, 40);
    Graphics::Blit(*Texture::Create(2, 2, Color::Red), card);
    Graphics::DrawInto(card, [](Painter& painter) {
        painter.DrawRect({0, 0, 20, 20}, kWhole, {}, {.material = Material::Create(Shader::kErase).Get()});
    });
    EXPECT_EQ(card.GetPixel(10, 10).a, 0);
    EXPECT_EQ(card.GetPixel(10, 30), Color::Red);

    Camera2D();
    Square({190, 90, 0}, 20, Color::Green);
    const Bitmap corner = Graphics::ReadScreen({170, 80, 40, 40});
    EXPECT_THAT(corner.GetPixel(15, 5), Shows(Color::Green));
    EXPECT_THAT(corner.GetPixel(35, 5), Shows(Color::Black)) << "beyond the screen";
    Square({5, 5, 0}, 10, Color::Green);
    const Bitmap origin = Graphics::ReadScreen({-10, -10, 20, 20});
    EXPECT_THAT(origin.GetPixel(15, 15), Shows(Color::Green));
    EXPECT_THAT(origin.GetPixel(5, 15), Shows(Color::Black)) << "before the screen";
}

TEST_F(Drawing, RunsImageEffectsUnderTheOverlays) {
    Shader::Create("Negative", "vec4 Shade(Surface s) { return vec4(1.0 - BaseColor(s).rgb, 1.0); }");
    Negative& effect = Camera2D().object().AddComponent<Negative>();
    Square({50, 75, 0}, 20, Color::Red);
    Sketch::Overlay([](Painter& painter) { painter.DrawRect({150, 0, 50, 50}, kWhole, {}, {.tint = Color::Red}); });
    Shoot();
    EXPECT_THAT(At(50, 75), Shows(Color::Cyan));
    EXPECT_THAT(At(175, 25), Shows(Color::Red));

    effect.SetEnabled(false);
    Shoot();
    EXPECT_THAT(At(50, 75), Shows(Color::Red));
}

// A thing that a finger carries across a panel stays in front of it, while the panel keeps the rest of the world
// under it; a photo of the same camera holds it all, in its own order.
TEST_F(Drawing, DrawsACamerasSortingLayersFromOneUpOverTheOverlays) {
    Camera& camera = Camera2D();
    camera.overOverlaysFromLayer = 1;
    Square({50, 50, 0}, 20, Color::Green).sortingLayer = 1;
    Square({100, 50, 0}, 20, Color::Green);
    Square({150, 50, 0}, 20, Color::Green).sortingLayer = 2;
    Square({150, 50, 0}, 10, Color::Blue).sortingLayer = 3;
    Sketch::Overlay([](Painter& painter) { painter.DrawRect({0, 0, 200, 100}, kWhole, {}, {.tint = Color::Red}); });
    Shoot();
    EXPECT_THAT(At(50, 50), Shows(Color::Green));
    EXPECT_THAT(At(100, 50), Shows(Color::Red)) << "under the overlay";
    EXPECT_THAT(At(150, 50), Shows(Color::Blue)) << "still sorted among themselves";
    EXPECT_THAT(At(143, 50), Shows(Color::Green));

    const Ref<RenderTarget> photo = RenderTarget::Create(200, 100);
    camera.targetTexture = photo;
    camera.Render();
    EXPECT_THAT(photo->bitmap().GetPixel(100, 50), Shows(Color::Green));
    EXPECT_THAT(photo->bitmap().GetPixel(150, 50), Shows(Color::Blue));
}

// A disabled spare that copies a live camera draws what the live one shows, its image effects included, into a
// target of its own, until it has effects of its own.
TEST_F(Drawing, ACopyOfACameraRunsItsImageEffects) {
    Shader::Create("Negative", "vec4 Shade(Surface s) { return vec4(1.0 - BaseColor(s).rgb, 1.0); }");
    Camera& live = Camera2D();
    live.object().AddComponent<Negative>();
    Square({50, 50, 0}, 20, Color::Red);
    Camera& spare = SceneObject::Create("Spare").AddComponent<Camera>();
    spare.SetEnabled(false);
    spare.CopyFrom(live);
    const Ref<RenderTarget> photo = RenderTarget::Create(200, 100);
    spare.targetTexture = photo;
    spare.Render();
    EXPECT_THAT(photo->bitmap().GetPixel(50, 50), Shows(Color::Cyan));

    Negative& own = spare.object().AddComponent<Negative>();
    Negative& second = spare.object().AddComponent<Negative>();
    spare.Render();
    EXPECT_THAT(photo->bitmap().GetPixel(50, 50), Shows(Color::Red)) << "its own two, not the live one's";
    own.SetEnabled(false);
    second.SetEnabled(false);
    live.object().GetComponent<Negative>()->SetEnabled(false);
    spare.Render();
    EXPECT_THAT(photo->bitmap().GetPixel(50, 50), Shows(Color::Red)) << "none enabled on either";
}

TEST_F(Drawing, ChainsImageEffectsOverThePictureThatTheCameraDrewOn) {
    log.ExpectError("out of film");
    Shader::Create("Negative", "vec4 Shade(Surface s) { return vec4(1.0 - BaseColor(s).rgb, 1.0); }");
    Camera2D().backgroundColor = Color::Green;
    Camera& front = Camera2D();
    front.depth = 1;
    front.clearMode = ClearMode::DepthOnly;
    Square({50, 50, 0}, 20, Color::Red);
    front.object().AddComponent<Negative>();
    Shoot();
    EXPECT_THAT(At(50, 50), Shows(Color::Cyan));
    EXPECT_THAT(At(150, 50), Shows(Color::Magenta)) << "what the camera before it drew";

    Negative& second = front.object().AddComponent<Negative>();
    front.object().AddComponent<Failing>();
    Shoot();
    EXPECT_THAT(At(50, 50), Shows(Color::Red)) << "a failed last effect leaves the picture before it";
    EXPECT_THAT(At(150, 50), Shows(Color::Green));

    second.SetEnabled(false);
    front.rect = {0, 0, 0.5f, 1};
    Shoot();
    EXPECT_THAT(At(50, 80), Shows(Color::Magenta));
    EXPECT_THAT(At(150, 50), Shows(Color::Green)) << "beside its viewport";
}

TEST_F(Drawing, GivesABundlesShaderTheNearestValue) {
    content::AddShader(art, "Flat", R"(
        uniform vec3 _Paint = vec3(1.0, 0.0, 0.0);  // Red unless told otherwise.
        uniform vec4 _Color;
        void Deform(inout Surface s) { s.position.x += 50.0; }
        vec4 Shade(Surface s) {
            if (s.uv.y > 0.5) { discard; }
            return vec4(_Paint, 1.0);
        })");
    content::AddMaterial(art, "flat", "Flat");
    Camera2D();
    SpriteRenderer& square = Square({50, 50, 0}, 40, Color::White);
    square.SetSharedMaterial(LoadContent().Load<Material>("flat"));
    const auto painted = [&] {
        Shoot();
        return At(100, 40);
    };

    EXPECT_THAT(painted(), Shows(Color::Red));
    EXPECT_THAT(At(100, 60), Shows(Color::Black));
    Shader::Globals().SetColor("_Paint", Color::Green);
    EXPECT_THAT(painted(), Shows(Color::Green));
    square.material().SetColor("_Paint", Color::Blue);
    EXPECT_THAT(painted(), Shows(Color::Blue));
    square.overrides.SetColor("_Paint", Color::Yellow);
    EXPECT_THAT(painted(), Shows(Color::Yellow));
}

TEST_F(Drawing, ReadsUniformsAndCommentsWhereverTheyLie) {
    const struct {
        const char* name;
        const char* source;
    } cases[] = {
        {"a default on the next line", R"(
            uniform vec4 _Paint =
                vec4(0.0, 1.0, 0.0, 1.0);
            vec4 Shade(Surface s) { return _Paint; })"},
        {"two on a line", R"(
            uniform float _Red = 0.0; uniform float _Green = 1.0;
            vec4 Shade(Surface s) { return vec4(_Red, _Green, 0.0, 1.0); })"},
        {"one after other code", R"(
            float Half(float x) { return x * 0.5; } uniform float _Green = 2.0;
            vec4 Shade(Surface s) { return vec4(0.0, Half(_Green), 0.0, 1.0); })"},
        {"a comment inside a declaration", R"(
            uniform /* how much */ float _Green = /* all of it */ 1.0;
            vec4 Shade(Surface s) { return vec4(0.0, _Green, 0.0, 1.0); })"},
        {"a directive and a uniform in a block comment", R"(
            /* Not read:
            #pragma blend sideways
            uniform float _Green = 0.0;
            */
            uniform float _Green = 1.0;
            vec4 Shade(Surface s) { return vec4(0.0, _Green, 0.0, 1.0); })"},
        {"functions in a block comment", R"(
            /* vec4 Shade(Surface s) { return vec4(1.0); }
               void Deform(inout Surface s) { s.position.x += 50.0; } */)"},
        {"a block that a line comment hides", R"(
            // Not a block: /*
            uniform float _Green = 1.0;
            vec4 Shade(Surface s) { return vec4(0.0, _Green, 0.0, 1.0); }
            // */)"},
    };
    Camera2D();
    SpriteRenderer& square = Square({100, 50, 0}, 20, Color::Green);
    for (const auto& [name, source] : cases) {
        SCOPED_TRACE(name);
        const Ref<Shader> shader = Shader::Create(name, source);
        EXPECT_FALSE(shader->deforms());
        EXPECT_EQ(shader->state().blend, Blend::Alpha);
        square.SetSharedMaterial(Material::Create(*shader));
        Shoot();
        EXPECT_THAT(At(100, 50), Shows(Color::Green));
    }
}

TEST_F(Drawing, ReportsABrokenShaderOnceAndShowsMagenta) {
    log.ExpectError("\"Broken\" does not compile: 0:5(");  // The line, past a comment and a default.
    Camera2D();
    const Ref<Shader> broken = Shader::Create("Broken", "/* two\nlines */\nuniform float _Paint =\n  1.0;\nnonsense");
    Square({100, 50, 0}, 20, Color::White).SetSharedMaterial(Material::Create(*broken));
    Shoot();
    Shoot();
    EXPECT_THAT(At(100, 50), Shows(Color::Magenta));
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_THROW(Shader::Create("Odd", "#pragma blend sideways"), FormatError);

    // A bundle's shader names itself: the report quotes only the beginning of a long name.
    log.ExpectError("\"nnnn");
    const Ref<Shader> named = Shader::Create(std::string(900, 'n'), "nonsense");
    Square({200, 50, 0}, 20, Color::White).SetSharedMaterial(Material::Create(*named));
    Shoot();
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_LT(log.errors().back().find("does not compile"), 120u);

    // Nor the whole of a driver's log of every fault in a long source: its beginning names the first.
    std::string faults = "vec4 Shade(Surface s) {\n";
    for (int line = 0; line < 200; ++line) faults += fmt::format("    float a{0} = missing{0};\n", line);
    faults += "    return vec4(1.0);\n}\n";
    log.ExpectError("\"Faulty\" does not compile");
    Square({150, 50, 0}, 20, Color::White).SetSharedMaterial(Material::Create(*Shader::Create("Faulty", faults)));
    Shoot();
    ASSERT_EQ(log.errors().size(), 3u);
    EXPECT_LT(log.errors().back().size(), 600u);
    EXPECT_THAT(log.errors().back(), testing::EndsWith("…"));
}

TEST_F(Drawing, TintsAMeshOverItsOwnColourOrElseItsMaterials) {
    Camera2D();
    MeshRenderer& quad = SceneObject::Create("Quad").AddComponent<MeshRenderer>();
    quad.mesh = Mesh::Of(Primitive::Quad);
    quad.SetSharedMaterial(Material::Create(Shader::kUnlit));
    quad.sharedMaterial()->SetColor(Color::Red);
    quad.transform().SetPosition({100, 50, 0});
    quad.transform().SetLocalScale({40, 40, 1});
    const Color grey{0.5f, 0.5f, 0.5f};
    const struct {
        Color tint;
        std::optional<Color> own;
        Color shown;
    } cases[] = {{Color::White, {}, Color::Red},
                 {grey, {}, {0.5f, 0, 0}},
                 {Color::White, Color::Green, Color::Green},
                 {grey, Color::Green, {0, 0.5f, 0}}};
    for (const auto& [tint, own, shown] : cases) {
        quad.color = tint;
        quad.overrides.ClearValues();
        if (own) quad.overrides.SetColor("_Color", *own);
        Shoot();
        EXPECT_THAT(At(100, 50), Shows(shown)) << tint.ToHex() << " " << own.value_or(Color::Clear).ToHex();
    }
}

TEST_F(Drawing, ReportsAMissingShaderOnceAndTakesItWhenItComes) {
    log.ExpectError("names the shader \"Later\"");
    Camera2D();
    const Ref<Material> waiting = Material::Create("Later");
    Square({100, 50, 0}, 20, Color::Red).SetSharedMaterial(waiting);
    Shoot();
    Shoot();
    EXPECT_THAT(At(100, 50), Shows(Color::Red)) << "drawn as a plain sprite meanwhile";
    EXPECT_EQ(log.errors().size(), 1u);

    Ref<Shader> later = Shader::Create("Later", "vec4 Shade(Surface s) { return vec4(0.0, 1.0, 0.0, 1.0); }");
    Shoot();
    EXPECT_THAT(At(100, 50), Shows(Color::Green));

    // A shader that goes with its bundle while a scene still draws its own copy of the material is no content fault.
    Square({200, 50, 0}, 20, Color::Red).SetSharedMaterial(Material::Create(*waiting));
    DestroyNow(later);
    Shoot();
    EXPECT_THAT(At(200, 50), Shows(Color::Red));
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.Has("is drawn after its shader \"Later\" was unloaded"));
}

TEST_F(Drawing, KeepsOwnMaterialsApartAlsoInClones) {
    Material& shared = *Material::Create(Shader::kSprite);
    SpriteRenderer& original = Square({}, 1, Color::White);
    original.SetSharedMaterial(shared);
    original.material().SetColor(Color::Red);
    EXPECT_EQ(shared.color(), Color::White);

    SpriteRenderer& clone = Clone(original);
    Destroy(original.object());
    Step(2);
    EXPECT_EQ(clone.sharedMaterial()->color(), Color::Red);
    EXPECT_EQ(clone.material().name(), "Sprites/Default (Instance)");
}

TEST_F(Drawing, ASortingGroupDrawsAsOne) {
    Camera2D();
    // Each has a body and a badge in front of it; the second one's body covers the first one's badge.
    const auto character = [&](float x, Color body, int order) {
        SpriteRenderer& made = Square({x, 50, 0}, 40, body);
        made.sortingOrder = order;
        SpriteRenderer& badge = Square({x + 15, 50, 0}, 10, Color::Green);
        badge.sortingOrder = order + 2;
        badge.transform().SetParent(made.transform());
        return &made.object();
    };
    SceneObject& first = *character(80, Color::Red, 0);
    SceneObject& second = *character(110, Color::Blue, 1);
    Shoot();
    EXPECT_THAT(At(95, 50), Shows(Color::Green)) << "a badge's own order puts it over the other body";

    first.AddComponent<SortingGroup>().sortingOrder = 0;
    second.AddComponent<SortingGroup>().sortingOrder = 1;
    Shoot();
    EXPECT_THAT(At(95, 50), Shows(Color::Blue)) << "the first one goes behind the second, badge and all";
    EXPECT_THAT(At(125, 50), Shows(Color::Green)) << "within its group, the badge is in front of its body";
}

TEST_F(Drawing, AProjectorMarksWhatLiesInItsBoxAndFacesIt) {
    Camera2D();
    const auto wall = [](float x, Color color) -> MeshRenderer& {
        MeshRenderer& made = SceneObject::Create("Wall").AddComponent<MeshRenderer>();
        made.mesh = Mesh::Of(Primitive::Quad);
        made.SetSharedMaterial(Material::Create(Shader::kUnlit));
        made.sharedMaterial()->SetColor(color);
        made.transform().SetPosition({x, 50, 0});
        made.transform().SetLocalScale({100, 100, 1});
        return made;
    };
    wall(50, Color::White);
    wall(150, Color::White).object().SetLayer(3);
    const auto cast = [](Vec3 at, float far, int ignored) {
        Projector& made = SceneObject::Create("Projector").AddComponent<Projector>();
        made.transform().SetPosition(at);
        made.orthographicSize = 10;
        made.farClipPlane = far;
        made.ignoreLayers = ignored;
        made.material().SetColor(Color::Red);
        return &made;
    };
    cast({30, 50, -5}, 10, 0);
    cast({70, 50, -5}, 4, 0);         // Falls short of the wall.
    cast({130, 50, -5}, 10, 1 << 3);  // The wall there takes none.
    Projector& turned = *cast({170, 50, 5}, 10, 0);
    turned.transform().SetEulerAngles({0, 180, 0});  // Casts onto the wall's back, which the camera does not see.
    Shoot();

    EXPECT_THAT(At(30, 50), Shows(Color::Red));
    EXPECT_THAT(At(30 + 12, 50), Shows(Color::White)) << "beyond the box's side";
    for (const int x : {70, 130}) EXPECT_THAT(At(x, 50), Shows(Color::White)) << x;
    EXPECT_THAT(At(170, 50), Shows(Color::White));
}

TEST_F(Drawing, ClonesPicturesAndMeshesWithTheirPixelsAndGeometry) {
    Texture& picture = *Texture::Create(2, 1, Color::Red);
    picture.SetPixel(1, 0, Color::Blue);
    picture.filter = TextureFilter::Point;
    RenderTarget& target = *RenderTarget::Create(2, 1);
    Graphics::Clear(target, Color::Green);  // Its pixels are on the device alone.
    for (const Texture* original : {&picture, static_cast<Texture*>(&target)}) {
        const Texture& copy = Clone(*original);
        EXPECT_EQ(copy.size(), original->size());
        for (int x : {0, 1}) EXPECT_EQ(copy.GetPixel(x, 0), original->GetPixel(x, 0)) << original->Path() << " " << x;
    }

    Texture& copy = Clone(picture);
    EXPECT_EQ(copy.filter, TextureFilter::Point);
    copy.SetPixel(0, 0, Color::Green);
    EXPECT_EQ(picture.GetPixel(0, 0), Color::Red) << "a clone has pixels of its own";
    Camera2D();
    Square({100, 50, 0}, 20, Color::White).sprite = Sprite::Create(Clone(picture), {0, 0, 2, 1}, {0.5f, 0.5f}, 1);
    Shoot();
    EXPECT_THAT(At(90, 50), Shows(Color::Red));
    EXPECT_THAT(At(110, 50), Shows(Color::Blue));

    const Mesh& box = Mesh::Of(Primitive::Box);
    const Mesh& boxCopy = Clone(box);
    EXPECT_EQ(boxCopy.data().positions, box.data().positions);
    EXPECT_EQ(boxCopy.data().submeshes, box.data().submeshes);
    EXPECT_EQ(boxCopy.bounds().size, box.bounds().size);
}

// A picture of one colour spends nothing until it is read or drawn; then, and in its clones, it has that colour.
TEST_F(Drawing, APictureOfOneColourFillsItsPixelsWhenTheyAreFirstNeeded) {
    constexpr int kSide = 1024;  // 4 MB of pixels.
    Ref<Texture> black;
    EXPECT_LT(rig::HeapGrowthDuring([&] { black = Texture::Create(kSide, kSide, Color::Black); }), 64u * 1024);
    EXPECT_EQ(black->size(), (Vec2{kSide, kSide}));
    const Texture& copy = Clone(*black);
    EXPECT_EQ(black->GetPixel(kSide - 1, kSide - 1), Color::Black);
    EXPECT_EQ(copy.GetPixel(0, 0), Color::Black) << "a clone keeps the colour";

    // Replaced whole before anyone reads it, it never fills.
    Texture& photo = *Texture::Create(2, 1, Color::Black);
    photo.SetBitmap(Bitmap(2, 1, Color32::From(Color::Blue)));
    EXPECT_EQ(photo.GetPixel(1, 0), Color::Blue);
    Texture& red = *Texture::Create(2, 1, Color::Red);
    Camera2D();
    Square({100, 50, 0}, 20, Color::White).sprite = Sprite::Create(red, {0, 0, 2, 1}, {0.5f, 0.5f}, 1);
    Shoot();
    EXPECT_THAT(At(100, 50), Shows(Color::Red)) << "drawn, it shows its colour";
}

// A target reaches the device blank without a picture of its size in memory, as the screen's own target does at the
// first frame; what is not drawn into it stays clear. The driver keeps its own copy of the pixels in the same heap.
TEST_F(Drawing, ATargetsFirstDrawingMakesNoPictureOfItsSize) {
    constexpr int kSide = 2048;
    constexpr std::size_t kPixelBytes = std::size_t{kSide} * kSide * sizeof(Color32);
    RenderTarget& screenSized = *RenderTarget::Create(kSide, kSide);
    const std::size_t growth = rig::HeapGrowthDuring([&] { Graphics::Clear(screenSized, Color::Green); });
    EXPECT_LT(growth, kPixelBytes * 3 / 2) << "the driver's copy, and no other";
    EXPECT_EQ(screenSized.GetPixel(kSide - 1, 0), Color::Green);

    RenderTarget& card = *RenderTarget::Create(40, 40);
    Graphics::DrawInto(card,
                       [](Painter& painter) { painter.DrawRect({0, 0, 20, 20}, kWhole, {}, {.tint = Color::Red}); });
    EXPECT_EQ(card.GetPixel(10, 10), Color::Red);
    for (const auto& [x, y] : {std::pair{30, 10}, {39, 39}}) EXPECT_EQ(card.GetPixel(x, y), Color::Clear) << x << y;
}

// A scene change frees its photos at the end of a frame, and a worker gives their pixels back later. The game may exit
// in that frame or the next, with the pixels still waiting, and the next launch must find the pool working again.
TEST_F(Drawing, GivesBackThePicturesOfAFinishedSceneWhenTheGameExitsAtOnceAndInTheNextLaunch) {
    constexpr int kSide = 512;  // 1 MB of pixels, well above what is worth a worker.
    constexpr std::size_t kPhotoBytes = std::size_t{kSide} * kSide * sizeof(Color32);
    CleanUp();
    const Census before = Engine::TakeCensus();
    const std::size_t heapBefore = __sanitizer_get_current_allocated_bytes();
    const auto freeSomePhotos = [&] {
        for (int photo = 0; photo < 3; ++photo) Destroy(Texture::Create(Bitmap(kSide, kSide, {1, 2, 3, 255})));
    };
    const struct {
        const char* when;
        int framesOfChanges;
    } exits[] = {{"with its photos shown", 0}, {"in the frame after a change", 1}, {"after a burst of changes", 4}};
    for (int launch = 1; launch <= 2; ++launch) {
        for (const auto& exit : exits) {
            SCOPED_TRACE(fmt::format("launch {}, exit {}", launch, exit.when));
            for (int frame = 0; frame < exit.framesOfChanges; ++frame) {
                freeSomePhotos();
                Step();
            }
            // What the game still shows goes at its clean-up, at the end of the frame.
            for (int photo = 0; photo < 3; ++photo) Texture::Create(Bitmap(kSide, kSide, {1, 2, 3, 255}));
            CleanUp();
            EXPECT_EQ(Engine::TakeCensus(), before);
            EXPECT_LT(__sanitizer_get_current_allocated_bytes(), heapBefore + kPhotoBytes) << "pixels were kept";
        }
    }

    // In play, the pixels go back without a clean-up, within a few frames.
    freeSomePhotos();
    Step(2);  // The frame after the change hands the pixels to a worker.
    Use<WorkerPool>().WaitForJobs();
    Step();
    EXPECT_EQ(Use<WorkerPool>().pending(), 0u);
    EXPECT_LT(__sanitizer_get_current_allocated_bytes(), heapBefore + kPhotoBytes) << "pixels were kept in play";
}

TEST_F(Drawing, ClonesAShaderWithItsCodeStateAndDefaults) {
    const Ref<Shader> original = Shader::Create("Tinted", R"(
        #pragma blend additive
        #pragma queue 3100
        uniform vec4 _Paint = vec4(0.0, 1.0, 0.0, 1.0);
        void Deform(inout Surface s) { s.position.x += 50.0; }
        vec4 Shade(Surface s) { return _Paint; })");
    Shader& copy = Clone(*original);
    EXPECT_EQ(copy.state().blend, Blend::Additive);
    EXPECT_EQ(copy.queue(), 3100);
    EXPECT_TRUE(copy.deforms());
    EXPECT_EQ(copy.defaults().GetVector("_Paint"), (Vec4{0, 1, 0, 1}));

    Camera2D();
    Square({50, 50, 0}, 20, Color::White).SetSharedMaterial(Material::Create(copy));
    Shoot();
    EXPECT_THAT(At(100, 50), Shows(Color::Green));
    EXPECT_THAT(At(50, 50), Shows(Color::Black));
}

TEST_F(Drawing, NamesDamagedFiles) {
    Bytes cut = content::Picture(64, 64, Color::Red).ToPng();
    Bytes huge = cut;
    cut.resize(cut.size() / 2);
    huge[17] = 0x7F;
    art.AddFile({"cut.png", cut}).AddFile({"huge.png", huge}).AddText("words.jpg", "\xFF\xD8 no picture");
    art.AddText("letters.ttf", "no font").AddText("model.glb", "glTF no model");
    art.AddText("odd.shader", "#pragma blend sideways");
    Bundle& bundle = LoadContent();

    for (const char* file : {"cut.png", "huge.png", "words.jpg", "letters.ttf", "model.glb", "odd.shader"}) {
        log.ExpectError(file);
        EXPECT_FALSE(bundle.Load<Asset>(file));
    }
}

// Each picture is well within the largest side; together they would pass the budget of the game's content.
TEST(Pictures, ThatWouldPassTheContentsMemoryBudgetAreRefusedByName) {
    constexpr int kSide = 256;
    constexpr std::size_t kPixelBytes = kSide * kSide * sizeof(Color32);
    rig::TestEngine test({RegisterAssets, RegisterRender}, {.contentMemoryBytes = 4 * kPixelBytes});
    content::Bundle art{"art"};
    const Bytes picture = content::Picture(kSide, kSide, Color::Red).ToPng();
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) art.AddFile({name, picture});
    const auto load = BundleLoad::FromMemory(art.Pack());
    test.RunUntil([&] { return load->IsDone(); });
    Bundle& bundle = *load->bundle();

    test.log.ExpectError("art/d.png would take 0.2 MB, and the game's content would pass its budget of 1 MB");
    const std::size_t peak = rig::HeapGrowthDuring([&] {
        for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(bundle.Load<Texture>(name)) << name;
    });
    EXPECT_FALSE(bundle.Load<Texture>("d"));
    EXPECT_GE(ContentMemory::InUse(), 3 * kPixelBytes);
    // What a picture costs while it is decoded is a small multiple of what it shows.
    EXPECT_LT(peak, 2 * ContentMemory::InUse());

    bundle.Unload(true);
    EXPECT_EQ(ContentMemory::InUse(), 0u);
}

/// A small JPEG whose frame claims `side` by `side` pixels. With `hidden`, a frame of 8 by 8 lies inside a comment,
/// where a reader that took extraneous bytes for a segment would find it first.
Bytes ClaimingJpeg(std::uint16_t side, bool hidden) {
    Bytes file = Bitmap(8, 8, {200, 10, 10, 255}).EncodeJpeg(90);
    const std::size_t frame = AsText(file).find("\xFF\xC0");
    for (const std::size_t at : {frame + 5, frame + 7}) {
        file[at] = std::uint8_t(side >> 8);
        file[at + 1] = std::uint8_t(side);
    }
    const Bytes decoy = {0x00, 0x00, 0x00, 0x06, 0xFF, 0xFE, 0x00, 0x13, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00,
                         0x08, 0x00, 0x08, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
    if (hidden) file.insert(file.begin() + 2, decoy.begin(), decoy.end());
    return file;
}

// The check and the decoder read the same header, and what the decoder makes of it, its own working memory included,
// is reserved before it is made.
TEST(Pictures, AJpegIsJudgedAsItsDecoderReadsItAndTakesNoMoreThanItsReservation) {
    constexpr std::size_t kMB = 1 << 20;
    rig::TestEngine test({RegisterAssets, RegisterRender}, {.contentMemoryBytes = 100 * kMB});
    content::Bundle art{"art"};
    art.AddFile({"hidden.jpg", ClaimingJpeg(8192, true)}).AddFile({"large.jpg", ClaimingJpeg(4096, false)});
    const auto load = BundleLoad::FromMemory(art.Pack());
    test.RunUntil([&] { return load->IsDone(); });
    Bundle& bundle = *load->bundle();

    test.log.ExpectError("art/hidden.jpg would take 256.0 MB");
    EXPECT_FALSE(bundle.Load<Texture>("hidden"));
    Ref<Texture> large;
    const std::size_t peak = rig::HeapGrowthDuring([&] { large = bundle.Load<Texture>("large"); });
    ASSERT_TRUE(large);
    EXPECT_EQ(large->width(), 4096);
    EXPECT_GE(ContentMemory::InUse(), 64 * kMB);
    EXPECT_LT(peak, ContentMemory::InUse() + 4 * kMB);
    bundle.Unload(true);
}

TEST_F(Drawing, LeavesNothingBehind) {
    CleanUp();
    const Census before = Engine::TakeCensus();
    Camera2D().object().AddComponent<Negative>();
    Square({100, 50, 0}, 20, Color::Red);
    // Each kind of thing that the device holds: targets, meshes, glyphs, and the targets of image effects.
    Camera2D().targetTexture = RenderTarget::Create(16, 16);
    SceneObject::Create("Box").AddComponent<MeshRenderer>().mesh = Mesh::Of(Primitive::Box);
    const TextLayout words("Bye", {}, kScreen);
    Sketch::Overlay([&](Painter& painter) { words.Draw(painter, {}, {}); });
    Shader::Create("Negative", "vec4 Shade(Surface s) { return vec4(1.0 - BaseColor(s).rgb, 1.0); }");
    Shader::Globals().SetFloat("_Bend", 1);
    Quality::Current().level = 0;
    Quality::Current().lodBias = 2;
    Step();
    EXPECT_FALSE(Engine::TakeCensus().contains("graphics textures")) << "nobody has looked yet";
    Shoot();
    EXPECT_TRUE(Engine::TakeCensus().contains("graphics textures"));

    CleanUp();
    Step();  // The driver keeps the program of the last draw until the next frame lets go of it.
    EXPECT_EQ(Engine::TakeCensus(), before);
    EXPECT_FALSE(Shader::Globals().HasValues());
    EXPECT_EQ(Quality::Current(), Quality{});

    Camera2D();
    Square({100, 50, 0}, 20, Color::Green);
    Shoot();
    EXPECT_THAT(At(100, 50), Shows(Color::Green));
}

TEST_F(Drawing, DropsTheDrawingHandlersThatAGameLeftWithNoOwner) {
    int prepared = 0, painted = 0;
    Graphics::beforeDrawing().Add(Callback<>::Unowned([&prepared] { ++prepared; }));
    Graphics::onTop().Add(Callback<Painter&>::Unowned([&painted](Painter&) { ++painted; }));
    Shoot();
    ASSERT_EQ(std::pair(prepared, painted), std::pair(1, 1));

    CleanUp();
    Shoot();
    EXPECT_EQ(std::pair(prepared, painted), std::pair(1, 1)) << "the next game would draw the last one's overlay";
}

TEST_F(Drawing, LetsTheDriverFreeWhatTheLastFrameShowedOnceTheGameIsGone) {
    // The driver's memory is on the heap. A first game starts the driver; the second one's last frame shows a large
    // picture, which the driver would otherwise keep until something else is drawn.
    constexpr int kSide = 1024;
    constexpr std::size_t kPictureBytes = 4 * kSide * kSide;
    Camera2D();
    Square({100, 50, 0}, 2, Color::White);
    Shoot();
    CleanUp();
    Step();
    const std::size_t clean = __sanitizer_get_current_allocated_bytes();

    Camera2D();
    Square({100, 50, 0}, 2, Color::White).sprite =
        Sprite::Create(*Texture::Create(kSide, kSide, Color::Red), {}, {0.5f, 0.5f}, 1);
    Shoot();
    CleanUp();
    Step();
    EXPECT_LT(__sanitizer_get_current_allocated_bytes(), clean + kPictureBytes / 4);
}

TEST(Window, FollowsTheOrientationAndDrawsEveryFrame) {
    rig::TestEngine test({RegisterRender}, {.screenWidth = 200, .screenHeight = 100, .hasWindow = true});
    std::vector<float> widths;
    Sketch::Overlay([&](Painter&) { widths.push_back(Screen::Size().x); });
    test.Step();
    Screen::SetOrientation(Orientation::Portrait);
    test.Step(3);
    EXPECT_THAT(widths, testing::ElementsAre(200, 100, 100, 100));
}

/// Sets an environment variable for as long as it lives, or takes it away if the value is null.
class EnvironmentChange {
public:
    EnvironmentChange(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        value ? setenv(name, value, true) : unsetenv(name);
    }
    ~EnvironmentChange() { before ? setenv(name, before->c_str(), true) : unsetenv(name); }
    EnvironmentChange(const EnvironmentChange&) = delete;
    EnvironmentChange& operator=(const EnvironmentChange&) = delete;

private:
    const char* name;
    std::optional<std::string> before;
};

// With no display to reach, video would start on a driver that shows nothing: the window would open unseen, and the
// game would run on in it without a word. A display that drops a connection now and then is tried again first.
TEST(Window, ThatNoDisplayCanBeReachedIsToldOnce) {
    const EnvironmentChange anyDriver("SDL_VIDEODRIVER", nullptr);
    const EnvironmentChange noDisplay("DISPLAY", ":4093");
    const EnvironmentChange noCompositor("WAYLAND_DISPLAY", "none-such");
    rig::TestEngine test({RegisterRender}, {.screenWidth = 200, .screenHeight = 100, .hasWindow = true});
    test.log.ExpectError("No window can be shown: no display could be reached (DISPLAY is \":4093\")");
    test.Step(3);
    EXPECT_EQ(test.log.Count("could not be reached; trying again"), 2);
    EXPECT_EQ(test.log.Count("No window can be shown"), 1);
}

/// What the window shows at a pixel, from its bottom-left corner.
Color32 WindowPixel(int x, int y) {
    Color32 pixel;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

// A screen of one colour reaches the window by a clear, a drawn one by a copy: each frame shows what it holds.
TEST(Window, ShowsTheScreenWhetherItHoldsOneColourOrADrawing) {
    rig::TestEngine test({RegisterRender}, {.screenWidth = 200, .screenHeight = 100, .hasWindow = true});
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 50;
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Color::Blue;
    camera.transform().SetPosition({100, 50, -10});
    SpriteRenderer& square = SceneObject::Create("Square").AddComponent<SpriteRenderer>();
    square.sprite = Sprite::Create(*Texture::Create(1, 1), {}, {0.5f, 0.5f}, 1);
    square.color = Color::Red;
    square.transform().SetPosition({100, 50, 0});
    square.transform().SetLocalScale({20, 20, 0});
    square.object().SetActive(false);

    const struct {
        const char* frame;
        bool hasSquare;
        Color background;
    } frames[] = {
        {"cleared", false, Color::Blue}, {"drawn", true, Color::Blue}, {"cleared again", false, Color::Green}};
    for (const auto& [frame, hasSquare, background] : frames) {
        square.object().SetActive(hasSquare);
        camera.backgroundColor = background;
        test.Step();
        EXPECT_THAT(WindowPixel(100, 50), Shows(hasSquare ? Color::Red : background)) << frame;
        EXPECT_THAT(WindowPixel(5, 95), Shows(background)) << frame;
        EXPECT_THAT(WindowPixel(195, 5), Shows(background)) << frame;
    }
}

}  // namespace
}  // namespace engine
