#include <gtest/gtest.h>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/audio/GameAudio.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Register.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

struct Sound : testing::Test, rig::TestEngine {
    Sound() : TestEngine({engine::RegisterAudio, Register}) {}

    static int Stored() { return engine::StoredSettings::GetInt(StoredProgress::Key("Audio"), -1); }
};

TEST_F(Sound, StartsOnWhenNothingIsStoredAndTogglesBackToWhereItWas) {
    UIAudioButton& button = engine::SceneObject::Create("Sound").AddComponent<UIAudioButton>();
    Step();
    EXPECT_FALSE(button.isAudioMuted());
    EXPECT_EQ(Stored(), 1);
    button.Toggle();
    EXPECT_EQ(engine::Audio::Volume(), 0);
    EXPECT_EQ(Stored(), 0);
    button.Toggle();
    EXPECT_EQ(engine::Audio::Volume(), 1);
    EXPECT_EQ(Stored(), 1);
}

TEST_F(Sound, StartsMutedWhereTheChoiceWasStored) {
    engine::StoredSettings::SetInt(StoredProgress::Key("Audio"), 0);
    UIAudioButton& button = engine::SceneObject::Create("Sound").AddComponent<UIAudioButton>();
    Step();
    EXPECT_TRUE(button.isAudioMuted());
    EXPECT_EQ(engine::Audio::Volume(), 0);
}

}  // namespace
}  // namespace Wobbletons
