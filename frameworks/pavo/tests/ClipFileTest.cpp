/*
 * Reads one small clip file in many variants and checks what becomes of its atlas, layers, key
 * frames and actions. Read turns parsed JSON into a DataKinetra under the dialect of the given
 * display traits, with blank textures for the atlas pages. The tests edit the text of kFile before
 * parsing it, so each fault is a single change to a file that otherwise loads. The last test
 * damages the parsed tree at random instead, and plays whatever is still accepted, because a file
 * that passes the reader must not break the player.
 */
#include "frameworks/pavo/tests/ClipStage.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace Pavo::test {
namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The replacements in the tests match this text literally, spaces included, so a change of layout
// here can turn them into no change at all. The fractions are deliberate: numbers are rounded
// down, 10.9 to 10, 12.7 to 12 and -0.5 to -1.
constexpr std::string_view kFile = R"({
    "meta": {"atlas": ["hero.png", "a.png.bak"]},
    "atlas": [[{"n": "head", "x": 10.9, "y": 0, "w": 64.7, "h": 32, "p": 32, "q": 8},
               {"n": "foot", "x": 0, "y": 40, "w": 8, "h": 8, "p": 0, "q": 0}], []],
    "animations": [
        {"n": "idle", "r": 24, "f": 40, "l": [
            {"f": [{"n": 0, "c": 0, "i": 0, "k": -1}, {"n": 12.7, "i": 0, "p": 36, "w": 2, "g": 180}, {"n": 36, "i": 1}]},
            {"fa": [{"n": -0.5, "a": "s"}, {"n": 2.7, "a": "gp:3;d:1:2;"}]},
            {"b": 2, "f": [{"n": 0, "c": 0, "i": 0, "k": 1}]},
            {"n": "Collision", "f": [{"n": 0, "c": 1, "i": 0, "k": -1, "w": 100, "h": 50, "p": 5}, {"n": 5, "c": 0}]},
            {}]},
        {"n": "walk", "r": 12, "f": 1, "l": []}]})";

// Every page gets a texture of 128 by 64, whatever its name, and the expected rectangles rest on
// that height. The names asked for are noted in pages if it is given. "heroes" is the name that
// the complaints quote.
DataKinetra Read(const Json& file, const DisplayTraits& traits = {}, std::vector<std::string>* pages = nullptr) {
    return {"heroes", file, traits.dialect, [&](const std::string& page) {
                if (pages) pages->push_back(page);
                return Texture::Create(128, 64);
            }};
}

TEST(ClipFile, CutsTheAtlas) {
    rig::TestEngine test;
    std::vector<std::string> pages;
    const DataKinetra file = Read(Json::Parse(kFile), {}, &pages);
    // Only the last extension is cut off, so "a.png.bak" becomes "a.png".
    EXPECT_THAT(pages, ElementsAre("hero", "a.png"));

    const auto head = file.GetImageData(0, 0);
    // The file measures y from the top and the sprite from the bottom: 64 - 0 - 32 = 32. The pivot
    // is a share of the size, 32 / 64 and 8 / 32, and is not turned over.
    EXPECT_EQ(head->sprite->rect(), (Rect{10, 32, 64, 32}));
    EXPECT_THAT(head->sprite->pivot, IsAt(0.5f, 0.25f));
    // Page 0 has images 0 and 1, page 1 is there but empty, and pages 2 and -1 do not exist.
    for (const auto [page, image] : {std::pair{0, -1}, {0, 2}, {1, 0}, {2, 0}, {-1, 0}}) {
        EXPECT_EQ(file.GetImageData(page, image), nullptr);
    }

    // One page name is now left for two lists of images. Then not even page 0 has a texture, but
    // the animations still load.
    const DataKinetra pageless = Read(Json::Parse(Strings::Replace(kFile, R"(, "a.png.bak")", "")));
    EXPECT_EQ(pageless.GetTextureData(0), nullptr);
    EXPECT_TRUE(pageless.HasAnimation("idle"));
}

