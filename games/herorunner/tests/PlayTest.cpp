#include <gmock/gmock.h>

#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/Register.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "testing/rig/Rig.h"

namespace Kestro {
namespace {

TEST(HeroRunner, TheTitleLeadsIntoTheIntroBehindTheLoadingWindow) {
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
    rig.RunUntilShown("IntroTitle");
    rig.RunUntilHidden("LoadingWindow/Percent");
    rig.Screenshot("herorunner-intro");
    EXPECT_EQ(ApplicationManager::Instance()->LevelLoaded()->id, "Intro");
    EXPECT_TRUE(ApplicationManager::Instance()->IntroCutscenePlayed);
    rig.Exit();
}

TEST(HeroRunner, TheMusicSettingHoldsOverARelaunch) {
    rig::Rig rig(Register);
    rig.Launch("herorunner");
    rig.RunUntilShown("TitleWindow/Music");
    rig.Tap("TitleWindow/Music");
    EXPECT_FALSE(ApplicationManager::Instance()->MusicVolumeOn());
    rig.Relaunch();
    rig.RunUntilShown("TitleWindow/Play");
    EXPECT_FALSE(ApplicationManager::Instance()->MusicVolumeOn());
    rig.RunFor(0.2f);
    EXPECT_TRUE(VYK::AudioManager::Instance()->IsMasterMuted());
    rig.Exit();
}

}  // namespace
}  // namespace Kestro
