/*
 * Checks that games and pictures built with the content tools come out as files the engine reads
 * back unchanged. OrchardGame and ShowcaseGame build the sample content; the tests write it to
 * temporary folders, then load it through a loopback server or compare it byte by byte. Other
 * tests feed the builders bad names, circular bundles or a failing painter, and expect a throw
 * with nothing left behind. The picture tests work on raw RGBA bytes, four to a pixel with the top
 * row first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/assets/Bundle.h"
#include "platform/assets/BundleLoad.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/Files.h"
#include "testing/fixture/TestEngine.h"
#include "testing/server/LoopbackServer.h"
#include "tools/content/Game.h"
#include "tools/content/Graph.h"
#include "tools/content/Media.h"
#include "tools/content/Model.h"
#include "tools/content/Particles.h"
#include "tools/content/Scenery.h"
#include "tools/content/Timeline.h"

namespace Orchard {

struct Level final : engine::DataAsset {
    static void Describe(engine::Type<Level>& type) {
        type.Field("apples", &Level::apples).Field("type", &Level::type);
    }

    int apples = 0;
    int type = 0;
};

// Has one field for each kind of reference the packer must write: a data asset, an object in the
// scene, a component on a template, and an event.
struct Basket final : engine::Component {
    static void Describe(engine::Type<Basket>& type) {
        type.Field("score", &Basket::score)
            .Field("level", &Basket::level)
            .Field("handle", &Basket::handle)
            .Field("spare", &Basket::spare)
            .Field("onFull", &Basket::onFull);
    }

    int score = 0;
    engine::Ref<Level> level;
    engine::Ref<engine::SceneObject> handle;
    engine::Ref<Basket> spare;
    engine::Event<> onFull;
};

void Register(engine::TypeRegistry& types) { types.Add<Level, Basket>(); }

}  // namespace Orchard

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using Orchard::Basket;
namespace Files = engine::Files;

Game OrchardGame() {
    Game game("orchard");
    Bundle& shared = game.AddBundle("shared");
    shared.Add("apple", Tile("🍎", kCream).Text("1", {}, 40)).Add("hello", Voice("Hello").Then(Noise()));
    shared.AddData("Easy", "Orchard.Level", {{"apples", 5}, {"type", 2}});
    // The reference to Handle is given before the child of that name is added, so names cannot be
    // resolved at the moment With is called.
    shared.AddTemplate(Node("Spare").With("Orchard.Basket", {{"handle", "Handle"}})).Add("Handle");
    game.bundle().DependsOn(shared);

    Node& basket = game.MainScene().Add("Basket").At(1, 2, 3).Rotated(90).Tag("Player");
    // Easy and Spare live in the shared bundle, while Handle is this node's own child. The @ marks
    // the name of a template.
    basket.With("Orchard.Basket", {{"level", "Easy"}, {"handle", "Handle"}, {"spare", "@Spare"}});
    // The dot stands for the node itself, and the call targets a field instead of a method:
    // raising onFull puts 7 into score.
    basket.On("Orchard.Basket", "onFull", Call(".", "score", 7));
    basket.Add("Handle").Inactive();
    game.MainScene().Add("Hud").Size(200, 100).Add(Node("Corner").At(-10, -20).Anchor(1, 1));
    return game;
}

/// One of each of the engine's kinds of content: a model, an animator, a timeline, an effect and a video.
Game ShowcaseGame() {
    Game game("showcase");
    Bundle& bundle = game.bundle();
    Scene& scene = game.MainScene();
    Model crate;
    // Lifted by half its height, the unit box stands on y = 0.
    crate.Add(engine::Primitive::Box, kBrown, {0, 0.5f, 0}, Vec3::One);
    scene.Add(ModelNode(bundle, "Crate", crate));
    Graph("Lamp").State("Off").State("On", Clip::Pulse().Loop()).While("lit").AttachTo(bundle, scene.Add("Lamp"));
    Timeline("Intro").Show("Lamp", 0, 1).Signal(".", 1, "Done").AttachTo(bundle, scene.Add("Director"));
    scene.Add(ParticleBurst(bundle, "Sparks", kYellow, 2));
    // The tone lasts as long as the frames. The disc moves 100 units a second, so it ends near x =
    // 40.
    bundle.AddFile(Video{.seconds = 0.4f,
                         .paint = [](Picture& frame, float time) { frame.Disc({time * 100, 0}, 20, kRed); },
                         .sound = Tone(440, 0.4f)}
                       .ToFile("clip"));
    return game;
}

TEST(Packing, AServedSceneLoadsAsItWasBuilt) {
    rig::TestEngine test({Orchard::Register});
    OrchardGame().Write(test.folder / "site");
    rig::LoopbackServer server;
    server.ServeFolder("/", test.folder / "site");
    // shared comes first because orchard depends on it. Each load object is gone by the end of its
    // round, yet the scene is found by name afterwards.
    for (std::string name : {"shared", "orchard"}) {
        const auto load = engine::BundleLoad::FromUrl(server.Url("/Android/" + name));
        test.RunUntil([&] { return load->IsDone(); });
    }
    engine::Scenes::Load("Main");
    test.Step();

    Basket& basket = test.Find<Basket>("Basket");
    EXPECT_EQ(basket.transform().position(), (Vec3{1, 2, 3}));
    EXPECT_NEAR(basket.transform().eulerAngles().z, 90, 0.01);
    EXPECT_EQ(basket.object().tag(), "Player");
    EXPECT_EQ(basket.level->apples, 5);
    EXPECT_EQ(basket.level->type, 2);
    EXPECT_EQ(basket.handle->Path(), "Basket/Handle");
    EXPECT_FALSE(basket.handle->IsActive());
    // Hud is 200 by 100 around the origin, so its upper right corner is at (100, 50). The offset
    // (-10, -20) from that anchor gives (90, 30).
    EXPECT_EQ(test.Find("Hud/Corner").transform().position(), (Vec3{90, 30, 0}));

    basket.onFull.Raise();
    EXPECT_EQ(basket.score, 7);
    // The copy's handle must point to the copy's own child; a reference still tied to the template
    // would give the path without (Clone).
    EXPECT_EQ(Clone(*basket.spare).handle->Path(), "Spare(Clone)/Handle");
}

TEST(Packing, TheSameContentGivesTheSameBytes) {
    // Two folders with different paths, so a path that found its way into the output would make
    // the bytes differ.
    const rig::TempFolder first, second;
    for (const auto& folder : {first.path(), second.path()}) {
        // Both games are built anew in each round, so the comparison covers the building as well
        // as the writing.
        OrchardGame().Write(folder);
        ShowcaseGame().Write(Files::Join(folder, "showcase"));
    }
    // The video clip is part of the showcase bundle, so its encoding has to be repeatable too.
    for (const char* file : {"Config.json", "Android/Android", "Android/orchard", "Android/shared",
                             "showcase/Android/Android", "showcase/Android/showcase"}) {
        EXPECT_TRUE(Files::ReadBytes(first / file) == Files::ReadBytes(second / file)) << file;
    }
}

TEST(Packing, RefusesNamesThatLeaveOrClashAndACircleOfBundles) {
    const struct {
        const char* what;
        std::function<void(Game&)> build;
    } cases[] = {
        {"a file with ..", [](Game& game) { game.bundle().AddText("art/../../../escape.txt", "x"); }},
        {"a bundle with ..", [](Game& game) { game.AddBundle("../escape.txt"); }},
        {"a loose file with ..", [](Game& game) { game.AddText("../escape.txt", "x"); }},
        {"a loose file in the bundles' folder", [](Game& game) { game.AddText("Android/orchard", "x"); }},
        {"a loose Config.json", [](Game& game) { game.AddText("Config.json", "{}"); }},
        {"bundles that depend on each other",
         [](Game& game) {
             Bundle& shared = game.AddBundle("shared");
             game.AddBundle("extra").DependsOn(game.bundle()).DependsOn(shared);
             shared.DependsOn(game.AddBundle("extra"));
         }},
        {"two templates of one name",
         [](Game& game) {
             game.bundle().AddTemplate(Node("Apple"));
             // The clash arises only with the renaming: when the second template is added, its
             // name is still Pear.
             game.bundle().AddTemplate(Node("Pear")).Named("Apple");
         }},
    };
    for (const auto& [what, build] : cases) {
        const rig::TempFolder folder;
        // The site lies one level down in the temporary folder, so a loose ../escape.txt would
        // land in the folder itself, where the check below looks for it.
        const std::string site = Files::Join(folder.path(), "site");
        // Building and writing sit in one block because a case may be refused by the builder call
        // or only by Write; either counts.
        EXPECT_ANY_THROW({
            Game game("orchard");
            game.MainScene();
            build(game);
            game.Write(site);
        }) << what;
        EXPECT_FALSE(Files::Exists(folder / "escape.txt")) << what;
        EXPECT_FALSE(Files::Exists(Files::Join(site, "Config.json"))) << what << ": the build would take it as done";
    }
}

TEST(Packing, AVideoThatFailsLeavesNoFileBehind) {
    const Video broken{.seconds = 0.2f, .paint = [](Picture&, float) { throw std::runtime_error("no paint"); }};
    // The painter's own exception must come through, not one about the encoding.
    EXPECT_THROW(broken.ToMp4(), std::runtime_error);
    // The process id limits the search to this process, so clips being made by other test runs do
    // not count.
    const std::string ours = fmt::format("orvant-video-{}", getpid());
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(ours)) << entry.path();
    }
}

TEST(Graph, RefusesTwoStatesOfOneNameInALayer) {
    EXPECT_THROW(Graph("Lamp").State("Off").State("On").State("Off"), std::logic_error);
    // State names need to be unique only within a layer, so a second layer may have its own Off.
    EXPECT_NO_THROW(Graph("Lamp").State("Off").Layer("Glow").State("Off"));
}

// A picture's file holds what was painted: an opaque one without alpha, a translucent one unpremultiplied to within
// the rounding of one step.
TEST(Picture, WritesPngFilesThatDecodeToWhatWasPainted) {
    constexpr int kWidth = 24, kHeight = 10;
    const Picture opaque = Picture(kWidth, kHeight, kSky).Box({-4, 2}, {8, 4}, kRed).Emoji("🍎", {6, 0}, 8);
    const Picture translucent =
        Picture(kWidth, kHeight).Disc({0, 0}, 4, {1, 0.5f, 0.2f, 0.4f}).Box({8, 3}, {4, 4}, kInk);
    // A PNG has 8 bytes of signature, 8 of chunk length and type, then width and height in 8 and
    // the bit depth in 1, which puts the colour type at offset 25. Type 2 is RGB, 6 is RGB with
    // alpha.
    constexpr std::size_t kColourType = 25;
    for (const auto& [picture, colourType] : {std::pair{&opaque, 2}, std::pair{&translucent, 6}}) {
        const engine::Bytes png = picture->ToPng();
        ASSERT_GT(png.size(), kColourType);
        EXPECT_EQ(png[kColourType], colourType);
        const engine::Bitmap decoded = engine::Bitmap::Decode(png);
        const engine::Bytes rgba = picture->ToRgba();
        ASSERT_EQ(decoded.width(), kWidth);
        ASSERT_EQ(decoded.height(), kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const engine::Color32 got = decoded.GetPixel(x, kHeight - 1 - y);  // bottom row first
                // Pixel (3, 2) starts at byte (2 * 24 + 3) * 4 = 204. In the decoded bitmap the
                // same pixel is in row 10 - 1 - 2 = 7.
                const auto painted = std::span(rgba).subspan(std::size_t(y * kWidth + x) * 4, 4);
                // Alpha must match exactly; only the colours go through the division that can
                // round.
                EXPECT_EQ(got.a, painted[3]) << x << ", " << y;
                const std::array<std::uint8_t, 3> colour{got.r, got.g, got.b};
                for (std::size_t channel = 0; channel < colour.size(); ++channel)
                    EXPECT_NEAR(colour[channel], painted[channel], 1) << x << ", " << y;
            }
        }
    }
}

TEST(Picture, PaintsFromItsCentreWithYUp) {
    constexpr int kSide = 64;
    // On a side of 64 the centre is at column 32, row 32. The disc at (-16, 16) therefore lands at
    // column 16, row 16, and the apple at (16, -16) at column 48, row 48.
    const engine::Bytes rgba = Picture(kSide, kSide).Disc({-16, 16}, 8, kWhite).Emoji("🍎", {16, -16}, 32).ToRgba();
    const auto pixel = [&](int column, int row) { return std::span(rgba).subspan((row * kSide + column) * 4, 4); };

    EXPECT_EQ(pixel(16, 16)[3], 255);
    // Painted with y down, the disc would be here instead.
    EXPECT_EQ(pixel(16, 48)[3], 0);
    EXPECT_GT(pixel(48, 50)[0], pixel(48, 50)[2] + 100) << "the apple is red";
    // Two emoji joined into one by a zero-width joiner are refused.
    EXPECT_THROW(Emoji("👩‍🚀"), std::invalid_argument);
}

// The emoji font's rainbow is the corner of one, cut off straight where it meets the right edge of its square. The
// picture's rainbow is a whole arch across its square: its own mirror image, red outside.
TEST(Picture, PaintsTheRainbowAsAWholeArch) {
    constexpr int kSide = 128;
    const engine::Bytes rgba = Emoji("🌈", kSide).ToRgba();
    const auto pixel = [&](int column, int row) { return std::span(rgba).subspan((row * kSide + column) * 4, 4); };
    // More than half opaque counts as ink, which leaves out the faint pixels of soft edges.
    const auto inked = [&](int column, int row) { return pixel(column, row)[3] > 128; };
    // The bounds start beyond the opposite edges, so the first inked pixel replaces them all.
    int ink = 0, mirrored = 0, left = kSide, right = -1, top = kSide;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            if (!inked(column, row)) continue;
            ++ink;
            // Column 0 pairs with 127. Both halves are visited, so a perfectly even arch gives
            // mirrored equal to ink.
            mirrored += inked(kSide - 1 - column, row);
            left = std::min(left, column), right = std::max(right, column), top = std::min(top, row);
        }
    // Stops the test on an empty picture: top would still be 128, and the last check would read
    // past the end of the bytes.
    ASSERT_GT(ink, kSide * kSide / 5);
    EXPECT_GT(mirrored, ink * 0.95) << "of " << ink << " inked pixels, only these have an inked mirror image";
    EXPECT_GT(right - left, kSide * 0.85) << "the arch is narrower than its square";
    // Two rows below the topmost ink, in the middle column, is inside the outer band and clear of
    // its soft edge. Red must exceed blue by more than 100.
    EXPECT_GT(pixel(kSide / 2, top + 2)[0], pixel(kSide / 2, top + 2)[2] + 100) << "the arch is red outside";
}

}  // namespace
}  // namespace content