TEST(ClipFile, ReadsLayersKeyFramesAndActions) {
    rig::TestEngine test;
    const DataKinetra file = Read(Json::Parse(kFile));
    const auto idle = file.GetAnimationData("idle");
    // Five entries give three layers: the one with only actions and the empty one do not count. A
    // layer without a name is numbered among those kept, so the third entry becomes idle_layer_1.
    ASSERT_EQ(idle->layers.size(), 3);
    EXPECT_EQ(idle->layers[0].ToString(), "LAYER idle_layer_0 fs:(0 n:1)(12->36 n:1)(36 n:1)");
    EXPECT_EQ(idle->layers[1].name, "idle_layer_1");
    EXPECT_EQ(idle->layers[2].ToString(), "LAYERC mcCollision fs:(0 n:1)(5 n:0)");

    // Frame 35 still belongs to the key frame at 12, the second one, as the next begins at 36.
    const DataFrame& key = idle->layers[0].KeyFrameAt(35);
    EXPECT_EQ(std::tuple(key.frameIndex, key.frameNR, key.framePR), std::tuple(1, 0.5f, 1.5f));
    const DataAsset& element = *key.asset;
    // The "w" of 2 is read both as scale and as width. "h" is absent, and falls back to a scale of
    // 1 and a height of 100.
    EXPECT_EQ(std::tuple(element.scaleX, element.width, element.scaleY, element.height), std::tuple(2, 2, 1, 100));
    EXPECT_EQ(element.radians(), 3.1415927f);
    EXPECT_EQ(element.dataImageRef, file.GetImageData(0, 0));
    // This key frame names page 1, which has no images, so it has an asset but no picture.
    EXPECT_EQ(idle->layers[0].KeyFrameAt(36).asset->dataImageRef, nullptr);

    EXPECT_NE(idle->GetAction(-1), nullptr);
    const std::vector<FrameAction>& actions = *idle->GetAction(2);
    // "gp:3;d:1:2;" splits into three actions: the text after a second colon is dropped, and the
    // last semicolon leaves an empty action behind.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[1].argument, "1");
    EXPECT_EQ(actions[2].code, "");

    // The same file in another dialect: the first key frame of layer 0 has no asset, and an action
    // with two colons has no argument instead of its first part.
    const auto strict = Read(Json::Parse(kFile), test::Kz9Tower().display).GetAnimationData("idle");
    EXPECT_EQ(strict->layers[0].blendMode, 1);
    EXPECT_FALSE(strict->layers[0].frames[0].asset);
    EXPECT_TRUE(strict->layers[2].frames[0].asset);
    EXPECT_FALSE(strict->GetAction(2)->at(1).argument);
}

TEST(ClipFile, RejectsWhatIsMalformed) {
    // Some rows depend on rounding: an action frame of 2 meets 2.7, which is also 2, and a width
    // of 0.5 becomes 0. 1e300 is sound JSON but is refused as a number here. The last two rows are
    // faults only in the stricter dialect.
    const struct {
        std::string_view from, to, complaint;
        DisplayTraits traits = {};
    } cases[] = {
        {R"("r": 24, )", "", "animation idle: invalid key: r"},
        {R"("f": 40)", R"("f": "40")", "\"f\" is not a number"},
        {R"("g": 180)", R"("g": 1e300)", "\"g\" is not a number"},
        {R"("l": []})", R"("l": [7]})", "expected an object"},
        {R"([{"n": 0, "c": 0, "i": 0, "k": 1}])", "[]", "has no key frame"},
        {R"({"n": 36,)", R"({"n": 3,)", "out of order"},
        {R"("n": -0.5)", R"("n": 2)", "two lists of actions"},
        {"walk", "idle", "two animations"},
        {"foot", "head", "two images"},
        {R"("w": 8)", R"("w": 0.5)", "no area"},
        {R"({"atlas": ["hero.png", "a.png.bak"]})", "{}", "invalid key: atlas"},
        {R"("c": 0, "i": 0, "k": 1)", R"("i": 0)", "invalid key: c", test::Kz9Tower().display},
        {R"("n": 36, "i": 1)", R"("n": 36)", "invalid key: i", test::Kz9Tower().display},
    };
    rig::TestEngine test;
    for (const auto& fault : cases) {
        // The complaint has to name the file as well as the fault, since a game loads it by that
        // name.
        EXPECT_THAT([&] { Read(Json::Parse(Strings::Replace(kFile, fault.from, fault.to)), fault.traits); },
                    testing::ThrowsMessage<FormatError>(AllOf(HasSubstr("heroes"), HasSubstr(fault.complaint))));
    }
}

