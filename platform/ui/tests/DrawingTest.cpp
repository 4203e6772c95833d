/*
 * Shows canvases built from content nodes and checks what comes out: pixel colours read back from
 * the screen, the number of draw calls, the area a canvas reports as hidden, and the clicks that
 * reach a button. The fixtures put a known scene in place in their constructors or helpers, and a
 * test then adds its own nodes, calls Show, and only after that looks up live objects with Find to
 * change them. Screen positions count from the bottom left with y upwards, so a node's offset from
 * the middle can be added straight to kMiddle. The layout tests resize the screen and step a frame
 * before measuring, and work out the expected places from the pixels that one canvas unit takes on
 * that shape of screen.
 */
#include <array>
#include <cmath>
#include <functional>

#include "platform/core/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SoftMask.h"
#include "platform/ui/tests/UiTest.h"
#include "tools/content/Scenery.h"

namespace engine {
namespace {

/// A triangle that shows only outside the mask above it.
struct Wedge final : Graphic {
    // The right angle sits at the object's origin and the long side runs along x + y = 200. A
    // point at (80, 80) is therefore inside, its sum being 160, while (120, 120) with 240 is
    // outside.
    void BuildMesh(UiMesh& mesh) const override {
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 200}, Vec2{200, 0}}) mesh.AddVertex(corner, Color::Green, {});
        mesh.AddTriangle(0, 1, 2);
    }
    // The comparison is what turns the mask inside out: the wedge passes the stencil test where
    // the mask above has not left its value, instead of where it has.
    Ref<Material> materialForDrawing() const override {
        const Ref<Material> inverted = Material::Create(Shader::kSprite);
        inverted->SetFloat("_StencilComp", static_cast<float>(Compare::NotEqual));
        return inverted;
    }
};

struct UiDrawing : UiTest {
    // The black box is added first and so lies beneath whatever a test adds, which lets a test
    // expect black wherever nothing of its own is drawn.
    UiDrawing() { canvas.Add(ui::Background(Color::Black, Color::Black)); }

    /// Offsets are from the screen's middle.
    void ExpectPixels(std::initializer_list<std::pair<Vec2, Color>> pixels) {
        const Bitmap screen = Graphics::ReadScreen();
        for (const auto& [offset, wanted] : pixels) {
            const Color seen = screen.GetPixel(int(kMiddle.x + offset.x), int(kMiddle.y + offset.y)).ToColor();
            // The three channel differences are taken as one vector and alpha is ignored. A length
            // of 0.02 allows about 5 steps of 255 in a single channel, enough for the rounding of
            // half-transparent blends.
            EXPECT_LT((Vec3{seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b}).Length(), 0.02f)
                << seen.ToHex() << " at " << offset.x << ", " << offset.y;
        }
    }

    /// How many pixels have exactly this colour, and their middle.
    static std::pair<int, Vec2> Patch(Color color) {
        const Bitmap screen = Graphics::ReadScreen();
        int count = 0;
        Vec2 sum;
        // Looking at every other pixel of every other row makes the count a quarter of the area: a
        // square of 100 pixels gives 50 * 50 = 2500. Callers that want a side or an area have to
        // undo this.
        for (int y = 0; y < screen.height(); y += 2) {
            for (int x = 0; x < screen.width(); x += 2) {
                // The match is exact, so blended edge pixels and tinted ones are left out.
                if (screen.GetPixel(x, y) != Color32::From(color)) continue;
                ++count;
                sum += {float(x), float(y)};
            }
        }
        // The middle means something only when the count is above zero, so a caller that expects
        // to find nothing should look at the count alone.
        return {count, sum / float(count)};
    }

    /// Shows the blue mark, 100 units square, 400 left of the middle sideways, with its upright layout.
    void ShowTheMarkWithItsUprightLayout(const Json& layout) {
        canvas.Add(ui::Box("Mark", 100, 100, Color::Blue).At(-400, 0).With("UprightLayout", layout));
        Show();
    }

    /// Where the blue mark stands on one screen: its middle, and its side in pixels.
    struct MarkPlace {
        Vec2 screen, middle;
        float side;
    };

    /// Turns the screen to each shape in order and finds the mark at its place there.
    void ExpectTheMarkAtEach(std::initializer_list<MarkPlace> places) {
        for (const MarkPlace& place : places) {
            Screen::Resize(static_cast<int>(place.screen.x), static_cast<int>(place.screen.y));
            // The step lets the layout answer to the new size before the screen is read.
            Step();
            const auto [count, middle] = Patch(Color::Blue);
            EXPECT_LT(Distance(middle, place.middle), 3) << place.screen.x << "x" << place.screen.y;
            // This recovers the side of a square from the sampled count: 5625 samples have the
            // root 75, which doubled is 150 pixels. It holds only for a mark that is square on the
            // screen.
            EXPECT_NEAR(std::sqrt(static_cast<float>(count)) * 2, place.side, 4)
                << place.screen.x << "x" << place.screen.y;
        }
    }
};

