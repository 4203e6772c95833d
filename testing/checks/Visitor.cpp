#include "testing/checks/Visitor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "container/Platform.h"
#include "module/samples/Samples.h"
#include "platform/core/Strings.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "testing/checks/Monkey.h"

namespace checks {
namespace {

using OrvantContainer::AppPlatform::Platform;

constexpr int kFramesASecond = 60;
constexpr float kLongestLatency = 0.1f;
constexpr float kShareOfPausedLaunches = 0.3f;
constexpr int kLongestPausedLaunch = 30;  ///< Frames.

/// Banners are the container's own. They stay their five seconds, and it draws them, whether the game has ended or not.
void OutwaitBanners(rig::Rig& rig) {
    const auto& banners = Platform::PlatformInstance()->Achievements();
    if (banners.empty()) return;
    rig.RunUntil([&] { return banners.empty(); });
    engine::Engine::CleanUpAfterGame();
    // The clean-up ends the frame, and the graphics driver lets go of the last draw's program in the next.
    rig.Step(2);
}

orvant::Samples Packed() { return orvant::Samples(rig::SamplesFolder()); }

}  // namespace

std::vector<std::string> AllSamples() { return Packed().names(); }

std::vector<std::string> UnlistedSamples() { return Packed().Unlisted(); }

std::string Prepare(rig::Rig& rig, const std::string& sample) {
    rig.host.landscape = !Packed().IsPortrait(sample);
    return rig.Serve(sample);
}

std::uint32_t SeedOr(std::uint32_t usual) {
    const char* text = std::getenv("ORVANT_SEED");
    return engine::Strings::ToInt(text ? text : "").value_or(usual);
}

Visitor::Visitor(std::vector<orvant::RegisterGame> games, std::uint32_t seed)
    : rig(std::move(games), {.seed = seed}), random(seed) {
    // The graphics driver's threads and the banners' font are made on first use, and stay for the whole run.
    Platform::SendAchievementEvent(0, "First use");
    rig.Step();
    rig.Pixels();
    OutwaitBanners(rig);
    clean = TakeFootprint(rig);
}

bool Visitor::Visit(const std::string& sample, int frames) {
    SCOPED_TRACE(fmt::format("{}, left after {} frames", sample, frames));
    const int notices = rig.host.Count("firstSceneLoaded");
    engine::Use<engine::Network>().virtualLatency = random.Range(0.f, kLongestLatency);
    rig.module().SendMessage("StartGame", Prepare(rig, sample));

    // The child may leave the app before the game's first scene has come.
    int pausedFrames = 0;
    if (random.Unit() < kShareOfPausedLaunches) {
        pausedFrames = std::min(frames, random.Range(1, kLongestPausedLaunch + 1));
        rig.module().Pause();
        rig.Step(pausedFrames);
        rig.module().Resume();
    }
    Monkey monkey(rig, random.Next());
    monkey.Play(frames - pausedFrames);
    rig.Pixels();
    if (frames >= longestVisit) rig.Screenshot("monkey-" + sample);
    longestVisit = std::max(longestVisit, frames);
    // The monkey's fingers stay down through the exit, and lift in the clean scene: no game may see them.
    rig.Exit();
    rig.Step(2);
    OutwaitBanners(rig);
    const std::string leftBehind = LeftBehind();
    EXPECT_TRUE(leftBehind.empty()) << "Left behind:\n" << leftBehind;
    monkey.LiftFingers();
    rig.Step();
    return rig.host.Count("firstSceneLoaded") > notices;
}

std::string Visitor::LeftBehind() {
    // A thread that has been joined stays listed for a moment.
    constexpr int kMostLooks = 30;
    for (int look = 1;; ++look) {
        std::string differences = Differences(clean, TakeFootprint(rig));
        if (differences.empty() || look == kMostLooks) return differences;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Visitor::VisitInEveryWay(const std::string& sample, float seconds) {
    const int frames = static_cast<int>(seconds * kFramesASecond);
    for (const int most : {10, 40, 3 * kFramesASecond}) Visit(sample, random.Range(1, most));
    EXPECT_TRUE(Visit(sample, frames - random.Range(0, kFramesASecond))) << "the game never started";
    EXPECT_TRUE(Visit(sample, frames / 3 + random.Range(0, kFramesASecond))) << "the game never started again";
}

}  // namespace checks
