#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/guide/Wendle.h"
#include "platform/audio/Register.h"
#include "platform/core/Time.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

constexpr int kRate = 48000;

/// Wendle with three voice lines of known length, and a figure to say them.
class Guide : public testing::Test, public rig::TestEngine {
protected:
    Guide() : TestEngine({RegisterAudio, RegisterRender, Register}) {
        audio.voices = {Line("first", 1), Line("last", 1), Line("aside", 0.5f)};
        figure.AddComponent<SpriteRenderer>();
        wendle.PreStartGame.Add(&figure, [this] { preStartedAt = Time::Now(); });
        wendle.StartGame.Add(&figure, [this] {
            ++starts;
            startedAt = Time::Now();
        });
    }

    static Sound Line(const char* name, float seconds) {
        return Sound{.name = name, .clip = AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate)};
    }

    AudioManager& audio = SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    SceneObject& figure = SceneObject::Create("WendleSpr_Global");
    WendleController& wendle = SceneObject::Create("WendleController").AddComponent<WendleController>();
    float preStartedAt = -1;
    float startedAt = -1;
    int starts = 0;
};

TEST_F(Guide, SaysTheFirstVisitsLinesInTurnAndStartsTheGameAtTheEndOfTheLast) {
    const float from = Time::Now();
    wendle.InitGlobalWendle(figure, {"first", "last"}, GlobalWendleType::ONBOARDING);
    EXPECT_EQ(figure.RequireComponent<SpriteRenderer>().color, wendle.hiddenColor);
    RunUntil([&] { return preStartedAt >= 0; });
    // The first line 4 s in, the last 0.25 s after the first's second has passed.
    EXPECT_NEAR(preStartedAt - from, 4 + 1 + 0.25f, 0.1f);
    RunFor(1.2f);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(startedAt - preStartedAt, 1, 0.05f);
}

TEST_F(Guide, StartsTheGameOnTimeThoughAnotherLineIsSaidDuringTheLast) {
    wendle.InitGlobalWendle(figure, {"first", "last"}, GlobalWendleType::ONBOARDING);
    RunUntil([&] { return preStartedAt >= 0; });
    RunFor(0.3f);
    wendle.PlayWendleOneShot(figure, "aside");
    RunFor(1);
    EXPECT_EQ(starts, 1) << "a line said meanwhile withdrew the start";
    EXPECT_NEAR(startedAt - preStartedAt, 1, 0.05f);
}

TEST_F(Guide, SaysNothingAndNeverStartsTheGameWithoutScriptedLines) {
    wendle.InitGlobalWendle(figure, {}, GlobalWendleType::ONBOARDING);
    RunFor(8);
    EXPECT_LT(preStartedAt, 0);
    EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace Portals