TEST_F(UiDrawing, FollowsSiblingOrderSortingGroupsAndMasks) {
    // This box comes before its larger siblings and would be covered by them, but its own canvas
    // with sorting order 1 lifts it over both.
    canvas.Add(ui::Box("Raised", 20, 20, Color::Blue)).With("Canvas", {{"overrideSorting", true}, {"sortingOrder", 1}});
    canvas.Add(ui::Box("Under", 100, 100, Color::Red));
    // A depth scale of zero flattens the box without changing its width or height, and it must
    // still be drawn: the pixel at (20, 0) expects its green.
    canvas.Add(ui::Box("Over", 60, 60, Color::Green).Scaled(1, 1, 0));
    // The group's alpha reaches its child, so white at one half over the black background comes
    // out gray.
    canvas.Add(ui::Group("Half").With("CanvasGroup", {{"alpha", 0.5f}}))
        .Add(ui::Box("Faded", 50, 50, Color::White).At(0, 200));
    // The window spans 175 to 225 sideways, so its child, though 150 wide, shows at 220 and is cut
    // off at 230.
    canvas.Add("Window").Size(50, 50).At(200, 0).With("RectMask").Add(ui::Box("Clipped", 150, 150, Color::Cyan));
    // A radius of 50 on a box of 100 makes a circle. Taken from its centre, (0, 45) is inside and
    // shows the yellow child, while (45, 45) lies about 64 away and stays black. The child's lower
    // edge is at the circle's centre, so (0, -20) is inside the mask but uncovered, and is black
    // because the mask's own red is not shown.
    canvas.Add(ui::Box("Porthole", 100, 100, Color::Red, 50).At(-200, 0).With("Mask", {{"showMaskGraphic", false}}))
        .Add(ui::Box("Masked", 150, 150, Color::Yellow).At(0, 75));
    Show();

    ExpectPixels({{{0, 0}, Color::Blue},
                  {{20, 0}, Color::Green},
                  {{40, 0}, Color::Red},
                  {{0, 200}, Color::Gray},
                  {{220, 0}, Color::Cyan},
                  {{230, 0}, Color::Black},
                  {{-200, 45}, Color::Yellow},
                  {{-155, 45}, Color::Black},
                  {{-200, -20}, Color::Black}});

    // The blue box has a canvas of its own, so this checks that turning off the outer canvas takes
    // the nested one with it. No Step comes between the change and the reading, so the reading has
    // to show the scene as it now stands.
    Find<Canvas>("Canvas").SetEnabled(false);
    EXPECT_EQ(Patch(Color::Blue).first, 0);
}

// It builds on UiTest directly because the opaque black background of UiDrawing would itself cover
// the world and spoil the comparison of draw calls.
struct UiCover : UiTest {};

TEST_F(UiCover, AnOverlaysOpaqueBoxOverTheWholeScreenHidesWhatCamerasDrawBeneathIt) {
    scene.Add(content::Camera2D(5, Color::Black));
    scene.Add(ui::CameraCanvas("World", "Main Camera")).Add(ui::Shade("Red", Color::Red));
    canvas.Add(ui::Shade("Cover", Color::Blue));
    // This box is drawn after the cover, so it must stay visible in all the cases: hiding what
    // lies beneath the cover must not drop what lies above it.
    canvas.Add(ui::Box("Later", 100, 100, Color::Green));
    Show();
    Image& cover = Find<Image>("Cover");
    RectTransform& area = cover.rect();

    // What shows in a corner of the screen, and how many draw calls the frame took.
    const auto draw = [&] {
        Step();
        const Color corner = Graphics::ReadScreen().GetPixel(2, 2).ToColor();
        EXPECT_EQ(Graphics::ReadScreen().GetPixel(int(kMiddle.x), int(kMiddle.y)), Color32::From(Color::Green));
        return std::pair(corner, Graphics::drawCalls());
    };
    // With the cover opaque and whole, this frame gives the draw calls without the world, the
    // number that the cases below must exceed.
    const auto [hidden, fewer] = draw();
    EXPECT_EQ(hidden, Color::Blue);

    // Whatever lets the world show through a corner has it drawn.
    const struct {
        const char* change;
        std::function<void()> make, undo;
    } cases[] = {
        {"translucent", [&] { cover.color.a = 0.5f; }, [&] { cover.color.a = 1; }},
        {"rounded", [&] { cover.cornerRadius = 40; }, [&] { cover.cornerRadius = 0; }},
        {"faded to the bottom", [&] { cover.bottomColor = Color::Clear; }, [&] { cover.bottomColor.reset(); }},
        {"smaller", [&] { area.SetSizeDelta({-40, -40}); }, [&] { area.SetSizeDelta({}); }},
    };
    for (const auto& [change, make, undo] : cases) {
        make();
        const auto [seen, calls] = draw();
        EXPECT_GT(seen.r, 0.2f) << change;
        EXPECT_GT(calls, fewer) << change;
        undo();
    }
    // The last undo has run by now, so the cover has to hide the world again.
    EXPECT_EQ(draw().first, Color::Blue);
}

/// A picture of 40 by 30 texels, opaque but for a clear square of 4 at each corner, and, if asked, a clear middle.
Ref<Sprite> RoundedPicture(bool clearMiddle = false) {
    Bitmap picture(40, 30, {255, 255, 255, 255});
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Columns 0 to 3 and 36 to 39 meet rows 0 to 3 and 26 to 29, which makes four squares
            // of 4 by 4 texels.
            const bool isCorner = (x < 4 || x >= 36) && (y < 4 || y >= 26);
            // The strict comparison leaves columns 18 to 22 and rows 13 to 17, a clear hole of 5
            // by 5 texels.
            const bool isMiddle = clearMiddle && std::abs(x - 20) < 3 && std::abs(y - 15) < 3;
            if (isCorner || isMiddle) picture.SetPixel(x, y, {});
        }
    }
    return Sprite::Create(*Texture::Create(std::move(picture)));
}

/// The world lies beneath a panel of 400 by 300 pixels in the middle of the screen: an overlay's, or that of a camera
/// drawn after the world's.
struct UiPanelOverTheWorld : UiTest {
    UiPanelOverTheWorld() {
        scene.Add(content::Camera3D({0, 0, -10}, {}));
        scene.Add(content::Box("Wall", Color::Red, {40, 40, 1}));
        // The camera stands far above the wall, so what it brings to the picture is its canvas's
        // panel. Its depth of 10 puts its drawing after that of the main camera.
        scene.Add("Front").At(0, 500, 0).With("Camera", {{"orthographic", true}, {"depth", 10}, {"clearMode", 3}});
        scene.Add(ui::CameraCanvas("FrontCanvas", "Front")).Add(ui::Box("FrontPanel", 400, 300, Color::Green));
        canvas.Add(ui::Box("Panel", 400, 300, Color::Blue));
    }

