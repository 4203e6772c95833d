#include <algorithm>
#include <set>

#include "games/selfie/Register.h"
#include "games/selfie/camera/CameraFilters.h"
#include "games/selfie/tests/SelfieRig.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Register.h"
#include "platform/render/Shader.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

TEST(CameraFilter, TheClockRunsToAHundredAndStartsAgainFromNothing) {
    EXPECT_EQ(CameraFilter::Advance(99.99f, 0.02f), 0);
    EXPECT_FLOAT_EQ(CameraFilter::Advance(1, 0.5f), 1.5f);
    EXPECT_EQ(CameraFilter::Advance(100, 0), 100);
}

TEST(CameraFilter, EveryFilterOfTheTableHasItsRow) {
    EXPECT_EQ(FilterRecipe::All().size(), 51u);
    std::set<std::string_view> names;
    for (const FilterRecipe& recipe : FilterRecipe::All()) EXPECT_TRUE(names.insert(recipe.name).second) << recipe.name;
    const FilterRecipe* colours = FilterRecipe::Find("Vistaglow_Colors_Adjust_FullColors");
    ASSERT_TRUE(colours);
    for (const FilterParameter& p : colours->parameters)
        EXPECT_FLOAT_EQ(p.preset.x * p.scale, p.field.ends_with("_R") && p.field.starts_with("m_red")     ? 1
                                              : p.field.ends_with("_G") && p.field.starts_with("m_green") ? 1
                                              : p.field.ends_with("_B") && p.field.starts_with("m_blue")  ? 1
                                                                                                          : 0)
            << p.field;

    // Rows whose parameters go beyond the shared patterns: what each sends, under which name, from which preset.
    const struct {
        std::string_view filter, field, property;
        float preset;
    } sent[] = {{"Vistaglow_TiledImage", "m_vignetting", "_Vignetting", 1},
                {"Vistaglow_TiledImage", "m_patternTile", "_PatternTile", 1},
                {"Vistaglow_TiledImage", "m_frameDuration", "_FrameDuration", 1},
                {"Vistaglow_Light_Water", "m_speed", "", 0.4f},
                {"Vistaglow_AAA_Blood_Plus", "m_blood_12", "_Value13", 0},
                {"Vistaglow_Drawing_Manga_Flash_Color", "m_color", "Color", 0}};
    for (const auto& [filter, field, property, preset] : sent) {
        const FilterRecipe* recipe = FilterRecipe::Find(filter);
        ASSERT_TRUE(recipe) << filter;
        const auto found = std::ranges::find(recipe->parameters, field, &FilterParameter::field);
        ASSERT_NE(found, recipe->parameters.end()) << filter << " " << field;
        EXPECT_EQ(found->property, property) << filter << " " << field;
        EXPECT_FLOAT_EQ(found->preset.x, preset) << filter << " " << field;
    }
}

TEST(CameraFilter, CamerasAreClonedAsFarAsBothListsGo) {
    rig::TestEngine test({engine::RegisterRender, engine::RegisterUi, Register});
    auto& source = engine::MakeAsset<Variables::CameraArrayVariable>();
    auto& destination = engine::MakeAsset<Variables::CameraArrayVariable>();
    source.SetLength(3);
    destination.SetLength(2);
    for (int i = 0; i < 3; ++i)
        source.SetItem(i, engine::SceneObject::Create("Camera" + std::to_string(i)).AddComponent<engine::Camera>());
    engine::SceneObject::Create("Copier").AddComponent<CopyCamerasToArray>([&](CopyCamerasToArray& made) {
        made.m_source = Variables::CameraArrayReference(source);
        made.m_destination.m_variable = destination;
    });
    test.Step(2);
    for (int i = 0; i < 2; ++i) {
        const engine::Ref<engine::Camera> copy = destination.Item(i);
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, source.Item(i));
        EXPECT_FALSE(copy->enabled());
    }
}

