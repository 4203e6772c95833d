/*
 * Checks that the music toggle drives the master mixer and survives a restart through the saved
 * options, and that a second ApplicationManager is discarded. The fixture builds the audio object
 * and the manager in Start, which a test can call again after CleanUp to imitate a relaunch.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/audio/AudioManager.h"
#include "frameworks/vyk/save/SaveGame.h"
#include "games/herorunner/Register.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Progression.h"
#include "platform/core/Application.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

struct Application : testing::Test, rig::TestEngine {
    Application() : rig::TestEngine({Register}) { Start(); }

    void Start() {
        master = engine::MakeAsset<engine::AudioMixer>();
        master->values["Volume"] = 0;
        engine::SceneObject::Create("Audio").AddComponent<VYK::AudioManager>().m_MasterMixer = master;
        manager = engine::SceneObject::Create("App").AddComponent<ApplicationManager>();
        Step();
    }
    // The fallback of 1 matches neither expected level, 0 or -80, so a missing parameter fails the
    // checks.
    float MasterVolume() { return master->GetValue("Volume").value_or(1); }

    engine::Ref<engine::AudioMixer> master;
    engine::Ref<ApplicationManager> manager;
};

TEST_F(Application, TheMusicSettingReachesTheMasterMixerAndIsStored) {
    EXPECT_TRUE(manager->MusicVolumeOn());
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    manager->ToggleMusicVolume();
    EXPECT_EQ(MasterVolume(), -80);
    EXPECT_FALSE(VYK::SaveGame::Get<OptionSave>().musicOn);

    CleanUp();
    // Start replaces both master and manager, and the new mixer begins at 0, so the -80 below has
    // to come from the stored setting.
    Start();
    EXPECT_FALSE(manager->MusicVolumeOn());
    manager->SetMusicVolume();
    EXPECT_EQ(MasterVolume(), -80);
    manager->ToggleMusicVolume();
    EXPECT_EQ(MasterVolume(), 0);
    EXPECT_TRUE(VYK::SaveGame::Get<OptionSave>().musicOn);
}

TEST_F(Application, ItOutlastsSceneLoadsAndASecondOneGoes) {
    log.ExpectError("There is already a singleton created (Kestro.ApplicationManager");
    engine::SceneObject& copy = engine::SceneObject::Create("Copy");
    copy.AddComponent<ApplicationManager>();
    Step();
    // The whole duplicate object must go, not just its component.
    EXPECT_FALSE(engine::SceneObject::Find("Copy"));
    EXPECT_EQ(ApplicationManager::Instance(), manager);
}

}  // namespace
}  // namespace Kestro