    void ShowWith(const Ref<Sprite>& picture) {
        Show();
        // The live images exist only after Show, so the picture is set here and not in the
        // constructor. Both panels get the same one, which lets a test treat the two canvases
        // alike.
        for (const char* panel : {"Panel", "FrontPanel"}) Find<Image>(panel).sprite = picture;
        Step();
    }

    /// As a frame after the last change sees it: a picture is looked through once it has held still since.
    std::optional<Rect> HiddenArea(std::string_view canvasPath) {
        // The result of this first call is dropped on purpose. It lets the canvas meet the present
        // picture, so that the second call finds it unchanged and may look through it.
        Find<Canvas>(canvasPath).HiddenScreenArea();
        return Find<Canvas>(canvasPath).HiddenScreenArea();
    }

    // This takes one canvas unit as one pixel, which holds while the screen keeps the size a test
    // starts with. A test that resizes the screen cannot use it.
    static constexpr Rect kPanel = Rect::Around(kMiddle, {400, 300});
};

TEST_F(UiPanelOverTheWorld, AnOpaquePictureHidesTheScreenWithinItsOpaqueMiddleLessWhatItsFilteringBlends) {
    ShowWith(RoundedPicture());
    // Ten pixels a texel: the clear corners take 40 pixels of each side, and bilinear filtering blends two texels.
    const Rect opaque = Rect::MinMax(kPanel.min() + Vec2{40, 0}, kPanel.max() - Vec2{40, 0});
    for (const char* shown : {"Canvas", "FrontCanvas"}) {
        const std::optional<Rect> area = HiddenArea(shown);
        ASSERT_TRUE(area) << shown;
        // An area equals its intersection with the opaque strip exactly when it lies wholly inside
        // it. The check after this one sets a lower bound of 67200 pixels, so that a tiny area
        // does not pass as correct.
        EXPECT_EQ(area->Intersection(opaque), *area) << shown << " reaches past the opaque middle";
        EXPECT_GT(area->width * area->height, 0.7f * opaque.width * opaque.height) << shown;
    }

    Image& panel = Find<Image>("Panel");
    // Each change breaks one condition for hiding anything: full alpha of the image, sides along
    // the screen's axes, an opaque middle, and full alpha of the groups above.
    const struct {
        const char* change;
        std::function<void()> make, undo;
    } cases[] = {
        {"translucent", [&] { panel.color.a = 0.5f; }, [&] { panel.color.a = 1; }},
        {"turned", [&] { panel.transform().SetLocalEulerAngles({0, 0, 10}); },
         [&] { panel.transform().SetLocalEulerAngles({}); }},
        {"clear in the middle", [&] { panel.sprite = RoundedPicture(true); }, [&] { panel.sprite = RoundedPicture(); }},
        {"faded by a group", [&] { panel.object().AddComponent<CanvasGroup>().alpha = 0.9f; },
         [&] { DestroyNow(*panel.GetComponent<CanvasGroup>()); }},
    };
    // No frame is stepped in this loop, so the area has to follow from the present state of the
    // components. That is also why the group is destroyed at once, and not left for later.
    for (const auto& [change, make, undo] : cases) {
        make();
        EXPECT_FALSE(HiddenArea("Canvas")) << change;
        undo();
    }
    EXPECT_TRUE(HiddenArea("Canvas"));
}

TEST_F(UiPanelOverTheWorld, ARoundedBoxHidesTheScreenWithinTheMiddlesOfItsCornersArcs) {
    Show();
    constexpr float kRadius = 60;
    Find<Image>("Panel").cornerRadius = kRadius;
    Step();
    const std::optional<Rect> area = HiddenArea("Canvas");
    ASSERT_TRUE(area);
    // An arc's middle lies at 45 degrees, at radius * (1 - sqrt(1/2)) from both sides. For 60 that
    // is about 17.6, which leaves a rectangle of about 365 by 265 within the panel of 400 by 300.
    const Vec2 inset = Vec2::One * (kRadius * (1 - std::sqrt(0.5f)));
    EXPECT_EQ(area->Intersection(Rect::MinMax(kPanel.min() + inset, kPanel.max() - inset)), *area)
        << "reaches past the arcs";
    EXPECT_GT(area->width, kPanel.width - 2 * inset.x - 4);
    EXPECT_GT(area->height, kPanel.height - 2 * inset.y - 4);
    const Bitmap screen = Graphics::ReadScreen();
    // The far edges of the area are exclusive, so one pixel is taken off to land on the last one
    // inside. The corners are where a rectangle that is too large would first leave the arcs.
    for (const Vec2 corner :
         {area->min(), area->max() - Vec2::One, Vec2{area->x, area->yMax() - 1}, Vec2{area->xMax() - 1, area->y}}) {
        EXPECT_EQ(screen.GetPixel(int(corner.x), int(corner.y)).ToColor(), Color::Blue)
            << "at " << corner.x << ", " << corner.y;
    }
    // Two pixels in from the panel's corner is about 82 from the arc's centre, more than the
    // radius of 60, so the box must not be drawn here.
    EXPECT_NE(screen.GetPixel(int(kPanel.x + 2), int(kPanel.y + 2)).ToColor(), Color::Blue) << "the corner's arc";
}