// The glow makes its bright parts, blurs them twice, and lays the blur over the picture: a shader whose passes each
// leave their mark shows that they ran in that order, and that the last one still read the blurred picture.
TEST(CameraFilter, TheGlowBlursItsBrightPartsTwiceBeforeLayingThemOverThePicture) {
    rig::TestEngine test({engine::RegisterRender, engine::RegisterUi, Register});
    engine::Camera& camera = engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
    camera.clearMode = engine::ClearMode::SolidColor;
    camera.backgroundColor = engine::Color::Black;
    auto& data = engine::MakeAsset<CameraFilterData>();
    data.m_filter = "Vistaglow_Glow_Glow";
    data.m_shader = engine::Shader::Create("GlowSteps", R"(uniform sampler2D _MainTex2; uniform float _Pass;
vec4 Shade(Surface s) { vec3 c = texture(_MainTex, s.uv).rgb;
  if (_Pass > 2.5) return vec4(0.25, 0.0, 0.0, 1.0);
  if (_Pass > 1.5) return vec4(c + vec3(0.0, 0.125, 0.0), 1.0);
  if (_Pass > 0.5) return vec4(texture(_MainTex2, s.uv).rgb + vec3(0.0, 0.0, 0.5), 1.0);
  return vec4(c, 1.0); })");
    camera.object().AddComponent<CameraFilter>([&](CameraFilter& made) {
        made.m_filter = data.m_filter;
        made.m_data = data;
    });
    test.Step();
    const engine::Bitmap picture = engine::Graphics::ReadScreen();
    const engine::Color32 middle = picture.GetPixel(picture.width() / 2, picture.height() / 2);
    EXPECT_NEAR(middle.r, 64, 2) << "the bright parts";
    EXPECT_NEAR(middle.g, 64, 2) << "blurred twice";
    EXPECT_NEAR(middle.b, 128, 2) << "laid over the picture";
}

bool Same(const engine::Bitmap& a, const engine::Bitmap& b) {
    return a.width() == b.width() && a.height() == b.height() && std::ranges::equal(a.pixels(), b.pixels());
}

/// The share of a picture in the dark red of blood, which no filter of a young child's app shows.
float DarkRedShare(const engine::Bitmap& picture) {
    const auto dark = std::ranges::count_if(
        picture.pixels(), [](engine::Color32 p) { return p.r >= 60 && p.r <= 190 && p.g * 3 < p.r && p.b * 3 < p.r; });
    return static_cast<float>(dark) / static_cast<float>(picture.pixels().size());
}

// Each filter over the camera's picture, one at a time: each looks unlike the plain picture and unlike every other.
TEST_F(SelfieRig, EveryFilterChangesThePictureInItsOwnWay) {
    TakeASelfie();
    rig.Tap("SaveToGallery");  // Back to the hub, and in again, so that the scene has settled.
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    rig.RunFor(0.5f);
    engine::SceneObject& camera = rig.Find("PhotoCamera");
    const engine::ObjectList collected =
        camera.GetComponent<engine::FlowGraphOwner>()->blackboard().Get<engine::ObjectList>("filters");
    ASSERT_EQ(collected.size(), 51u) << "every filter is listed among the unlockables";
    for (std::size_t i = 1; i < collected.size(); ++i)
        EXPECT_LE(collected[i - 1].As<CameraFilter>()->Index(), collected[i].As<CameraFilter>()->Index());

    constexpr int kThumb = 4;  // Each picture, a quarter in each direction, on one sheet.
    const engine::Bitmap plain = engine::Graphics::ReadScreen();
    const int w = plain.width() / kThumb, h = plain.height() / kThumb;
    engine::Bitmap sheet(w * 8, h * 7, {0, 0, 0, 255});
    std::vector<engine::Bitmap> seen;
    int at = 0;
    for (const engine::Ref<engine::Object>& listed : collected) {
        CameraFilter& filter = *listed.As<CameraFilter>();
        filter.SetEnabled(true);
        rig.Step(2);
        engine::Bitmap picture = engine::Graphics::ReadScreen();
        filter.SetEnabled(false);
        const engine::Bitmap thumb = picture.Resized(w, h);
        sheet.Paste(thumb, (at % 8) * w, (6 - at / 8) * h);
        ++at;
        EXPECT_FALSE(Same(picture, plain)) << filter.m_filter << " changes nothing";
        EXPECT_LT(DarkRedShare(picture), DarkRedShare(plain) + 0.05f) << filter.m_filter << " looks like blood";
        for (std::size_t j = 0; j < seen.size(); ++j)
            EXPECT_FALSE(Same(picture, seen[j])) << filter.m_filter << " looks like filter " << j;
        seen.push_back(std::move(picture));
    }
    if (const char* folder = std::getenv("ORVANT_SCREENSHOTS"))
        engine::Files::WriteBytes(std::string(folder) + "/selfie-filters.png", sheet.EncodePng());
    EXPECT_TRUE(camera.GetComponent<engine::Camera>()->rendersDepthTexture) << "the 3D filters keep the depth";
}

