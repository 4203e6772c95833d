/*
 * Checks what the container's platform object does for the host and the game: cleaning analytics
 * names, showing achievement banners, keeping the game's url, turning the screen and guarding
 * against a second instance. The tests call Platform's static functions and read the result from
 * the rig's host, the log or the drawn pixels.
 */
#include "container/Platform.h"

#include "container/UserProfile.h"
#include "container/tests/TestGames.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace OrvantContainer::AppPlatform {
namespace {

using namespace testing;
using VLMOUtils::UserProfile;

TEST(Analytics, ReachTheHostAsOneCleanName) {
    rig::Rig rig;
    // The parts are joined by underscores, spaces become underscores too, empty parts are skipped
    // and other characters are dropped: "x-1" and "é.v" give "x1_.v". The last three lists yield
    // one event between them, with an empty name.
    const std::vector<std::string> sent[] = {
        {"My Game", "Show 1", "Tap!"}, {"App", "", "Main Menu"}, {"x-1", "é.v"}, {"!!!"}, {"", ""}, {}};
    for (const auto& parts : sent) Platform::SendAnalyticsEvent(parts);
    EXPECT_THAT(rig.host.events, ElementsAre("My_Game_Show_1_Tap", "App_Main_Menu", "x1_.v", ""));
    EXPECT_THAT(rig.host.calls.back().arguments, ElementsAre("inner_start", "name", ""));
}

TEST(Achievements, ShowARedBannerForFiveRealSeconds) {
    rig::Rig rig;
    const auto redPixels = [&] {
        const engine::Bitmap screen = rig.Pixels();
        return std::ranges::count_if(screen.pixels(), [](engine::Color32 c) { return c.r > 200 && c.g < 60; });
    };
    rig.Launch(PlainGame("a"));
    Platform::SendAchievementEvent(1, "First");
    const double shownAt = engine::Time::RealNow();
    rig.Exit();
    // With the game gone and its time standing still, the banner can end by real time alone.
    engine::Time::SetScale(0);
    rig.RunUntil([&] { return engine::Time::RealNow() >= shownAt + 2; });
    const auto oneBanner = redPixels();
    EXPECT_GT(oneBanner, 500);

    // The first banner is two seconds old here. After 2.9 more both still show, at 4.9 and 2.9
    // seconds; 0.2 later the first has passed its five, and the last check finds the second gone
    // at 5.1.
    Platform::SendAchievementEvent(1, "First");
    rig.RunFor(2.9f);
    rig.Screenshot("banners");
    EXPECT_THAT(Platform::PlatformInstance()->Achievements(), Each("Achievement acquired: First"));
    EXPECT_EQ(redPixels(), 2 * oneBanner);
    rig.RunFor(0.2f);
    EXPECT_EQ(redPixels(), oneBanner);
    rig.RunFor(2);
    EXPECT_EQ(redPixels(), 0);
}

TEST(Platform, KeepsOnlyUrlsWithAKnownScheme) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://a/b", "https://a/b/"}, {"jar:x/", "jar:x/"}, {"HTTP://a", ""}, {"/a/path", ""}, {"", ""}};
    rig::Rig rig;
    for (const auto& [given, kept] : cases) {
        Platform::InitPlatform(given);
        EXPECT_EQ(Platform::GameURL(), kept);
    }
}

TEST(Platform, TurnsTheScreenAsTheHostSays) {
    rig::Rig rig;
    rig.host.landscape = false;
    rig.Launch(PlainGame("a"));
    EXPECT_EQ(engine::Screen::Size(), (engine::Vec2{720, 1280}));
}

TEST(Platform, ASecondPlatformOrProfileRemovesOnlyItself) {
    rig::Rig rig;
    const auto platform = Platform::PlatformInstance();
    engine::SceneObject& shell = engine::SceneObject::Create("Shell");
    shell.AddComponent<Platform>();
    shell.AddComponent<UserProfile>();
    // The copies remove themselves during a frame, and the object that carried them stays.
    rig.Step();
    EXPECT_EQ(shell.ComponentCount(), 0);
    EXPECT_EQ(Platform::PlatformInstance(), platform);
    EXPECT_TRUE(rig.log.Has("Platform copy detected on object: Shell"));

    rig.host.profileMode = "allages";
    EXPECT_EQ(UserProfile::Instance()->GetProfileMode(), "allages");
}

}  // namespace
}  // namespace OrvantContainer::AppPlatform