TEST_F(UiPanelOverTheWorld, TheWorldStillShowsAroundAPanelThatHidesItAndThePanelOverIt) {
    ShowWith(RoundedPicture());
    Camera& front = Find<Camera>("Front");
    SceneObject& overlayPanel = Find("Panel");
    SceneObject& frontPanel = Find("FrontPanel");
    // Neither mode clears the colours drawn before, so whatever the earlier camera left out of its
    // picture would stay missing around the front camera's panel.
    for (const ClearMode clears : {ClearMode::DepthOnly, ClearMode::Nothing}) {
        front.clearMode = clears;
        for (const bool isOverlay : {true, false}) {
            // Only one panel is active at a time, since both take the same place and the overlay's
            // would cover the other.
            overlayPanel.SetActive(isOverlay);
            frontPanel.SetActive(!isOverlay);
            Step();
            const Bitmap screen = Graphics::ReadScreen();
            const Color panel = isOverlay ? Color::Blue : Color::Green;
            const std::string kind = std::string(isOverlay ? "an overlay" : "a camera's canvas") + " clearing " +
                                     (clears == ClearMode::Nothing ? "nothing" : "depth");
            EXPECT_EQ(screen.GetPixel(int(kMiddle.x), int(kMiddle.y)).ToColor(), panel) << kind;
            // This is 60 pixels along and 2 up from the panel's corner, in the seventh texel of
            // the lowest row. It is just past the 40 clear pixels, at the very edge of the opaque
            // part, and still has to show the panel.
            EXPECT_EQ(screen.GetPixel(int(kPanel.x + 60), int(kPanel.y + 2)).ToColor(), panel) << kind;
            // The world, through a clear corner of the panel and beside it.
            for (const Vec2 world : {kPanel.min() + Vec2{5, 5}, kPanel.min() - Vec2{20, 20}}) {
                const Color seen = screen.GetPixel(int(world.x), int(world.y)).ToColor();
                // The wall's brightness is left open, and only its hue is checked.
                EXPECT_TRUE(seen.r > 0.2f && seen.g < 0.1f && seen.b < 0.1f) << kind << ": " << seen.ToHex();
            }
        }
    }
}

/// Paints the camera's picture magenta, and notes what its drawing left at two places of the screen.
class Painting final : public Component, public ImageEffect {
public:
    // Both are pixels of the screen and must be set before a frame is drawn. The colours in seen
    // are replaced whenever the effect runs, so they belong to the latest frame.
    std::array<Vec2, 2> places;
    std::array<Color, 2> seen;

private:
    void OnRenderImage(Texture& source, RenderTarget& destination) override {
        // The destination is read right after the blit, before any later canvas covers it. This
        // shows what the effect itself painted, which the finished screen cannot tell under an
        // opaque panel.
        Graphics::Blit(source, destination, *Material::Create("Magenta"));
        for (std::size_t i = 0; i < places.size(); ++i)
            seen[i] = destination.GetPixel(int(places[i].x), int(places[i].y));
    }
};

TEST_F(UiPanelOverTheWorld, TheLastImageEffectLeavesOutWhatAPanelDrawnAfterItHides) {
    // The shader has to exist before the first frame with the effect, because the effect makes its
    // material by this name.
    Shader::Create("Magenta", "vec4 Shade(Surface s) { return vec4(1.0, 0.0, 1.0, 1.0); }");
    Show();
    Painting& effect = Find<Camera>("Main Camera").object().AddComponent<Painting>();
    const Vec2 beside = kPanel.min() - Vec2{20, 20};
    effect.places = {kMiddle, beside};
    SceneObject& overlayPanel = Find("Panel");
    SceneObject& frontPanel = Find("FrontPanel");
    for (const bool isOverlay : {true, false}) {
        overlayPanel.SetActive(isOverlay);
        frontPanel.SetActive(!isOverlay);
        // The second frame replaces the colours noted in the first, so the checks see a frame
        // before which the panels had already held still for one.
        Step(2);
        const Bitmap screen = Graphics::ReadScreen();
        const std::string kind = isOverlay ? "under an overlay" : "under a later camera's canvas";
        // A clear pixel is one that the effect did not paint, while the point beside the panel has
        // to be magenta in the same frame.
        EXPECT_EQ(effect.seen[0], Color::Clear) << kind << ": the effect shaded what the panel hides";
        EXPECT_EQ(effect.seen[1], Color::Magenta) << kind;
        EXPECT_EQ(screen.GetPixel(int(kMiddle.x), int(kMiddle.y)).ToColor(), isOverlay ? Color::Blue : Color::Green)
            << kind;
        EXPECT_EQ(screen.GetPixel(int(beside.x), int(beside.y)).ToColor(), Color::Magenta) << kind;
    }
    // The loop ended with the overlay's panel inactive, so nothing covers the middle after this
    // and the effect must paint it again.
    frontPanel.SetActive(false);
    Step();
    EXPECT_EQ(Graphics::ReadScreen().GetPixel(int(kMiddle.x), int(kMiddle.y)).ToColor(), Color::Magenta);
    EXPECT_EQ(effect.seen[0], Color::Magenta) << "with no panel over it";
}

TEST_F(UiDrawing, ASoftMaskFadesByTheAlphaOfItsPictureOnOverlaysAndThroughCameras) {
    constexpr int kWidth = 256;
    canvas.Add("Window").Size(kWidth, 64).With("SoftMask").Add(ui::Box("Lit", kWidth, 64, Color::White));
    scene.Add(content::Camera3D({0, 0, -10}, {}));
    Show();
    Bitmap ramp(kWidth, 1);
    // With 256 columns the alpha runs from 0 to 255, one step a column, and fills a byte exactly.
    // The mask is 256 units wide, so each texel falls on one column of pixels.
    for (int x = 0; x < kWidth; ++x) ramp.SetPixel(x, 0, {255, 255, 255, std::uint8_t(x)});
    Find<SoftMask>("Window").sprite = Sprite::Create(*Texture::Create(ramp));

    for (const RenderMode mode : {RenderMode::Overlay, RenderMode::Camera}) {
        Canvas& shown = Find<Canvas>("Canvas");
        shown.SetWorldCamera(Camera::Main());
        shown.SetRenderMode(mode);
        const Bitmap screen = Graphics::ReadScreen();
        const int left = int(kMiddle.x) - kWidth / 2;
        for (int x = 0; x < kWidth; ++x) {
            const Color seen = screen.GetPixel(left + x, int(kMiddle.y)).ToColor();
            // White faded over black leaves the alpha in each colour channel, so green alone is
            // enough: column 51 should read 51 / 255 = 0.2. The assertion stops at the first wrong
            // column instead of reporting all that follow.
            ASSERT_NEAR(seen.g, float(x) / (kWidth - 1), 0.01f) << "column " << x << " in mode " << int(mode);
        }
    }
}

