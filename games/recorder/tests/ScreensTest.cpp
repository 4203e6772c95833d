#include <string>
#include <vector>

#include "games/recorder/tests/Studio.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "testing/pictures/Pictures.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"
#include "tools/content/Palette.h"

namespace SigilIDCreator {
namespace {

struct RecorderScreens : Studio, testing::WithParamInterface<engine::Vec2> {
    RecorderScreens() : Studio(rig::ScreenOf(GetParam())) { rig.host.landscape = GetParam().x > GetParam().y; }

    engine::Rect screen() const { return {0, 0, GetParam().x, GetParam().y}; }
};

/// Where the screen shows pixels that pass the test, within the part of it given in fractions.
engine::Rect WhereShown(rig::Rig& rig, bool (*passes)(engine::Color32), engine::Rect part = {0, 0, 1, 1}) {
    const engine::Bitmap screen = rig.Pixels();
    const engine::Vec2 size{float(screen.width()), float(screen.height())};
    const engine::Vec2 from = part.min() * size, to = part.max() * size;
    engine::Vec2 low{size}, high{};
    for (int y = int(from.y); y < int(to.y); ++y) {
        for (int x = int(from.x); x < int(to.x); ++x) {
            if (!passes(screen.GetPixel(x, y))) continue;
            low = engine::Min(low, {float(x), float(y)});
            high = engine::Max(high, {float(x + 1), float(y + 1)});
        }
    }
    return engine::Rect::MinMax(low, engine::Max(low, high));
}

/// The child's eyes, around the middle of the screen and clear of the prompt cards: dark pixels that neither the hair
/// nor the ink of the labels match. Side by side they are 0.41 face heights across and 0.12 high.
engine::Rect Eyes(rig::Rig& rig) {
    return WhereShown(rig, [](engine::Color32 c) { return c.r < 70 && c.g < 60 && c.b < 60; },
                      {0.3f, 0.3f, 0.4f, 0.5f});
}

/// The pink inside the ears that the sample puts on the child's head, between the labels at the top and the bottom.
engine::Rect InnerEars(rig::Rig& rig) {
    return WhereShown(rig, [](engine::Color32 c) { return c.r > 225 && c.g > 110 && c.g < 155 && c.b > 150; },
                      {0, 0.12f, 1, 0.74f});
}

engine::Rect AreaOf(engine::SceneObject& object) { return rig::Sight::AreaOf(object).value_or(engine::Rect{}); }

/// How many pixels of the mouse's ears, grey or pink, show within the area.
int EarPixelsWithin(rig::Rig& rig, engine::Rect area) {
    const engine::Bitmap screen = rig.Pixels();
    const engine::Color32 grey = engine::Color32::From(content::kGrey), pink = engine::Color32::From(content::kPink);
    int count = 0;
    for (int y = std::max(0, int(area.y)); y < std::min(screen.height(), int(area.yMax())); ++y) {
        for (int x = std::max(0, int(area.x)); x < std::min(screen.width(), int(area.xMax())); ++x) {
            const engine::Color32 c = screen.GetPixel(x, y);
            count += c == grey || c == pink ? 1 : 0;
        }
    }
    return count;
}

// The child's own picture keeps its shape on a tablet and on a long phone: it covers the screen and is cut at two
// edges.
TEST_P(RecorderScreens, TheCameraPictureCoversTheScreenInItsOwnShape) {
    OpenRecordScreen(false);
    rig.Screenshot(fmt::format("recorder-ready-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect picture = rig::Sight::AreaOf(rig.Find("Preview")).value_or(engine::Rect{});
    EXPECT_EQ(picture.Intersection(screen()), screen()) << "it leaves a gap";
    const engine::Vec2 camera = rig.Find<engine::RawImage>("Preview").texture->size();
    EXPECT_NEAR(picture.width / picture.height, camera.x / camera.y, 0.01f) << "it is stretched";

    const engine::Rect eyes = Eyes(rig);
    EXPECT_NEAR(eyes.width / eyes.height, 0.41f / 0.12f, 0.4f) << "the face is stretched";
}

// The mouse's ears stay on the child's head, of the head's size, on every screen.
TEST_P(RecorderScreens, TheEarsSitOnTheChildsHead) {
    OpenRecordScreen(false);
    CountDownToRecording();
    rig.RunFor(1);
    rig.Screenshot(fmt::format("recorder-recording-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect eyes = Eyes(rig), ears = InnerEars(rig);
    ASSERT_GT(eyes.width * ears.width, 0) << "the eyes or the ears do not show";
    EXPECT_NEAR(ears.width / eyes.width, 3.23f, 0.2f) << "the ears are not of the head's size";
    EXPECT_NEAR((ears.center().y - eyes.center().y) / eyes.width, 1.3f, 0.2f) << "the ears are not above the eyes";
}

// The movie has the shape of the screen that it was filmed on, and the result shows all of it in that shape, filling
// its frame's window.
TEST_P(RecorderScreens, TheResultShowsTheWholeMovieInItsOwnShape) {
    OpenRecordScreen(false);
    CountDownToRecording();
    rig.RunUntilScene("Result");
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("recorder-result-{}x{}", GetParam().x, GetParam().y));

    engine::VideoPlayer& player = rig.Find<engine::VideoPlayer>("Result");
    player.UpdateTexture();
    const engine::Ref<engine::Texture> shown = player.texture();
    const engine::Rect image = rig::Sight::AreaOf(rig.Find("Movie")).value_or(engine::Rect{});
    const engine::Rect window = rig::Sight::AreaOf(rig.Find("Window")).value_or(engine::Rect{});

    // Where the movie lies on the screen, from the part of the player's picture that it fills.
    const engine::Rect part = rig::OpaquePart(shown->bitmap());
    const engine::Vec2 scale{image.width / shown->size().x, image.height / shown->size().y};
    const engine::Rect movie{image.x + part.x * scale.x, image.y + part.y * scale.y, part.width * scale.x,
                             part.height * scale.y};
    EXPECT_NEAR(movie.width / movie.height, float(player.width()) / float(player.height()), 0.01f) << "it is stretched";
    const engine::Rect seen = movie.Intersection(window);
    EXPECT_GT(seen.width * seen.height, 0.95f * movie.width * movie.height) << "its window cuts it";
    EXPECT_GT(seen.width * seen.height, 0.95f * window.width * window.height) << "it leaves its window empty";

    rig::ExpectWholeAndApart(rig, {"Frame", "Watch", "Again", "Save", "Home", "Title"});
}

// On an upright phone the sound alert and the result's buttons take the screen's width, as they take its height
// sideways, and the movie's frame, of the movie's shape, a good part of the screen.
TEST_P(RecorderScreens, TheAlertAndTheResultFillTheScreen) {
    const float shorterSide = std::min(GetParam().x, GetParam().y);
    engine::StoredSettings::SetInt(Prefs::kFirstRehearsal, 1);
    engine::StoredSettings::SetString(Prefs::kClapperToggle, "false");
    rig.Launch("recorder");
    rig.Tap("Play");
    rig.RunUntilShown("CloseAlert");
    rig.Screenshot(fmt::format("recorder-alert-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectNoTallBareBand(rig.Pixels(), "the sound alert");
    EXPECT_GT(rig::Sight::AreaOf(rig.Find("VolumeModal/Panel"))->width, 0.7f * shorterSide);
    EXPECT_GT(rig::Sight::AreaOf(rig.Find("CloseAlert"))->width, 0.3f * shorterSide);
    rig.Tap("CloseAlert");
    rig.RunFor(2.5f);

    CountDownToRecording();
    rig.RunUntilScene("Result");
    rig.RunFor(0.5f);
    const engine::Rect frame = *rig::Sight::AreaOf(rig.Find("Frame"));
    EXPECT_GT(frame.width * frame.height, 0.3f * GetParam().x * GetParam().y) << "the movie's frame is small";
    EXPECT_GT(rig::Sight::AreaOf(rig.Find("Again"))->width, 0.3f * shorterSide);
}

// The alert's speaker and the clap card's hands stand large on every screen, and are drawn at that size: not a small
// picture enlarged, which shows soft.
TEST_P(RecorderScreens, DrawTheSpeakerAndTheClappingHandsSharp) {
    engine::StoredSettings::SetInt(Prefs::kFirstRehearsal, 1);
    rig.Launch("recorder");
    rig.Tap("Play");
    rig.RunUntilShown("CloseAlert");
    rig::ExpectDrawnSharp(rig.Find("VolumeModal/Speaker"), "the alert's speaker");
    rig::ExpectCrispOutline(rig.Find("VolumeModal/Speaker"), "the alert's speaker");
    rig.Tap("CloseAlert");
    rig.RunFor(2.5f);
    rig.Tap("Rehearse");
    rig.RunUntilShown("ClapPrompt");
    rig::ExpectDrawnSharp(rig.Find("ClapPrompt/Hands"), "the clap card's hands");
    rig::ExpectCrispOutline(rig.Find("ClapPrompt/Hands"), "the clap card's hands");
}

// The stars of a rehearsal beside the mouse's ears, and the header at the top of the screen, keep off the ears as they
// bob and swell, on every screen: the picture covers a long phone or a tablet cut at its edges, and the head stands
// high in it.
TEST_P(RecorderScreens, TheStarsAndTheHeaderKeepOffTheEarsAsTheyBob) {
    constexpr int kGlances = 12;
    constexpr float kGlanceSeconds = 0.13f;
    OpenRecordScreen(false);
    rig.Tap("Rehearse");
    rig.RunUntilShown("Sparkles");
    for (int glance = 0; glance < kGlances; ++glance) {
        rig.RunFor(kGlanceSeconds);
        const float seconds = float(glance + 1) * kGlanceSeconds;
        const engine::Rect header = AreaOf(rig.Find("SectionTitle")), ears = AreaOf(rig.Find("Ears/Pair"));
        EXPECT_FALSE(header.Overlaps(ears)) << "the header, from " << header.y << " up, lies over the ears' tops at "
                                            << ears.yMax() << ", " << seconds << " s after the stars came";
        for (const engine::Ref<engine::Transform>& star : rig.Find("Sparkles").transform().Children()) {
            const engine::Rect area = AreaOf(star->object());
            EXPECT_EQ(EarPixelsWithin(rig, area), 0)
                << "a star at " << area.x << "," << area.y << " " << area.width << " wide touches the ears, " << seconds
                << " s after the stars came";
        }
        if (testing::Test::HasFailure()) break;
    }
    rig.Screenshot(fmt::format("recorder-ears-{}x{}", GetParam().x, GetParam().y));
}

// The header wears the state's colour, as the border around the screen does: a band of the picture keeps the two
// apart on every screen, or they read as one shape. On an upright tablet the ears bob close under the header, which
// leaves a band of about a third of the border's thickness.
TEST_P(RecorderScreens, TheHeaderStandsClearOfTheBorder) {
    OpenRecordScreen(false);
    rig.RunFor(1);
    const engine::Bitmap screen = rig.Pixels();
    const engine::Color32 border = screen.GetPixel(0, screen.height() / 2);
    const auto run = [&](int x, int y, int dx, int dy, bool ofTheBorder) {
        int length = 0;
        for (; screen.Contains(x, y) && rig::detail::Near(screen.GetPixel(x, y), border) == ofTheBorder; ++length)
            x += dx, y += dy;
        return length;
    };
    const int thickness = run(0, screen.height() / 2, 1, 0, true);
    const int middle = int(AreaOf(rig.Find("SectionTitle")).center().x), top = screen.height() - 1;
    const int fromTheTop = run(middle, top, 0, -1, true);
    const int gap = run(middle, top - fromTheTop, 0, -1, false);
    EXPECT_LE(fromTheTop, thickness + 1) << "down the header's middle the border's colour runs " << fromTheTop
                                         << " px from the top, at the screen's side " << thickness << " px";
    EXPECT_GE(gap, thickness / 4) << "the picture shows " << gap << " px between the border, " << thickness
                                  << " px thick, and the header";
}

// While a recording runs, the film's mark in its lower corner shows whole on every screen, clear of the state's
// border around the screen: the border keeps one thickness all round, whatever the screen's shape.
TEST_P(RecorderScreens, TheFilmsMarkShowsWholeInsideTheBorder) {
    OpenRecordScreen(false);
    CountDownToRecording();
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("recorder-mark-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect mark = rig::InkedArea(rig.Find("WaterMark"));
    ASSERT_GT(mark.width, 0) << "the mark does not show";
    EXPECT_TRUE(screen().Contains(mark.min()) && screen().Contains(mark.max()))
        << "the mark is cut by the screen's edge";
    const engine::Color32 border = engine::Color32::From(content::kRed);
    const engine::Bitmap shown = rig.Pixels();
    int covered = 0;
    for (int y = std::max(0, int(mark.y)); y < std::min(shown.height(), int(mark.yMax())); ++y) {
        for (int x = std::max(0, int(mark.x)); x < std::min(shown.width(), int(mark.xMax())); ++x)
            covered += shown.GetPixel(x, y) == border ? 1 : 0;
    }
    EXPECT_EQ(covered, 0) << "the border covers " << covered << " pixels of the mark at " << mark.x << "," << mark.y
                          << " " << mark.width << "x" << mark.height;
}

// The light's title asks the child to step into the light before a recording: held either way it reads from where
// the child stands, its two lines at least as tall, for the screen's short side, as a sideways tablet draws them.
// Upright, at the sideways canvas's size, they stood small over the child's shirt.
TEST_P(RecorderScreens, TheLightsTitleReadsFromWhereTheChildStands) {
    constexpr float kLeast = 0.12f;  // Of the screen's short side, for the two lines together.
    OpenRecordScreen(false);
    rig.Tap("Skip");
    rig.RunUntilShown("RecordTitle");
    rig.RunFor(1);
    const engine::Rect title = rig::InkedArea(rig.Find("RecordTitle"));
    const float shortSide = std::min(GetParam().x, GetParam().y);
    EXPECT_GE(title.height, kLeast * shortSide) << "the light's title stands " << title.width << "x" << title.height
                                                << " px on a screen of " << GetParam().x << "x" << GetParam().y;
    EXPECT_TRUE(screen().Contains(title.min()) && screen().Contains(title.max()))
        << "the light's title is cut by the screen's edge";
}

// The landing screen's title, mouse and Play button spread over the screen rather than stand as a band across its
// middle between two plain bands of backdrop: held upright, where the screen is much taller than wide, and sideways on
// a tablet, whose canvas keeps a phone's width and grows taller. Held upright the mouse grows with the tall screen,
// and the turning stars keep clear of the title, which stands lower on a tablet's shorter screen.
TEST_P(RecorderScreens, TheLandingScreenSpreadsOverTheScreen) {
    rig.Launch("recorder");
    rig.RunUntilScene("Landing");
    rig.RunUntilShown("Play");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("recorder-landing-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectSpreadDownTheScreen(rig, "the landing screen");
    if (!rig.host.landscape) {
        const float finger = 0.085f * GetParam().x;
        EXPECT_GE(AreaOf(rig.Find("Mascot")).height, 2 * finger) << "the mouse is small on the tall screen";
    }
    rig::ExpectWholeAndApart(rig, {"Title", "LeftStar", "RightStar", "Mascot", "Play"});
    rig::ExpectClearOf(rig, "Cloud", {"Title", "Mascot", "LeftStar", "RightStar"}, "a cloud");
    rig::ExpectDrawnSharp(rig.Find("Mascot"), "the mouse");
    rig::ExpectCrispOutline(rig.Find("Mascot"), "the mouse");
    rig::ExpectStandsOutFromItsGround(rig, rig.Find("Play"), "Play");
    rig::ExpectNoTallBareBand(rig.Pixels(), "the landing screen");
    rig::ExpectNoneCutByTheScreensEdges(rig, "Cloud", "the landing screen's cloud");
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, RecorderScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

struct RecorderUpright : RecorderScreens {
    struct Button {
        const char* name;
        const char* label;  ///< As the failure names it.
    };

    /// Opens a card over the record screen by its button `opener`, and expects the card's `button` a finger across and
    /// its other `parts` whole and apart from it.
    void ExpectTheCardsButtonAFingerAcross(const char* opener, Button button, std::vector<std::string> parts,
                                           std::string_view shot) {
        const float finger = 0.085f * GetParam().x;
        OpenRecordScreen(false);
        rig.Tap(opener);
        rig.RunUntilShown(button.name);
        rig.RunFor(1);
        rig.Screenshot(fmt::format("{}-{}x{}", shot, GetParam().x, GetParam().y));
        const engine::Rect area = AreaOf(rig.Find(button.name));
        EXPECT_GE(std::min(area.width, area.height), finger)
            << button.label << " is " << area.width << "x" << area.height << " pixels, under a finger's " << finger;
        parts.emplace_back(button.name);
        rig::ExpectWholeAndApart(rig, parts);
    }
};

// Held upright, the camera's picture stands taller on the screen, and the child with it: the light to stand in, before
// a recording, keeps the child's size, as it has sideways, rather than the size of a sideways screen's.
TEST_P(RecorderUpright, TheLightToStandInHasTheChildsSize) {
    OpenRecordScreen(false);
    rig.Tap("Skip");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("recorder-light-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect eyes = Eyes(rig);
    const std::optional<engine::Rect> light = rig::Sight::AreaOf(rig.Find("RecordSequence/Outline/Hole"));
    ASSERT_TRUE(light && eyes.width > 0) << "the light or the eyes do not show";
    EXPECT_GT(light->height / eyes.width, 3.5f) << "the light is small beside the child";
    EXPECT_TRUE(light->Contains(eyes.center())) << "the light is not on the child's face";
}

/// The child's face, from its eyes: a little inside the skin's oval, below the eyes as much as above them.
engine::Rect Face(rig::Rig& rig) {
    const engine::Rect eyes = Eyes(rig);
    const float height = eyes.width / 0.41f;
    return engine::Rect::Around(eyes.center() - engine::Vec2{0, 0.09f * height}, {0.8f * height, 0.85f * height});
}

// Held upright, the child's face and the mouse's ears take the middle of the width: the cards that stand beside the
// face sideways keep off it and off the rows of controls below it, the stars stay whole and off the ears, and the
// light's title off the light's edge.
TEST_P(RecorderUpright, TheCardsStarsAndTitleKeepClearOfTheChildAndTheLight) {
    OpenRecordScreen(false);
    const engine::Rect face = Face(rig);
    ASSERT_GT(face.width, 0) << "the eyes do not show";
    const auto expectClearOfTheFace = [&](const std::string& name, std::vector<std::string> below) {
        rig.RunUntilShown(name);
        EXPECT_FALSE(AreaOf(rig.Find(name)).Overlaps(face)) << name << " lies over the child's face";
        std::erase_if(below, [&](const std::string& control) { return !rig.IsShown(control); });
        below.push_back(name);
        rig::ExpectWholeAndApart(rig, below);
    };
    expectClearOfTheFace("PropDevice", {"Rehearse", "Skip"});
    rig.Tap("Rehearse");
    const std::vector<std::string> rehearsing = {"Music", "Progress", "Skip"};
    expectClearOfTheFace("RehearsalSequence/Countdown", rehearsing);
    for (const char* move : {"Wave", "Wiggle", "Cheer"})
        expectClearOfTheFace(fmt::format("RehearsalTimeline/{}", move), rehearsing);

    rig.RunUntilShown("Sparkles");
    rig.Screenshot(fmt::format("recorder-sparkles-{}x{}", GetParam().x, GetParam().y));
    for (const engine::Ref<engine::Transform>& star : rig.Find("Sparkles").transform().Children()) {
        const engine::Rect area = AreaOf(star->object());
        EXPECT_TRUE(area.width > 0 && area.Intersection(screen()) == area)
            << "a star at " << area.x << "," << area.y << " is cut by the screen's edge";
        EXPECT_EQ(EarPixelsWithin(rig, area), 0) << "a star at " << area.x << "," << area.y << " lies over the ears";
    }

    rig.Tap("Skip");
    rig.RunUntilShown("RecordTitle");
    rig.RunFor(1);
    const engine::Rect title = rig::InkedArea(rig.Find("RecordTitle"));
    const engine::Rect light = AreaOf(rig.Find("RecordSequence/Outline/Hole"));
    // The light is an oval within its rectangle: words near its edge read as lying over it.
    const auto reach = [&](engine::Vec2 corner) {
        const engine::Vec2 off = corner - light.center();
        return engine::Vec2{off.x / (light.width / 2), off.y / (light.height / 2)}.Length();
    };
    const float farthest = std::max(
        {reach(title.min()), reach(title.max()), reach({title.x, title.yMax()}), reach({title.xMax(), title.y})});
    const bool onScreen = screen().Contains(title.min()) && screen().Contains(title.max());
    EXPECT_TRUE(onScreen && (farthest < 0.8f || !title.Overlaps(light)))
        << "the title, at " << title.x << "," << title.y << " " << title.width << "x" << title.height << ", reaches "
        << farthest << " of the way to the edge of the light, at " << light.x << "," << light.y << " " << light.width
        << "x" << light.height;
}

// Held upright, the canvas keeps about the width of a sideways one: its buttons stay a finger across, and its corners
// and the row of controls at the bottom lie whole and apart, in every state of the record screen.
TEST_P(RecorderUpright, TheControlsAreAFingerAcrossAndLieApart) {
    constexpr float kFinger = 0.085f;  // Of the screen's short side.
    const float finger = kFinger * std::min(GetParam().x, GetParam().y);
    const std::vector<std::string> corners = {"Home", "SectionTitle", "Tips", "Settings"};
    const auto expectInReach = [&](std::vector<std::string> row, const std::vector<std::string>& buttons) {
        rig.RunFor(1);
        row.insert(row.end(), corners.begin(), corners.end());
        rig::ExpectWholeAndApart(rig, row);
        for (const std::string& name : buttons) {
            const engine::Rect area = AreaOf(rig.Find(name));
            EXPECT_GE(std::min(area.width, area.height), finger)
                << name << " is " << area.width << "x" << area.height << " pixels, under a finger's " << finger;
        }
    };
    OpenRecordScreen(false);
    expectInReach({"Logo", "Rehearse", "Skip"}, {"Home", "Tips", "Settings", "Rehearse", "Skip"});
    rig.Tap("Rehearse");
    rig.RunUntilShown("Progress");
    expectInReach({"Logo", "Music", "Progress", "Skip"}, {"Skip"});
    rig.Tap("Skip");
    rig.RunUntilShown("RecordButton");
    expectInReach({"Music", "RecordButton"}, {"RecordButton"});
}

// Held upright, the header that names the screen's state stands between the corner buttons, grown nearly as they are:
// at the size of a sideways canvas its words were about 30 pixels high on a phone, hard to read beside them.
TEST_P(RecorderUpright, TheHeaderIsReadableBetweenTheCornerButtons) {
    constexpr float kLeast = 0.065f;  // Of the screen's short side: sideways, the header stands 0.086 of it.
    OpenRecordScreen(false);
    rig.RunFor(1);
    const engine::Rect header = AreaOf(rig.Find("SectionTitle"));
    EXPECT_GE(header.height, kLeast * GetParam().x)
        << "the header is " << header.height << " px high, of a screen " << GetParam().x << " wide";
    rig::ExpectWholeAndApart(rig, {"Home", "Logo", "SectionTitle", "Tips", "Settings"});
}

// Held upright, the tips panel that opens over the record screen keeps its button a finger across, as the screen's own
// controls do.
TEST_P(RecorderUpright, TheTipsPanelsButtonIsAFingerAcross) {
    ExpectTheCardsButtonAFingerAcross("Tips", {"CloseTips", "Got it"}, {"Demo", "Advice"}, "recorder-tips");
}

// Held upright, the settings card that opens over the record screen keeps its button a finger across, as the tips card
// does.
TEST_P(RecorderUpright, TheSettingsPanelsButtonIsAFingerAcross) {
    ExpectTheCardsButtonAFingerAcross("Settings", {"CloseSettings", "Done"}, {"SwitchCaption", "Switch"},
                                      "recorder-settings");
}

INSTANTIATE_TEST_SUITE_P(Upright, RecorderUpright, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RecorderScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace SigilIDCreator