// The filter button shows the picture through each filter of the list in turn, one at a time, and after the last
// the plain picture again.
TEST_F(SelfieRig, EachTapOfTheFilterButtonShowsTheNextFilter) {
    OpenSelfieMode();
    engine::SceneObject& camera = rig.Find("PhotoCamera");
    const engine::ObjectList collected =
        camera.GetComponent<engine::FlowGraphOwner>()->blackboard().Get<engine::ObjectList>("filters");
    ASSERT_GE(collected.size(), 2u);
    const auto shown = [&] {
        std::vector<std::string> on;
        for (const auto& filter : camera.GetComponents<CameraFilter>())
            if (filter->enabled()) on.push_back(filter->m_filter);
        return on;
    };
    const auto nameOf = [&](std::size_t i) { return collected[i].As<CameraFilter>()->m_filter; };
    EXPECT_THAT(shown(), testing::IsEmpty());
    const engine::Bitmap plain = engine::Graphics::ReadScreen();
    rig.Tap("FilterButton");
    rig.RunFor(0.1f);
    EXPECT_THAT(shown(), testing::ElementsAre(nameOf(0)));
    rig.Screenshot("selfie-filter");
    EXPECT_FALSE(Same(engine::Graphics::ReadScreen(), plain));
    rig.Tap("FilterButton");
    rig.RunFor(0.1f);
    EXPECT_THAT(shown(), testing::ElementsAre(nameOf(1)));
    for (std::size_t i = 2; i <= collected.size(); ++i) {
        rig.Tap("FilterButton");
        rig.RunFor(0.05f);
    }
    EXPECT_THAT(shown(), testing::IsEmpty()) << "after the last, the plain picture";
    rig.Tap("FilterButton");
    rig.RunFor(0.1f);
    EXPECT_THAT(shown(), testing::ElementsAre(nameOf(0))) << "and round again";
}

/// How far apart two pictures of one size are in the middle of the screen, which no button covers: the mean
/// difference of a channel, from 0 to 255.
float Unlike(const engine::Bitmap& a, const engine::Bitmap& b) {
    double sum = 0;
    int count = 0;
    for (int y = a.height() * 9 / 20; y < a.height() * 3 / 5; y += 4) {
        for (int x = a.width() / 4; x < a.width() * 3 / 4; x += 4) {
            const engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            count += 3;
        }
    }
    return static_cast<float>(sum / count);
}

// The aura swirls the picture round the child and tints it there, and leaves the face in the middle as it is: a face
// twisted out of shape frightens a young child.
TEST_F(SelfieRig, TheAuraSwirlsRoundTheFaceAndLeavesItWhole) {
    OpenSelfieMode();
    const engine::Bitmap plain = engine::Graphics::ReadScreen();
    for (const auto& filter : rig.Find("PhotoCamera").GetComponents<CameraFilter>())
        if (filter->m_filter == "Vistaglow_Vision_AuraDistortion") filter->SetEnabled(true);
    rig.RunFor(0.5f);
    const engine::Bitmap aura = engine::Graphics::ReadScreen();
    EXPECT_FALSE(Same(aura, plain)) << "the aura shows";
    EXPECT_LT(Unlike(plain, aura), 6) << "the face is twisted or tinted";
}

// The kept photo shows the picture through the filter that the camera shows it through, and leaving the screen with
// the filter on is quiet.
TEST_F(SelfieRig, KeepsThePhotoThroughTheLiveFilter) {
    OpenSelfieMode();
    const engine::Bitmap plain = engine::Graphics::ReadScreen();
    rig.Tap("FilterButton");
    rig.RunFor(0.1f);
    const engine::Bitmap filtered = engine::Graphics::ReadScreen();
    ASSERT_GT(Unlike(plain, filtered), 10) << "the first filter changes the picture plainly";
    rig.Tap("Shutter");
    rig.RunUntilShown("SaveToGallery");
    rig.Tap("SaveToGallery");
    // Drawn at every frame, as on a phone, while the scene and its filters' data go.
    rig.RunUntil([&] {
        engine::Graphics::ReadScreen();
        return rig.IsShown("OpenGallery");
    });
    const std::vector<std::string> kept = FilesUnder(PhotoFolder());
    ASSERT_EQ(kept.size(), 2u);
    const engine::Bitmap photo = PictureIn(kept[0]);
    ASSERT_EQ(photo.width(), filtered.width());
    EXPECT_LT(Unlike(photo, filtered), 4) << "as the screen showed it";
    EXPECT_GT(Unlike(photo, plain), 10);
}

}  // namespace
}  // namespace Selfie