TEST_F(UiDrawing, NothingShowsOutsideASoftMaskAndTheNearestOneHolds) {
    // The window spans 150 to 250 sideways and 50 either way from the middle in height. The black
    // points checked below lie 5 units beyond each of its four sides, all within reach of the
    // child of 400.
    content::Node& window = canvas.Add("Window").Size(100, 100).At(200, 0).With("SoftMask");
    window.Add(ui::Box("Spilled", 400, 400, Color::White));
    window.Add("Pane").Size(40, 40).With("SoftMask").Add(ui::Box("Dimmed", 40, 40, Color::Red));
    Show();
    // An alpha of 128 is about one half, so the red box in the pane mixes with the white one
    // beneath it to (1, 0.5, 0.5). The outer mask has no picture and leaves the white at full
    // strength.
    Find<SoftMask>("Pane").sprite = Sprite::Create(*Texture::Create(Bitmap(4, 4, {255, 255, 255, 128})));

    ExpectPixels({{{160, 40}, Color::White},
                  {{200, 0}, Color{1, 0.5f, 0.5f, 1}},
                  {{145, 0}, Color::Black},
                  {{255, 0}, Color::Black},
                  {{200, 55}, Color::Black},
                  {{200, -55}, Color::Black}});
}

TEST_F(UiDrawing, SlicesAndFillsImages) {
    canvas.Add(ui::Box("Frame", 400, 100, Color::White).At(0, 200).Set("Image", {{"imageType", ImageType::Sliced}}));
    // A fill of 0.375 is 135 degrees clockwise from the top. The point (90, -70) lies at about 128
    // degrees and is filled, (70, -90) at about 142 is not, and (-10, 90) is just short of a full
    // turn.
    canvas.Add(ui::Box("Clock", 200, 200, Color::Green))
        .Set("Image",
             {{"imageType", ImageType::FilledRadially}, {"fillOrigin", FillOrigin::Top}, {"fillAmount", 0.375f}});
    // The tank reaches from -100 to 100 in height, and a quarter of that from the bottom ends at
    // -50, between the two points checked.
    canvas.Add(ui::Box("Tank", 100, 200, Color::Cyan).At(300, 0))
        .Set("Image", {{"imageType", ImageType::Filled}, {"fillOrigin", FillOrigin::Bottom}, {"fillAmount", 0.25f}});
    Show();
    Bitmap frame(30, 30, Color32::From(Color::Red));
    frame.Paste(Bitmap(10, 10, Color32::From(Color::Blue)), 10, 10);
    const Ref<Sprite> sprite = Find<Image>("Frame").sprite = Sprite::Create(*Texture::Create(frame));
    // The image and this reference share one sprite, so the border reaches the image although it
    // is set after the assignment. It keeps the red rim 10 units wide. Plain stretching would make
    // the rim 133 wide, and the point 40 units in from the left would be red instead of blue.
    sprite->border = Vec4::One * 10;

    ExpectPixels({{{-195, 200}, Color::Red},
                  {{-160, 200}, Color::Blue},
                  {{0, 245}, Color::Red},
                  {{95, 95}, Color::Green},
                  {{90, -70}, Color::Green},
                  {{70, -90}, Color::Black},
                  {{-10, 90}, Color::Black},
                  {{300, -55}, Color::Cyan},
                  {{300, -45}, Color::Black}});
}

TEST_F(UiDrawing, TakesAGamesOwnMeshMaterialAndTexture) {
    canvas.Add(ui::Box("Hole", 100, 100, Color::Red).With("Mask"));
    canvas.Add(ui::RawImage("Tile", 100, 100).At(-300, 0));
    Show();
    // The wedge has to be a child of the mask, because the value its material compares with is the
    // one that mask leaves.
    Find("Hole").AddChild("Wedge").AddComponent<Wedge>();
    Bitmap tiles(20, 10, Color32::From(Color::Blue));
    tiles.Paste(Bitmap(10, 10, Color32::From(Color::Yellow)), 10, 0);
    Find<RawImage>("Tile").texture = Texture::Create(tiles);
    // The rectangle starts at half the width and spans the other half, so the whole tile shows the
    // yellow part. The point checked lies in the tile's left half, which would be blue without it.
    Find<RawImage>("Tile").uvRect = {0.5f, 0, 0.5f, 1};

    ExpectPixels(
        {{{20, 20}, Color::Red}, {{80, 80}, Color::Green}, {{120, 120}, Color::Black}, {{-330, 0}, Color::Yellow}});
}

TEST_F(UiDrawing, ShowsTextWithItsOutlineAndAButtonsState) {
    canvas.Add(ui::Label("Word", "Hello", 120, Color::Yellow).At(0, 200))
        .With("Outline", {{"effectColor", Color::Magenta}, {"effectDistance", Vec2{4, 4}}});
    canvas.Add(ui::Button("Play", "", {}, Color::White)).Set("Button", {{"pressedColor", Color::Red}});
    Show();

    for (const Color color : {Color::Yellow, Color::Magenta}) {
        // The two colours are looked for separately, so this fails if either the letters or their
        // outline are not drawn near the label's place.
        EXPECT_LT(Distance(Patch(color).second, kMiddle + Vec2{0, 200}), 30) << color.ToHex();
    }
    Press(kMiddle);
    // The button gets time to reach its pressed colour before the screen is read, and the same
    // again after the finger lifts.
    RunFor(0.2f);
    ExpectPixels({{{}, Color::Red}});
    Lift(kMiddle);
    RunFor(0.2f);
    ExpectPixels({{{}, Color::White}});
}