TEST(ClipFile, KeepsBothLayersOfOneName) {
    rig::TestEngine test;
    test.log.ExpectError("[ERROR] Duplicated layer! - idle_layer_0 in animation: idle");
    // The new name equals the one that the unnamed first layer is given. Both layers stay, and a
    // search by name finds the earlier one.
    const auto idle = Read(Json::Parse(Strings::Replace(kFile, "Collision", "idle_layer_0"))).GetAnimationData("idle");
    EXPECT_EQ(idle->layers.size(), 3);
    EXPECT_EQ(idle->FindLayer("idle_layer_0"), &idle->layers[0]);
}

/// The same tree, with now and then an awkward number or action in place of a sound one.
Json Damaged(const Json& sound, RandomStream& random) {
    // The numbers lie around zero, beyond the range of a 32-bit int on both sides, near the
    // largest float, and below the smallest normal float.
    constexpr double kNumbers[] = {0, -1, 1, 2, 0.5, 1e9, -3e9, 3e9, 3e38, -3e38, 1e-40};
    constexpr const char* kActions[] = {"gp:3", "gs:-2147483648;rs", "d:-2147483648,2147483647", "rp:,", "gp", "rs;rs"};
    // The upper bound of Range is exclusive, as its use as an index needs, so about one number in
    // twelve is replaced.
    if (sound.IsNumber() && random.Range(0, 12) == 0) return kNumbers[random.Range(0, int(std::size(kNumbers)))];
    if (!sound.IsArray() && !sound.IsObject()) return sound;

    Json copy = sound.IsArray() ? Json::Array() : Json::Object();
    for (const Json& item : sound.items()) copy.Add(Damaged(item, random));
    // The text of every "a" is replaced, not just now and then.
    for (const auto& [key, value] : sound.members()) {
        copy.Set(key, key == "a" ? kActions[random.Range(0, int(std::size(kActions)))] : Damaged(value, random));
    }
    return copy;
}

TEST(ClipFile, WhateverLoadsAlsoPlays) {
    ForProfiles(EveryProfile(), [](ClipStage&, rig::TestEngine& test) {
        test.log.AllowError("[ERROR] ");
        // The fixed seed makes each run damage the same places, so a failure can be repeated.
        RandomStream random(7);
        ScreenProbe screen;
        int played = 0;
        for (int round = 0; round < 300; ++round) {
            try {
                // Stored under the name that the clip is looked up by, in place of the file of the
                // round before.
                SApplication::resources().m_kinetraContent["heroes"] =
                    std::make_shared<DataKinetra>(Read(Damaged(Json::Parse(kFile), random), DisplayTraits::Current()));
            } catch (const FormatError&) {
                continue;
            }
            const Owned<SAnimation> clip = MakeOwned<SAnimation>("idle");
            Tick(*clip, 50, 6);
            if (round % 2) clip->SetScreenLinked(screen);
            // The file may say 40 frames or some damaged count, so the jump can land past the end.
            clip->GotoAndPlay(random.Range(0, 45));
            clip->SetOffsetLayer("idle_layer_0", 5, 5);
            Tick(*clip, 170, 10);
            // A float is a share of the clip and not a frame number: 1.f goes to the last frame.
            clip->GotoAndPlay(1.f);
            Tick(*clip, 170, 2);
            clip->Free();
            ++played;
        }
        // Guards the test itself: if nearly all files were rejected, the loop would pass without
        // playing anything.
        EXPECT_GT(played, 50);
    });
}

}  // namespace
}  // namespace Pavo::test
