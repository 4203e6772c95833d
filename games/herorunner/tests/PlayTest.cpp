#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "frameworks/vyk/audio/AudioManager.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/Register.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/boss/WebLine.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/hero/KestroWebSling.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/Files.h"
#include "platform/ui/Text.h"
#include "testing/rig/Rig.h"
#include "testing/rig/Sight.h"

namespace Kestro {
namespace {

TEST(HeroRunner, TheTitleLeadsThroughTheIntroToTheTutorial) {
    rig::Rig rig(Register);
    rig.Launch("herorunner");
    rig.RunUntilShown("TitleWindow/Play");
    rig.RunFor(0.1f);  // The banks go in, and the music starts a frame later.
    rig.Screenshot("herorunner-title");
    EXPECT_TRUE(VYK::AudioManager::Instance()->IsPlaying(VYK::AudioValue("Music_Menu")));

    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LoadingWindow/Percent");
    rig.RunFor(1);
    rig.Screenshot("herorunner-loading");
    int mostShown = 0;
    rig.RunUntil([&] {
        if (!rig.IsShown("LoadingWindow/Percent")) return true;
        mostShown = std::max(mostShown, std::stoi(rig.Find<engine::Text>("LoadingWindow/Percent").text));
        return false;
    });
    EXPECT_EQ(mostShown, 100) << "the loading counts past a whole";
    rig.RunUntilShown("IntroTitle");
    rig.Screenshot("herorunner-intro");
    EXPECT_EQ(ApplicationManager::Instance()->LevelLoaded()->id, "Intro");
    EXPECT_TRUE(ApplicationManager::Instance()->IntroCutscenePlayed);
    EXPECT_EQ(ProgressionManager::Instance()->CurrentLevelID(), "Intro");
    // A fresh progression is on disk with the tutorial open, before any level is played.
    const std::string saves = engine::Files::Join(engine::Application::Settings().dataFolder.string(), "vyksavegame");
    EXPECT_THAT(engine::Files::ReadText(engine::Files::Join(saves, "ProgressionSave")),
                testing::HasSubstr(R"({"levelName":"Tutorial","torvelAchievement":false)"));
    EXPECT_TRUE(engine::Files::Exists(engine::Files::Join(saves, "ProgressionSave.backup")));

    // The story plays, and a fresh progression goes on to the tutorial.
    EXPECT_FALSE(rig.IsShown("Ready"));
    rig.RunUntilShown("Ready");
    rig.Screenshot("herorunner-intro-story");
    rig.RunUntil([] { return LevelManager::Exists() && LevelManager::Instance()->Kestro; });
    rig.RunUntilHidden("LoadingWindow/Percent");
    EXPECT_EQ(ApplicationManager::Instance()->LevelLoaded()->id, "Tutorial");
    rig.RunFor(0.1f);
    EXPECT_TRUE(GameplayManager::Instance()->IsPlaying);

    // The lesson freezes the run until the child swipes to a side, past the barrier; the end leads to the map.
    rig.RunUntilShown("TutorialWindow/HandHint");
    rig.RunFor(0.5f);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(GameplayManager::Instance()->InTutorial());
    rig.Screenshot("herorunner-tutorial");
    rig.Swipe(rig.ScreenPoint(0.5f, 0.4f), {-260, 0});
    EXPECT_EQ(engine::Time::Scale(), 1);
    rig.RunUntilHidden("TutorialWindow/HandHint");

    // Past the lesson the hero swings on its webs over the web-swing room, and drops at its end.
    const Player::KestroWebSling& sling = *LevelManager::Instance()->Kestro->WebSlingModule;
    rig.RunUntil([&] { return sling.IsActive; });
    rig.RunUntil([&] { return sling.webSlingRT && sling.webSlingRT->IsAttached(); });  // The swing's clip throws it.
    rig.RunFor(1.5f);
    rig.Screenshot("herorunner-swing");
    EXPECT_GT(LevelManager::Instance()->Kestro->transform().position().y, 0.9f);
    EXPECT_FALSE(LevelManager::Instance()->Kestro->Rigidbody->useGravity);
    rig.RunUntil([&] { return !sling.IsActive; });
    rig.RunUntilShown("LevelSelector/Level1");
    EXPECT_FALSE(ProgressionManager::Instance()->IsLevelLocked("Level1"));
    EXPECT_EQ(LevelManager::Exists() ? LevelManager::Instance()->Kestro->HealthModule->Bolts : 0, 0);
    rig.Exit();
}

TEST(HeroRunner, WithALevelOpenTheIntroLeadsToTheMapAndAHeroIntoTheLevel) {
    rig::Rig rig(Register);
    const std::string saves = engine::Files::Join(engine::Application::Settings().dataFolder.string(), "vyksavegame");
    engine::Files::WriteText(
        engine::Files::Join(saves, "ProgressionSave"),
        R"({"lastLevelUnlocked":1,"levels":[{"levelName":"Tutorial","newStateShownInSelector":true},)"
        R"({"levelName":"Level1","newStateShownInSelector":false}]})");
    rig.Launch("herorunner");
    rig.RunUntilShown("TitleWindow/Play");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LevelSelector/Level1");
    rig.RunFor(1.5f);  // The new level opens on the map.
    rig.Screenshot("herorunner-map");
    rig.Tap("LevelSelector/Level0");  // The tutorial's node stays locked.
    EXPECT_TRUE(rig.IsShown("LevelSelector/Level1"));
    rig.Tap("LevelSelector/Level1");
    rig.RunUntilShown("CharacterSelector/Kestro");
    rig.Tap("CharacterSelector/PlayHero");  // Waits for a hero.
    rig.Tap("CharacterSelector/Kestro");
    rig.Screenshot("herorunner-heroes");
    rig.Tap("CharacterSelector/PlayHero");
    rig.RunUntilHidden("LoadingWindow/Percent");
    EXPECT_THAT(rig.host.events, testing::IsSupersetOf(
                                     {"KestroZaptorDash_LevelPlayed_LevelLevel1", "KestroZaptorDashCharacter_Kestro"}));
    EXPECT_TRUE(ProgressionManager::Instance()->GetLevelByID("Level1")->newStateShownInSelector);

    rig.RunUntil([] { return GameplayManager::Exists() && GameplayManager::Instance()->IsPlaying; });
    rig.Exit();
}

TEST(HeroRunner, ABaseBundleThatFailsIsReportedAndAskedForAgain) {
    rig::Rig rig(Register);
    rig.server.Break("kestros2_main", rig::Fault::NotFound, 1);
    rig.log.ExpectError("Could not load kestros2_main");
    rig.Launch("herorunner");
    rig.RunUntilShown("TitleWindow/Play");
    rig.Exit();
}

/// The colours drawn over the object's middle, from a few points across it.
std::vector<engine::Color32> ColoursOver(rig::Rig& rig, const std::string& name) {
    const engine::Rect area = rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{});
    const engine::Bitmap screen = rig.Pixels();
    std::vector<engine::Color32> colours;
    for (const float share : {0.3f, 0.5f, 0.7f}) {
        colours.push_back(screen.GetPixel(engine::Math::ToInt(area.x + area.width * share),
                                          engine::Math::ToInt(area.y + area.height * share)));
    }
    return colours;
}

/// After a tap on the music `toggle`, a relaunch comes to the title with the music as the tap left it, stored and
/// heard.
void ExpectTheMusicOverARelaunch(rig::Rig& rig, const std::string& toggle, bool on) {
    rig.Tap(toggle);
    rig.Relaunch();
    rig.RunUntilShown("TitleWindow/Play");
    EXPECT_EQ(ApplicationManager::Instance()->MusicVolumeOn(), on);
    rig.RunFor(0.2f);
    EXPECT_EQ(VYK::AudioManager::Instance()->IsMasterMuted(), !on);
}

TEST(HeroRunner, TheMusicSettingShowsAndHoldsOverARelaunch) {
    rig::Rig rig(Register);
    rig.Launch("herorunner");
    rig.RunUntilShown("TitleWindow/Music");
    rig.RunFor(0.2f);
    const std::vector<engine::Color32> on = ColoursOver(rig, "TitleWindow/Music");
    rig.Tap("TitleWindow/Music");
    rig.RunFor(0.2f);
    EXPECT_FALSE(ApplicationManager::Instance()->MusicVolumeOn());
    const std::vector<engine::Color32> off = ColoursOver(rig, "TitleWindow/Music");
    EXPECT_NE(on, off) << "the switch looks the same on and off";
    rig.Tap("TitleWindow/Music");
    rig.RunFor(0.2f);
    EXPECT_EQ(ColoursOver(rig, "TitleWindow/Music"), on);
    ExpectTheMusicOverARelaunch(rig, "TitleWindow/Music", false);
    EXPECT_EQ(ColoursOver(rig, "TitleWindow/Music"), off);
    rig.Exit();
}

/// A progression with the first level open and already shown on the map, so that the title leads to the map.
void StoreFirstLevelOpen() {
    const std::string saves = engine::Files::Join(engine::Application::Settings().dataFolder.string(), "vyksavegame");
    engine::Files::WriteText(
        engine::Files::Join(saves, "ProgressionSave"),
        R"({"lastLevelUnlocked":1,"levels":[{"levelName":"Tutorial","newStateShownInSelector":true},)"
        R"({"levelName":"Level1","newStateShownInSelector":true}]})");
}

int TitlesOpen() {
    return static_cast<int>(VYK::WindowManager::Instance()->GetWindows(WindowEnum::TitleWindow).size());
}

void PressBackKey(rig::Rig& rig) {
    engine::Input::Post({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Escape});
    rig.Step();
    engine::Input::Post({.kind = engine::InputEvent::Kind::KeyUp, .key = engine::Key::Escape});
    rig.Step();
}

TEST(HeroRunner, TheMapsBackAndTheBackKeyLeadToTheTitleAndItsPlayBackToTheMap) {
    rig::Rig rig(Register);
    StoreFirstLevelOpen();
    rig.Launch("herorunner");
    rig.RunUntilShown("TitleWindow/Play");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LevelSelector/MapBack");
    rig.Tap("LevelSelector/MapBack");
    rig.RunUntilShown("TitleWindow/Play");
    rig.RunUntilHidden("LevelSelector/Level1");
    EXPECT_EQ(TitlesOpen(), 1);
    EXPECT_FALSE(rig.IsShown("LevelSelector/MapBack"));

    // The title that Back opened plays again, and the back key on the map leaves it as Back does.
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LevelSelector/Level1");
    rig.RunUntilHidden("TitleWindow/Play");
    PressBackKey(rig);
    rig.RunUntilShown("TitleWindow/Play");
    rig.RunUntilHidden("LevelSelector/Level1");
    EXPECT_EQ(TitlesOpen(), 1);
    rig.Exit();
}

TEST(HeroRunner, TheMapsMusicSwitchShowsTheSettingTurnsTheMusicOffAndOnAndIsStored) {
    rig::Rig rig(Register);
    StoreFirstLevelOpen();
    rig.Launch("herorunner");
    rig.RunUntilShown("TitleWindow/Music");
    rig.Tap("TitleWindow/Music");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LevelSelector/Music");
    rig.RunFor(0.2f);
    // The map's switch shows the setting that the title left.
    const std::vector<engine::Color32> off = ColoursOver(rig, "LevelSelector/Music");
    EXPECT_TRUE(VYK::AudioManager::Instance()->IsMasterMuted());

    rig.Tap("LevelSelector/Music");
    rig.RunFor(0.2f);
    EXPECT_TRUE(ApplicationManager::Instance()->MusicVolumeOn());
    EXPECT_FALSE(VYK::AudioManager::Instance()->IsMasterMuted());
    const std::vector<engine::Color32> on = ColoursOver(rig, "LevelSelector/Music");
    EXPECT_NE(on, off) << "the map's switch looks the same on and off";
    EXPECT_TRUE(rig.IsShown("LevelSelector/Level1"));  // The switch leaves the map open.

    rig.Tap("LevelSelector/Music");
    rig.RunFor(0.2f);
    EXPECT_FALSE(ApplicationManager::Instance()->MusicVolumeOn());
    EXPECT_TRUE(VYK::AudioManager::Instance()->IsMasterMuted());
    EXPECT_EQ(ColoursOver(rig, "LevelSelector/Music"), off);

    // Turned back on on the map, the music is on at the next launch.
    ExpectTheMusicOverARelaunch(rig, "LevelSelector/Music", true);
    rig.Exit();
}

}  // namespace
}  // namespace Kestro