// A button that cannot be pressed reads as greyed, and still hides what lies behind it, whether it is turned off
// itself or through the group above it.
TEST_F(UiDrawing, AGreyedButtonStillHidesWhatLiesBehindIt) {
    // The red box makes any translucency of the button visible, since it would shift the channels
    // away from the disabled colour.
    canvas.Add(ui::Box("Behind", 600, 300, Color::Red));
    canvas.Add(ui::Group("Screen").With("CanvasGroup")).Add(ui::Button("Play", "", {}, Color::White));
    Show();
    const Color greyed = Find<Button>("Play").disabledColor;

    Find<Button>("Play").SetInteractable(false);
    RunFor(0.2f);
    ExpectPixels({{{}, greyed}});

    // The button is made pressable again first, so that in the second reading only the group above
    // it holds it back.
    Find<Button>("Play").SetInteractable(true);
    Find<CanvasGroup>("Screen").interactable = false;
    RunFor(0.2f);
    ExpectPixels({{{}, greyed}});
}

TEST_F(UiDrawing, ATouchReachesTheButtonDrawnUnderItInEveryModeAndSize) {
    canvas.Child("Background").Inactive();
    // Anchored without an offset, the button's middle lies at 0.8 of the width and 0.3 of the
    // height on any screen, as at (512, 108) on 640 by 360.
    canvas.Add(ui::Box("Target", 40, 40, Color::Magenta).Anchor(0.8f, 0.3f).With("Button", {{"transition", 0}}));
    scene.Add(content::Camera3D({3, 4, -8}, {0, 1, 0}));
    Show();
    Canvas& shown = Find<Canvas>("Canvas");
    shown.SetPlaneDistance(10);
    int clicks = 0;
    Find<Button>("Target").onClick.Add(&shown, [&] { ++clicks; });

    // The second time the camera keeps its width and lowers what it keeps upright: a canvas through it still fills
    // the screen.
    for (const bool lowered : {false, true}) {
        Camera::Main()->keepsWidthBelowAspect = lowered ? 16.f / 9 : 0;
        Camera::Main()->keptViewFromBottom = lowered ? 0.1f : -1;
        // Only 480 by 854 is narrower than 16 to 9, at 0.56 against 1.78. The first size equals
        // that shape and the last one is wider.
        for (const Vec2 size : {Vec2{640, 360}, Vec2{480, 854}, Vec2{1170, 540}}) {
            Screen::Resize(int(size.x), int(size.y));
            for (const RenderMode mode : {RenderMode::Overlay, RenderMode::Camera, RenderMode::World}) {
                shown.SetWorldCamera(Camera::Main());
                shown.SetRenderMode(mode);
                // Nothing but this turn places the canvas for World mode, so the order of the
                // modes matters: it starts from where Camera mode has just put it.
                if (mode == RenderMode::World) shown.transform().Rotate({0, -30, 10});
                const Vec2 drawn = Patch(Color::Magenta).second;
                const std::string seen =
                    fmt::format("mode {}, width {}{}", int(mode), size.x, lowered ? ", lowered" : "");
                // A turned canvas has no such simple place to expect. There the tap goes to
                // wherever the button is seen, which still proves that drawing and touch agree.
                if (mode != RenderMode::World) EXPECT_LT(Distance(drawn, size * Vec2{0.8f, 0.3f}), 3) << seen;
                Tap(drawn);
                // The exchange sets the count back to zero, so one click too many or too few is
                // charged to the mode that caused it.
                EXPECT_EQ(std::exchange(clicks, 0), 1) << seen;
            }
        }
    }
}

struct UiWorldCanvas : UiTest {};

TEST_F(UiWorldCanvas, ThatFitsItsCamerasWidthReachesTheScreensSidesAtEveryShape) {
    // A world as tall as the camera's view, 720 units across: a box stretched over it, over the camera's green.
    scene.Add(content::Camera2D(6.4f, Color::Green));
    scene.Add(ui::WorldCanvas("World", {720, 1280}).Set("Canvas", {{"worldCamera", "Main Camera"}}))
        .Add(ui::Shade("Fill", Color::Red));
    Show();
    for (const bool fits : {false, true}) {
        Find<Canvas>("World").fitsCameraWidth = fits;
        for (const Vec2 screen : {Vec2{1080, 2400}, Vec2{1536, 2048}, Vec2{2048, 1536}}) {
            Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            Step();
            const Bitmap shown = Graphics::ReadScreen();
            // The world's shape is 720 / 1280 = 0.5625. The first screen, at 0.45, is narrower and
            // red to its sides even without the fit, while the others, at 0.75 and 1.33, are wider
            // and need it.
            const bool wider = screen.x / screen.y > 720.f / 1280;
            for (const int x : {1, shown.width() - 2}) {
                const Color32 pixel = shown.GetPixel(x, shown.height() / 2);
                const bool red = pixel.r > 200 && pixel.g < 60;
                // Without the fit, a screen wider than the world shows the camera's background at its sides.
                EXPECT_EQ(red, fits || !wider)
                    << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b) << " at " << x << " of " << screen.x
                    << "x" << screen.y << (fits ? ", fitted" : "");
            }
        }
    }
}

