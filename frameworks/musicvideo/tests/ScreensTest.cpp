#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frameworks/musicvideo/tests/SongRig.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"

namespace MusicVideo {
using namespace engine;
namespace {

struct Screens : testing::TestWithParam<Vec2> {
    // The phone app holds a song sideways; a child may hold it upright.
    Screens() { rig.host.landscape = GetParam().x > GetParam().y; }

    void Shot(const std::string& sample, const std::string& screen) {
        rig.Screenshot(fmt::format("{}-{}-{}x{}", sample, screen, GetParam().x, GetParam().y));
    }

    /// Pauses the song, goes on and plays it to its end: each card lies whole, its buttons finger-sized and, upright,
    /// the card across most of the width.
    void PauseAndPlayToTheEnd(const std::string& sample);

    SongRig rig{rig::ScreenOf(GetParam())};
};

/// Held upright, each control is as tall and as wide as a finger: the songs' canvases are made for a sideways screen,
/// which upright would shrink them to about half of that. Sideways they keep the sizes that their scenes give them.
void ExpectFingerSizedUpright(SongRig& rig, const std::vector<std::string>& controls) {
    constexpr float kFingerShare = 0.085f;  // Of the screen's short side.
    const Vec2 screen = Screen::Size();
    if (screen.x > screen.y) return;
    const float finger = kFingerShare * screen.x;
    for (const std::string& name : controls) {
        const Rect area = rig::InkedArea(rig.Find(name));
        EXPECT_GE(std::min(area.width, area.height), finger)
            << name << " is " << area.width << " by " << area.height << " px against a finger's " << finger;
    }
}

/// Held upright, the words drawn into a picture read as large as on a sideways tablet: they stand at least this share
/// of the screen's short side high. `wordsShare` is the share of the picture's height that they take.
void ExpectReadableUpright(SongRig& rig, const std::string& picture, float wordsShare) {
    constexpr float kReadable = 0.028f;
    const Vec2 screen = Screen::Size();
    if (screen.x > screen.y) return;
    const float words = rig::Sight::AreaOf(rig.Find(picture)).value_or(Rect{}).height * wordsShare;
    EXPECT_GE(words, kReadable * screen.x)
        << "the words of " << picture << " are drawn " << words << " px high, of a screen " << screen.x << " wide";
}

/// Held upright, a card over the song spans most of the screen's width: made for a sideways canvas, which upright is
/// only as wide as the screen, it would stand small in the middle of the song's band.
void ExpectSpanningUpright(SongRig& rig, const std::vector<std::string>& cards) {
    constexpr float kLeastShare = 0.75f;  // Of the screen's width.
    const Vec2 screen = Screen::Size();
    if (screen.x > screen.y) return;
    for (const std::string& name : cards) {
        const Rect area = rig::InkedArea(rig.Find(name));
        EXPECT_GE(area.width, kLeastShare * screen.x)
            << name << " spans " << area.width << " px of a screen " << screen.x << " px wide";
    }
}

/// The words show whole over the scenery's clouds: white on a white cloud they would vanish. Drawn over them, they
/// change nearly as many pixels as with the clouds hidden.
void ExpectShownOverTheClouds(SongRig& rig, const std::string& words) {
    constexpr float kLeastShare = 0.9f;
    SceneObject& shown = rig.Find(words);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    const int overClouds = rig::PixelsShownWithin(rig, shown, screen);
    std::vector<std::pair<Ref<SceneObject>, Vec3>> clouds;
    for (const Ref<SceneObject>& cloud : rig.FindAll("Cloud")) {
        clouds.emplace_back(cloud, cloud->transform().localScale());
        cloud->transform().SetLocalScale({0, 0, 0});
    }
    const int alone = rig::PixelsShownWithin(rig, shown, screen);
    for (const auto& [cloud, scale] : clouds) cloud->transform().SetLocalScale(scale);
    EXPECT_GE(float(overClouds), kLeastShare * float(alone))
        << words << " changes " << overClouds << " pixels over the clouds, of " << alone
        << " without them: they hide it";
}

/// The scenery's hills carry a row of trees just below the top edge of their picture, from a fifteenth to a seventh of
/// its height down. Where only that edge shows, the screen's foot must not cut through them, leaving their crowns.
void ExpectTheHillsTreesWholeOrHidden(SongRig& rig) {
    constexpr float kTreesTop = 121.f / 1792, kTreesFoot = 271.f / 1792;  // Of the hills' picture, from its top.
    const Rect hills = rig::Sight::AreaOf(rig.Find("Hills")).value_or(Rect{});
    const float top = hills.yMax() - kTreesTop * hills.height, foot = hills.yMax() - kTreesFoot * hills.height;
    EXPECT_TRUE(foot >= 0 || top <= 0) << "the screen's foot cuts the hills' trees, which stand from " << foot << " to "
                                       << top << " px up";
}

void Screens::PauseAndPlayToTheEnd(const std::string& sample) {
    const auto expectCard = [&](const std::string& card, const std::vector<std::string>& buttons, const char* screen) {
        rig.RunFor(1);
        Shot(sample, screen);
        rig::ExpectWholeAndApart(rig, {card});
        ExpectFingerSizedUpright(rig, buttons);
        ExpectSpanningUpright(rig, {card});
        for (const std::string& button : buttons) rig::ExpectDrawnSharp(rig.Find(button), button);
    };
    rig.Tap("Pause");
    expectCard("PauseMenu", {"Resume", "Restart"}, "pause");
    rig.Tap("Resume");
    rig.RunUntilShown("EndMenu");
    expectCard("EndMenu", {"Again", "Home"}, "end");
}

// Each way of placing the bookends: by a share of the screen's width as the newest version does, by the bookend's
// own width, at the inner edge, at the edge on a tablet, at a fixed place, and as the version 1 songs do. With them
// the landing stands down the screen, leaving no tall band of bare backdrop above the title or below Play.
TEST_P(Screens, TheBookendsKeepClearOfTheTitleAndThePlayButton) {
    for (const char* sample : {"musicvideo", "musicvideo-numbers", "musicvideo-jig", "musicvideo-plrn", "musicvideo-1",
                               "musicvideo-kite", "musicvideo-pebble"}) {
        SCOPED_TRACE(sample);
        rig.Launch(sample);
        rig.RunUntilScene("Landing");
        rig.RunFor(1.5f);
        Shot(sample, "landing");
        rig::ExpectWholeAndApart(rig, {"Logo", "Tagline", "Play", "LeftBookend", "RightBookend"});
        ExpectShownOverTheClouds(rig, "Tagline");
        // Drawn over a cloud, a frog or a rabbit looks to stand on it.
        rig::ExpectClearOf(rig, "Cloud", {"LeftBookend", "RightBookend"}, "a cloud");
        ExpectTheHillsTreesWholeOrHidden(rig);
        ExpectFingerSizedUpright(rig, {"Play"});
        rig::ExpectSpreadDownTheScreen(rig, "the landing");
        rig::ExpectCrispOutline(rig.Find("LeftBookend"), "the left bookend");
        rig::ExpectCrispOutline(rig.Find("RightBookend"), "the right bookend");
        rig::ExpectNoneCutByTheScreensEdges(rig, "Cloud", "the landing's cloud");
        rig.Exit();
    }
}

TEST_P(Screens, TheSongsControlsAndMenusLieWholeAndApart) {
    rig.Launch("musicvideo");
    rig.Tap("Play");
    rig.RunUntilShown("Rules");
    rig.RunFor(0.5f);
    Shot("musicvideo", "rules");
    rig::ExpectWholeAndApart(rig, {"Rules"});
    ExpectFingerSizedUpright(rig, {"Start"});
    rig::ExpectSpreadDownTheScreen(rig, "the rules");
    // Held upright on a phone the sky between the clouds and the card stood bare.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the rules");
    rig::ExpectNoneCutByTheScreensEdges(rig, "Cloud", "the rules' cloud");

    rig.Tap("Start");
    rig.RunUntilShown("Answer");
    rig.RunFor(1);
    Shot("musicvideo", "quiz");
    rig::ExpectWholeAndApart(
        rig, {"Pause", "Clock", "Track", "Angle", "Badge", "Dots", "Sparkle", "Choices", "ToggleRubReveal",
              "ToggleSpotLight", "ToggleQuestion", "QuestionPicture", "Answers"});
    ExpectFingerSizedUpright(rig, {"Pause", "Track", "Angle", "Sparkle", "Dot1", "Dot2", "Dot3", "Teal", "Red",
                                   "ToggleRubReveal", "ToggleSpotLight", "ToggleQuestion", "Answer"});
    ExpectReadableUpright(rig, "QuestionPicture", 28.f / 72);
    rig.RunUntilShown("Ladybird");
    rig.RunFor(1);
    ExpectFingerSizedUpright(rig, {"Ladybird"});
    // The rub reveal opened while the words that ask for the ladybird and a question show.
    rig.Tap("ToggleRubReveal");
    rig.RunUntilShown("NextCard");
    Shot("musicvideo", "rub-reveal");
    rig::ExpectWholeAndApart(rig, {"SeekIntro", "Gift", "Sky", "NextCard", "Ladybird", "QuestionPicture", "Answers",
                                   "ToggleRubReveal", "Pause", "Clock", "Track", "Angle", "Badge"});
    ExpectFingerSizedUpright(rig, {"NextCard"});
    ExpectReadableUpright(rig, "SeekIntro", 32.f / 72);
    rig.Tap("ToggleRubReveal");

    PauseAndPlayToTheEnd("musicvideo");
}

// Every version line's song pauses under the same card and ends under the same "Well danced!" card: held upright,
// each spans most of the width, whatever the song's own canvases and angle choices.
TEST_P(Screens, EverySongsPauseAndEndCardsLieWholeAndSpanTheWidthUpright) {
    for (const char* sample : {"musicvideo-301", "musicvideo-jig", "musicvideo-plrn", "musicvideo-1", "musicvideo-kite",
                               "musicvideo-numbers"}) {
        SCOPED_TRACE(sample);
        rig.Launch(sample);
        rig.StartSong();
        PauseAndPlayToTheEnd(sample);
        rig.Exit();
    }
}

// Each way of choosing an angle beside the corner buttons: switch links, the dots of an older song, and none.
TEST_P(Screens, TheCornerButtonsAndTheAngleChoicesLieWholeAndApart) {
    const struct {
        const char* sample;
        std::vector<std::string> controls, others;
    } cases[] = {
        {"musicvideo-jig", {"Pause", "Track", "Angle", "Sparkle", "Link1", "Link2", "Link3"}, {}},
        {"musicvideo-plrn", {"Pause", "Track", "Angle", "Sparkle", "Dot1", "Dot2", "Dot3"}, {"Badge"}},
        {"musicvideo-1", {"Pause", "Track", "Angle", "Sparkle"}, {}},
    };
    for (const auto& [sample, controls, others] : cases) {
        SCOPED_TRACE(sample);
        rig.Launch(sample);
        rig.StartSong();
        rig.RunFor(1);
        Shot(sample, "song");
        std::vector<std::string> names = controls;
        names.insert(names.end(), others.begin(), others.end());
        rig::ExpectWholeAndApart(rig, names);
        ExpectFingerSizedUpright(rig, controls);
        rig.Exit();
    }
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, Screens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(HeldUpright, Screens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace MusicVideo
