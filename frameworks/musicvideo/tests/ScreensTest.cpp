#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frameworks/musicvideo/tests/SongRig.h"
#include "testing/rig/ScreenSizes.h"

namespace MusicVideo {
using namespace engine;
namespace {

struct Screens : testing::TestWithParam<Vec2> {
    void Shot(const std::string& sample, const std::string& screen) {
        rig.Screenshot(fmt::format("{}-{}-{}x{}", sample, screen, GetParam().x, GetParam().y));
    }

    SongRig rig{rig::ScreenOf(GetParam())};
};

// Each way of placing the bookends: by a share of the screen's width as the newest version does, by the bookend's
// own width, at the inner edge, at the edge on a tablet, at a fixed place, and as the version 1 songs do.
TEST_P(Screens, TheBookendsKeepClearOfTheTitleAndThePlayButton) {
    for (const char* sample :
         {"musicvideo", "musicvideo-numbers", "musicvideo-jig", "musicvideo-plrn", "musicvideo-1", "musicvideo-kite"}) {
        SCOPED_TRACE(sample);
        rig.Launch(sample);
        rig.RunUntilScene("Landing");
        rig.RunFor(1.5f);
        Shot(sample, "landing");
        rig::ExpectWholeAndApart(rig, {"Logo", "Tagline", "Play", "LeftBookend", "RightBookend"});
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

    rig.Tap("Start");
    rig.RunUntilShown("Answer");
    rig.RunFor(1);
    Shot("musicvideo", "quiz");
    rig::ExpectWholeAndApart(rig, {"Pause", "Clock", "Track", "Angle", "Badge", "Dots", "Sparkle", "ToggleRubReveal",
                                   "ToggleSpotLight", "ToggleQuestion", "QuestionPicture", "Answers"});
    rig.Tap("Pause");
    rig.RunFor(1);
    Shot("musicvideo", "pause");
    rig::ExpectWholeAndApart(rig, {"PauseMenu"});
    rig.Tap("Resume");
    rig.RunUntilShown("EndMenu");
    rig.RunFor(1);
    Shot("musicvideo", "end");
    rig::ExpectWholeAndApart(rig, {"EndMenu"});
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, Screens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

}  // namespace
}  // namespace MusicVideo