TEST_F(UiDrawing, ACoverFitterFillsEveryShapeOfScreenCutEvenlyAndNeverShrinksAPictureThatCovers) {
    // Wider and taller than the canvas of a sideways phone: it keeps its size there, and its mark stays near the edge.
    canvas.Add(ui::Box("Wide", 2000, 1000, Color::Red).With("CoverFitter"))
        .Add(ui::Box("Mark", 40, 40, Color::Blue).At(700, 0));
    // Added after the wide box, this picture lies over it. On the phone the canvas is 1600 by 720
    // units, so the picture has to grow to 1600 by 900 to cover it, losing equal parts above and
    // below, which keeps its green mark in the middle.
    canvas.Add(ui::Box("Picture", 1280, 720, Color::Red).With("CoverFitter"))
        .Add(ui::Box("Middle", 40, 40, Color::Green));
    Show();
    const Vec2 phone{2400, 1080};
    for (const Vec2 screen : {phone, Vec2{1080, 2400}, Vec2{2048, 1536}}) {
        Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Step();
        const Bitmap shown = Graphics::ReadScreen();
        const int right = shown.width() - 2, top = shown.height() - 2;
        for (const auto [x, y] : {std::pair{1, 1}, std::pair{right, 1}, std::pair{1, top}, std::pair{right, top}})
            EXPECT_EQ(shown.GetPixel(x, y), Color32::From(Color::Red)) << x << ", " << y << " of " << screen.x;
        EXPECT_EQ(shown.GetPixel(shown.width() / 2, shown.height() / 2), Color32::From(Color::Green)) << screen.x;
    }

    Screen::Resize(static_cast<int>(phone.x), static_cast<int>(phone.y));
    // The picture on top has to go before the wide box beneath it and its mark can be seen.
    Find("Canvas/Picture").SetActive(false);
    Step();
    // This gives 1.5 pixels a unit, which puts the mark at 1200 + 700 * 1.5 = 2250. Had the box
    // shrunk to the canvas's width, the mark would stand near 2040 and this pixel would be red.
    const float pixelsPerUnit = phone.y / 720;
    EXPECT_EQ(Graphics::ReadScreen().GetPixel(static_cast<int>(phone.x / 2 + 700 * pixelsPerUnit), 540),
              Color32::From(Color::Blue));
}

TEST_F(UiDrawing, AFitInsideFitterShrinksItsObjectIntoItsParentAboutItsPivotAndNeverGrowsIt) {
    canvas.Add(content::Node("Room").Size(600, 300))
        .Add(ui::Box("Panel", 1200, 400, Color::Red).Anchor(0.5f, 1).Pivot(0.5f, 1).With("FitInsideFitter"));
    Show();
    // The panel is measured against its room and not in fixed numbers, so the check does not
    // depend on how many pixels a unit takes.
    const Rect room = Where("Canvas/Room");
    const Rect shrunk = Where("Canvas/Room/Panel");
    // The room allows a scale of 600 / 1200 = 0.5 across and 300 / 400 = 0.75 in height. The
    // smaller one holds, giving 600 by 200, and that height is a third of the room's width.
    EXPECT_NEAR(shrunk.width, room.width, 1) << "the narrower way of the room bounds it";
    EXPECT_NEAR(shrunk.height, room.width / 3, 1) << "it keeps its shape";
    EXPECT_NEAR(shrunk.yMax(), room.yMax(), 1) << "its top edge stays at its pivot";

    // This room could hold the panel at twice its size, but its scale stops at 1: 1200 units, half
    // of the room's 2400.
    Find("Canvas/Room").transform().FindRect()->SetSize({2400, 1000});
    Step();
    const Rect roomy = Where("Canvas/Room");
    EXPECT_NEAR(Where("Canvas/Room/Panel").width, roomy.width / 2, 1) << "it grew past its own size";
}

TEST_F(UiDrawing, AnUprightLayoutMovesAndScalesItsObjectOnlyWhileTheScreenStandsUpright) {
    ShowTheMarkWithItsUprightLayout({{"anchor", Vec2{0.5f, 1}}, {"position", Vec2{0, -200}}, {"scale", 2}});
    const Vec2 phone{2400, 1080}, upright{1080, 2400};
    // On the phone this gives 1.5, so the mark stands at (600, 540) with a side of 150 pixels.
    // Upright it gives about 0.84, which puts the mark some 169 pixels below the top edge and
    // makes it about 169 wide.
    const float sideways = phone.y / 720, standing = upright.x / 1280;  // pixels a unit
    ExpectTheMarkAtEach({
        {phone, phone / 2 + Vec2{-400 * sideways, 0}, 100 * sideways},
        {upright, {upright.x / 2, upright.y - 200 * standing}, 200 * standing},
        {phone, phone / 2 + Vec2{-400 * sideways, 0}, 100 * sideways},  // and back, as the scene placed it
    });
}

// Spanning the upper half, the object fills what the screen's length leaves there, less its size delta, on a long
// phone as on a tablet, and turns back to the scene's place sideways.
TEST_F(UiDrawing, AnUprightLayoutStretchedBetweenTwoAnchorsGrowsWithTheScreensLength) {
    ShowTheMarkWithItsUprightLayout(
        {{"anchor", Vec2{0, 0.5f}}, {"anchorMax", Vec2{1, 1}}, {"position", Vec2{0, 50}}, {"size", Vec2{-200, -300}}});
    const Vec2 phone{2400, 1080};
    const float sideways = phone.y / 720;
    for (const Vec2 upright : {Vec2{1080, 2400}, Vec2{1536, 2048}, Vec2{1080, 2640}}) {
        Screen::Resize(static_cast<int>(upright.x), static_cast<int>(upright.y));
        Step();
        const float standing = upright.x / 1280;  // pixels a unit
        // The size is added to the span between the anchors, so negative values shrink it. On 1080
        // by 2400 that leaves about 911 by 947 pixels.
        const Vec2 size{upright.x - 200 * standing, upright.y / 2 - 300 * standing};
        const auto [count, middle] = Patch(Color::Blue);
        // The anchors' midpoint is at three quarters of the height, and the position moves the
        // object 50 units up from there.
        EXPECT_LT(Distance(middle, {upright.x / 2, upright.y * 0.75f + 50 * standing}), 3) << upright.y;
        constexpr float kPixelsACount = 4;  // every other pixel of every other row
        // The object is no longer square here, so its area is compared and not a side taken from
        // the root of the count.
        EXPECT_NEAR(kPixelsACount * static_cast<float>(count), size.x * size.y, 0.01f * size.x * size.y) << upright.y;
    }
    Screen::Resize(static_cast<int>(phone.x), static_cast<int>(phone.y));
    Step();
    const auto [count, middle] = Patch(Color::Blue);
    EXPECT_LT(Distance(middle, phone / 2 + Vec2{-400 * sideways, 0}), 3);
    EXPECT_NEAR(std::sqrt(static_cast<float>(count)) * 2, 100 * sideways, 4);
}

// A tablet, sideways but too narrow for what a phone stands beside the middle, gives the object its third place, and
// each turn between the three shapes gives it the place of the shape it comes to.
TEST_F(UiDrawing, AnUprightLayoutGivesANarrowScreenItsOwnPlace) {
    // The tablet's shape is 2048 / 1536 = 1.33, below the limit of 1.5, and the phone's 2.22 is
    // above it. The upright screen, at 0.45, is below it too but has to take the upright place, so
    // standing upright goes before being narrow.
    ShowTheMarkWithItsUprightLayout({{"anchor", Vec2{0.5f, 1}},
                                     {"position", Vec2{0, -200}},
                                     {"scale", 2},
                                     {"narrowerThan", 1.5f},
                                     {"narrowAnchor", Vec2{0.5f, 0}},
                                     {"narrowPosition", Vec2{300, 100}},
                                     {"narrowSize", Vec2{50, 50}}});
    const Vec2 phone{2400, 1080}, upright{1080, 2400}, tablet{2048, 1536};
    // Pixels a unit: the canvas keeps 720 units of a phone's height, and 1280 of the width of the others.
    const float sideways = phone.y / 720, standing = upright.x / 1280, narrow = tablet.x / 1280;
    // The tablet takes 1.6 pixels a unit, so the mark stands at (1504, 160) with a side of 80.
    // That is the narrow size alone: the scale of 2 belongs to the upright place and must not
    // carry over.
    ExpectTheMarkAtEach({
        {phone, phone / 2 + Vec2{-400 * sideways, 0}, 100 * sideways},
        {tablet, {tablet.x / 2 + 300 * narrow, 100 * narrow}, 50 * narrow},
        {upright, {upright.x / 2, upright.y - 200 * standing}, 200 * standing},
        {tablet, {tablet.x / 2 + 300 * narrow, 100 * narrow}, 50 * narrow},
        {phone, phone / 2 + Vec2{-400 * sideways, 0}, 100 * sideways},
    });
}

// A phone held upright, slimmer than a tablet held so, gives the object the slim place from the upright anchor, with
// the upright size; an upright tablet keeps the upright place, and each turn gives the place of the shape it comes to.
TEST_F(UiDrawing, AnUprightLayoutGivesASlimUprightScreenItsOwnPlace) {
    // The slim phone's shape is 0.45, under the limit of 0.6, and the upright tablet's is 0.75. No
    // anchor or size is given for the slim place, so it counts from the top like the upright one
    // and scales the same 100 units.
    ShowTheMarkWithItsUprightLayout({{"anchor", Vec2{0.5f, 1}},
                                     {"position", Vec2{0, -200}},
                                     {"scale", 2},
                                     {"slimmerThan", 0.6f},
                                     {"slimPosition", Vec2{100, -300}},
                                     {"slimScale", 3}});
    const Vec2 phone{2400, 1080}, slim{1080, 2400}, tablet{1536, 2048};
    // Pixels a unit: the canvas keeps 720 units of a phone's height sideways, and 1280 of the width upright.
    const float sideways = phone.y / 720, onPhone = slim.x / 1280, onTablet = tablet.x / 1280;
    // On the slim phone the mark is expected near (624, 2147) with a side of about 253 pixels. On
    // the upright tablet, at 1.2 pixels a unit, it is expected at (768, 1808) with a side of 240.
    ExpectTheMarkAtEach({
        {phone, phone / 2 + Vec2{-400 * sideways, 0}, 100 * sideways},
        {slim, {slim.x / 2 + 100 * onPhone, slim.y - 300 * onPhone}, 300 * onPhone},
        {tablet, {tablet.x / 2, tablet.y - 200 * onTablet}, 200 * onTablet},
        {slim, {slim.x / 2 + 100 * onPhone, slim.y - 300 * onPhone}, 300 * onPhone},
        {phone, phone / 2 + Vec2{-400 * sideways, 0}, 100 * sideways},
    });
}

TEST_F(UiDrawing, ACameraCanvasIsShownAndTouchedOnlyWhereItsCameraSeesItsLayer) {
    canvas.Child("Background").Inactive();
    canvas.Add(ui::Box("Target", 40, 40, Color::Magenta).With("Button", {{"transition", 0}}));
    scene.Add(content::Camera3D({0, 0, -10}, {}));
    Show();
    Canvas& shown = Find<Canvas>("Canvas");
    shown.SetWorldCamera(Camera::Main());
    shown.SetRenderMode(RenderMode::Camera);
    shown.object().SetLayer(Layers::kUi);
    int clicks = 0;
    Find<Button>("Target").onClick.Add(&shown, [&] { ++clicks; });

    for (const bool sees : {false, true}) {
        // The mask leaves out only the canvas's own layer, so the camera itself goes on drawing
        // and the difference comes from the layer alone.
        Camera::Main()->cullingMask = sees ? Layers::kAll : ~Layers::Bit(Layers::kUi);
        EXPECT_EQ(Patch(Color::Magenta).first > 0, sees);
        // Drawing, the report of what is shown and touch are checked against the same condition,
        // so that none of them can drift from the others: a button that is not seen must not take
        // the tap.
        EXPECT_EQ(Locate::IsShown(Find("Canvas/Target")), sees);
        Tap(kMiddle);
        EXPECT_EQ(std::exchange(clicks, 0), sees ? 1 : 0) << "seen: " << sees;
    }
}

}  // namespace
}  // namespace engine
